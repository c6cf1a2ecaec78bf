<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level&apos;s name as the Level menu has it (Easy, Medium, Hard in your words), so it must read well after your word for level.</extracomment>
        <translation>新しいゲーム、レベル %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>ゲーム再開</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the running points of this game (a number).</extracomment>
        <translation>スコア %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the game&apos;s final points (%1, a number); word it as the message over the playfield (&quot;You lost!&quot;) is.</extracomment>
        <translation>ゲームオーバー！最終スコア %1。（F2 で新しいゲーム）</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level&apos;s name as the Level menu has it (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1：%2、%3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up (menu &quot;my score&quot;) finds no saved entry; %1 is the name typed.</extracomment>
        <translation>%1 の記録は保存されていません</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Spoken by a screen reader once a score the player chose to save is stored.</extracomment>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>サウンド オン</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>サウンド オフ</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>音で遊ぶ オン</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>音で遊ぶ オフ</translation>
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
        <translation>使い方: snake [オプション]...
矢印キーでヘビをエサまで導きます。壁や自分の体にぶつけないでください。

オプション:
  -h, --help     このヘルプを表示して終了
  -v, --version  バージョンを表示して終了

Qt の標準オプションも使えます（-style 名前、-platform 名前、
-reverse、-qwindowgeometry 幅x高さ+X+Y など）。

ゲーム中: 矢印キーで操作、P で一時停止、ほかのキーで再開、
F2 で新しいゲーム、F10 か Alt でメニュー。記録は
プレイヤー名ごとに保存されます。
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: 不明なオプション「%1」</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: 予期しない引数「%1」（このゲームは引数を取りません）</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <extracomment>Printed in a terminal after a refusal of the command line; keep snake --help as it is.</extracomment>
        <translation>詳しくは「snake --help」を実行してください。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>アーケードゲーム</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>伸びていくヘビを、壁や自分のしっぽにぶつけずにエサまで導こう</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>伸びていくヘビをエサまで導こう</translation>
    </message>
    <message>
        <source>Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red food square inside a walled playfield. Every meal scores points and makes the snake longer; running into the wall or into its own body ends the game.</source>
        <extracomment>A software centre&apos;s description of the game (GNOME Software, Discover): its paragraph, before the three points below. Plain text, any length; &quot;scores points&quot; is the running points of a game.</extracomment>
        <translation>スネークは一人で遊ぶ小さなアーケードゲームです。壁に囲まれたフィールドで、灰色の四角が連なったヘビを矢印キーで操作し、赤いエサまで導きます。エサを食べるたびに得点が入り、ヘビが長くなります。壁や自分の体にぶつかるとゲームオーバーです。</translation>
    </message>
    <message>
        <source>Three levels set the pace: Easy, Medium and Hard</source>
        <extracomment>A software centre&apos;s description: the first of three points under the paragraph. The levels&apos; names as the Level menu has them.</extracomment>
        <translation>初級・中級・上級の 3 つのレベルでスピードが変わります</translation>
    </message>
    <message>
        <source>Pause with P, start a new game with F2</source>
        <extracomment>A software centre&apos;s description: the second of three points (P pauses the game; F2 starts a new one).</extracomment>
        <translation>P で一時停止、F2 で新しいゲーム</translation>
    </message>
    <message>
        <source>Save your score under your name and look it up again later</source>
        <extracomment>A software centre&apos;s description: the third of three points; &quot;your score&quot; is the points of a game, saved as an entry of the score table.</extracomment>
        <translation>記録を名前で保存して、あとで見返せます</translation>
    </message>
    <message>
        <source>A game in play</source>
        <extracomment>A software centre: the caption under the picture of a game being played.</extracomment>
        <translation>プレイ中の画面</translation>
    </message>
    <message>
        <source>The title screen</source>
        <extracomment>A software centre: the caption under the picture of the title screen.</extracomment>
        <translation>タイトル画面</translation>
    </message>
    <message>
        <source>snake;arcade;retro;classic;</source>
        <extracomment>Search words for the desktop&apos;s menus and software centres, each followed by a semicolon (keep the last one): not a word-for-word translation but the words a player of your language would search for; the English ones may stay beside them.</extracomment>
        <translation>ヘビ;スネーク;アーケード;レトロ;クラシック;snake;</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>中級</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>初級</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>上級</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name: 56 px, bold Arial 12, one line; shorten it as on a phone (&quot;Niv. :&quot;, &quot;Poz.:&quot;) where the word does not fit.</extracomment>
        <translation>レベル:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the running points of this game (score as points, not a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.</extracomment>
        <translation>スコア:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <extracomment>Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken: &quot;paused&quot;, not &quot;stopped&quot;. A panel of 263 px, bold Arial 14; it may take two lines.</extracomment>
        <translation>一時停止中！</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px, bold Arial 14, each line centred.</extracomment>
        <translation>ゲームオーバー！<byte value="xd"/>（F2 で新しいゲーム）</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>スネーク</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>プレイフィールド</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the running points (a number), %2 the level&apos;s name as the Level menu has it.</extracomment>
        <translation>スコア %1、レベル %2</translation>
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
        <translation>新規</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as the score table&apos;s column &quot;Level&quot; and the status line&apos;s &quot;Level:&quot;.</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the running points); the five titles share one row of 297 px.</extracomment>
        <translation>自分の記録</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same word as the score window&apos;s button &quot;Back&quot; where your language allows.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game (the five titles share one row of 297 px).</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>音で遊ぶ</translation>
    </message>
    <message>
        <source>menu</source>
        <extracomment>What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu (the others are commands). The role&apos;s word as your screen reader says it.</extracomment>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>ほかのゲームのページを開けませんでした。</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>ほかのゲームのページを開けませんでした。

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
        <translation>オーバーフロー</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a computation gave no number (a programmer&apos;s term).</extracomment>
        <translation>無効な浮動小数点の結果</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>実行時エラー &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a window was opened a second time (a programmer&apos;s term).</extracomment>
        <translation>オブジェクトは既に読み込まれています</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry (name, points, level) is shown: save it as a saved entry of the score table? Answered with Qt&apos;s Yes and No.</extracomment>
        <translation>この記録を保存しますか？</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box (score as a saved entry); lower case as designed, where your language has case.</extracomment>
        <translation>記録を保存しますか？</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>名前付きパイプです</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>デバイスです</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>ソケットです</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link.</extracomment>
        <translation>リンクです</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link, and %1 where it points (a path).</extracomment>
        <translation>%1 へのリンクです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 はファイルではなくフォルダーなので、ゲームは開きません。</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 はファイルではなく名前付きパイプなので、ゲームは開きません。</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 はファイルではなくデバイスなので、ゲームは開きません。</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 はファイルではなくソケットなので、ゲームは開きません。</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 はリンクです。ゲームは自分のフォルダー内のリンクを開かないので、そのままにしておきます。</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>スコアファイル %1 は %2 へのリンクです。ゲームは自分のフォルダー内のリンクを開かないので、そのままにしておきます。</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>スコアファイル %1 は通常のファイルではないため、ゲームは開きません。</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to the account with number %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーはあなたではなく番号 %2 のアカウントのもので、その所有者は記録を書き換えられます。自分のものにするには、次を実行してください：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーはあなたではなく別のアカウントのもので、その所有者は記録を書き換えられます。自分のものにするには、次を実行してください：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーはあなたではなく %2 のもので、その所有者は記録を書き換えられます。自分のものにするには、次を実行してください：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーの中身は誰でも変更できるため、記録が安全ではありません。自分だけのものにするには、次を実行してください：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーの中身はグループ %2 が変更できるため、記録が安全ではありません。自分だけのものにするには、次を実行してください：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーの中身は別のアカウントが変更できるため、記録が安全ではありません。自分だけのものにするには、次を実行してください：

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。このフォルダーの中身は %2 が変更できるため、記録が安全ではありません。自分だけのものにするには、次を実行してください：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。上位フォルダー %2 は他の人が変更でき、別のフォルダーに差し替えられるおそれがあります。安全にするには、次を実行してください：

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to the account with number %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。上位フォルダー %2 は番号 %3 のアカウントのもので、別のフォルダーに差し替えられるおそれがあります。安全にするには、次を実行してください：

    %4   # または自分の別のフォルダー</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>ゲームは %1 に記録を保存しません。上位フォルダー %2 は %3 のもので、別のフォルダーに差し替えられるおそれがあります。安全にするには、次を実行してください：

    %4   # または自分の別のフォルダー</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>スコアファイル %1 を開けませんでした：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>スコアファイル用のフォルダー %1 を作成できませんでした：%2。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>スコアファイル用のフォルダー %1 を作成できませんでした：ファイルになっています。</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>スコアファイル用のフォルダー %1 を作成できませんでした：存在しない %2 へのリンクになっています。</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>スコアファイル %1 は別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>スコアファイル %1 を、検索や保存にかけられる時間内に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>スコアファイル %1 を、検索や保存にかけられる時間内に読み込めませんでした。</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>スコアファイル %1 に書き込めませんでした：%2。</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>スコアファイル %1 を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>スコアファイル %1 は壊れていて（%2）、代わりに作った新しいファイルも壊れていました。</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>スコアファイル %1 は、ゲームが使っている間ずっと変わり続けました。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>スコアファイル %1 は壊れていて（%2）、置き換えられませんでした：%3 何も移動していません。記録はそのまま残っています。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>スコアファイル %1 は壊れていて（%2）、置き換えられませんでした。隣に新しいファイルを作成できませんでした：%3。何も移動していません。記録はそのまま残っています。</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>スコアファイル %1 は壊れていて（%2）、置き換えられませんでした。新しいファイルがその場所に入れませんでした：%3。何も移動していません。記録はそのまま残っています。</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>スコアファイル %1 を使えません。隣のファイル %2 はこのゲームが書いたものではなく（%3）、名前を変更することもできませんでした：%4。</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be stored: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>名前が長すぎるため保存できません。名前は %n 文字までです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be stored: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>値が長すぎるため保存できません。値は %n 文字までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>スコアファイルの隣のファイル %1 はこのゲームが書いたものではない（%2）ので、使いませんでした。次の名前に変更しました：

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>以前のバージョンのスコアファイル %1 は、そのバージョンが書いたどのファイルよりもはるかに大きいので、読み込みませんでした。そのまま残してあります。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>以前のバージョンのスコアファイル %1 は、そのバージョンが書いたどのファイルよりもはるかに大きいので、読み込みませんでした。次の名前に変更しました：

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>以前のバージョンのスコアファイル %1 を読み込めませんでした（%2）。そのまま残してあります。</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>以前のバージョンのスコアファイル %1 を読み込めませんでした（%2）。次の名前に変更しました：

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>スコアファイルが壊れていて（%1）、記録を一つも読み取れませんでした。次の名前に変更しました：

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>スコアファイルが壊れていました（%1）。中の記録はすべて読み取れました：%n 件の記録を新しいスコアファイルに移しました。壊れたファイルは次の名前に変更しました：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>スコアファイルが壊れていました（%1）。%n 件の記録を新しいスコアファイルに移しました。残りは保存にかけられる時間内に読み取れず、壊れたファイルに残っています。そのファイルは次の名前に変更しました：

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>スコアファイルが壊れていました（%1）。%n 件の記録を新しいスコアファイルに移しました。残りは読み取れず、壊れたファイルに残っています。そのファイルは次の名前に変更しました：

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>途中で終わった修復が残したスコアファイルを次の名前に変更しました：

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>データベースではありません</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>形式が不明です</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>ヘッダーが壊れています</translation>
    </message>
    <message>
        <source>its text is not encoded as UTF-8</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>テキストが UTF-8 ではありません</translation>
    </message>
    <message>
        <source>it uses a write-ahead log, which this game does not write</source>
        <extracomment>Why the score file cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name; a write-ahead log is a database term (SQLite&apos;s WAL).</extracomment>
        <translation>このゲームが使わない先行書き込みログ方式です</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>ヘッダーが長さと合いません</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>記録の表がありません</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>どのスコアよりもはるかに大きい値が入っています</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>別のファイルを削除するよう指定しています</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ファイルを切り詰めてしまいます</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ファイルを実際より長くしてしまいます</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ファイル内の保存より古いものです</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ファイルになかったページが入っています</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>中のページが壊れています</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>末尾が失われています</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>このファイルのジャーナルではありません</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ジャーナルではありません</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>このゲームが書くジャーナルではありません</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>保存のジャーナルとしては大きすぎます</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>記録の表を別のものに変えてしまいます</translation>
    </message>
    <message>
        <source>it would have the text encoded as UTF-16</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>テキストを UTF-16 に変えてしまいます</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ファイルを先行書き込みログ方式に切り替えてしまいます</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>ヘッダーと合わない長さをファイルに与えてしまいます</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite&apos;s WAL, a database term).</extracomment>
        <translation>先行書き込みログ</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; it is a hard link.</extracomment>
        <translation>別のファイルへのハードリンクです</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>そのバージョンが書いたテキストではありません</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>そのバージョンが書いた形式の記録がありません</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why); the scores are the saved entries of the score table.</extracomment>
        <translation>記録を読み込めませんでした。

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why). &quot;Your score&quot; is the entry the player chose to save; &quot;the scores&quot; are the saved entries.</extracomment>
        <translation>記録を保存できませんでした。

%1

ゲームは続きます。これまでに保存した記録は変わりません。</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game: 49 px wide, of which its text has 43 px (the frame and a little air take the rest), MS Sans Serif 8. The same word as the menu&apos;s &quot;Back&quot; where it fits.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed: the table of the best scores (saved entries), one line of 321 px in Comic Sans 20.</extracomment>
        <translation>ハイスコア</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px, one line, Comic Sans 12 bold). Also what a screen reader calls the box where the name is typed.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the points of each saved entry (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>スコア</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title of the box that says when the page could not be opened.</extracomment>
        <translation>ほかのゲーム</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title (its table of saved entries), also the title of boxes that tell of the score file: score as a saved entry, not the running points.</extracomment>
        <translation>記録</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name: &quot;enter your name&quot; (the design writes &quot;you&quot;); one line of 321 px in Comic Sans 20, in the register of the other texts.</extracomment>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (menu &quot;my score&quot;): one line of 321 px in Comic Sans 20.</extracomment>
        <translation>お名前は？</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>名前の欄</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>レベルの欄</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>スコアの欄</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu&apos;s word for &quot;New&quot; exactly as translated there, put in uninflected; both are shown in red. Build the sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say &quot;choose New game&quot; where your menu word is that.</extracomment>
        <translation>%1 キーか「%2」でスタート</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces on each side of the dot; P pauses the game (as &quot;Game paused!&quot;), it does not stop it.</extracomment>
        <translation>矢印キーで操作  ·  P で一時停止</translation>
    </message>
</context>
</TS>
