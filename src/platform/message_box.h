#pragma once
#include "text/text.h"

// Modal boxes. Timer events keep running while one is open; nothing else of
// the game does (it asks open()).
class MessageBox {
public:
    static constexpr int yes = 6;
    static constexpr int no = 7;
    virtual ~MessageBox() = default;
    // Yes and No buttons, Yes the default, question icon; returns yes or no.
    // `spoken` is what assistive technology reads as the question's text
    // (the text itself when empty): it may name what the question is about.
    int ask_yes_no(const Text& text, const Text& title, const Text& spoken) {
        const Opened opened(open_);
        return show_question(text, title, spoken);
    }
    // An information box with an OK button.
    void inform(const Text& text, const Text& title) {
        const Opened opened(open_);
        show_information(text, title);
    }
    // Whether a box is open now, waiting for its answer.
    bool open() const { return open_ > 0; }

protected:
    // The boxes themselves, each shown until it is answered.
    virtual int show_question(const Text& text, const Text& title, const Text& spoken) = 0;
    virtual void show_information(const Text& text, const Text& title) = 0;

private:
    // Counts a box as open while it is shown, however it ends.
    struct Opened {
        explicit Opened(int& n) : n_(n) { ++n_; }
        ~Opened() { --n_; }
        Opened(const Opened&) = delete;
        Opened& operator=(const Opened&) = delete;
        int& n_;
    };
    int open_ = 0;   // more than one when a box opens inside another's wait
};
