<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>New game, level %1</source>
        <extracomment>Spoken by a screen reader as a game starts; %1 is the level (Easy, Medium, Hard).</extracomment>
        <translation>Novo jogo, nível %1</translation>
    </message>
    <message>
        <source>Game resumed</source>
        <extracomment>Spoken by a screen reader as a paused game goes on.</extracomment>
        <translation>O jogo continua</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>Spoken by a screen reader after each meal; %1 is the score.</extracomment>
        <translation>Pontos %1</translation>
    </message>
    <message>
        <source>You lost! Final score %1. (F2 for a new game)</source>
        <extracomment>Spoken by a screen reader as a game is lost: the loss message with the final score (%1).</extracomment>
        <translation>Você perdeu! Pontuação final %1. (F2 para um novo jogo)</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>One entry of the score table, spoken: %1 the name, %2 the score, %3 the level (&quot;ALICE: 10, Easy&quot;).</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>No score saved for %1</source>
        <extracomment>Spoken by a screen reader when a look-up finds nothing; %1 is the name typed.</extracomment>
        <translation>Nenhuma pontuação salva para %1</translation>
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
        <translation>Uso: snake [OPÇÃO]...
Leve a cobra até a comida com as setas; não bata na parede nem em si mesma.

Opções:
  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As opções padrão do Qt também valem, como -style NOME, -platform NOME,
-reverse e -qwindowgeometry LxA+X+Y.

No jogo: as setas guiam, P pausa, qualquer outra tecla continua,
F2 começa um novo jogo, F10 ou Alt leva aos menus. As pontuações são
guardadas por nome de jogador.
</translation>
    </message>
    <message>
        <source>snake: option &apos;%1&apos; needs a value</source>
        <extracomment>%1 is the option as given, such as -style.</extracomment>
        <translation>snake: a opção &quot;%1&quot; precisa de um valor</translation>
    </message>
    <message>
        <source>snake: unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option as given.</extracomment>
        <translation>snake: opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>snake: unexpected argument &apos;%1&apos; (the game takes no arguments)</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>snake: argumento inesperado &quot;%1&quot; (o jogo não aceita argumentos)</translation>
    </message>
    <message>
        <source>Try &apos;snake --help&apos; for more information.</source>
        <translation>Tente &quot;snake --help&quot; para mais informações.</translation>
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
        <translation>Jogo de arcade</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food without hitting the wall or its own tail</source>
        <extracomment>The desktop entry&apos;s tooltip.</extracomment>
        <translation>Leve uma cobra que cresce até a comida sem bater na parede nem na própria cauda</translation>
    </message>
    <message>
        <source>Steer a growing snake to the food</source>
        <extracomment>One line in a software centre and in the Windows installer.</extracomment>
        <translation>Leve uma cobra que cresce até a comida</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Level:</source>
        <extracomment>The status line, before the level&apos;s name; keep it short (56 px, bold).</extracomment>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Score:</source>
        <extracomment>The status line, before the score; keep it short (56 px, bold).</extracomment>
        <translation>Placar:</translation>
    </message>
    <message>
        <source>Game paused!</source>
        <translation>Jogo pausado!</translation>
    </message>
    <message>
        <source>You lost!<byte value="xd"/>(F2 for a new game)</source>
        <extracomment>The message panel after a loss, in two lines: keep the line break.</extracomment>
        <translation>Você perdeu!<byte value="xd"/>(F2 para um novo jogo)</translation>
    </message>
    <message>
        <source>Snake</source>
        <extracomment>The game&apos;s name: the main window&apos;s title, and the name on the desktop.</extracomment>
        <translation>Snake</translation>
    </message>
    <message>
        <source>Playfield</source>
        <extracomment>The name by which a screen reader calls the game&apos;s picture.</extracomment>
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <source>Score %1, level %2</source>
        <extracomment>What a screen reader reads of the status line: %1 the score, %2 the level.</extracomment>
        <translation>Pontos %1, nível %2</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Menu bar: the menu of the three levels.</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>my score</source>
        <extracomment>Menu bar: look up the score saved under a name.</extracomment>
        <translation>meus pontos</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>Menu bar: leave the game for the title screen.</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu bar: quit the game.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MoreGames</name>
    <message>
        <source>The page for more games could not be opened.</source>
        <extracomment>The link &quot;Play More Games&quot; found no page to open.</extracomment>
        <translation>Não foi possível abrir a página de mais jogos.</translation>
    </message>
    <message>
        <source>The page for more games could not be opened.

%1</source>
        <extracomment>The browser could not be started for the link&apos;s page; %1 is the page&apos;s web address.</extracomment>
        <translation>Não foi possível abrir a página de mais jogos.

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
        <translation>Estouro</translation>
    </message>
    <message>
        <source>Invalid floating-point result</source>
        <translation>Resultado de ponto flutuante inválido</translation>
    </message>
    <message>
        <source>Run-time error &apos;%1&apos;:

%2</source>
        <extracomment>The message of an error that ends the program: %1 its number, %2 what went wrong.</extracomment>
        <translation>Erro de execução &quot;%1&quot;:

%2</translation>
    </message>
    <message>
        <source>Object already loaded</source>
        <translation>Objeto já carregado</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Would you like to save this score?</source>
        <extracomment>The question after the entry is shown, answered Yes or No.</extracomment>
        <translation>Deseja salvar esta pontuação?</translation>
    </message>
    <message>
        <source>save score?</source>
        <extracomment>The title of the save question&apos;s box.</extracomment>
        <translation>salvar pontuação?</translation>
    </message>
    <message>
        <source>Question</source>
        <extracomment>What a screen reader calls the question mark of the save question.</extracomment>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>ScoreTable</name>
    <message>
        <source>The scores could not be read.

%1</source>
        <extracomment>A look-up failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Não foi possível ler as pontuações.

%1</translation>
    </message>
    <message>
        <source>Your score could not be saved.

%1

The game goes on, and the scores saved before are unchanged.</source>
        <extracomment>A save failed; %1 is the score store&apos;s own message (which file, and why).</extracomment>
        <translation>Não foi possível salvar sua pontuação.

%1

O jogo continua, e as pontuações salvas antes não mudam.</translation>
    </message>
</context>
<context>
    <name>ScoreWindow</name>
    <message>
        <source>Back</source>
        <extracomment>The score window&apos;s button back to the game (49 px wide).</extracomment>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Top - score</source>
        <extracomment>The score window&apos;s heading as designed (one line, 321 px).</extracomment>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column heading of the score table: the player&apos;s name (49 px wide, one line).</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>Column heading of the score table: the level (49 px wide, one line).</extracomment>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column heading of the score table: the score (49 px wide, one line).</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Play More Games</source>
        <extracomment>The link to a web page of more games (137 px wide, one line).</extracomment>
        <translation>Mais jogos</translation>
    </message>
    <message>
        <source>Scores</source>
        <extracomment>The score window&apos;s title, also the title of boxes that tell of the score store.</extracomment>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>enter you name</source>
        <extracomment>The score window&apos;s heading after a loss, asking for the player&apos;s name (one line, 321 px).</extracomment>
        <translation>digite seu nome</translation>
    </message>
    <message>
        <source>What is your name?</source>
        <extracomment>The score window&apos;s heading for a look-up (one line, 321 px).</extracomment>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Name field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Campo do nome</translation>
    </message>
    <message>
        <source>Level field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Campo do nível</translation>
    </message>
    <message>
        <source>Score field</source>
        <extracomment>What a screen reader says a field of the score table is for.</extracomment>
        <translation>Campo dos pontos</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Press %1 or choose %2 to play</source>
        <extracomment>The invitation on the title screen. %1 is the key F2 and %2 the menu command &quot;New&quot; as the menu bar names it; both are shown in red. One short line: it must fit across the playfield.</extracomment>
        <translation>Aperte %1 ou escolha %2 para jogar</translation>
    </message>
    <message>
        <source>Arrow keys steer  ·  P pauses</source>
        <extracomment>The keys, under the invitation on the title screen. Keep the two spaces on each side of the dot.</extracomment>
        <translation>Setas guiam  ·  P pausa</translation>
    </message>
</context>
</TS>
