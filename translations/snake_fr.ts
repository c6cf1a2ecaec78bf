<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>Nouvelle partie, niveau %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>La partie reprend</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>Score %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>Perdu ! Score final %1. (F2 pour une nouvelle partie)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1 : %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>Aucun score enregistré pour %1</translation>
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
        <translation>Usage : snake [OPTION]...
Guidez le serpent vers la nourriture avec les flèches ; évitez le mur et vous-même.

Options :
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options standard de Qt marchent aussi, comme -style NOM, -platform NOM,
-reverse et -qwindowgeometry LxH+X+Y.

En jeu : les flèches dirigent, P met en pause, toute autre touche reprend,
F2 lance une nouvelle partie, F10 ou Alt ouvre les menus. Les scores sont
gardés par nom de joueur.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake : l’option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake : option inconnue « %1 »</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake : argument inattendu « %1 » (le jeu ne prend aucun argument)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>Essayez « snake --help » pour en savoir plus.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name in menus, software centres and the installer.</extracomment>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Arcade Game</source>
        <extracomment>The desktop entry&apos;s kind of program, shown beside the name in some menus.</extracomment>
        <translation>Jeu d’arcade</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Guidez un serpent qui grandit vers la nourriture sans toucher le mur ni sa queue</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Guidez un serpent qui grandit vers la nourriture</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>Niv. :</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>Jeu en pause !</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>Perdu !<byte value="xd"/>(F2 pour une nouvelle partie)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>Score %1, niveau %2</translation>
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
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>mon score</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>La page d’autres jeux n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>La page d’autres jeux n’a pas pu être ouverte.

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
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>Résultat en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Erreur d’exécution « %1 » :

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Objet déjà chargé</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>Voulez-vous enregistrer ce score ?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>enregistrer le score ?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Les scores n’ont pas pu être lus.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Votre score n’a pas pu être enregistré.

%1

La partie continue, et les scores enregistrés avant sont inchangés.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>Plus de jeux</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>Scores</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>entrez votre nom</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>Quel est votre nom ?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Champ du nom</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Champ du niveau</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Champ du score</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>Appuyez sur %1 ou choisissez %2</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>Flèches : diriger  ·  P : pause</translation>
    </message>
</context>
</TS>
