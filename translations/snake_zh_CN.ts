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
