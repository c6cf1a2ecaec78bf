<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>لعبة جديدة، المستوى %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>تستمر اللعبة</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>النقاط %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>خسرت! النتيجة النهائية %1. (F2 للعبة جديدة)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2، %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>لا توجد نتيجة محفوظة باسم %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>الصوت مفعّل</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>الصوت متوقف</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>اللعب بالسمع مفعّل</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>اللعب بالسمع متوقف</translation>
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
        <translation>الاستخدام: snake [خيار]...
وجّه الثعبان إلى الطعام بمفاتيح الأسهم، ولا تصطدم بالجدار أو بنفسك.

الخيارات:
  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج

تعمل خيارات Qt القياسية أيضًا، مثل -style اسم و-platform اسم
و-reverse و-qwindowgeometry WxH+X+Y.

في اللعبة: الأسهم توجّه، P يوقف مؤقتًا، وأي مفتاح آخر يتابع،
F2 يبدأ لعبة جديدة، F10 أو Alt يفتح القوائم. تُحفظ النتائج
باسم اللاعب.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: الخيار &apos;%1&apos; يحتاج إلى قيمة</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: خيار غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: وسيط غير متوقع &apos;%1&apos; (اللعبة لا تأخذ وسائط)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>جرّب &apos;snake --help&apos; لمزيد من المعلومات.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>الثعبان</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>لعبة أركيد</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>وجّه ثعبانًا ينمو إلى الطعام دون أن يصطدم بالجدار أو بذيله</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>وجّه ثعبانًا ينمو إلى الطعام</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>سهل</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>صعب</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>درجة:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>نقاط:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>اللعبة متوقفة!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>خسرت!<byte value="xd"/>(اضغط F2 للعبة جديدة)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>الثعبان</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>ساحة اللعب</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>النقاط %1، المستوى %2</translation>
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
        <translation>جديد</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>المستوى</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>نتيجتي</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>اللعب بالسمع</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>تعذّر فتح صفحة المزيد من الألعاب.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>تعذّر فتح صفحة المزيد من الألعاب.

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
        <translation>تجاوز السعة</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>نتيجة عدد عشري غير صالحة</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>خطأ في وقت التشغيل &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>الكائن محمّل بالفعل</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>هل تريد حفظ هذه النتيجة؟</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>حفظ النتيجة؟</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>سؤال</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>إنه أنبوب مسمّى</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>إنه جهاز</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>إنه مقبس</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link.</extracomment>
        <translation>إنه رابط</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link; %1 is where it points (a path).</extracomment>
        <translation>إنه رابط إلى %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 مجلد وليس ملفًا، لذا لا تفتحه اللعبة.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 أنبوب مسمّى وليس ملفًا، لذا لا تفتحه اللعبة.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 جهاز وليس ملفًا، لذا لا تفتحه اللعبة.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 مقبس وليس ملفًا، لذا لا تفتحه اللعبة.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 رابط؛ لا تفتح اللعبة أي رابط في مجلدها، لذا تتركه كما هو.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>ملف النتائج %1 رابط إلى %2؛ لا تفتح اللعبة أي رابط في مجلدها، لذا تتركه كما هو.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>ملف النتائج %1 ليس ملفًا عاديًا، لذا لا تفتحه اللعبة.</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to user %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>لا تُحفظ النتائج في %1: هذا المجلد ملك للمستخدم %2 لا لك، ويمكن لمالكه تغييرها. لتجعله ملكك، شغّل:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>لا تُحفظ النتائج في %1: هذا المجلد ملك لحساب آخر لا لك، ويمكن لمالكه تغييرها. لتجعله ملكك، شغّل:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>لا تُحفظ النتائج في %1: هذا المجلد ملك لـ %2 لا لك، ويمكن لمالكه تغييرها. لتجعله ملكك، شغّل:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>لا تُحفظ النتائج في %1: يمكن لأي شخص تغيير محتوى هذا المجلد، فلن تكون نتائجك آمنة فيه. لتجعله ملكك وحدك، شغّل:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>لا تُحفظ النتائج في %1: يمكن للمجموعة %2 تغيير محتوى هذا المجلد، فلن تكون نتائجك آمنة فيه. لتجعله ملكك وحدك، شغّل:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>لا تُحفظ النتائج في %1: يمكن لحساب آخر تغيير محتوى هذا المجلد، فلن تكون نتائجك آمنة فيه. لتجعله ملكك وحدك، شغّل:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>لا تُحفظ النتائج في %1: يمكن لـ %2 تغيير محتوى هذا المجلد، فلن تكون نتائجك آمنة فيه. لتجعله ملكك وحدك، شغّل:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>لا تُحفظ النتائج في %1: يمكن لآخرين تغيير المجلد %2 الذي يحتويه ووضع مجلد آخر مكانه. لتجعله آمنًا، شغّل:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to user %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>لا تُحفظ النتائج في %1: المجلد %2 الذي يحتويه ملك للمستخدم %3، ويمكنه وضع مجلد آخر مكانه. لتجعله آمنًا، شغّل:

    %4   # أو مجلدًا آخر من مجلداتك</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>لا تُحفظ النتائج في %1: المجلد %2 الذي يحتويه ملك لـ %3، ويمكنه وضع مجلد آخر مكانه. لتجعله آمنًا، شغّل:

    %4   # أو مجلدًا آخر من مجلداتك</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>تعذّر فتح ملف النتائج %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>تعذّر إنشاء المجلد %1 لملف النتائج: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>تعذّر إنشاء المجلد %1 لملف النتائج: إنه ملف.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>تعذّر إنشاء المجلد %1 لملف النتائج: إنه رابط إلى %2، وهو غير موجود.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>ملف النتائج %1 يستخدمه برنامج آخر.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>تعذّرت كتابة ملف النتائج %1 في الوقت المسموح للبحث أو الحفظ.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>تعذّرت قراءة ملف النتائج %1 في الوقت المسموح للبحث أو الحفظ.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>تعذّرت كتابة ملف النتائج %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>تعذّرت قراءة ملف النتائج %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>ملف النتائج %1 تالف (%2)، وكذلك الملف الجديد الذي أُنشئ مكانه.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>ظل ملف النتائج %1 يتغير طوال استخدام اللعبة له.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>ملف النتائج %1 تالف (%2) وتعذّر استبداله: %3 لم يُنقل شيء: ما زالت إدخالاته فيه.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>ملف النتائج %1 تالف (%2) وتعذّر استبداله: تعذّر إنشاء ملف جديد بجانبه: %3. لم يُنقل شيء: ما زالت إدخالاته فيه.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>ملف النتائج %1 تالف (%2) وتعذّر استبداله: تعذّر أن يحل الملف الجديد محله: %3. لم يُنقل شيء: ما زالت إدخالاته فيه.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>لا يمكن استخدام ملف النتائج %1: الملف %2 بجانبه لم تكتبه هذه اللعبة (%3)، وتعذّر نقله جانبًا: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be kept: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على %n حرف على الأكثر.</numerusform>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على حرفًا واحدًا على الأكثر.</numerusform>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على حرفين على الأكثر.</numerusform>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على %n أحرف على الأكثر.</numerusform>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على %n حرفًا على الأكثر.</numerusform>
            <numerusform>الاسم أطول من أن يُحفظ: يمكن أن يحتوي الاسم على %n حرف على الأكثر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be kept: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على %n حرف على الأكثر.</numerusform>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على حرفًا واحدًا على الأكثر.</numerusform>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على حرفين على الأكثر.</numerusform>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على %n أحرف على الأكثر.</numerusform>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على %n حرفًا على الأكثر.</numerusform>
            <numerusform>القيمة أطول من أن تُحفظ: يمكن أن تحتوي القيمة على %n حرف على الأكثر.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>الملف %1 بجانب ملف النتائج لم تكتبه هذه اللعبة (%2)، لذا لم يُستخدم. نُقل جانبًا باسم:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>ملف النتائج من إصدار سابق، %1، أكبر بكثير من أي ملف كتبه ذلك الإصدار، لذا لم يُقرأ. يبقى في مكانه.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>ملف النتائج من إصدار سابق، %1، أكبر بكثير من أي ملف كتبه ذلك الإصدار، لذا لم يُقرأ. نُقل جانبًا باسم:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>تعذّرت قراءة ملف النتائج من إصدار سابق، %1 (%2). يبقى في مكانه.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>تعذّرت قراءة ملف النتائج من إصدار سابق، %1 (%2). نُقل جانبًا باسم:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>كان ملف النتائج تالفًا (%1)، وتعذّرت قراءة أي نتيجة منه. نُقل جانبًا باسم:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: لم تُنقل أي نتيجة إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: نُقلت نتيجة واحدة إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: نُقلت نتيجتان إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: نُقلت %n نتائج إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: نُقلت %n نتيجة إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). أمكن قراءة كل النتائج فيه: نُقلت %n نتيجة إلى ملف نتائج جديد. ونُقل الملف التالف جانبًا باسم:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>كان ملف النتائج تالفًا (%1). لم تُنقل أي نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت نتيجة واحدة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت نتيجتان إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتائج إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها في الوقت المسموح للحفظ، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>كان ملف النتائج تالفًا (%1). لم تُنقل أي نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت نتيجة واحدة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت نتيجتان إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتائج إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
            <numerusform>كان ملف النتائج تالفًا (%1). نُقلت %n نتيجة إلى ملف نتائج جديد؛ وتعذّرت قراءة غيرها، فهي ما زالت في الملف التالف الذي نُقل جانبًا باسم:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>نُقل جانبًا ملف نتائج خلّفه إصلاح لم يكتمل، باسم:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ليس قاعدة بيانات</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>صيغته غير معروفة</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ترويسته تالفة</translation>
    </message>
    <message>
        <source>its text is not kept as UTF-8</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>نصه غير محفوظ بترميز UTF-8</translation>
    </message>
    <message>
        <source>it is kept with a write-ahead log, which this game does not write</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name: a database kept with a write-ahead log (a database term).</extracomment>
        <translation>يُدار بسجل كتابة مسبقة، وهذه اللعبة لا تكتبه</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>اقتُطع جزء منه</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>ترويسته لا تطابق طوله</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>لا يحتوي على جدول نتائج</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>يحتوي على قيمة أكبر بكثير من أي نتيجة</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>يحدّد ملفًا آخر للحذف</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيقتطع جزءًا من الملف</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيجعل الملف أطول مما هو</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>أقدم من عمليات الحفظ في الملف</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>يحتوي على صفحات لم تكن في الملف قط</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>إحدى صفحاته تالفة</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>فُقدت نهايته</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>ليس سجل يوميات لهذا الملف</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>ليس سجل يوميات</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>ليس سجل يوميات من النوع الذي تكتبه هذه اللعبة</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>أكبر بكثير من أي سجل يوميات لعملية حفظ</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيحوّل جدول النتائج إلى شيء آخر</translation>
    </message>
    <message>
        <source>it would have the text kept as UTF-16</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيجعل النص محفوظًا بترميز UTF-16</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيحوّل الملف إلى سجل كتابة مسبقة</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>سيعطي الملف طولًا لا تطابقه ترويسته</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, shown in parentheses after its name (a database term).</extracomment>
        <translation>سجل كتابة مسبقة</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used, shown in parentheses after its name: it is a hard link.</extracomment>
        <translation>إنه اسم ثانٍ لملف آخر</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>ليس نصًا كتبه ذلك الإصدار</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>لا يحتوي على أي نتيجة بالصيغة التي كتبها ذلك الإصدار</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>تعذّرت قراءة النتائج.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>تعذّر حفظ نتيجتك.

%1

تستمر اللعبة، والنتائج المحفوظة من قبل لم تتغير.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>أفضل النتائج</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>مستوى</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>النقاط</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>ألعاب أخرى</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>اكتب اسمك</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>ما اسمك؟</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>حقل الاسم</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>حقل المستوى</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>حقل النقاط</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>اضغط %1 أو اختر «%2» للعب</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>الأسهم للتوجيه  ·  P للإيقاف المؤقت</translation>
    </message>
</context>
</TS>
