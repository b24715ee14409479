// The setup window's behaviour: preparing it, the board list and names, the panel pages, the
// player rows and the start command.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/board_file.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/platform/win_rgn.h"
#include "ui/setup/board_list.h"
#include "ui/setup/frm_sel_figure.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"

namespace ulmir {
namespace {

// The symbols each kind box is filled with, in order; a symbol's position is the index the box
// reports, which Combo3_Click and Label9_Click compare with kHuman and kNobody.
constexpr Symbol kKindSymbols[] = {Symbol::Cross, Symbol::Smile, Symbol::Disc1,
                                   Symbol::Disc2, Symbol::Disc3, Symbol::Disc4};

// Joins the players folder and kNamesFile with a slash; FindPlayers reads and SavePlayers writes
// through this one path.
std::string NamesPath(const DataFolders& folders) { return folders.players.toStdString() + "/" + kNamesFile; }

}  // namespace

// An empty folder becomes "." because an empty loadLater_ is what tells EnsureLoaded there is
// nothing pending. Only the outline and the position are applied now.
void FrmStart::LoadLater(const QString& programDir) {
  loadLater_ = programDir.isEmpty() ? QStringLiteral(".") : programDir;
  SetWinRgn(*this);
  CentreOnScreen(*this);
}

void FrmStart::EnsureLoaded() {
  if (loadLater_.isEmpty()) return;
  const QString programDir = loadLater_;  // FormLoad clears loadLater_
  FormLoad(programDir);
}

// The order matters: the panel must exist before its kind boxes, name boxes and board list are
// filled, and Folders must be found before FindPlayers and FindBoards read it. PlrFig restarts as
// 0 to 3, one distinct figure per seat.
void FrmStart::FormLoad(const QString& programDir) {
  loadLater_.clear();
  BuildPanel();
  ProgramDir = programDir;
  Folders = FindDataFolders(programDir);
  PlrFig = {0, 1, 2, 3};
  SetWinRgn(*this);
  CentreOnScreen(*this);
  for (int k = 0; k < kSeats; ++k) {
    Combo3[k]->clearSymbols();
    for (Symbol s : kKindSymbols) Combo3[k]->addSymbol(s);
    // Adding the first entry selected it silently before any other existed; make the change seen.
    Combo3[k]->setCurrentIndex(-1);
    // Row k starts at the kind after the cross: seat 0 at index 1, seat 3 at index 4.
    Combo3[k]->setCurrentIndex(k + 1);
  }
  FindPlayers();
  FindBoards();
}

// The three vectors stay parallel to the list's rows, one entry per line added, so a row number
// indexes all of them. The list is cleared with signals blocked so no handler sees it half
// emptied.
void FrmStart::FindBoards() {
  Combo1->blockSignals(true);
  Combo1->clear();
  Combo1->blockSignals(false);
  BoardPlrs.clear();
  BoardFiles.clear();
  BoardReadable.clear();
  for (const QString& folder : Folders.BoardFolders()) {
    for (const BoardEntry& b : ListBoards(folder.toStdString())) {
      BoardPlrs.push_back(b.Count);
      BoardFiles.push_back(folder.toStdString() + "/" + b.File);
      BoardReadable.push_back(b.Readable);
      Combo1->addItem(QString::fromStdString(BoardLine(b.Count, b.Title)));
    }
  }
  // Combo1_Click is called directly so that FileName, the shown seats and the start command follow
  // the selection, including the case of no board at all.
  Combo1->setCurrentRow(BoardPlrs.empty() ? -1 : 0);
  Combo1_Click(Combo1->currentRow());
}

void FrmStart::FindPlayers() {
  PlList = ulmir::FindPlayers(NamesPath(Folders));
  for (int k = 0; k < kSeats; ++k) {
    // Filled quietly; choosing the first name below is the one change the row sees.
    Combo2[k]->blockSignals(true);
    Combo2[k]->clear();
    for (const std::string& entry : PlList.Entries) Combo2[k]->addItem(QString::fromStdString(EntryName(entry)));
    Combo2[k]->setCurrentIndex(0);
    Combo2[k]->blockSignals(false);
    // Called once by hand, so the first name's figure, if NameFigure knows one, goes to PlrFig[k].
    Combo2_Change(k, Combo2[k]->currentText());
  }
}

void FrmStart::SavePlayers() { ulmir::SavePlayers(PlList, NamesPath(Folders)); }

int FrmStart::SelectedCount() const {
  const int line = Combo1->currentRow();
  // Any row outside the list, including -1 for no selection, gives 0.
  return line >= 0 && line < static_cast<int>(BoardPlrs.size()) ? BoardPlrs[static_cast<std::size_t>(line)] : 0;
}

int FrmStart::PanelState() const {
  // A hidden Picture2 means the panel is closed. Otherwise ShowPage1 has hidden Picture1, and a
  // shown Picture1 means page 2.
  if (Picture2->isHidden()) return 0;
  return Picture1->isHidden() ? 1 : 2;
}

SetupChoices FrmStart::Choices() const {
  SetupChoices c;
  c.PlrFig = PlrFig;
  c.PlrKind = PlrKind;
  for (int k = 0; k < kSeats; ++k) c.Names[k] = Combo2[k]->currentText().toStdString();
  c.FileName = FileName;
  c.Type = Option2->isChecked() ? GameType::Dessavar : GameType::Ulmir;
  return c;
}

void FrmStart::Combo1_Click(int line) {
  const int n = SelectedCount();
  // Seats 3 and 4 show only when the board has room: a three-player board shows the third row but
  // not the fourth.
  Picture6[2]->setVisible(n > 2);
  Picture6[3]->setVisible(n == 4);
  const bool chosen = line >= 0 && line < static_cast<int>(BoardFiles.size());
  FileName = chosen ? BoardFiles[static_cast<std::size_t>(line)] : std::string();
  // Without a board there is nothing to start.
  Label9->setEnabled(chosen);
}

void FrmStart::Combo3_Click(int k) {
  const int kind = Combo3[k]->currentIndex();
  // Only a human seat takes a name; any seat except an empty one may pick a figure.
  Combo2[k]->setEnabled(kind == kHuman);
  Command1[k]->setEnabled(kind != kNobody);
}

void FrmStart::Combo2_Change(int k, const QString& text) {
  // A name with no known figure leaves PlrFig[k] as it was.
  if (const auto figure = NameFigure(PlList, text.toStdString(), k)) PlrFig[k] = *figure;
}

void FrmStart::Command1_Click(int k) {
  FrmSelFigure chooser(PlrFig, k, this);
  chooser.setWindowTitle(QStringLiteral("Vyber figurku pro hráče %1").arg(k + 1));
  chooser.ShowSell();
  chooser.exec();
}

void FrmStart::ShowPage1() {
  Picture1->hide();
  Label10->hide();
  Label5->show();
}

void FrmStart::ShowPage2() {
  Picture1->show();
  Label5->hide();
  Label10->show();
}

void FrmStart::Label9_Click() {
  const int line = Combo1->currentRow();
  if (line < 0) return;
  // A board listed without a mark could not be read: say why rather than miscount its players.
  if (!BoardReadable[static_cast<std::size_t>(line)]) {
    // The board is read again only to get the reader's error text; if it now reads, the checks go
    // on.
    const Result<BoardData> board = ReadBoard(FileName, BoardReader::Game);
    if (!board) {
      showMessage(QString::fromStdString(board.error()));
      return;
    }
  }
  const int n = SelectedCount() - 1;
  // Counts how many occupied seats use each figure, folding each figure number into six slots with
  // % 6.
  std::array<int, 6> uses{};
  int empty = 0;
  for (int i = 0; i <= n; ++i) {
    if (Combo3[i]->currentIndex() != kNobody) {
      ++uses[PlrFig[i] % uses.size()];
    } else {
      ++empty;
    }
  }
  for (int u : uses) {
    if (u > 1) {
      showMessage(QStringLiteral("Dva hráči nemohou mít stejnou figurku."));
      return;
    }
  }
  // Occupied seats are the board's n + 1 minus the empty ones: a four-player board with three
  // seats set to the cross is refused.
  if (n + 1 - empty < 2) {
    showMessage(QStringLiteral("Ve hře musí být minimálně dva hráči"));
    return;
  }
  // Kinds and names are recorded only once both checks pass; seats beyond the board's count keep
  // their earlier kinds.
  for (int i = 0; i <= n; ++i) {
    PlrKind[i] = Combo3[i]->currentIndex();
    RecordName(PlList, Combo2[i]->currentText().toStdString(), PlrFig[i]);
  }
  SavePlayers();
  // The window hides before startGame runs, and an empty return leaves it hidden. With no
  // startGame, or with a refusal, it comes back and any reason is shown.
  hide();
  const std::string refused = startGame ? startGame(Choices()) : std::string();
  if (startGame && refused.empty()) return;
  // Nothing started: the setup stays as it was.
  show();
  if (!refused.empty()) showMessage(QString::fromStdString(refused));
}

}  // namespace ulmir
