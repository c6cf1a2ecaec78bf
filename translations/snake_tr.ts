<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level&apos;s name as the Level menu has it (Easy, Medium, Hard in your words), so it must read well after your word for level.</extracomment>
        <translation>Yeni oyun, %1 seviye</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>Oyun devam ediyor</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the running points of this game (a number).</extracomment>
        <translation>Puan %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the game&apos;s final points (%1, a number); word it as the message over the playfield (&quot;You lost!&quot;) is.</extracomment>
        <translation>Kaybettiniz! Toplam puan: %1. (Yeni oyun için F2)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One saved entry of the score table, spoken: %1 the name, %2 its points (a number), %3 the level&apos;s name as the Level menu has it (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up (menu &quot;my score&quot;) finds no saved entry; %1 is the name typed.</extracomment>
        <translation>%1 için kayıtlı puan yok</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader reads as the save question: %1 the entry (&quot;ALICE: 10, Easy&quot;), %2 the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Saved</source>
        <extracomment>Spoken by a screen reader once a score the player chose to save is stored.</extracomment>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds on.</extracomment>
        <translation>Ses açık</translation>
    </message>
    <message>
        <source>Sound off</source>
        <extracomment>Spoken by a screen reader as F7 (or the Level menu) turns the game&apos;s sounds off.</extracomment>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>Play by ear on</source>
        <extracomment>Spoken as F8 (or the Level menu) turns on the guide: a beacon that tells by sound where the food lies.</extracomment>
        <translation>Kulakla oynama açık</translation>
    </message>
    <message>
        <source>Play by ear off</source>
        <extracomment>Spoken as F8 (or the Level menu) turns off the guide that tells by sound where the food lies.</extracomment>
        <translation>Kulakla oynama kapalı</translation>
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
        <translation>Kullanım: snake [SEÇENEK]...
Yılanı ok tuşlarıyla yeme götürün; duvara ya da kendinize çarpmayın.

Seçenekler:
  -h, --help     bu yardımı gösterip çık
  -v, --version  sürümü gösterip çık

Qt&apos;nin standart seçenekleri de geçerlidir: -style AD, -platform AD,
-reverse ve -qwindowgeometry GENxYÜK+X+Y.

Oyunda: ok tuşları yönlendirir, P duraklatır, diğer tuşlar devam ettirir,
F2 yeni oyun başlatır, F10 ya da Alt menüleri açar. Puanlar oyuncu adına
göre kaydedilir.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: &apos;%1&apos; seçeneği bir değer istiyor</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: beklenmeyen bağımsız değişken &apos;%1&apos; (oyun bağımsız değişken almaz)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <extracomment>Printed in a terminal after a refusal of the command line; keep snake --help as it is.</extracomment>
        <translation>Daha fazla bilgi için &apos;snake --help&apos; yazın.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>Atari oyunu</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Büyüyen yılanı duvara ya da kendi kuyruğuna çarpmadan yeme götürün</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Büyüyen yılanı yeme götürün</translation>
    </message>
    <message>
        <source>Snake is a small single-player arcade game. Steer a chain of grey squares with the arrow keys to the red food square inside a walled playfield. Every meal scores points and makes the snake longer; running into the wall or into its own body ends the game.</source>
        <extracomment>A software centre&apos;s description of the game (GNOME Software, Discover): its paragraph, before the three points below. Plain text, any length; &quot;scores points&quot; is the running points of a game.</extracomment>
        <translation>Yılan, tek kişilik küçük bir atari oyunudur. Duvarla çevrili bir oyun alanında, gri karelerden oluşan bir zinciri ok tuşlarıyla kırmızı yem karesine götürün. Her yem puan kazandırır ve yılanı uzatır; duvara ya da kendi gövdesine çarpmak oyunu bitirir.</translation>
    </message>
    <message>
        <source>Three levels set the pace: Easy, Medium and Hard</source>
        <extracomment>A software centre&apos;s description: the first of three points under the paragraph. The levels&apos; names as the Level menu has them.</extracomment>
        <translation>Üç seviye hızı belirler: Kolay, Orta ve Zor</translation>
    </message>
    <message>
        <source>Pause with P, start a new game with F2</source>
        <extracomment>A software centre&apos;s description: the second of three points (P pauses the game; F2 starts a new one).</extracomment>
        <translation>P ile duraklatın, F2 ile yeni oyun başlatın</translation>
    </message>
    <message>
        <source>Save your score under your name and look it up again later</source>
        <extracomment>A software centre&apos;s description: the third of three points; &quot;your score&quot; is the points of a game, saved as an entry of the score table.</extracomment>
        <translation>Puanınızı adınızla kaydedin, sonra yeniden bakın</translation>
    </message>
    <message>
        <source>A game in play</source>
        <extracomment>A software centre: the caption under the picture of a game being played.</extracomment>
        <translation>Oynanan bir oyun</translation>
    </message>
    <message>
        <source>The title screen</source>
        <extracomment>A software centre: the caption under the picture of the title screen.</extracomment>
        <translation>Başlık ekranı</translation>
    </message>
    <message>
        <source>snake;arcade;retro;classic;</source>
        <extracomment>Search words for the desktop&apos;s menus and software centres, each followed by a semicolon (keep the last one): not a word-for-word translation but the words a player of your language would search for; the English ones may stay beside them.</extracomment>
        <translation>yılan;atari;retro;klasik;snake;</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>Kolay</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>A level&apos;s name: an item of the Level menu, the status line&apos;s value after &quot;Level:&quot; (129 px, bold Arial 11.25), the score table&apos;s level field (73 px, bold), and spoken after the word for level (&quot;New game, level %1&quot;, &quot;Score %1, level %2&quot;): the form that agrees with your word for level (an adjective, not an adverb). Stored scores keep the English, whatever the language.</extracomment>
        <translation>Zor</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name: 56 px, bold Arial 12, one line; shorten it as on a phone (&quot;Niv. :&quot;, &quot;Poz.:&quot;) where the word does not fit.</extracomment>
        <translation>Seviye:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the running points of this game (score as points, not a saved entry): 56 px, bold Arial 12, one line; shorten it where it does not fit.</extracomment>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <extracomment>Shown over the playfield while the game is paused (the key P; any other key goes on) and spoken: &quot;paused&quot;, not &quot;stopped&quot;. A panel of 263 px, bold Arial 14; it may take two lines.</extracomment>
        <translation>Oyun duraklatıldı!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message over the playfield after a loss, in two lines (keep the line break): a panel of 263 × 103 px, bold Arial 14, each line centred.</extracomment>
        <translation>Kaybettiniz!<byte value="xd"/>(Yeni oyun için F2)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Yılan</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Oyun alanı</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the running points (a number), %2 the level&apos;s name as the Level menu has it.</extracomment>
        <translation>Puan %1, %2 seviye</translation>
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
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels (the five titles share one row of 297 px). The same word as the score table&apos;s column &quot;Level&quot; and the status line&apos;s &quot;Level:&quot;.</extracomment>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name (score as a saved entry of the score table, not the running points); the five titles share one row of 297 px.</extracomment>
        <translation>puanım</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen (the five titles share one row of 297 px); the same word as the score window&apos;s button &quot;Back&quot; where your language allows.</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game (the five titles share one row of 297 px).</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Level menu, under the levels: game sounds on or off (marked when on); F7 does the same.</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Play by ear</source>
        <extracomment>Level menu: the guide that tells by sound where the food lies, for playing without seeing the screen; F8 does the same.</extracomment>
        <translation>Kulakla oyna</translation>
    </message>
    <message>
        <source>menu</source>
        <extracomment>What a screen reader says of the Level title on the menu bar, after its name: that it opens a menu (the others are commands). The role&apos;s word as your screen reader says it.</extracomment>
        <translation>menü</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>Diğer oyunların sayfası açılamadı.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>Diğer oyunların sayfası açılamadı.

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
        <translation>Taşma</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a computation gave no number (a programmer&apos;s term).</extracomment>
        <translation>Geçersiz kayan nokta sonucu</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Çalışma zamanı hatası &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <extracomment>What went wrong, as %2 of &quot;Run-time error &apos;%1&apos;:&quot;: a window was opened a second time (a programmer&apos;s term).</extracomment>
        <translation>Nesne zaten yüklü</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry (name, points, level) is shown: save it as a saved entry of the score table? Answered with Qt&apos;s Yes and No.</extracomment>
        <translation>Bu puanı kaydetmek ister misiniz?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box (score as a saved entry); lower case as designed, where your language has case.</extracomment>
        <translation>puan kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Soru</translation>
    </message>
</context>
<context>
    <name>ScoreStore</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>bir adlandırılmış kanal</translation>
    </message>
    <message>
        <source>it is a device</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>it is a link</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link.</extracomment>
        <translation>bir bağlantı</translation>
    </message>
    <message>
        <source>it is a link to %1</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; a symbolic link, and %1 where it points (a path).</extracomment>
        <translation>%1 konumuna bir bağlantı</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why a file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name.</extracomment>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>The score file %1 is a folder, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 bir dosya değil, bir klasör; bu yüzden oyun onu açmıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is a named pipe, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 bir dosya değil, bir adlandırılmış kanal; bu yüzden oyun onu açmıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is a device, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 bir dosya değil, bir aygıt; bu yüzden oyun onu açmıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is a socket, not a file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 bir dosya değil, bir soket; bu yüzden oyun onu açmıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is a link; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 bir bağlantı; oyun kendi klasöründeki hiçbir bağlantıyı açmaz, bu yüzden onu olduğu gibi bırakıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is a link to %2; the game opens no link in its folder, so it leaves it as it is.</source>
        <extracomment>The score file is a symbolic link, which the game does not follow; %1 is the file, %2 where the link points (paths).</extracomment>
        <translation>Puan dosyası %1, %2 konumuna bir bağlantı; oyun kendi klasöründeki hiçbir bağlantıyı açmaz, bu yüzden onu olduğu gibi bırakıyor.</translation>
    </message>
    <message>
        <source>The score file %1 is not a regular file, so the game does not open it.</source>
        <extracomment>The score file&apos;s name is taken by something else; %1 is the file (a path).</extracomment>
        <translation>Puan dosyası %1 normal bir dosya değil, bu yüzden oyun onu açmıyor.</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to the account with number %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the number of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasör sizin değil, %2 numaralı hesabın ve sahibi puanları değiştirebilir. Klasörü kendinize ait kılmak için şunu çalıştırın:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to another account, not to you, and whoever owns it could change them. To make it yours, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasör sizin değil, başka bir hesabın ve sahibi puanları değiştirebilir. Klasörü kendinize ait kılmak için şunu çalıştırın:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: that folder belongs to %2, not to you, and whoever owns it could change them. To make it yours, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of the account that owns it, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasör sizin değil, %2 hesabının ve sahibi puanları değiştirebilir. Klasörü kendinize ait kılmak için şunu çalıştırın:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: everyone can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasörün içeriğini herkes değiştirebilir, puanlarınız orada güvende olmaz. Klasörü yalnızca size ait kılmak için şunu çalıştırın:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the group %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of a group of accounts, %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasörün içeriğini %2 grubu değiştirebilir, puanlarınız orada güvende olmaz. Klasörü yalnızca size ait kılmak için şunu çalıştırın:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: another account can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %2</source>
        <extracomment>%1 is the score folder (a path), %2 a command to run (keep the line break, the blank line and the four spaces before %2).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasörün içeriğini başka bir hesap değiştirebilir, puanlarınız orada güvende olmaz. Klasörü yalnızca size ait kılmak için şunu çalıştırın:

    %2</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: %2 can change what is in that folder, so your scores would not be safe there. To make it yours alone, run:

    %3</source>
        <extracomment>%1 is the score folder (a path), %2 the name of an account (or of a group of them), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: o klasörün içeriğini %2 değiştirebilir, puanlarınız orada güvende olmaz. Klasörü yalnızca size ait kılmak için şunu çalıştırın:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it can be changed by others, who could put another folder in its place. To make it safe, run:

    %3</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 a command to run (keep the line break, the blank line and the four spaces before %3).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: onu içeren %2 klasörünü başkaları değiştirebilir ve yerine başka bir klasör koyabilir. Güvenli kılmak için şunu çalıştırın:

    %3</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to the account with number %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the number of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: onu içeren %2 klasörü %3 numaralı hesaba ait; bu hesap yerine başka bir klasör koyabilir. Güvenli kılmak için şunu çalıştırın:

    %4   # ya da size ait başka bir klasör</translation>
    </message>
    <message>
        <source>The scores are not stored in %1: the folder %2 that holds it belongs to %3, who could put another folder in its place. To make it safe, run:

    %4   # or another folder of your own</source>
        <extracomment>%1 is the score folder, %2 a folder that holds it (paths), %3 the name of the account that owns that folder, %4 a command to run, followed by a shell comment after &quot;#&quot; to translate (keep the line break, the blank line and the spaces).</extracomment>
        <translation>Puanlar %1 klasörüne kaydedilmiyor: onu içeren %2 klasörü %3 hesabına ait; bu hesap yerine başka bir klasör koyabilir. Güvenli kılmak için şunu çalıştırın:

    %4   # ya da size ait başka bir klasör</translation>
    </message>
    <message>
        <source>The score file %1 could not be opened: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Puan dosyası %1 açılamadı: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: %2.</source>
        <extracomment>%1 is the score folder (a path), %2 the system&apos;s reason in its own words.</extracomment>
        <translation>Puan dosyası için %1 klasörü oluşturulamadı: %2.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a file.</source>
        <extracomment>%1 is the score folder (a path).</extracomment>
        <translation>Puan dosyası için %1 klasörü oluşturulamadı: bu bir dosya.</translation>
    </message>
    <message>
        <source>The folder %1 for the score file could not be made: it is a link to %2, which does not exist.</source>
        <extracomment>%1 is the score folder, %2 where the symbolic link in its place points (paths).</extracomment>
        <translation>Puan dosyası için %1 klasörü oluşturulamadı: bu, var olmayan %2 konumuna bir bağlantı.</translation>
    </message>
    <message>
        <source>The score file %1 is in use by another program.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Puan dosyası %1 başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Puan dosyası %1, bir arama ya da kaydın sürebileceği zaman içinde yazılamadı.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read in the time a look-up or a save may take.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Puan dosyası %1, bir arama ya da kaydın sürebileceği zaman içinde okunamadı.</translation>
    </message>
    <message>
        <source>The score file %1 could not be written: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Puan dosyası %1 yazılamadı: %2.</translation>
    </message>
    <message>
        <source>The score file %1 could not be read: %2.</source>
        <extracomment>%1 is the score file (a path), %2 the reason in the database&apos;s (SQLite&apos;s) own words.</extracomment>
        <translation>Puan dosyası %1 okunamadı: %2.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and so was the new one made in its place.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>Puan dosyası %1 hasarlı (%2); yerine oluşturulan yenisi de öyle.</translation>
    </message>
    <message>
        <source>The score file %1 kept changing while the game used it.</source>
        <extracomment>%1 is the score file (a path).</extracomment>
        <translation>Puan dosyası %1, oyun onu kullanırken sürekli değişti.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: %3 Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 a whole sentence (another message) saying what went wrong.</extracomment>
        <translation>Puan dosyası %1 hasarlı (%2) ve yerine yenisi konamadı: %3 Hiçbir şey taşınmadı: kayıtları hâlâ içinde.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: a new file could not be made beside it: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Puan dosyası %1 hasarlı (%2) ve yerine yenisi konamadı: yanında yeni bir dosya oluşturulamadı: %3. Hiçbir şey taşınmadı: kayıtları hâlâ içinde.</translation>
    </message>
    <message>
        <source>The score file %1 is damaged (%2), and it could not be replaced: the new one could not take its place: %3. Nothing was moved: its entries are still in it.</source>
        <extracomment>%1 is the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the system&apos;s reason in its own words.</extracomment>
        <translation>Puan dosyası %1 hasarlı (%2) ve yerine yenisi konamadı: yeni dosya onun yerini alamadı: %3. Hiçbir şey taşınmadı: kayıtları hâlâ içinde.</translation>
    </message>
    <message>
        <source>The score file %1 cannot be used: the file %2 beside it was not written by this game (%3), and it could not be put aside: %4.</source>
        <extracomment>%1 is the score file, %2 a file beside it (paths), %3 what is wrong with that file (a reason given elsewhere), %4 the system&apos;s reason in its own words.</extracomment>
        <translation>Puan dosyası %1 kullanılamıyor: yanındaki %2 dosyasını bu oyun yazmadı (%3) ve dosya kenara konamadı: %4.</translation>
    </message>
    <message numerus="yes">
        <source>The name is too long to be stored: a name may have at most %n characters.</source>
        <extracomment>%n is the most characters a player&apos;s name may have.</extracomment>
        <translation>
            <numerusform>Ad kaydedilemeyecek kadar uzun: bir ad en çok %n karakter olabilir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The value is too long to be stored: a value may have at most %n characters.</source>
        <extracomment>%n is the most characters a stored value may have.</extracomment>
        <translation>
            <numerusform>Değer kaydedilemeyecek kadar uzun: bir değer en çok %n karakter olabilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file %1 beside the score file was not written by this game (%2), so it was not used. It was put aside as:

%3</source>
        <extracomment>%1 is a file beside the score file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Puan dosyasının yanındaki %1 dosyasını bu oyun yazmadı (%2), bu yüzden kullanılmadı. Şu adla kenara kondu:

%3</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path).</extracomment>
        <translation>Önceki bir sürümün puan dosyası %1, o sürümün yazdığı her dosyadan çok daha büyük, bu yüzden okunmadı. Olduğu yerde duruyor.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, is far larger than any that version wrote, so it was not read. It was put aside as:

%2</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Önceki bir sürümün puan dosyası %1, o sürümün yazdığı her dosyadan çok daha büyük, bu yüzden okunmadı. Şu adla kenara kondu:

%2</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It stays where it is.</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;).</extracomment>
        <translation>Önceki bir sürümün puan dosyası %1 okunamadı (%2). Olduğu yerde duruyor.</translation>
    </message>
    <message>
        <source>The score file of an earlier version, %1, could not be read (%2). It was put aside as:

%3</source>
        <extracomment>The score file of an older version of the game; %1 is that file (a path), %2 what is wrong with it (a clause about the file, such as &quot;it is not a database&quot;), %3 the new name it was given (keep the blank line before it).</extracomment>
        <translation>Önceki bir sürümün puan dosyası %1 okunamadı (%2). Şu adla kenara kondu:

%3</translation>
    </message>
    <message>
        <source>The score file was damaged (%1), and no score could be read from it. It was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>Puan dosyası hasarlıydı (%1) ve içinden hiçbir puan okunamadı. Şu adla kenara kondu:

%2</translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). Every score in it could be read: %n scores were carried over to a new score file. The damaged file was put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Puan dosyası hasarlıydı (%1). İçindeki bütün puanlar okunabildi: %n puan yeni bir puan dosyasına aktarıldı. Hasarlı dosya şu adla kenara kondu:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read in the time a save may take, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Puan dosyası hasarlıydı (%1). %n puan yeni bir puan dosyasına aktarıldı; içindeki diğerleri bir kaydın sürebileceği zaman içinde okunamadı ve hâlâ hasarlı dosyada; o dosya şu adla kenara kondu:

%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The score file was damaged (%1). %n scores were carried over to a new score file; others in it could not be read, and are still in the damaged file, put aside as:

%2</source>
        <extracomment>%1 is what was wrong with the score file (a clause about the file, such as &quot;it is not a database&quot;), %n how many scores came over, %2 the name the damaged file was put aside under (keep the blank line before it).</extracomment>
        <translation>
            <numerusform>Puan dosyası hasarlıydı (%1). %n puan yeni bir puan dosyasına aktarıldı; içindeki diğerleri okunamadı ve hâlâ hasarlı dosyada; o dosya şu adla kenara kondu:

%2</numerusform>
        </translation>
    </message>
    <message>
        <source>A score file left behind by a repair that did not finish was put aside as:

%1</source>
        <extracomment>%1 is the name a file was put aside under (keep the blank line before it).</extracomment>
        <translation>Yarım kalan bir onarımdan geriye kalan bir puan dosyası şu adla kenara kondu:

%1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>bir veritabanı değil</translation>
    </message>
    <message>
        <source>it is of an unknown format</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>biçimi bilinmiyor</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>başlığı hasarlı</translation>
    </message>
    <message>
        <source>its text is not encoded as UTF-8</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>metni UTF-8 ile kodlanmamış</translation>
    </message>
    <message>
        <source>it uses a write-ahead log, which this game does not write</source>
        <extracomment>Why the score file cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name; a write-ahead log is a database term (SQLite&apos;s WAL).</extracomment>
        <translation>bu oyunun yazmadığı bir önceden yazma günlüğü (WAL) kullanıyor</translation>
    </message>
    <message>
        <source>it has been cut short</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>kesilip kısaltılmış</translation>
    </message>
    <message>
        <source>its header does not match its length</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>başlığı uzunluğuyla uyuşmuyor</translation>
    </message>
    <message>
        <source>it holds no score table</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>içinde puan tablosu yok</translation>
    </message>
    <message>
        <source>it holds a value far larger than any score</source>
        <extracomment>Why the score file (or a file beside it) cannot be used: a clause about that file (&quot;it&quot;), in parentheses after its name, as in &quot;The score file %1 is damaged (%2)&quot;.</extracomment>
        <translation>içinde her puandan çok daha büyük bir değer var</translation>
    </message>
    <message>
        <source>it names another file for deletion</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>silinmek üzere başka bir dosyayı gösteriyor</translation>
    </message>
    <message>
        <source>it would cut the file short</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyayı kesip kısaltırdı</translation>
    </message>
    <message>
        <source>it would make the file longer than it is</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyayı olduğundan uzun yapardı</translation>
    </message>
    <message>
        <source>it is older than the saves in the file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyadaki son kayıtlardan daha eski</translation>
    </message>
    <message>
        <source>it holds pages the file never had</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyanın hiç sahip olmadığı sayfalar içeriyor</translation>
    </message>
    <message>
        <source>a page in it is damaged</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>içindeki bir sayfa hasarlı</translation>
    </message>
    <message>
        <source>it lost its end</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>sonu kaybolmuş</translation>
    </message>
    <message>
        <source>it is not a journal of this file</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>bu dosyanın günlüğü değil</translation>
    </message>
    <message>
        <source>it is not a journal</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>bir günlük değil</translation>
    </message>
    <message>
        <source>it is not a journal this game writes</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>bu oyunun yazdığı türden bir günlük değil</translation>
    </message>
    <message>
        <source>it is far larger than any journal of a save</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>bir kaydın günlüğü olamayacak kadar büyük</translation>
    </message>
    <message>
        <source>it would turn the score table into something else</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>puan tablosunu başka bir şeye dönüştürürdü</translation>
    </message>
    <message>
        <source>it would have the text encoded as UTF-16</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>metnin UTF-16 ile kodlanmasına yol açardı</translation>
    </message>
    <message>
        <source>it would switch the file to a write-ahead log</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyayı önceden yazma günlüğüne (WAL) geçirirdi</translation>
    </message>
    <message>
        <source>it would give the file a length its header does not match</source>
        <extracomment>Why a journal beside the score file was not used: a clause about the journal (&quot;it&quot;, a file), in parentheses after its name; &quot;the file&quot; is the score file.</extracomment>
        <translation>dosyaya başlığıyla uyuşmayan bir uzunluk verirdi</translation>
    </message>
    <message>
        <source>a write-ahead log</source>
        <extracomment>What a file beside the score file is, in parentheses after its name: a noun phrase (SQLite&apos;s WAL, a database term).</extracomment>
        <translation>bir önceden yazma günlüğü (WAL)</translation>
    </message>
    <message>
        <source>it is a second name of another file</source>
        <extracomment>Why a file beside the score file was not used: a clause about that file (&quot;it&quot;), in parentheses after its name; it is a hard link.</extracomment>
        <translation>başka bir dosyanın ikinci adı</translation>
    </message>
    <message>
        <source>it is not text that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>o sürümün yazdığı bir metin değil</translation>
    </message>
    <message>
        <source>it holds no score in the form that version wrote</source>
        <extracomment>Why the score file of an older version was not read: a clause about that file (&quot;it&quot;), in parentheses after its name; &quot;that version&quot; is the older version of the game.</extracomment>
        <translation>içinde o sürümün yazdığı biçimde hiçbir puan yok</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why); the scores are the saved entries of the score table.</extracomment>
        <translation>Puanlar okunamadı.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why). &quot;Your score&quot; is the entry the player chose to save; &quot;the scores&quot; are the saved entries.</extracomment>
        <translation>Puanınız kaydedilemedi.

%1

Oyun devam ediyor; daha önce kaydedilen puanlar değişmedi.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game: 49 px wide, of which its text has 43 px (the frame and a little air take the rest), MS Sans Serif 8. The same word as the menu&apos;s &quot;Back&quot; where it fits.</extracomment>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed: the table of the best scores (saved entries), one line of 321 px in Comic Sans 20.</extracomment>
        <translation>En yüksek puanlar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px, one line, Comic Sans 12 bold). Also what a screen reader calls the box where the name is typed.</extracomment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>Seviye</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the points of each saved entry (49 px, one line, Comic Sans 12 bold).</extracomment>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games: 137 px, one line, Comic Sans 12; also the title of the box that says when the page could not be opened.</extracomment>
        <translation>Daha fazla oyun</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title (its table of saved entries), also the title of boxes that tell of the score file: score as a saved entry, not the running points.</extracomment>
        <translation>Puanlar</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name: &quot;enter your name&quot; (the design writes &quot;you&quot;); one line of 321 px in Comic Sans 20, in the register of the other texts.</extracomment>
        <translation>adınızı yazın</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (menu &quot;my score&quot;): one line of 321 px in Comic Sans 20.</extracomment>
        <translation>Adınız ne?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Ad alanı</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Seviye alanı</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Puan alanı</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen: one line of 261 px, bold 14 px. %1 is the key F2, %2 the menu&apos;s word for &quot;New&quot; exactly as translated there, put in uninflected; both are shown in red. Build the sentence so that the bare word reads right: quote it („Neu“, «Nouvelle partie»), or say &quot;choose New game&quot; where your menu word is that.</extracomment>
        <translation>%1 ya da “%2” ile başlayın</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen: one line of 287 px at 12 px. Keep the two spaces on each side of the dot; P pauses the game (as &quot;Game paused!&quot;), it does not stop it.</extracomment>
        <translation>Oklar yön verir  ·  P duraklatır</translation>
    </message>
</context>
</TS>
