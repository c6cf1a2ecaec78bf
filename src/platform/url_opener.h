#pragma once
#include <string>

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens a web address in the desktop's browser; false when it could not.
    virtual bool open(const std::string& url) = 0;
};
