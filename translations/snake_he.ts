<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level&apos;s name as the Level menu has it (Easy, Medium, Hard in your words), so it must read well after your word for level.</extracomment>
        <translation>משחק חדש, רמה %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>המשחק ממשיך</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the running points of this game (a number).</extracomment>
        <translation>ניקוד %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the game&apos;s final points (%1, a number); word it as the message over the playfield (&quot;You lost!&quot;) is.</extracomment>
        <translation>הפסדתם! ניקוד סופי %1. (F2 למשחק חדש)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level&apos;s name as the Level menu has it (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up (menu &quot;my score&quot;) finds no saved entry; %1 is the name typed.</extracomment>
        <translation>אין תוצאה שמורה עבור %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Spoken by a screen reader once a score the player chose to save is stored.</extracomment>
        <translation>נשמר</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>הצליל פועל</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>הצליל כבוי</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>משחק לפי שמיעה פועל</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>משחק לפי שמיעה כבוי</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: snake [OPTION]...
Steer the snake to the food with the arrow keys; avoid the wall and yourself.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s standard options work too, such as -style NAME, -platform NAME,
-reverse and -qwindowgeometry WxH+X+Y.

In the game: arrow keys steer, P pauses, any other key resumes,
F2 starts a new game, F10 or Alt reaches the menus. Scores are stored
per player name.
</source>
        <extracomment>The answer to --help, printed in a terminal: keep the option names, the blank lines and the columns lined up. Each line has at most 80 columns (a Chinese or Japanese character takes two); break lines where your sentence needs it. Qt&apos;s WxH+X+Y is width x height + x + y: name them in your words, or keep it.</extracomment>
        <translation>שימוש: snake [אפשרות]...
הובילו את הנחש אל האוכל בעזרת החצים; אל תתנגשו בקיר או בעצמכם.

אפשרויות:
  -h, --help     הצגת עזרה זו ויציאה
  -v, --version  הצגת הגרסה ויציאה

גם האפשרויות הרגילות של Qt עובדות, כמו -style שם, -platform שם,
-reverse או -qwindowgeometry WxH+X+Y.

במשחק: החצים מכוונים, P משהה, כל מקש אחר ממשיך,
F2 מתחיל משחק חדש, F10 או Alt פותחים את התפריטים. התוצאות נשמרות
לפי שם השחקן.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: האפשרות &apos;%1&apos; דורשת ערך</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: אפשרות לא מוכרת &apos;%1&apos;</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: ארגומנט לא צפוי &apos;%1&apos; (המשחק אינו מקבל ארגומנטים)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <extracomment>Printed in a terminal after a refusal of the command line; keep snake --help as it is.</extracomment>
        <translation>נסו &apos;snake --help&apos; למידע נוסף.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>נחש</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>משחק ארקייד</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>הובילו נחש שהולך וגדל אל האוכל בלי להתנגש בקיר או בזנב שלו</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>הובילו נחש שהולך וגדל אל האוכל</translation>
    </message>
    <message>
        <source>Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red food square inside a walled playfield. Every meal scores points and makes the snake longer; running into the wall or into its own body ends the game.</source>
        <extracomment>A software centre&apos;s description of the game (GNOME Software, Discover): its paragraph, before the three points below. Plain text, any length; &quot;scores points&quot; is the running points of a game.</extracomment>
        <translation>נחש הוא משחק ארקייד קטן לשחקן אחד. הובילו בעזרת החצים שרשרת של ריבועים אפורים אל ריבוע האוכל האדום, בתוך לוח משחק מוקף בקיר. כל ארוחה מזכה בנקודות ומאריכה את הנחש; התנגשות בקיר או בגוף הנחש עצמו מסיימת את המשחק.</translation>
    </message>
    <message>
        <source>Three levels set the pace: Easy, Medium and Hard</source>
        <extracomment>A software centre&apos;s description: the first of three points under the paragraph. The levels&apos; names as the Level menu has them.</extracomment>
        <translation>שלוש רמות קובעות את הקצב: קלה, בינונית וקשה</translation>
    </message>
    <message>
        <source>Pause with P, start a new game with F2</source>
        <extracomment>A software centre&apos;s description: the second of three points (P pauses the game; F2 starts a new one).</extracomment>
        <translation>השהיה עם P, משחק חדש עם F2</translation>
    </message>
    <message>
        <source>Save your score under your name and look it up again later</source>
        <extracomment>A software centre&apos;s description: the third of three points; &quot;your score&quot; is the points of a game, saved as an entry of the score table.</extracomment>
        <translation>שמרו את התוצאה שלכם בשמכם וחפשו אותה שוב מאוחר יותר</translation>
    </message>
    <message>
        <source>A game in play</source>
        <extracomment>A software centre: the caption under the picture of a game being played.</extracomment>
        <translation>משחק בעיצומו</translation>
    </message>
    <message>
        <source>The title screen</source>
        <extracomment>A software centre: the caption under the picture of the title screen.</extracomment>
        <translation>מסך הפתיחה</translation>
    </message>
    <message>
        <source>snake;arcade;retro;classic;</source>
        <extracomment>Search words for the desktop&apos;s menus and software centres, each followed by a semicolon (keep the last one): not a word-for-word translation but the words a player of your language would search for; the English ones may stay beside them.</extracomment>
        <translation>נחש;ארקייד;רטרו;קלאסי;snake;</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>בינונית</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>קלה</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>קשה</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name: 56 px, bold Arial 12, one line; shorten it as on a phone (&quot;Niv. :&quot;, &quot;Poz.:&quot;) where the word does not fit.</extracomment>
        <translation>רמה:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the running points of this game (score as points, not a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.</extracomment>
        <translation>ניקוד:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <extracomment>Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken: &quot;paused&quot;, not &quot;stopped&quot;. A panel of 263 px, bold Arial 14; it may take two lines.</extracomment>
        <translation>המשחק מושהה!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px, bold Arial 14, each line centred.</extracomment>
        <translation>הפסדתם!<byte value="xd"/>(F2 למשחק חדש)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>נחש</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>לוח המשחק</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the running points (a number), %2 the level&apos;s name as the Level menu has it.</extracomment>
        <translation>ניקוד %1, רמה %2</translation>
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
        <extracomment>Menu bar: start a new game. The five menu titles share one row of a 297 px menu bar. This word is also put, as it is, as %2 into the title screen&apos;s &quot;Press %1 or choose %2 to play&quot;.</extracomment>
        <translation>משחק חדש</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as the score table&apos;s column &quot;Level&quot; and the status line&apos;s &quot;Level:&quot;.</extracomment>
        <translation>רמה</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the running points); the five titles share one row of 297 px.</extracomment>
        <translation>התוצאה שלי</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same word as the score window&apos;s button &quot;Back&quot; where your language allows.</extracomment>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game (the five titles share one row of 297 px).</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>צליל</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>משחק לפי שמיעה</translation>
    </message>
    <message>
        <source>menu</source>
        <extracomment>What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu (the others are commands). The role&apos;s word as your screen reader says it.</extracomment>
        <translation>תפריט</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>לא ניתן היה לפתוח את דף המשחקים הנוספים.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>לא ניתן היה לפתוח את דף המשחקים הנוספים.

%1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; in a language written from right to left, &quot;LTR&quot; in any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Overflow</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a number grew past what the game can hold.</extracomment>
        <translation>גלישה</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a computation gave no number (a programmer&apos;s term).</extracomment>
        <translation>תוצאת נקודה צפה לא תקינה</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>שגיאת זמן ריצה &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a window was opened a second time (a programmer&apos;s term).</extracomment>
        <translation>האובייקט כבר נטען</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry (name, points, level) is shown: save it as a saved entry of the score table? Answered with Qt&apos;s Yes and No.</extracomment>
        <translation>לשמור את התוצאה הזו?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box (score as a saved entry); lower case as designed, where your language has case.</extracomment>
        <translation>לשמור תוצאה?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>שאלה</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>זו תיקייה</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>זה צינור בעל שם</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>זה התקן</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>זה שקע</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link.</extracomment>
        <translation>זה קישור</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link, and %1 where it points (a path).</extracomment>
        <translation>זה קישור אל %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>זה אינו קובץ רגיל</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 הוא תיקייה ולא קובץ, ולכן המשחק אינו פותח אותו.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 הוא צינור בעל שם ולא קובץ, ולכן המשחק אינו פותח אותו.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 הוא התקן ולא קובץ, ולכן המשחק אינו פותח אותו.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 הוא שקע ולא קובץ, ולכן המשחק אינו פותח אותו.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 הוא קישור; המשחק אינו פותח קישורים בתיקייה שלו, ולכן משאיר אותו כמו שהוא.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>קובץ התוצאות %1 הוא קישור אל %2; המשחק אינו פותח קישורים בתיקייה שלו, ולכן משאיר אותו כמו שהוא.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>קובץ התוצאות %1 אינו קובץ רגיל, ולכן המשחק אינו פותח אותו.</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to the account with number %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: התיקייה הזו שייכת לחשבון מספר %2 ולא לכם, והבעלים שלה יכולים לשנות אותן. כדי שתהיה שלכם, הריצו:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: התיקייה הזו שייכת לחשבון אחר ולא לכם, והבעלים שלה יכולים לשנות אותן. כדי שתהיה שלכם, הריצו:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: התיקייה הזו שייכת ל־%2 ולא לכם, והבעלים שלה יכולים לשנות אותן. כדי שתהיה שלכם, הריצו:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: כל אחד יכול לשנות את תוכן התיקייה הזו, כך שהתוצאות שלכם לא יהיו בטוחות בה. כדי שתהיה שלכם בלבד, הריצו:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: הקבוצה %2 יכולה לשנות את תוכן התיקייה הזו, כך שהתוצאות שלכם לא יהיו בטוחות בה. כדי שתהיה שלכם בלבד, הריצו:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: חשבון אחר יכול לשנות את תוכן התיקייה הזו, כך שהתוצאות שלכם לא יהיו בטוחות בה. כדי שתהיה שלכם בלבד, הריצו:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: %2 יכול לשנות את תוכן התיקייה הזו, כך שהתוצאות שלכם לא יהיו בטוחות בה. כדי שתהיה שלכם בלבד, הריצו:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: אחרים יכולים לשנות את התיקייה %2 שמכילה אותה ולשים תיקייה אחרת במקומה. כדי לאבטח אותה, הריצו:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to the account with number %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: התיקייה %2 שמכילה אותה שייכת לחשבון מספר %3, שיכול לשים תיקייה אחרת במקומה. כדי לאבטח אותה, הריצו:

    %4   # או תיקייה אחרת משלכם</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>המשחק אינו שומר את התוצאות ב־%1: התיקייה %2 שמכילה אותה שייכת ל־%3, שיכול לשים תיקייה אחרת במקומה. כדי לאבטח אותה, הריצו:

    %4   # או תיקייה אחרת משלכם</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>לא ניתן היה לפתוח את קובץ התוצאות %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>לא ניתן היה ליצור את התיקייה %1 לקובץ התוצאות: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>לא ניתן היה ליצור את התיקייה %1 לקובץ התוצאות: זה קובץ.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>לא ניתן היה ליצור את התיקייה %1 לקובץ התוצאות: זה קישור אל %2, שאינו קיים.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>קובץ התוצאות %1 נמצא בשימוש של תוכנה אחרת.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>לא ניתן היה לכתוב את קובץ התוצאות %1 בזמן שמותר לחיפוש או לשמירה.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>לא ניתן היה לקרוא את קובץ התוצאות %1 בזמן שמותר לחיפוש או לשמירה.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>לא ניתן היה לכתוב את קובץ התוצאות %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>לא ניתן היה לקרוא את קובץ התוצאות %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>קובץ התוצאות %1 פגום (%2), וגם הקובץ החדש שנוצר במקומו.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>קובץ התוצאות %1 המשיך להשתנות בזמן שהמשחק השתמש בו.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>קובץ התוצאות %1 פגום (%2) ולא ניתן היה להחליף אותו: %3 שום דבר לא הועבר: הרשומות שלו עדיין בו.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>קובץ התוצאות %1 פגום (%2) ולא ניתן היה להחליף אותו: לא ניתן היה ליצור קובץ חדש לצדו: %3. שום דבר לא הועבר: הרשומות שלו עדיין בו.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>קובץ התוצאות %1 פגום (%2) ולא ניתן היה להחליף אותו: הקובץ החדש לא יכול היה לתפוס את מקומו: %3. שום דבר לא הועבר: הרשומות שלו עדיין בו.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>אי אפשר להשתמש בקובץ התוצאות %1: הקובץ %2 שלצדו לא נכתב על ידי המשחק הזה (%3), ולא ניתן היה לשנות את שמו: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be stored: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>השם ארוך מכדי להישמר: שם יכול להכיל לכל היותר תו אחד.</numerusform>
            <numerusform>השם ארוך מכדי להישמר: שם יכול להכיל לכל היותר %n תווים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be stored: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>הערך ארוך מכדי להישמר: ערך יכול להכיל לכל היותר תו אחד.</numerusform>
            <numerusform>הערך ארוך מכדי להישמר: ערך יכול להכיל לכל היותר %n תווים.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>הקובץ %1 שליד קובץ התוצאות לא נכתב על ידי המשחק הזה (%2), ולכן לא נעשה בו שימוש. שמו שונה ל:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>קובץ התוצאות של גרסה קודמת, %1, גדול בהרבה מכל קובץ שאותה גרסה כתבה, ולכן לא נקרא. הוא נשאר במקומו.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>קובץ התוצאות של גרסה קודמת, %1, גדול בהרבה מכל קובץ שאותה גרסה כתבה, ולכן לא נקרא. שמו שונה ל:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>לא ניתן היה לקרוא את קובץ התוצאות של גרסה קודמת, %1 (%2). הוא נשאר במקומו.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>לא ניתן היה לקרוא את קובץ התוצאות של גרסה קודמת, %1 (%2). שמו שונה ל:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>קובץ התוצאות היה פגום (%1), ולא ניתן היה לקרוא ממנו שום תוצאה. שמו שונה ל:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>קובץ התוצאות היה פגום (%1). כל התוצאות שבו נקראו: תוצאה אחת הועברה לקובץ תוצאות חדש. שם הקובץ הפגום שונה ל:

%2</numerusform>
            <numerusform>קובץ התוצאות היה פגום (%1). כל התוצאות שבו נקראו: %n תוצאות הועברו לקובץ תוצאות חדש. שם הקובץ הפגום שונה ל:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>קובץ התוצאות היה פגום (%1). תוצאה אחת הועברה לקובץ תוצאות חדש; אחרות לא נקראו בזמן שמותר לשמירה, והן עדיין בקובץ הפגום, ששמו שונה ל:

%2</numerusform>
            <numerusform>קובץ התוצאות היה פגום (%1). %n תוצאות הועברו לקובץ תוצאות חדש; אחרות לא נקראו בזמן שמותר לשמירה, והן עדיין בקובץ הפגום, ששמו שונה ל:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>קובץ התוצאות היה פגום (%1). תוצאה אחת הועברה לקובץ תוצאות חדש; לא ניתן היה לקרוא אחרות, והן עדיין בקובץ הפגום, ששמו שונה ל:

%2</numerusform>
            <numerusform>קובץ התוצאות היה פגום (%1). %n תוצאות הועברו לקובץ תוצאות חדש; לא ניתן היה לקרוא אחרות, והן עדיין בקובץ הפגום, ששמו שונה ל:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>שם קובץ התוצאות שהשאיר תיקון שלא הושלם שונה ל:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>זה אינו מסד נתונים</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>התבנית שלו אינה מוכרת</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>הכותרת שלו פגומה</translation>
    </message>
    <message>
        <source>its text is not encoded as UTF-8</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>הטקסט שלו אינו בקידוד UTF-8</translation>
    </message>
    <message>
        <source>it uses a write-ahead log, which this game does not write</source>
        <extracomment>Why the score file cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name; a write-ahead log is a database term (SQLite&apos;s WAL).</extracomment>
        <translation>הוא משתמש ביומן כתיבה מוקדמת, שהמשחק הזה אינו כותב</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>הוא נקטע</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>הכותרת שלו אינה תואמת את אורכו</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>אין בו טבלת תוצאות</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>יש בו ערך גדול בהרבה מכל ניקוד</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא מציין קובץ אחר למחיקה</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה קוטע את הקובץ</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה מאריך את הקובץ מעבר לאורכו</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא ישן יותר מהשמירות שבקובץ</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>יש בו דפים שלא היו בקובץ מעולם</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>אחד הדפים בו פגום</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>סופו אבד</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>זה אינו יומן של הקובץ הזה</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>זה אינו יומן</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>זה אינו יומן מהסוג שהמשחק הזה כותב</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא גדול בהרבה מכל יומן של שמירה</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה הופך את טבלת התוצאות למשהו אחר</translation>
    </message>
    <message>
        <source>it would have the text encoded as UTF-16</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה מעביר את הטקסט לקידוד UTF-16</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה מעביר את הקובץ ליומן כתיבה מוקדמת</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>הוא היה נותן לקובץ אורך שאינו תואם את הכותרת שלו</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite&apos;s WAL, a database term).</extracomment>
        <translation>יומן כתיבה מוקדמת</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; it is a hard link.</extracomment>
        <translation>זה קישור קשיח לקובץ אחר</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>זה אינו טקסט שאותה גרסה כתבה</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>אין בו שום תוצאה בצורה שאותה גרסה כתבה</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why); the scores are the saved entries of the score table.</extracomment>
        <translation>לא ניתן היה לקרוא את התוצאות.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why). &quot;Your score&quot; is the entry the player chose to save; &quot;the scores&quot; are the saved entries.</extracomment>
        <translation>לא ניתן היה לשמור את התוצאה שלכם.

%1

המשחק ממשיך, והתוצאות שנשמרו קודם לא השתנו.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game: 49 px wide, of which its text has 43 px (the frame and a little air take the rest), MS Sans Serif 8. The same word as the menu&apos;s &quot;Back&quot; where it fits.</extracomment>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed: the table of the best scores (saved entries), one line of 321 px in Comic Sans 20.</extracomment>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px, one line, Comic Sans 12 bold). Also what a screen reader calls the box where the name is typed.</extracomment>
        <translation>שם</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the points of each saved entry (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title of the box that says when the page could not be opened.</extracomment>
        <translation>משחקים נוספים</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title (its table of saved entries), also the title of boxes that tell of the score file: score as a saved entry, not the running points.</extracomment>
        <translation>תוצאות</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name: &quot;enter your name&quot; (the design writes &quot;you&quot;); one line of 321 px in Comic Sans 20, in the register of the other texts.</extracomment>
        <translation>הקלידו את שמכם</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (menu &quot;my score&quot;): one line of 321 px in Comic Sans 20.</extracomment>
        <translation>מה השם שלכם?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>שדה השם</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>שדה הרמה</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>שדה הניקוד</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu&apos;s word for &quot;New&quot; exactly as translated there, put in uninflected; both are shown in red. Build the sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say &quot;choose New game&quot; where your menu word is that.</extracomment>
        <translation>לחצו %1 או בחרו %2</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces on each side of the dot; P pauses the game (as &quot;Game paused!&quot;), it does not stop it.</extracomment>
        <translation>החצים מכוונים  ·  P משהה</translation>
    </message>
</context>
</TS>
