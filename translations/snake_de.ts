<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>Neues Spiel, Stufe %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>Spiel geht weiter</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>Verloren! Endstand %1. (F2 für ein neues Spiel)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>Kein Punktestand für %1 gespeichert</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>Spielen nach Gehör an</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>Spielen nach Gehör aus</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: snake [OPTION]...
Steer the snake to the food with the arrow keys; do not hit the wall or yourself.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options work too, such as -style NAME, -platform NAME,
-reverse and -qwindowgeometry WxH+X+Y.

In the game: arrow keys steer, P pauses, any other key resumes,
F2 starts a new game, F10 or Alt reaches the menus. Scores are kept
per player name.
</source>
        <extracomment>The answer to --help, printed in a terminal: keep the option names and the line breaks (lines of at most 80 characters), and the columns lined up.</extracomment>
        <translation>Aufruf: snake [OPTION]...
Lenke die Schlange mit den Pfeiltasten zum Futter; triff weder Wand noch dich.

Optionen:
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden

Auch Qts Standardoptionen gehen, etwa -style NAME, -platform NAME,
-reverse und -qwindowgeometry BxH+X+Y.

Im Spiel: Pfeiltasten lenken, P hält an, jede andere Taste macht weiter,
F2 startet ein neues Spiel, F10 oder Alt führt zu den Menüs. Punktestände
werden je Spielername gespeichert.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: unerwartetes Argument „%1“ (das Spiel nimmt keine Argumente)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>„snake --help“ gibt weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>Arcade-Spiel</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Lenke eine wachsende Schlange zum Futter, ohne Wand oder Schwanz zu treffen</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Lenke eine wachsende Schlange zum Futter</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>Spiel angehalten!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>Verloren!<byte value="xd"/>(F2 für ein neues Spiel)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>Punkte %1, Stufe %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads of the playfield: %1 the status line, %2 the message over the playfield.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New</source>
        <extracomment>Menu bar: start a new game.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>Mein Stand</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>Nach Gehör spielen</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>Die Seite mit weiteren Spielen ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>Die Seite mit weiteren Spielen ließ sich nicht öffnen.

%1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>Ungültiges Gleitkommaergebnis</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Laufzeitfehler „%1“:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Objekt bereits geladen</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>Möchtest du diesen Punktestand speichern?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>Punkte speichern?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link.</extracomment>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link; %1 is where it points (a path).</extracomment>
        <translation>es ist eine Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist ein Ordner, keine Datei, daher öffnet das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist eine benannte Pipe, keine Datei, daher öffnet das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist ein Gerät, keine Datei, daher öffnet das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist ein Socket, keine Datei, daher öffnet das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist eine Verknüpfung; das Spiel öffnet keine Verknüpfung in seinem Ordner und lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>Die Punktedatei %1 ist eine Verknüpfung auf %2; das Spiel öffnet keine Verknüpfung in seinem Ordner und lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Die Punktedatei %1 ist keine gewöhnliche Datei, daher öffnet das Spiel sie nicht.</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to user %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Dieser Ordner gehört dem Benutzer %2, nicht dir, und wem er gehört, der könnte sie ändern. Damit er dir gehört, führe aus:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Dieser Ordner gehört einem anderen Konto, nicht dir, und wem er gehört, der könnte sie ändern. Damit er dir gehört, führe aus:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Dieser Ordner gehört %2, nicht dir, und wem er gehört, der könnte sie ändern. Damit er dir gehört, führe aus:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Jeder kann ändern, was in diesem Ordner liegt, deine Punktestände wären dort nicht sicher. Damit er nur dir gehört, führe aus:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Die Gruppe %2 kann ändern, was in diesem Ordner liegt, deine Punktestände wären dort nicht sicher. Damit er nur dir gehört, führe aus:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Ein anderes Konto kann ändern, was in diesem Ordner liegt, deine Punktestände wären dort nicht sicher. Damit er nur dir gehört, führe aus:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: %2 kann ändern, was in diesem Ordner liegt, deine Punktestände wären dort nicht sicher. Damit er nur dir gehört, führe aus:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Der Ordner %2 darüber kann von anderen geändert werden, die einen anderen Ordner an seine Stelle setzen könnten. Um ihn zu sichern, führe aus:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to user %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Der Ordner %2 darüber gehört dem Benutzer %3, der einen anderen Ordner an seine Stelle setzen könnte. Um ihn zu sichern, führe aus:

    %4   # oder ein anderer Ordner, der dir gehört</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Die Punktestände werden nicht in %1 gespeichert: Der Ordner %2 darüber gehört %3, der einen anderen Ordner an seine Stelle setzen könnte. Um ihn zu sichern, führe aus:

    %4   # oder ein anderer Ordner, der dir gehört</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Die Punktedatei %1 ließ sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Der Ordner %1 für die Punktedatei ließ sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>Der Ordner %1 für die Punktedatei ließ sich nicht anlegen: Er ist eine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>Der Ordner %1 für die Punktedatei ließ sich nicht anlegen: Er ist eine Verknüpfung auf %2, das es nicht gibt.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Die Punktedatei %1 wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Die Punktedatei %1 ließ sich nicht in der Zeit schreiben, die ein Nachschlagen oder Speichern dauern darf.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Die Punktedatei %1 ließ sich nicht in der Zeit lesen, die ein Nachschlagen oder Speichern dauern darf.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Die Punktedatei %1 ließ sich nicht schreiben: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Die Punktedatei %1 ließ sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Die Punktedatei %1 ist beschädigt (%2), und die neue an ihrer Stelle ebenso.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Die Punktedatei %1 änderte sich immer wieder, während das Spiel sie benutzte.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>Die Punktedatei %1 ist beschädigt (%2) und ließ sich nicht ersetzen: %3 Nichts wurde verschoben: Ihre Einträge sind noch darin.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Die Punktedatei %1 ist beschädigt (%2) und ließ sich nicht ersetzen: Daneben ließ sich keine neue Datei anlegen: %3. Nichts wurde verschoben: Ihre Einträge sind noch darin.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Die Punktedatei %1 ist beschädigt (%2) und ließ sich nicht ersetzen: Die neue konnte nicht an ihre Stelle treten: %3. Nichts wurde verschoben: Ihre Einträge sind noch darin.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>Die Punktedatei %1 ist nicht nutzbar: Die Datei %2 daneben stammt nicht von diesem Spiel (%3) und ließ sich nicht beiseitelegen: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be kept: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>Der Name ist zu lang zum Speichern: Ein Name darf höchstens %n Zeichen haben.</numerusform>
            <numerusform>Der Name ist zu lang zum Speichern: Ein Name darf höchstens %n Zeichen haben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be kept: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>Der Wert ist zu lang zum Speichern: Ein Wert darf höchstens %n Zeichen haben.</numerusform>
            <numerusform>Der Wert ist zu lang zum Speichern: Ein Wert darf höchstens %n Zeichen haben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Die Datei %1 neben der Punktedatei stammt nicht von diesem Spiel (%2) und wurde daher nicht benutzt. Sie wurde beiseitegelegt als:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>Die Punktedatei einer früheren Version, %1, ist weit größer als jede, die jene Version schrieb, und wurde daher nicht gelesen. Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Die Punktedatei einer früheren Version, %1, ist weit größer als jede, die jene Version schrieb, und wurde daher nicht gelesen. Sie wurde beiseitegelegt als:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Die Punktedatei einer früheren Version, %1, ließ sich nicht lesen (%2). Sie bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Die Punktedatei einer früheren Version, %1, ließ sich nicht lesen (%2). Sie wurde beiseitegelegt als:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>Die Punktedatei war beschädigt (%1), und kein Punktestand ließ sich daraus lesen. Sie wurde beiseitegelegt als:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Die Punktedatei war beschädigt (%1). Jeder Punktestand darin ließ sich lesen: %n Punktestand wurde in eine neue Punktedatei übernommen. Die beschädigte Datei wurde beiseitegelegt als:

%2</numerusform>
            <numerusform>Die Punktedatei war beschädigt (%1). Jeder Punktestand darin ließ sich lesen: %n Punktestände wurden in eine neue Punktedatei übernommen. Die beschädigte Datei wurde beiseitegelegt als:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Die Punktedatei war beschädigt (%1). %n Punktestand wurde in eine neue Punktedatei übernommen; andere darin ließen sich nicht in der Zeit lesen, die ein Speichern dauern darf, und sind noch in der beschädigten Datei, beiseitegelegt als:

%2</numerusform>
            <numerusform>Die Punktedatei war beschädigt (%1). %n Punktestände wurden in eine neue Punktedatei übernommen; andere darin ließen sich nicht in der Zeit lesen, die ein Speichern dauern darf, und sind noch in der beschädigten Datei, beiseitegelegt als:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Die Punktedatei war beschädigt (%1). %n Punktestand wurde in eine neue Punktedatei übernommen; andere darin ließen sich nicht lesen und sind noch in der beschädigten Datei, beiseitegelegt als:

%2</numerusform>
            <numerusform>Die Punktedatei war beschädigt (%1). %n Punktestände wurden in eine neue Punktedatei übernommen; andere darin ließen sich nicht lesen und sind noch in der beschädigten Datei, beiseitegelegt als:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>Eine Punktedatei, die eine nicht beendete Reparatur hinterließ, wurde beiseitegelegt als:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>sie ist keine Datenbank</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ihr Format ist unbekannt</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ihr Kopf ist beschädigt</translation>
    </message>
    <message>
        <source>its text is not kept as UTF-8</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ihr Text ist nicht als UTF-8 gespeichert</translation>
    </message>
    <message>
        <source>it is kept with a write-ahead log, which this game does not write</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name: a database kept with a write-ahead log (a database term).</extracomment>
        <translation>sie wird mit einem Write-Ahead-Log geführt, das dieses Spiel nicht schreibt</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>sie wurde abgeschnitten</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ihr Kopf passt nicht zu ihrer Länge</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>sie enthält keine Punktetabelle</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>sie enthält einen Wert, weit größer als jeder Punktestand</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es nennt eine andere Datei zum Löschen</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde die Datei abschneiden</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde die Datei länger machen, als sie ist</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es ist älter als die Speicherungen in der Datei</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es enthält Seiten, die die Datei nie hatte</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>eine Seite darin ist beschädigt</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>sein Ende fehlt</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es ist kein Journal dieser Datei</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es ist kein Journal</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es ist kein Journal, wie dieses Spiel es schreibt</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es ist weit größer als jedes Journal einer Speicherung</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde die Punktetabelle in etwas anderes verwandeln</translation>
    </message>
    <message>
        <source>it would have the text kept as UTF-16</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde den Text als UTF-16 speichern lassen</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde die Datei auf ein Write-Ahead-Log umstellen</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>es würde der Datei eine Länge geben, zu der ihr Kopf nicht passt</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, shown in parentheses after its name (a database term).</extracomment>
        <translation>ein Write-Ahead-Log</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used, shown in parentheses after its name: it is a hard link.</extracomment>
        <translation>es ist ein zweiter Name einer anderen Datei</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>es ist kein Text, wie jene Version ihn schrieb</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>es enthält keinen Punktestand in der Form, in der jene Version schrieb</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Die Punktestände ließen sich nicht lesen.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Dein Punktestand ließ sich nicht speichern.

%1

Das Spiel geht weiter, die bisher gespeicherten Punktestände bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>Mehr Spiele</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>Punktestände</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>gib deinen Namen ein</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Namensfeld</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Stufenfeld</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Punktefeld</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>Drücke %1 oder wähle %2 zum Spielen</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>Pfeiltasten lenken  ·  P pausiert</translation>
    </message>
</context>
</TS>
