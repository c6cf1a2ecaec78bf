#pragma once
#include <QString>
#include <QStringList>

// The player's language: the first of the languages the system asks for
// that the game ships, else English (the game's own texts, in which it is
// written). On Linux the system's list comes from LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG; on Windows it is the user's display language.
namespace language {

// Installs the translations of the player's language, the game's and Qt's
// own (the name box's menu, the boxes' buttons), so every window speaks one
// language; a right-to-left language turns the windows' layout with it.
// Both come from the program's resources, kept uncompressed, so loading one
// is a look-up in memory, no file read. Call once the application exists.
void install();
// The same for the language of this name ("de"); English for an empty name.
void use(const QString& name);

// The shipped language for these language tags ("de-DE", "pt-PT", "en"),
// as the name its translations go by ("de", "pt_BR"); empty for English.
QString choose(const QStringList& wanted);

// The languages the game ships, by name, English aside.
QStringList shipped();

}   // namespace language
