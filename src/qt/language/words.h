#pragma once
#include <QString>
#include <QStringList>
#include <string>

#include "text/text.h"

// The game's texts in the player's language, put into words where they are
// shown, from the translations installed (language.h); English where there
// are none.

// A text of the game, with its values put in after its words are chosen.
QString words(const Text& text);

// A text of the Qt layer's own, with values already in the player's
// language: `TR(context, source)` and the values for %1 to %9.
QString words(TextSource source, const QStringList& values = {});

// A caption of the design, which the model keeps in English: translated in
// the context its control's captions are marked with (TR_CAPTION). A
// caption that is no text of the design (a number) stays as it is.
QString caption_words(const char* context, const std::string& english);
