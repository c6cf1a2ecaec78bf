#pragma once
#include "platform/url_opener.h"

// Hands web addresses to the desktop's browser.
class QtUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};
