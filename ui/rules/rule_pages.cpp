/*
 * Builds the rule pages once, on the first call to RulePages, and keeps them for the rest of the
 * program, so pointers to a page stay valid. Each board is a grid of characters in the Diagram
 * format. Boards showing the outcome of a move or a knock-out are derived from the starting ones
 * with AfterMove and AfterKnockOut. The first four pages pair Czech paragraphs with pictures, and
 * the last two have tables instead.
 */
#include "ui/rules/rule_pages.h"

namespace ulmir {
namespace {

using Marks = Diagram::Marks;

// Player 1's piece in the middle, a hole and a piece of player 2 among its targets.
Diagram SelectedPiece() {
  // Coordinates are (column, row): the selected 'A' sits at (2, 2), player 2 at (1, 2) and the
  // hole at (2, 0). No cell is pointed at.
  return {GameType::Ulmir,
          {
              "..h..",
              ".....",
              ".2A..",
              ".....",
              ".....",
          },
          Marks::All,
          std::nullopt};
}

// Player 1 steps onto the eight-sided cell at (2, 2), next to four pieces of two others.
Diagram TakeOverBefore() {
  // Selected piece at (1, 1), pointer at (2, 2). The cells beside (2, 2) holding others' pieces
  // are (3, 1), (3, 2) and (2, 3) of player 2 and (3, 3) of player 3; (4, 2) and (4, 4) lie two
  // away. Four taken over plus the new piece is the +5 the page's text quotes.
  return {GameType::Ulmir,
          {
              ".....",
              ".A.2.",
              "...22",
              "..23.",
              "....2",
          },
          Marks::All,
          Cell{2, 2}};
}

// A small square takes over only its four side neighbours, not the pieces across its corners.
Diagram SmallSquareTakeOver() {
  // Four rows only. The selected piece steps from (2, 2) to the pointed (2, 1), whose side
  // neighbours (1, 1) and (3, 1) hold pieces, while (1, 0) and (3, 0) touch it only across
  // corners.
  return {GameType::Ulmir,
          {
              ".2.2.",
              ".2.3.",
              "..A..",
              ".....",
          },
          Marks::All,
          Cell{2, 1}};
}

// Player 1's two pieces have no free cell within reach.
Diagram Stuck() {
  // No 'A' here, so the picture shows no markers. Player 1 holds (0, 0) and (1, 0), which
  // AfterKnockOut later turns grey.
  return {GameType::Ulmir,
          {
              "11h2.",
              "2222.",
              "2h2.3",
              "....3",
          },
          Marks::None,
          std::nullopt};
}

// An empty 5 by 5 board with player 1's piece selected at (x, y), which must lie in 0..4. Steps
// marks only the cells a step reaches, showing that cell's neighbours.
Diagram Neighbours(GameType type, int x, int y) {
  Diagram d{type, std::vector<std::string>(5, "....."), Marks::Steps, std::nullopt};
  d.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'A';
  return d;
}

// Each page is brace-initialised in RulePage's order: tab name, paragraphs, pictures, table.
// Pictures are built on the spot, so a starting board and its derived board come from separate
// calls.
std::vector<RulePage> MakePages() {
  std::vector<RulePage> pages;

  // Moving: the selected board, then a step to (3, 1), one cell diagonally from (2, 2), and a jump
  // to (4, 4), two cells away on both axes.
  pages.push_back(
      {QStringLiteral("Tah"),
       {QStringLiteral("Hráči se střídají po jednom tahu. Kdo má na konci nejvíc figurek, vyhrává."),
        QStringLiteral("Na tahu klikni na svou figurku: rozsvítí se a značky ukážou, kam může táhnout. Táhne se "
                       "jen na volná pole. Jiná tvá figurka výběr změní, klik jinam ho zruší."),
        QStringLiteral("Tlustá značka je krok na sousední pole: figurka se tam zkopíruje a ta původní zůstane "
                       "stát. Tenká značka je skok o dvě pole dál: figurka se přesune a pole, odkud skočila, se "
                       "uvolní. Skákat se dá i přes díry a cizí figurky.")},
       {{SelectedPiece(), QStringLiteral("Vybraná figurka")},
        {AfterMove(SelectedPiece(), {3, 1}), QStringLiteral("Po kroku")},
        {AfterMove(SelectedPiece(), {4, 4}), QStringLiteral("Po skoku")}},
       {}});

  // Taking over: the board before and after the move to (2, 2), the cell TakeOverBefore points at,
  // so the outlined pieces are the ones that change.
  pages.push_back(
      {QStringLiteral("Přebírání"),
       {QStringLiteral("Kam figurka dopadne, tam přebere všechny soupeřovy figurky na sousedních polích: stanou "
                       "se tvými. Krok i skok přebírají stejně, a to figurky všech soupeřů naráz."),
        QStringLiteral("Osmiúhelník sousedí s osmi poli kolem sebe, malý čtverec jen se čtyřmi po stranách. Díry "
                       "a šedé figurky vyřazených hráčů se nepřebírají."),
        QStringLiteral("Ukaž myší s vybranou figurkou na značku: figurky, které by tah přebral, se orámují tvou "
                       "barvou a panel ukáže, o kolik si polepšíš (tady „+5“: čtyři přebrané a jedna nová).")},
       {{TakeOverBefore(), QStringLiteral("Před tahem")},
        {AfterMove(TakeOverBefore(), {2, 2}), QStringLiteral("Po tahu")},
        {SmallSquareTakeOver(), QStringLiteral("Malý čtverec přebírá jen po stranách")}},
       {}});

  // Game end: two pictures only, the stuck board and the same board with player 1 knocked out.
  pages.push_back(
      {QStringLiteral("Konec hry"),
       {QStringLiteral("Kdo už nemůže nikam táhnout, je vyřazen: jeho figurky zešednou a zůstanou na desce jako "
                       "překážky, které nikdo nepřebere, a jeho skóre zamrzne."),
        QStringLiteral("Zbude-li jediný hráč, který ještě může táhnout, dohraje za něj zbytek hry počítač jako "
                       "„PC Pokročilý“."),
        QStringLiteral("Hra končí, když nemůže táhnout nikdo. Vyhrává nejvyšší skóre, tedy nejvíc figurek; při "
                       "shodě hráč s nižším číslem (Hráč 1 před Hráčem 2). Výsledek ukáže pořadí všech hráčů.")},
       {{Stuck(), QStringLiteral("Hráč 1 nemá kam táhnout")},
        {AfterKnockOut(Stuck(), 1), QStringLiteral("Hráč 1 je vyřazen")}},
       {}});

  // Game types: the same empty board shows the octagon at (2, 2) and the small square at (2, 1) in
  // Ulmir, then a Dessavar cell.
  pages.push_back(
      {QStringLiteral("Ulmir a Dessavar"),
       {QStringLiteral("Typ hry se volí při nastavení nové hry, na kterékoli desce."),
        QStringLiteral("„Ulmir“ střídá jako šachovnice velké osmiúhelníky a malé čtverce. Osmiúhelník sousedí s "
                       "osmi poli: se čtyřmi čtverci po stranách a se čtyřmi osmiúhelníky přes rohy. Malý čtverec "
                       "sousedí jen se čtyřmi osmiúhelníky po stranách, krokem má tedy jen čtyři cíle; skokem "
                       "dosáhne i na čtverce přes roh."),
        QStringLiteral("„Dessavar“ má všechna pole stejná a každé sousedí s osmi poli kolem sebe.")},
       {{Neighbours(GameType::Ulmir, 2, 2), QStringLiteral("Ulmir: sousedé osmiúhelníku")},
        {Neighbours(GameType::Ulmir, 2, 1), QStringLiteral("Ulmir: sousedé malého čtverce")},
        {Neighbours(GameType::Dessavar, 2, 2), QStringLiteral("Dessavar: sousedé pole")}},
       {}});

  // No pictures here. Every table row carries a symbol, so the view reserves a symbol column.
  pages.push_back(
      {QStringLiteral("Hráči"),
       {QStringLiteral("Každé místo u hry obsadí nikdo, člověk, počítač jedné z pěti sil, nebo přítel u jiného "
                       "počítače. První čtyři síly "
                       "hledí jen na tah, který právě táhne; mezi stejně dobrými tahy rozhodne náhoda. Mistr "
                       "promýšlí i odpovědi soupeřů.")},
       {},
       {{Symbol::Cross, QStringLiteral("Nikdo"), QStringLiteral("Místo zůstane prázdné a jeho figurky z desky zmizí.")},
        {Symbol::Smile, QStringLiteral("Člověk"), QStringLiteral("Táhne myší.")},
        {Symbol::Disc1, QStringLiteral("PC Začátečník"), QStringLiteral("Táhne hlavně krokem a o přebírání nestojí.")},
        {Symbol::Disc2, QStringLiteral("PC Pokročilý"),
         QStringLiteral("Přebere vždy co nejvíc figurek; při stejném zisku volí krok.")},
        {Symbol::Disc3, QStringLiteral("PC Profesionál"),
         QStringLiteral("Přebírá jako Pokročilý, ale drží se u svých a skokem nerad nechává díru mezi "
                        "figurkami.")},
        {Symbol::Disc4, QStringLiteral("PC Génius"),
         QStringLiteral("Přebírá a nenechává za sebou díry. Slabší počítače se jeho figurkám vyhýbají.")},
        {Symbol::Disc5, QStringLiteral("PC Mistr"),
         QStringLiteral("Propočítá několik tahů dopředu, svých i soupeřových, po dobu přestávky počítače. Jeho "
                        "tah ukáže nápověda (H).")},
        {Symbol::OppositeArrows, QStringLiteral("Hráč po síti"),
         QStringLiteral("Přítel u jiného počítače. Start otevře okno „Čekám na hráče“ s kódem, který přítel "
                        "zadá v „Připojit se ke hře“.")}}});

  // A table only. Rows with an empty right side are group headings, four here, and F1 and Escape
  // each appear under two headings.
  pages.push_back(
      {QStringLiteral("Klávesy"),
       {},
       {},
       {{std::nullopt, QStringLiteral("Úvodní okno"), {}},
        {std::nullopt, QStringLiteral("F1"), QStringLiteral("tato pravidla")},
        {std::nullopt, QStringLiteral("Hra"), {}},
        {std::nullopt, QStringLiteral("Ctrl+Z"),
         QStringLiteral("zpět: vezme tvůj poslední tah i tahy počítačů po něm")},
        {std::nullopt, QStringLiteral("Ctrl+Y, Ctrl+Shift+Z"), QStringLiteral("znovu, dokud nezahraješ nový tah")},
        {std::nullopt, QStringLiteral("H"),
         QStringLiteral("nápověda: vybere figurku, kterou by táhl PC Mistr, a blikne cílem")},
        {std::nullopt, QStringLiteral("P, mezerník"), QStringLiteral("pauza: počítač počká a deska nebere kliknutí")},
        {std::nullopt, QStringLiteral("+ / −"), QStringLiteral("rychlejší / pomalejší animace a přestávky počítače")},
        {std::nullopt, QStringLiteral("F1"), QStringLiteral("pravidla; hra mezitím běží dál, zastaví ji P")},
        {std::nullopt, QStringLiteral("Výsledek hry"), {}},
        {std::nullopt, QStringLiteral("Enter"), QStringLiteral("„Hrát znovu“")},
        {std::nullopt, QStringLiteral("Escape"), QStringLiteral("„Nová hra“")},
        {std::nullopt, QStringLiteral("jiná klávesa"), QStringLiteral("vrátí výsledek skrytý kliknutím vedle něj")},
        {std::nullopt, QStringLiteral("Pravidla"), {}},
        {std::nullopt, QStringLiteral("← →"), QStringLiteral("listování")},
        {std::nullopt, QStringLiteral("Escape"), QStringLiteral("zavřít")}}});
  return pages;
}

}  // namespace

// A local static is constructed once, thread-safely, and lives until the program exits, so
// RulePageView may keep page pointers.
const std::vector<RulePage>& RulePages() {
  static const std::vector<RulePage> pages = MakePages();
  return pages;
}

}  // namespace ulmir
