<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level&apos;s name as the Level menu has it (Easy, Medium, Hard in your words), so it must read well after your word for level.</extracomment>
        <translation>Нова гра, рівень %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>Гра триває</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the running points of this game (a number).</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the game&apos;s final points (%1, a number); word it as the message over the playfield (&quot;You lost!&quot;) is.</extracomment>
        <translation>Ви програли! Підсумок: %1. (F2 — нова гра)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level&apos;s name as the Level menu has it (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up (menu &quot;my score&quot;) finds no saved entry; %1 is the name typed.</extracomment>
        <translation>Для %1 немає збереженого результату</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Spoken by a screen reader once a score the player chose to save is stored.</extracomment>
        <translation>Збережено</translation>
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
        <translation>Використання: snake [ПАРАМЕТР]...
Ведіть змійку до їжі стрілками; не врізайтеся ні в стіну, ні в себе.

Параметри:
  -h, --help     показати цю довідку й вийти
  -v, --version  показати версію й вийти

Працюють і стандартні параметри Qt: -style НАЗВА, -platform НАЗВА,
-reverse і -qwindowgeometry ШxВ+X+Y.

У грі: стрілки ведуть змійку, P — пауза, будь-яка інша клавіша — продовжити,
F2 — нова гра, F10 або Alt — меню. Результати зберігаються окремо
для кожного імені гравця.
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
        <extracomment>Printed in a terminal after a refusal of the command line; keep snake --help as it is.</extracomment>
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
    <message>
        <source>Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red food square inside a walled playfield. Every meal scores points and makes the snake longer; running into the wall or into its own body ends the game.</source>
        <extracomment>A software centre&apos;s description of the game (GNOME Software, Discover): its paragraph, before the three points below. Plain text, any length; &quot;scores points&quot; is the running points of a game.</extracomment>
        <translation>Змійка — невелика аркадна гра для одного гравця. Стрілками ведіть ланцюжок сірих квадратів до червоного квадрата з їжею на ігровому полі, обнесеному стіною. За кожну їжу — очки, а змійка довшає; зіткнення зі стіною чи з власним тілом завершує гру.</translation>
    </message>
    <message>
        <source>Three levels set the pace: Easy, Medium and Hard</source>
        <extracomment>A software centre&apos;s description: the first of three points under the paragraph. The levels&apos; names as the Level menu has them.</extracomment>
        <translation>Три рівні задають темп: легкий, середній і важкий</translation>
    </message>
    <message>
        <source>Pause with P, start a new game with F2</source>
        <extracomment>A software centre&apos;s description: the second of three points (P pauses the game; F2 starts a new one).</extracomment>
        <translation>P — пауза, F2 — нова гра</translation>
    </message>
    <message>
        <source>Save your score under your name and look it up again later</source>
        <extracomment>A software centre&apos;s description: the third of three points; &quot;your score&quot; is the points of a game, saved as an entry of the score table.</extracomment>
        <translation>Зберігайте результат під своїм ім’ям і знаходьте його пізніше</translation>
    </message>
    <message>
        <source>A game in play</source>
        <extracomment>A software centre: the caption under the picture of a game being played.</extracomment>
        <translation>Триває гра</translation>
    </message>
    <message>
        <source>The title screen</source>
        <extracomment>A software centre: the caption under the picture of the title screen.</extracomment>
        <translation>Титульний екран</translation>
    </message>
    <message>
        <source>snake;arcade;retro;classic;</source>
        <extracomment>Search words for the desktop&apos;s menus and software centres, each followed by a semicolon (keep the last one): not a word-for-word translation but the words a player of your language would search for; the English ones may stay beside them.</extracomment>
        <translation>змійка;змія;аркада;ретро;класика;snake;</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>середній</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>легкий</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>важкий</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name: 56 px, bold Arial 12, one line; shorten it as on a phone (&quot;Niv. :&quot;, &quot;Poz.:&quot;) where the word does not fit.</extracomment>
        <translation>Рів.:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the running points of this game (score as points, not a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.</extracomment>
        <translation>Очки:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <extracomment>Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken: &quot;paused&quot;, not &quot;stopped&quot;. A panel of 263 px, bold Arial 14; it may take two lines.</extracomment>
        <translation>Пауза!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px, bold Arial 14, each line centred.</extracomment>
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
        <extracomment>What a screen reader reads of the status line: %1 the running points (a number), %2 the level&apos;s name as the Level menu has it.</extracomment>
        <translation>Очки: %1, рівень %2</translation>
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
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as the score table&apos;s column &quot;Level&quot; and the status line&apos;s &quot;Level:&quot;.</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the running points); the five titles share one row of 297 px.</extracomment>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same word as the score window&apos;s button &quot;Back&quot; where your language allows.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game (the five titles share one row of 297 px).</extracomment>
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
    <message>
        <source>menu</source>
        <extracomment>What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu (the others are commands). The role&apos;s word as your screen reader says it.</extracomment>
        <translation>меню</translation>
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
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a number grew past what the game can hold.</extracomment>
        <translation>Переповнення</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a computation gave no number (a programmer&apos;s term).</extracomment>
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
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a window was opened a second time (a programmer&apos;s term).</extracomment>
        <translation>Об’єкт уже завантажено</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry (name, points, level) is shown: save it as a saved entry of the score table? Answered with Qt&apos;s Yes and No.</extracomment>
        <translation>Зберегти цей результат?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box (score as a saved entry); lower case as designed, where your language has case.</extracomment>
        <translation>зберегти результат?</translation>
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
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>це іменований канал</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>це пристрій</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>це сокет</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link.</extracomment>
        <translation>це посилання</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link, and %1 where it points (a path).</extracomment>
        <translation>це посилання на %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — тека, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — іменований канал, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — пристрій, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — сокет, а не файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — посилання; гра не відкриває посилань у своїй теці, тому залишає його як є.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>Файл результатів %1 — посилання на %2; гра не відкриває посилань у своїй теці, тому залишає його як є.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатів %1 — не звичайний файл, тому гра його не відкриває.</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to the account with number %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Гра не зберігає результати в %1: ця тека належить обліковому запису з номером %2, а не вам, і її власник може їх змінити. Щоб тека стала вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Гра не зберігає результати в %1: ця тека належить іншому обліковому запису, а не вам, і її власник може їх змінити. Щоб тека стала вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Гра не зберігає результати в %1: ця тека належить %2, а не вам, і її власник може їх змінити. Щоб тека стала вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Гра не зберігає результати в %1: вміст цієї теки може змінювати будь-хто, тож ваші результати були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Гра не зберігає результати в %1: вміст цієї теки може змінювати група %2, тож ваші результати були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Гра не зберігає результати в %1: вміст цієї теки може змінювати інший обліковий запис, тож ваші результати були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Гра не зберігає результати в %1: вміст цієї теки може змінювати %2, тож ваші результати були б там не в безпеці. Щоб тека була лише вашою, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Гра не зберігає результати в %1: теку %2, у якій вона міститься, можуть змінювати інші й підмінити теку результатів. Щоб захистити її, виконайте:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to the account with number %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Гра не зберігає результати в %1: тека %2, у якій вона міститься, належить обліковому запису з номером %3, і його власник може підмінити теку результатів. Щоб захистити її, виконайте:

    %4   # або будь-яку іншу свою теку</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Гра не зберігає результати в %1: тека %2, у якій вона міститься, належить %3, і цей власник може підмінити теку результатів. Щоб захистити її, виконайте:

    %4   # або будь-яку іншу свою теку</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не вдалося відкрити файл результатів %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не вдалося створити теку %1 для файлу результатів: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>Не вдалося створити теку %1 для файлу результатів: це файл.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>Не вдалося створити теку %1 для файлу результатів: це посилання на неіснуючий шлях %2.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл результатів %1 зайнятий іншою програмою.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не вдалося записати файл результатів %1 за час, відведений на пошук або збереження.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не вдалося прочитати файл результатів %1 за час, відведений на пошук або збереження.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не вдалося записати файл результатів %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не вдалося прочитати файл результатів %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>Файл результатів %1 пошкоджений (%2), як і новий, створений на його місці.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл результатів %1 весь час змінювався, поки гра з ним працювала.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>Файл результатів %1 пошкоджений (%2), і замінити його не вдалося: %3 Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатів %1 пошкоджений (%2), і замінити його не вдалося: поруч не вдалося створити новий файл: %3. Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатів %1 пошкоджений (%2), і замінити його не вдалося: новий не зміг зайняти його місце: %3. Нічого не переміщено: його записи досі в ньому.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатів %1 не можна використати: файл %2 поруч із ним записаний не цією грою (%3), а перейменувати його не вдалося: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be stored: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>Ім’я задовге, його не можна зберегти: в імені може бути не більше %n символу.</numerusform>
            <numerusform>Ім’я задовге, його не можна зберегти: в імені може бути не більше %n символів.</numerusform>
            <numerusform>Ім’я задовге, його не можна зберегти: в імені може бути не більше %n символів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be stored: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>Значення задовге, його не можна зберегти: у значенні може бути не більше %n символу.</numerusform>
            <numerusform>Значення задовге, його не можна зберегти: у значенні може бути не більше %n символів.</numerusform>
            <numerusform>Значення задовге, його не можна зберегти: у значенні може бути не більше %n символів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл %1 поруч із файлом результатів записаний не цією грою (%2), тому його не використано. Його перейменовано на:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>Файл результатів попередньої версії, %1, набагато більший за будь-який файл, який могла записати та версія, тому його не прочитано. Він залишається на місці.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл результатів попередньої версії, %1, набагато більший за будь-який файл, який могла записати та версія, тому його не прочитано. Його перейменовано на:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>Не вдалося прочитати файл результатів попередньої версії, %1 (%2). Він залишається на місці.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Не вдалося прочитати файл результатів попередньої версії, %1 (%2). Його перейменовано на:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл результатів був пошкоджений (%1), і жодного результату з нього прочитати не вдалося. Його перейменовано на:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатів був пошкоджений (%1). Усі результати в ньому вдалося прочитати: %n результат перенесено в новий файл результатів. Пошкоджений файл перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). Усі результати в ньому вдалося прочитати: %n результати перенесено в новий файл результатів. Пошкоджений файл перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). Усі результати в ньому вдалося прочитати: %n результатів перенесено в новий файл результатів. Пошкоджений файл перейменовано на:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатів був пошкоджений (%1). %n результат перенесено в новий файл результатів; інші не вдалося прочитати за час, відведений на збереження, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). %n результати перенесено в новий файл результатів; інші не вдалося прочитати за час, відведений на збереження, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). %n результатів перенесено в новий файл результатів; інші не вдалося прочитати за час, відведений на збереження, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатів був пошкоджений (%1). %n результат перенесено в новий файл результатів; інші прочитати не вдалося, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). %n результати перенесено в новий файл результатів; інші прочитати не вдалося, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
            <numerusform>Файл результатів був пошкоджений (%1). %n результатів перенесено в новий файл результатів; інші прочитати не вдалося, і вони лишилися в пошкодженому файлі, який перейменовано на:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл результатів, що залишився після незавершеного відновлення, перейменовано на:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>це не база даних</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>його формат невідомий</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>його заголовок пошкоджений</translation>
    </message>
    <message>
        <source>its text is not encoded as UTF-8</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>його текст не в кодуванні UTF-8</translation>
    </message>
    <message>
        <source>it uses a write-ahead log, which this game does not write</source>
        <extracomment>Why the score file cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name; a write-ahead log is a database term (SQLite&apos;s WAL).</extracomment>
        <translation>він використовує журнал випереджального запису, а ця гра такого журналу не веде</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>його обрізано</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>його заголовок не збігається з його розміром</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>у ньому немає таблиці результатів</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>у ньому є значення, набагато більше за будь-який результат</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він вимагає видалити інший файл</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він укоротив би файл</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він подовжив би файл понад його розмір</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він старший за збереження у файлі</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>у ньому є сторінки, яких у файлі ніколи не було</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>одна з його сторінок пошкоджена</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>його кінець утрачено</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>це журнал не цього файлу</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>це не журнал</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>таких журналів ця гра не веде</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він набагато більший, ніж буває журнал одного збереження</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він перетворив би таблицю результатів на щось інше</translation>
    </message>
    <message>
        <source>it would have the text encoded as UTF-16</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він перевів би текст у кодування UTF-16</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він перевів би файл на журнал випереджального запису</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>він задав би файлу розмір, що не збігається із заголовком</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite&apos;s WAL, a database term).</extracomment>
        <translation>журнал випереджального запису</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; it is a hard link.</extracomment>
        <translation>це жорстке посилання на інший файл</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>це не текст у форматі тієї версії</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>у ньому немає жодного результату у форматі тієї версії</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why); the scores are the saved entries of the score table.</extracomment>
        <translation>Не вдалося прочитати результати.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why). &quot;Your score&quot; is the entry the player chose to save; &quot;the scores&quot; are the saved entries.</extracomment>
        <translation>Не вдалося зберегти ваш результат.

%1

Гра триває, а раніше збережені результати не змінилися.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game: 49 px wide, of which its text has 43 px (the frame and a little air take the rest), MS Sans Serif 8. The same word as the menu&apos;s &quot;Back&quot; where it fits.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed: the table of the best scores (saved entries), one line of 321 px in Comic Sans 20.</extracomment>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px, one line, Comic Sans 12 bold). Also what a screen reader calls the box where the name is typed.</extracomment>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the points of each saved entry (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title of the box that says when the page could not be opened.</extracomment>
        <translation>Інші ігри</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title (its table of saved entries), also the title of boxes that tell of the score file: score as a saved entry, not the running points.</extracomment>
        <translation>Результати</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name: &quot;enter your name&quot; (the design writes &quot;you&quot;); one line of 321 px in Comic Sans 20, in the register of the other texts.</extracomment>
        <translation>введіть ім’я</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (menu &quot;my score&quot;): one line of 321 px in Comic Sans 20.</extracomment>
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
        <extracomment>The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu&apos;s word for &quot;New&quot; exactly as translated there, put in uninflected; both are shown in red. Build the sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say &quot;choose New game&quot; where your menu word is that.</extracomment>
        <translation>Натисніть %1 чи виберіть «%2»</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces on each side of the dot; P pauses the game (as &quot;Game paused!&quot;), it does not stop it.</extracomment>
        <translation>Стрілки — рух  ·  P — пауза</translation>
    </message>
</context>
</TS>
