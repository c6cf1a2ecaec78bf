<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>Нова гра, рівень %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>Гра триває</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>Ви програли! Підсумок: %1. (F2 — нова гра)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>Для %1 немає збереженого рахунку</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>Звук увімкнено</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>Звук вимкнено</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>Гру на слух увімкнено</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>Гру на слух вимкнено</translation>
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
        <translation>Використання: snake [ПАРАМЕТР]...
Ведіть змійку до їжі стрілками; не врізайтеся ні в стіну, ні в себе.

Параметри:
  -h, --help     показати цю довідку й вийти
  -v, --version  показати версію й вийти

Працюють і стандартні параметри Qt: -style НАЗВА, -platform НАЗВА,
-reverse і -qwindowgeometry ШxВ+X+Y.

У грі: стрілки ведуть змійку, P — пауза, будь-яка інша клавіша — далі,
F2 — нова гра, F10 або Alt — меню. Рахунок зберігається
за ім&apos;ям гравця.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: параметру «%1» потрібне значення</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: зайвий аргумент «%1» (гра не приймає аргументів)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>Докладніше: «snake --help».</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>Аркада</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Ведіть змійку, що росте, до їжі, не врізаючись у стіну чи власний хвіст</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Ведіть змійку, що росте, до їжі</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Помірно</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Важко</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>Рів.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>Пауза!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>Ви програли!<byte value="xd"/>(F2 — нова гра)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Змійка</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Ігрове поле</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>Очки %1, рівень %2</translation>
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
        <translation>Нова</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>мій рахунок</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>Гра на слух</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>Не вдалося відкрити сторінку з іншими іграми.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>Не вдалося відкрити сторінку з іншими іграми.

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
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>Неприпустимий результат з рухомою комою</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Помилка виконання «%1»:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Об&apos;єкт уже завантажено</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>Зберегти цей рахунок?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>зберегти рахунок?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Питання</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це іменований канал</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це пристрій</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це сокет</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link.</extracomment>
        <translation>це посилання</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link; %1 is where it points (a path).</extracomment>
        <translation>це посилання на %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — тека, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — іменований канал, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — пристрій, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — сокет, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — посилання; гра не відкриває посилань у своїй теці, тому залишає його як є.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>Файл рахунків %1 — посилання на %2; гра не відкриває посилань у своїй теці, тому залишає його як є.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл рахунків %1 — не звичайний файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to user %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Рахунки не зберігаються в %1: ця тека належить користувачеві %2, а не вам, і її власник міг би їх змінити. Щоб тека стала вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Рахунки не зберігаються в %1: ця тека належить іншому обліковому запису, а не вам, і її власник міг би їх змінити. Щоб тека стала вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Рахунки не зберігаються в %1: ця тека належить %2, а не вам, і її власник міг би їх змінити. Щоб тека стала вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Рахунки не зберігаються в %1: будь-хто може змінювати вміст цієї теки, тож ваші рахунки були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Рахунки не зберігаються в %1: група %2 може змінювати вміст цієї теки, тож ваші рахунки були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Рахунки не зберігаються в %1: інший обліковий запис може змінювати вміст цієї теки, тож ваші рахунки були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Рахунки не зберігаються в %1: %2 може змінювати вміст цієї теки, тож ваші рахунки були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Рахунки не зберігаються в %1: теку %2 над нею можуть змінювати інші й підставити замість неї іншу теку. Щоб захистити її, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to user %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Рахунки не зберігаються в %1: тека %2 над нею належить користувачеві %3, який міг би підставити замість неї іншу теку. Щоб захистити її, виконайте:

    %4   # або іншу власну теку</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Рахунки не зберігаються в %1: тека %2 над нею належить %3, який міг би підставити замість неї іншу теку. Щоб захистити її, виконайте:

    %4   # або іншу власну теку</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не вдалося відкрити файл рахунків %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не вдалося створити теку %1 для файлу рахунків: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>Не вдалося створити теку %1 для файлу рахунків: це файл.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>Не вдалося створити теку %1 для файлу рахунків: це посилання на неіснуючий шлях %2.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл рахунків %1 зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не вдалося записати файл рахунків %1 за час, відведений на пошук або збереження.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не вдалося прочитати файл рахунків %1 за час, відведений на пошук або збереження.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не вдалося записати файл рахунків %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не вдалося прочитати файл рахунків %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Файл рахунків %1 пошкоджений (%2), як і новий, створений на його місці.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл рахунків %1 весь час змінювався, поки гра з ним працювала.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>Файл рахунків %1 пошкоджений (%2), і замінити його не вдалося: %3 Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл рахунків %1 пошкоджений (%2), і замінити його не вдалося: поруч не вдалося створити новий файл: %3. Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл рахунків %1 пошкоджений (%2), і замінити його не вдалося: новий не зміг зайняти його місце: %3. Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл рахунків %1 не можна використати: файл %2 поруч із ним записаний не цією грою (%3), і відкласти його не вдалося: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be kept: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>Ім’я задовге, щоб його зберегти: в імені може бути не більше %n символу.</numerusform>
            <numerusform>Ім’я задовге, щоб його зберегти: в імені може бути не більше %n символів.</numerusform>
            <numerusform>Ім’я задовге, щоб його зберегти: в імені може бути не більше %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be kept: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>Значення задовге, щоб його зберегти: у значенні може бути не більше %n символу.</numerusform>
            <numerusform>Значення задовге, щоб його зберегти: у значенні може бути не більше %n символів.</numerusform>
            <numerusform>Значення задовге, щоб його зберегти: у значенні може бути не більше %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл %1 поруч із файлом рахунків записаний не цією грою (%2), тому його не використано. Його відкладено під іменем:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>Файл рахунків попередньої версії, %1, набагато більший за будь-який, що писала та версія, тому його не прочитано. Він залишається на місці.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл рахунків попередньої версії, %1, набагато більший за будь-який, що писала та версія, тому його не прочитано. Його відкладено під іменем:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Не вдалося прочитати файл рахунків попередньої версії, %1 (%2). Він залишається на місці.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Не вдалося прочитати файл рахунків попередньої версії, %1 (%2). Його відкладено під іменем:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл рахунків був пошкоджений (%1), і жодного рахунку з нього прочитати не вдалося. Його відкладено під іменем:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл рахунків був пошкоджений (%1). Усі рахунки в ньому вдалося прочитати: %n рахунок перенесено в новий файл рахунків. Пошкоджений файл відкладено під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). Усі рахунки в ньому вдалося прочитати: %n рахунки перенесено в новий файл рахунків. Пошкоджений файл відкладено під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). Усі рахунки в ньому вдалося прочитати: %n рахунків перенесено в новий файл рахунків. Пошкоджений файл відкладено під іменем:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунок перенесено в новий файл рахунків; інші не вдалося прочитати за час, відведений на збереження, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунки перенесено в новий файл рахунків; інші не вдалося прочитати за час, відведений на збереження, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунків перенесено в новий файл рахунків; інші не вдалося прочитати за час, відведений на збереження, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунок перенесено в новий файл рахунків; інші прочитати не вдалося, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунки перенесено в новий файл рахунків; інші прочитати не вдалося, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
            <numerusform>Файл рахунків був пошкоджений (%1). %n рахунків перенесено в новий файл рахунків; інші прочитати не вдалося, і вони залишилися в пошкодженому файлі, відкладеному під іменем:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл рахунків, що залишився після незавершеного відновлення, відкладено під іменем:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>це не база даних</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>його формат невідомий</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>його заголовок пошкоджений</translation>
    </message>
    <message>
        <source>its text is not kept as UTF-8</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>його текст зберігається не в UTF-8</translation>
    </message>
    <message>
        <source>it is kept with a write-ahead log, which this game does not write</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name: a database kept with a write-ahead log (a database term).</extracomment>
        <translation>він ведеться з журналом попереднього запису, якого ця гра не пише</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>його обрізано</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>його заголовок не відповідає його довжині</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>у ньому немає таблиці рахунків</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>у ньому є значення, набагато більше за будь-який рахунок</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він указує інший файл на видалення</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він обрізав би файл</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він зробив би файл довшим, ніж той є</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він старший за збереження у файлі</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>у ньому є сторінки, яких у файлі ніколи не було</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>одна з його сторінок пошкоджена</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>у нього втрачено кінець</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>це не журнал цього файлу</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>це не журнал</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>це не такий журнал, який пише ця гра</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він набагато більший за будь-який журнал збереження</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він перетворив би таблицю рахунків на щось інше</translation>
    </message>
    <message>
        <source>it would have the text kept as UTF-16</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він змусив би зберігати текст в UTF-16</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він перевів би файл на журнал попереднього запису</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>він задав би файлу довжину, що не відповідає його заголовку</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, shown in parentheses after its name (a database term).</extracomment>
        <translation>журнал попереднього запису</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used, shown in parentheses after its name: it is a hard link.</extracomment>
        <translation>це друге ім’я іншого файлу</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>це не текст, який писала та версія</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>у ньому немає жодного рахунку в тому вигляді, у якому писала та версія</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Не вдалося прочитати рахунки.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Не вдалося зберегти ваш рахунок.

%1

Гра триває, а раніше збережені рахунки не змінилися.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>Інші ігри</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>Рахунки</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>введіть ім&apos;я</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>Як вас звати?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле імені</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле рівня</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле очок</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>Натисніть %1 або виберіть «%2»</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>Стрілки — рух  ·  P — пауза</translation>
    </message>
</context>
</TS>
