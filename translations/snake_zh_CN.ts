<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>新游戏，难度 %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>游戏继续</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>你输了！最终得分 %1。（按 F2 开始新游戏）</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>没有为 %1 保存的得分</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>声音已打开</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>声音已关闭</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>听声游戏已打开</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>听声游戏已关闭</translation>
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
        <translation>用法：snake [选项]...
用方向键引导蛇去吃食物；不要撞墙，也不要撞到自己。

选项：
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

Qt 的标准选项也可以用，例如 -style 名称、-platform 名称、
-reverse 和 -qwindowgeometry 宽x高+X+Y。

游戏中：方向键转向，P 暂停，其他任意键继续，
F2 开始新游戏，F10 或 Alt 进入菜单。得分按
玩家名字保存。
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake：选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake：未知选项“%1”</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake：意外的参数“%1”（本游戏不接受参数）</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>运行“snake --help”了解更多信息。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>贪吃蛇</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>街机游戏</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>引导不断变长的蛇去吃食物，别撞墙，也别咬到自己的尾巴</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>引导不断变长的蛇去吃食物</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>困难</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>难度：</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>游戏暂停！</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>你输了！<byte value="xd"/>（按 F2 开始新游戏）</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>贪吃蛇</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>游戏区</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>得分 %1，难度 %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads of the playfield: %1 the status line, %2 the message over the playfield.</extracomment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New</source>
        <extracomment>Menu bar: start a new game.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>我的得分</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>听声游戏</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>无法打开更多游戏的页面。</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>无法打开更多游戏的页面。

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
        <translation>溢出</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>无效的浮点结果</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>运行时错误“%1”：

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>对象已加载</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>要保存这个得分吗？</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>保存得分？</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它是一个命名管道</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它是一个设备</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link.</extracomment>
        <translation>它是一个链接</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name: a symbolic link; %1 is where it points (a path).</extracomment>
        <translation>它是指向 %1 的链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 是文件夹，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 是命名管道，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 是设备，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 是套接字，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 是一个链接；游戏不会打开其文件夹中的任何链接，因此保持原样。</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>得分文件 %1 是指向 %2 的链接；游戏不会打开其文件夹中的任何链接，因此保持原样。</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>得分文件 %1 不是普通文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to user %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>得分没有保存在 %1 中：该文件夹属于用户 %2，而不是你，其所有者可能会改动得分。要让它归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>得分没有保存在 %1 中：该文件夹属于另一个帐户，而不是你，其所有者可能会改动得分。要让它归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>得分没有保存在 %1 中：该文件夹属于 %2，而不是你，其所有者可能会改动得分。要让它归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>得分没有保存在 %1 中：任何人都能更改该文件夹中的内容，你的得分在那里不安全。要让它只归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>得分没有保存在 %1 中：用户组 %2 能更改该文件夹中的内容，你的得分在那里不安全。要让它只归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>得分没有保存在 %1 中：另一个帐户能更改该文件夹中的内容，你的得分在那里不安全。要让它只归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>得分没有保存在 %1 中：%2 能更改该文件夹中的内容，你的得分在那里不安全。要让它只归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>得分没有保存在 %1 中：其上层文件夹 %2 可被他人更改，他们可能用另一个文件夹替换它。要确保安全，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to user %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>得分没有保存在 %1 中：其上层文件夹 %2 属于用户 %3，此人可能用另一个文件夹替换它。要确保安全，请运行：

    %4   # 或你自己的其他文件夹</translation>
    </message>
    <message>
        <source>The scores are not kept in %1: the folder %2 above it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>得分没有保存在 %1 中：其上层文件夹 %2 属于 %3，此人可能用另一个文件夹替换它。要确保安全，请运行：

    %4   # 或你自己的其他文件夹</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>无法打开得分文件 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>无法创建得分文件所在的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>无法创建得分文件所在的文件夹 %1：它是一个文件。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>无法创建得分文件所在的文件夹 %1：它是指向 %2 的链接，而该位置不存在。</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>得分文件 %1 正被另一个程序使用。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>未能在查询或保存所允许的时间内写入得分文件 %1。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>未能在查询或保存所允许的时间内读取得分文件 %1。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>无法写入得分文件 %1：%2。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>无法读取得分文件 %1：%2。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>得分文件 %1 已损坏（%2），在其位置新建的文件也已损坏。</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>在游戏使用得分文件 %1 期间，它不断发生变化。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>得分文件 %1 已损坏（%2），且无法替换：%3 没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>得分文件 %1 已损坏（%2），且无法替换：无法在旁边创建新文件：%3。没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>得分文件 %1 已损坏（%2），且无法替换：新文件无法取代它的位置：%3。没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>无法使用得分文件 %1：旁边的文件 %2 不是本游戏写入的（%3），且无法将其移到一旁：%4。</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be kept: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>名称太长，无法保存：名称最多只能有 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be kept: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>值太长，无法保存：值最多只能有 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>得分文件旁边的文件 %1 不是本游戏写入的（%2），因此没有使用。它已被移到一旁，新名称为：

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>旧版本的得分文件 %1 远大于该版本写过的任何文件，因此没有读取。它保留在原处。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>旧版本的得分文件 %1 远大于该版本写过的任何文件，因此没有读取。它已被移到一旁，新名称为：

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere).</extracomment>
        <translation>无法读取旧版本的得分文件 %1（%2）。它保留在原处。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a reason given elsewhere), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>无法读取旧版本的得分文件 %1（%2）。它已被移到一旁，新名称为：

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>得分文件已损坏（%1），无法从中读取任何得分。它已被移到一旁，新名称为：

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>得分文件已损坏（%1）。其中的得分均已读取：%n 个得分已转入新的得分文件。损坏的文件已被移到一旁，新名称为：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>得分文件已损坏（%1）。%n 个得分已转入新的得分文件；其余得分未能在保存所允许的时间内读取，仍留在损坏的文件中，该文件已被移到一旁，新名称为：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a reason given elsewhere), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>得分文件已损坏（%1）。%n 个得分已转入新的得分文件；其余得分无法读取，仍留在损坏的文件中，该文件已被移到一旁，新名称为：

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>一次未完成的修复留下的得分文件已被移到一旁，新名称为：

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它不是数据库</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它的格式未知</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它的文件头已损坏</translation>
    </message>
    <message>
        <source>its text is not kept as UTF-8</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它的文本不是以 UTF-8 保存的</translation>
    </message>
    <message>
        <source>it is kept with a write-ahead log, which this game does not write</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name: a database kept with a write-ahead log (a database term).</extracomment>
        <translation>它使用预写日志，而本游戏不写这种日志</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它被截短了</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>它的文件头与其长度不符</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>其中没有得分表</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why a file cannot be used, shown in parentheses after the file&apos;s name.</extracomment>
        <translation>其中有一个远大于任何得分的值</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它指定删除另一个文件</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会截短文件</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会使文件比实际更长</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它比文件中的保存更旧</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>其中有文件从未有过的页</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>其中有一页已损坏</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它的末尾丢失了</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它不是此文件的日志</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它不是日志</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它不是本游戏写的那种日志</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它远大于任何一次保存的日志</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会把得分表变成别的东西</translation>
    </message>
    <message>
        <source>it would have the text kept as UTF-16</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会让文本以 UTF-16 保存</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会把文件切换为预写日志</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal file beside the score file was not used, shown in parentheses after its name.</extracomment>
        <translation>它会赋予文件一个与文件头不符的长度</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, shown in parentheses after its name (a database term).</extracomment>
        <translation>预写日志</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used, shown in parentheses after its name: it is a hard link.</extracomment>
        <translation>它是另一个文件的第二个名称</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>它不是该版本写的文本</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read, shown in parentheses after its name.</extracomment>
        <translation>其中没有该版本所写格式的得分</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>无法读取得分。

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>无法保存你的得分。

%1

游戏继续，之前保存的得分没有改变。</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>更多游戏</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>输入你的名字</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>你叫什么名字？</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>名字栏</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>难度栏</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>得分栏</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>按 %1 或选择“%2”开始游戏</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>方向键控制  ·  P 暂停</translation>
    </message>
</context>
</TS>
