<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>Новая игра, уровень %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>Игра продолжается</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>Очки: %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>Вы проиграли! Итог: %1. (F2 — новая игра)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>Для %1 нет сохранённого счёта</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>Звук включён</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>Игра на слух включена</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>Игра на слух выключена</translation>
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
        <translation>Использование: snake [ПАРАМЕТР]...
Ведите змейку к еде стрелками; не врезайтесь в стену и в себя.

Параметры:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию и выйти

Работают и стандартные параметры Qt: -style ИМЯ, -platform ИМЯ,
-reverse и -qwindowgeometry ШxВ+X+Y.

В игре: стрелки ведут змейку, P — пауза, любая другая клавиша — дальше,
F2 — новая игра, F10 или Alt — меню. Счёт хранится
по имени игрока.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: параметру «%1» нужно значение</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: лишний аргумент «%1» (игра не принимает аргументов)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>Подробнее: «snake --help».</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>Аркада</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Ведите растущую змейку к еде, не врезаясь в стену и в свой хвост</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Ведите растущую змейку к еде</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Средне</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Легко</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудно</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>Ур.:</translation>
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
        <translation>Вы проиграли!<byte value="xd"/>(F2 — новая игра)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Змейка</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Игровое поле</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>Очки %1, уровень %2</translation>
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
        <translation>Новая</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>мой счёт</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>Игра на слух</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>Не удалось открыть страницу с другими играми.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>Не удалось открыть страницу с другими играми.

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
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>Недопустимый результат с плавающей точкой</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Ошибка выполнения «%1»:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Объект уже загружен</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>Сохранить этот счёт?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>сохранить счёт?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это именованный канал</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это устройство</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link.</extracomment>
        <translation>это ссылка</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link; %1 is where it points (a path).</extracomment>
        <translation>это ссылка на %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — папка, а не файл, поэтому игра его не открывает.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — именованный канал, а не файл, поэтому игра его не открывает.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — устройство, а не файл, поэтому игра его не открывает.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — сокет, а не файл, поэтому игра его не открывает.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — ссылка; игра не открывает ссылок в своей папке, поэтому оставляет его как есть.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>Файл результатов %1 — ссылка на %2; игра не открывает ссылок в своей папке, поэтому оставляет его как есть.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Файл результатов %1 — не обычный файл, поэтому игра его не открывает.</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to user %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Результаты не хранятся в %1: эта папка принадлежит пользователю %2, а не вам, и её владелец мог бы их изменить. Чтобы папка стала вашей, выполните:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Результаты не хранятся в %1: эта папка принадлежит другой учётной записи, а не вам, и её владелец мог бы их изменить. Чтобы папка стала вашей, выполните:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Результаты не хранятся в %1: эта папка принадлежит %2, а не вам, и её владелец мог бы их изменить. Чтобы папка стала вашей, выполните:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Результаты не хранятся в %1: кто угодно может менять содержимое этой папки, так что ваши результаты были бы там не в безопасности. Чтобы папка была только вашей, выполните:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Результаты не хранятся в %1: группа %2 может менять содержимое этой папки, так что ваши результаты были бы там не в безопасности. Чтобы папка была только вашей, выполните:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Результаты не хранятся в %1: другая учётная запись может менять содержимое этой папки, так что ваши результаты были бы там не в безопасности. Чтобы папка была только вашей, выполните:

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Результаты не хранятся в %1: %2 может менять содержимое этой папки, так что ваши результаты были бы там не в безопасности. Чтобы папка была только вашей, выполните:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Результаты не хранятся в %1: папку %2 над ней могут менять другие и подставить вместо неё другую папку. Чтобы обезопасить её, выполните:

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to user %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Результаты не хранятся в %1: папка %2 над ней принадлежит пользователю %3, который мог бы подставить вместо неё другую папку. Чтобы обезопасить её, выполните:

    %4   # или другую свою папку</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Результаты не хранятся в %1: папка %2 над ней принадлежит %3, который мог бы подставить вместо неё другую папку. Чтобы обезопасить её, выполните:

    %4   # или другую свою папку</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не удалось открыть файл результатов %1: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Не удалось создать папку %1 для файла результатов: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>Не удалось создать папку %1 для файла результатов: это файл.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>Не удалось создать папку %1 для файла результатов: это ссылка на несуществующий путь %2.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл результатов %1 занят другой программой.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не удалось записать файл результатов %1 за время, отведённое на поиск или сохранение.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Не удалось прочитать файл результатов %1 за время, отведённое на поиск или сохранение.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не удалось записать файл результатов %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Не удалось прочитать файл результатов %1: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Файл результатов %1 повреждён (%2), как и новый, созданный на его месте.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Файл результатов %1 всё время менялся, пока игра с ним работала.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>Файл результатов %1 повреждён (%2), и заменить его не удалось: %3 Ничего не перемещено: его записи по-прежнему в нём.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатов %1 повреждён (%2), и заменить его не удалось: рядом не удалось создать новый файл: %3. Ничего не перемещено: его записи по-прежнему в нём.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатов %1 повреждён (%2), и заменить его не удалось: новый не смог занять его место: %3. Ничего не перемещено: его записи по-прежнему в нём.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>Файл результатов %1 нельзя использовать: файл %2 рядом с ним записан не этой игрой (%3), и убрать его в сторону не удалось: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be kept: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>Имя слишком длинное для сохранения: в имени может быть не больше %n символа.</numerusform>
            <numerusform>Имя слишком длинное для сохранения: в имени может быть не больше %n символов.</numerusform>
            <numerusform>Имя слишком длинное для сохранения: в имени может быть не больше %n символов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be kept: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>Значение слишком длинное для сохранения: в значении может быть не больше %n символа.</numerusform>
            <numerusform>Значение слишком длинное для сохранения: в значении может быть не больше %n символов.</numerusform>
            <numerusform>Значение слишком длинное для сохранения: в значении может быть не больше %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл %1 рядом с файлом результатов записан не этой игрой (%2), поэтому он не использовался. Он убран в сторону под именем:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>Файл результатов прежней версии, %1, намного больше любого, что писала та версия, поэтому он не прочитан. Он остаётся на месте.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Файл результатов прежней версии, %1, намного больше любого, что писала та версия, поэтому он не прочитан. Он убран в сторону под именем:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>Не удалось прочитать файл результатов прежней версии, %1 (%2). Он остаётся на месте.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Не удалось прочитать файл результатов прежней версии, %1 (%2). Он убран в сторону под именем:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл результатов был повреждён (%1), и ни одного результата из него прочитать не удалось. Он убран в сторону под именем:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатов был повреждён (%1). Все результаты в нём удалось прочитать: %n результат перенесён в новый файл результатов. Повреждённый файл убран в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). Все результаты в нём удалось прочитать: %n результата перенесены в новый файл результатов. Повреждённый файл убран в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). Все результаты в нём удалось прочитать: %n результатов перенесено в новый файл результатов. Повреждённый файл убран в сторону под именем:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатов был повреждён (%1). %n результат перенесён в новый файл результатов; остальные не удалось прочитать за время, отведённое на сохранение, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). %n результата перенесены в новый файл результатов; остальные не удалось прочитать за время, отведённое на сохранение, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). %n результатов перенесено в новый файл результатов; остальные не удалось прочитать за время, отведённое на сохранение, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Файл результатов был повреждён (%1). %n результат перенесён в новый файл результатов; остальные прочитать не удалось, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). %n результата перенесены в новый файл результатов; остальные прочитать не удалось, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
            <numerusform>Файл результатов был повреждён (%1). %n результатов перенесено в новый файл результатов; остальные прочитать не удалось, и они остались в повреждённом файле, убранном в сторону под именем:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>Файл результатов, оставшийся после незавершённого восстановления, убран в сторону под именем:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>это не база данных</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>его формат неизвестен</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>его заголовок повреждён</translation>
    </message>
    <message>
        <source>its text is not kept as UTF-8</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>его текст хранится не в UTF-8</translation>
    </message>
    <message>
        <source>it is kept with a write-ahead log, which this game does not write</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name: a database kept with a write-ahead log (a database term).</extracomment>
        <translation>он ведётся с журналом упреждающей записи, которого эта игра не пишет</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>он обрезан</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>его заголовок не соответствует его длине</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>в нём нет таблицы результатов</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>в нём есть значение, намного больше любого счёта</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он указывает другой файл на удаление</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он обрезал бы файл</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он сделал бы файл длиннее, чем тот есть</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он старше сохранений в файле</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>в нём есть страницы, которых в файле никогда не было</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>одна из его страниц повреждена</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>у него потерян конец</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>это не журнал этого файла</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>это не журнал</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>это не такой журнал, какой пишет эта игра</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он намного больше любого журнала сохранения</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он превратил бы таблицу результатов во что-то другое</translation>
    </message>
    <message>
        <source>it would have the text kept as UTF-16</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он заставил бы хранить текст в UTF-16</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он перевёл бы файл на журнал упреждающей записи</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>он задал бы файлу длину, не соответствующую его заголовку</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, shown in parentheses after its name (a database term).</extracomment>
        <translation>журнал упреждающей записи</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used, shown in parentheses after its name: it is a hard link.</extracomment>
        <translation>это второе имя другого файла</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>это не текст, который писала та версия</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>в нём нет ни одного результата в том виде, в каком писала та версия</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Не удалось прочитать счёт.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Не удалось сохранить ваш счёт.

%1

Игра продолжается, ранее сохранённые результаты не изменились.</translation>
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
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>Ур.</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>Другие игры</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>введите имя</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>Как вас зовут?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле имени</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле уровня</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Поле очков</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>Нажмите %1 или выберите «%2»</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>Стрелки — движение  ·  P — пауза</translation>
    </message>
</context>
</TS>
