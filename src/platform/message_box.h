#pragma once
#include "text/text.h"

// Modal boxes. Timer events keep running while one is open.
class MessageBox {
public:
    static constexpr int yes = 6;
    static constexpr int no = 7;
    virtual ~MessageBox() = default;
    // Yes and No buttons, Yes the default, question icon; returns yes or no.
    // `spoken` is what assistive technology reads as the question's text
    // (the text itself when empty): it may name what the question is about.
    virtual int ask_yes_no(const Text& text, const Text& title, const Text& spoken) = 0;
    // An information box with an OK button.
    virtual void inform(const Text& text, const Text& title) = 0;
};
