<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level&apos;s name as the Level menu has it (Easy, Medium, Hard in your words), so it must read well after your word for level.</extracomment>
        <translation>新游戏，难度 %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>游戏继续</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the running points of this game (a number).</extracomment>
        <translation>得分 %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the game&apos;s final points (%1, a number); word it as the message over the playfield (&quot;You lost!&quot;) is.</extracomment>
        <translation>你输了！最终得分 %1。（按 F2 开始新游戏）</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level&apos;s name as the Level menu has it (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1：%2，%3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up (menu &quot;my score&quot;) finds no saved entry; %1 is the name typed.</extracomment>
        <translation>%1 没有已保存的成绩</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Spoken by a screen reader once a score the player chose to save is stored.</extracomment>
        <translation>已保存</translation>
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
        <translation>用法：snake [选项]...
用方向键引导蛇去吃食物；不要撞墙，也不要撞到自己。

选项：
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

Qt 的标准选项也可以用，例如 -style 名称、-platform 名称、
-reverse 和 -qwindowgeometry 宽x高+X+Y。

游戏中：方向键转向，P 暂停，其他任意键继续，
F2 开始新游戏，F10 或 Alt 进入菜单。成绩按
玩家名字分别保存。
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
        <extracomment>Printed in a terminal after a refusal of the command line; keep snake --help as it is.</extracomment>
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
    <message>
        <source>Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red food square inside a walled playfield. Every meal scores points and makes the snake longer; running into the wall or into its own body ends the game.</source>
        <extracomment>A software centre&apos;s description of the game (GNOME Software, Discover): its paragraph, before the three points below. Plain text, any length; &quot;scores points&quot; is the running points of a game.</extracomment>
        <translation>贪吃蛇是一款单人小型街机游戏。在四周有墙的游戏区里，用方向键引导一串灰色方块去吃红色的食物方块。每吃一次都会得分，蛇也会变长；撞到墙或自己的身体，游戏就结束了。</translation>
    </message>
    <message>
        <source>Three levels set the pace: Easy, Medium and Hard</source>
        <extracomment>A software centre&apos;s description: the first of three points under the paragraph. The levels&apos; names as the Level menu has them.</extracomment>
        <translation>三个难度决定速度：简单、中等和困难</translation>
    </message>
    <message>
        <source>Pause with P, start a new game with F2</source>
        <extracomment>A software centre&apos;s description: the second of three points (P pauses the game; F2 starts a new one).</extracomment>
        <translation>按 P 暂停，按 F2 开始新游戏</translation>
    </message>
    <message>
        <source>Save your score under your name and look it up again later</source>
        <extracomment>A software centre&apos;s description: the third of three points; &quot;your score&quot; is the points of a game, saved as an entry of the score table.</extracomment>
        <translation>用你的名字保存成绩，以后还能再查看</translation>
    </message>
    <message>
        <source>A game in play</source>
        <extracomment>A software centre: the caption under the picture of a game being played.</extracomment>
        <translation>游戏进行中</translation>
    </message>
    <message>
        <source>The title screen</source>
        <extracomment>A software centre: the caption under the picture of the title screen.</extracomment>
        <translation>标题画面</translation>
    </message>
    <message>
        <source>snake;arcade;retro;classic;</source>
        <extracomment>Search words for the desktop&apos;s menus and software centres, each followed by a semicolon (keep the last one): not a word-for-word translation but the words a player of your language would search for; the English ones may stay beside them.</extracomment>
        <translation>贪吃蛇;蛇;街机;复古;经典;snake;</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>中等</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>简单</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>困难</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name: 56 px, bold Arial 12, one line; shorten it as on a phone (&quot;Niv. :&quot;, &quot;Poz.:&quot;) where the word does not fit.</extracomment>
        <translation>难度：</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the running points of this game (score as points, not a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.</extracomment>
        <translation>得分：</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <extracomment>Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken: &quot;paused&quot;, not &quot;stopped&quot;. A panel of 263 px, bold Arial 14; it may take two lines.</extracomment>
        <translation>游戏暂停！</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px, bold Arial 14, each line centred.</extracomment>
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
        <extracomment>What a screen reader reads of the status line: %1 the running points (a number), %2 the level&apos;s name as the Level menu has it.</extracomment>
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
        <extracomment>Menu bar: start a new game. The five menu titles share one row of a 297 px menu bar. This word is also put, as it is, as %2 into the title screen&apos;s &quot;Press %1 or choose %2 to play&quot;.</extracomment>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as the score table&apos;s column &quot;Level&quot; and the status line&apos;s &quot;Level:&quot;.</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the running points); the five titles share one row of 297 px.</extracomment>
        <translation>我的成绩</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same word as the score window&apos;s button &quot;Back&quot; where your language allows.</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game (the five titles share one row of 297 px).</extracomment>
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
    <message>
        <source>menu</source>
        <extracomment>What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu (the others are commands). The role&apos;s word as your screen reader says it.</extracomment>
        <translation>菜单</translation>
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
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a number grew past what the game can hold.</extracomment>
        <translation>溢出</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a computation gave no number (a programmer&apos;s term).</extracomment>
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
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a window was opened a second time (a programmer&apos;s term).</extracomment>
        <translation>对象已加载</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry (name, points, level) is shown: save it as a saved entry of the score table? Answered with Qt&apos;s Yes and No.</extracomment>
        <translation>要保存这个成绩吗？</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box (score as a saved entry); lower case as designed, where your language has case.</extracomment>
        <translation>保存成绩？</translation>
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
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>它是一个命名管道</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>它是一个设备</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>它是一个套接字</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link.</extracomment>
        <translation>它是一个链接</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link, and %1 where it points (a path).</extracomment>
        <translation>它是指向 %1 的链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 是文件夹，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 是命名管道，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 是设备，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 是套接字，不是文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 是一个链接；游戏不会打开其文件夹中的任何链接，因此保持原样。</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>成绩文件 %1 是指向 %2 的链接；游戏不会打开其文件夹中的任何链接，因此保持原样。</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>成绩文件 %1 不是普通文件，因此游戏不会打开它。</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to the account with number %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：该文件夹属于编号为 %2 的账户，而不是你，其所有者可能会改动成绩。要让它归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：该文件夹属于另一个账户，而不是你，其所有者可能会改动成绩。要让它归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：该文件夹属于 %2，而不是你，其所有者可能会改动成绩。要让它归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：任何人都能更改该文件夹中的内容，你的成绩在那里不安全。要让它只归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：用户组 %2 能更改该文件夹中的内容，你的成绩在那里不安全。要让它只归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：另一个账户能更改该文件夹中的内容，你的成绩在那里不安全。要让它只归你所有，请运行：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：%2 能更改该文件夹中的内容，你的成绩在那里不安全。要让它只归你所有，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：其上层文件夹 %2 可被他人更改，他们可能用另一个文件夹替换它。要确保安全，请运行：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to the account with number %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：其上层文件夹 %2 属于编号为 %3 的账户，其所有者可能用另一个文件夹替换它。要确保安全，请运行：

    %4   # 或你自己的其他文件夹</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>游戏不会把成绩保存在 %1 中：其上层文件夹 %2 属于 %3，此人可能用另一个文件夹替换它。要确保安全，请运行：

    %4   # 或你自己的其他文件夹</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>无法打开成绩文件 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>无法创建成绩文件所在的文件夹 %1：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>无法创建成绩文件所在的文件夹 %1：它是一个文件。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>无法创建成绩文件所在的文件夹 %1：它是指向 %2 的链接，而该位置不存在。</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>成绩文件 %1 正被另一个程序使用。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>未能在查询或保存所允许的时间内写入成绩文件 %1。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>未能在查询或保存所允许的时间内读取成绩文件 %1。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>无法写入成绩文件 %1：%2。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>无法读取成绩文件 %1：%2。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>成绩文件 %1 已损坏（%2），在其位置新建的文件也已损坏。</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>在游戏使用成绩文件 %1 期间，它不断发生变化。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>成绩文件 %1 已损坏（%2），且无法替换：%3 没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>成绩文件 %1 已损坏（%2），且无法替换：无法在旁边创建新文件：%3。没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>成绩文件 %1 已损坏（%2），且无法替换：新文件无法取代它的位置：%3。没有移动任何内容：其中的记录仍在原处。</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>无法使用成绩文件 %1：旁边的文件 %2 不是本游戏写入的（%3），且无法将其重命名：%4。</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be stored: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>名字太长，无法保存：名字最多只能有 %n 个字符。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be stored: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>值太长，无法保存：值最多只能有 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>成绩文件旁边的文件 %1 不是本游戏写入的（%2），因此没有使用。已将其重命名为：

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>旧版本的成绩文件 %1 远大于该版本写过的任何文件，因此没有读取。它保留在原处。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>旧版本的成绩文件 %1 远大于该版本写过的任何文件，因此没有读取。已将其重命名为：

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>无法读取旧版本的成绩文件 %1（%2）。它保留在原处。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>无法读取旧版本的成绩文件 %1（%2）。已将其重命名为：

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>成绩文件已损坏（%1），无法从中读取任何成绩。已将其重命名为：

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>成绩文件已损坏（%1）。其中的成绩均已读取：%n 条成绩已转入新的成绩文件。损坏的文件已重命名为：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>成绩文件已损坏（%1）。%n 条成绩已转入新的成绩文件；其余成绩未能在保存所允许的时间内读取，仍留在损坏的文件中，该文件已重命名为：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>成绩文件已损坏（%1）。%n 条成绩已转入新的成绩文件；其余成绩无法读取，仍留在损坏的文件中，该文件已重命名为：

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>一次未完成的修复留下的成绩文件已重命名为：

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它不是数据库</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它的格式未知</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它的文件头已损坏</translation>
    </message>
    <message>
        <source>its text is not encoded as UTF-8</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它的文本不是 UTF-8 编码</translation>
    </message>
    <message>
        <source>it uses a write-ahead log, which this game does not write</source>
        <extracomment>Why the score file cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name; a write-ahead log is a database term (SQLite&apos;s WAL).</extracomment>
        <translation>它使用预写日志，而本游戏不写这种日志</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它被截短了</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>它的文件头与其长度不符</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>其中没有成绩表</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>其中有一个远大于任何得分的值</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它指定删除另一个文件</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会截短文件</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会使文件比实际更长</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它比文件中已保存的内容更旧</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>其中有文件从未有过的页</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>其中有一页已损坏</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它的末尾丢失了</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它不是此文件的日志</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它不是日志</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它不是本游戏写的那种日志</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它远大于任何一次保存的日志</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会把成绩表变成别的东西</translation>
    </message>
    <message>
        <source>it would have the text encoded as UTF-16</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会把文本改为 UTF-16 编码</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会把文件切换为预写日志</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>它会使文件长度与文件头不符</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite&apos;s WAL, a database term).</extracomment>
        <translation>预写日志</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; it is a hard link.</extracomment>
        <translation>它是另一个文件的硬链接</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>它不是该版本写的文本</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>其中没有该版本所写格式的成绩</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why); the scores are the saved entries of the score table.</extracomment>
        <translation>无法读取成绩。

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why). &quot;Your score&quot; is the entry the player chose to save; &quot;the scores&quot; are the saved entries.</extracomment>
        <translation>无法保存你的成绩。

%1

游戏继续，之前保存的成绩没有改变。</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game: 49 px wide, of which its text has 43 px (the frame and a little air take the rest), MS Sans Serif 8. The same word as the menu&apos;s &quot;Back&quot; where it fits.</extracomment>
        <translation>返回</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed: the table of the best scores (saved entries), one line of 321 px in Comic Sans 20.</extracomment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px, one line, Comic Sans 12 bold). Also what a screen reader calls the box where the name is typed.</extracomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>难度</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the points of each saved entry (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title of the box that says when the page could not be opened.</extracomment>
        <translation>更多游戏</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title (its table of saved entries), also the title of boxes that tell of the score file: score as a saved entry, not the running points.</extracomment>
        <translation>成绩</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name: &quot;enter your name&quot; (the design writes &quot;you&quot;); one line of 321 px in Comic Sans 20, in the register of the other texts.</extracomment>
        <translation>输入你的名字</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (menu &quot;my score&quot;): one line of 321 px in Comic Sans 20.</extracomment>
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
        <extracomment>The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu&apos;s word for &quot;New&quot; exactly as translated there, put in uninflected; both are shown in red. Build the sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say &quot;choose New game&quot; where your menu word is that.</extracomment>
        <translation>按 %1 或选择“%2”即可开始</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces on each side of the dot; P pauses the game (as &quot;Game paused!&quot;), it does not stop it.</extracomment>
        <translation>方向键控制  ·  P 暂停</translation>
    </message>
</context>
</TS>
