<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>משחק חדש, רמה %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>המשחק ממשיך</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>ניקוד %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>הפסדת! ניקוד סופי %1. (F2 למשחק חדש)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>אין ניקוד שמור עבור %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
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
        <translation>שימוש: snake [אפשרות]...
הובילו את הנחש אל האוכל בעזרת החצים; אל תתנגשו בקיר או בעצמכם.

אפשרויות:
  -h, --help     הצגת עזרה זו ויציאה
  -v, --version  הצגת הגרסה ויציאה

גם האפשרויות הרגילות של Qt עובדות, כמו -style שם, -platform שם,
-reverse ו-qwindowgeometry WxH+X+Y.

במשחק: החצים מכוונים, P עוצר, כל מקש אחר ממשיך,
F2 מתחיל משחק חדש, F10 או Alt פותחים את התפריטים. הניקוד נשמר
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
        <translation>הובילו נחש שגדל אל האוכל בלי להתנגש בקיר או בזנב שלו</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>הובילו נחש שגדל אל האוכל</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>קל</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>קשה</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>רמה:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>ניקוד:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>המשחק מושהה!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>הפסדת!<byte value="xd"/>(F2 למשחק חדש)</translation>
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
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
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
        <extracomment>Menu bar: start a new game.</extracomment>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>רמה</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>הניקוד שלי</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>יציאה</translation>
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
        <translation>גלישה</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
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
        <translation>האובייקט כבר נטען</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>לשמור את הניקוד הזה?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>לשמור ניקוד?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>שאלה</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>לא ניתן היה לקרוא את הניקוד.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>לא ניתן היה לשמור את הניקוד שלך.

%1

המשחק ממשיך, והניקוד שנשמר קודם לא השתנה.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>חזרה</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>שיאים</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>שם</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>משחקים נוספים</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>הקלידו את שמכם</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>מה שמך?</translation>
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
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>לחצו %1 או בחרו %2 כדי לשחק</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>החצים מכוונים  ·  P משהה</translation>
    </message>
</context>
</TS>
