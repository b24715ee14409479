// The setup window's behaviour: preparing it, the board list and names, the panel pages, the
// player rows and the start command.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/board_file.h"
#include "core/game_records.h"
#include "core/line_up.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/platform/window_outline.h"
#include "ui/setup/board_list.h"
#include "ui/setup/figure_badge.h"
#include "ui/setup/figure_chooser.h"
#include "ui/setup/kind_choices.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

std::string NamesPath(const DataFolders& folders) { return folders.players.toStdString() + "/" + kNamesFile; }

std::string RecordsPath(const DataFolders& folders) { return folders.players.toStdString() + "/" + kGamesFile; }

}  // namespace

void SetupWindow::LoadLater(const QString& program_dir) {
  load_later_ = program_dir.isEmpty() ? QStringLiteral(".") : program_dir;
  SetOctagonOutline(*this);
  CentreOnScreen(*this);
}

void SetupWindow::EnsureLoaded() {
  if (load_later_.isEmpty()) return;
  const QString program_dir = load_later_;  // Load clears load_later_
  Load(program_dir);
}

void SetupWindow::Load(const QString& program_dir) {
  load_later_.clear();
  BuildPanel();
  this->program_dir = program_dir;
  folders = FindDataFolders(program_dir);
  figures = {0, 1, 2, 3};
  SetOctagonOutline(*this);
  CentreOnScreen(*this);
  for (int k = 0; k < kSeats; ++k) {
    kind_boxes_[k]->ClearSymbols();
    for (const KindChoice& kind : kKindChoices) kind_boxes_[k]->AddSymbol(kind.symbol, QString::fromUtf8(kind.name));
    // Adding the first entry selected it silently before any other existed; make the change seen.
    kind_boxes_[k]->setCurrentIndex(-1);
    kind_boxes_[k]->setCurrentIndex(k + 1);
  }
  LoadRecords();
  LoadNames();
  RefreshBoardList();
}

void SetupWindow::RefreshBoardList() {
  board_list_->blockSignals(true);
  board_list_->clear();
  board_list_->blockSignals(false);
  boards.clear();
  for (const QString& folder : folders.BoardFolders()) {
    for (BoardEntry b : ListBoards(folder.toStdString())) {
      board_list_->addItem(QString::fromStdString(BoardLine(b.player_count, b.title)));
      b.path = folder.toStdString() + "/" + b.path;
      boards.push_back(std::move(b));
    }
  }
  board_list_->setCurrentRow(boards.empty() ? -1 : 0);
  ChooseBoard(board_list_->currentRow());
}

void SetupWindow::LoadNames() {
  player_names = ulmir::ReadNames(NamesPath(folders));
  for (int k = 0; k < kSeats; ++k) {
    // Filled quietly; choosing the first name below is the one change the row sees.
    name_boxes_[k]->blockSignals(true);
    name_boxes_[k]->clear();
    for (const std::string& entry : player_names.entries)
      name_boxes_[k]->addItem(QString::fromStdString(EntryName(entry)));
    name_boxes_[k]->setCurrentIndex(0);
    name_boxes_[k]->blockSignals(false);
    EditName(k, name_boxes_[k]->currentText());
  }
}

void SetupWindow::SaveNames() { ulmir::WriteNames(player_names, NamesPath(folders)); }

void SetupWindow::LoadRecords() { SetPlayerStats(PlayerStatsTable(ReadGameRecords(RecordsPath(folders)).games)); }

void SetupWindow::SetPlayerStats(PlayerStatsTable stats) {
  player_stats = std::move(stats);
  for (int k = 0; k < kSeats; ++k) ShowNameStats(k);
}

void SetupWindow::ShowNameStats(int k) {
  // Before the panel is built there are no name boxes to show it on.
  if (name_boxes_[k] == nullptr) return;
  const std::string name = name_boxes_[k]->currentText().toStdString();
  name_boxes_[k]->setToolTip(QString::fromStdString(StatsText(player_stats.Of(name))));
}

int SetupWindow::SelectedCount() const {
  const int line = board_list_->currentRow();
  return line >= 0 && line < static_cast<int>(boards.size()) ? boards[static_cast<std::size_t>(line)].player_count : 0;
}

int SetupWindow::PanelState() const {
  if (new_game_panel_->isHidden()) return 0;
  return players_page_->isHidden() ? 1 : 2;
}

SetupChoices SetupWindow::Choices() const {
  SetupChoices c;
  c.figures = figures;
  c.kinds = kinds;
  for (int k = 0; k < kSeats; ++k) c.names[k] = name_boxes_[k]->currentText().toStdString();
  c.board_path = board_path;
  c.type = dessavar_option_->isChecked() ? GameType::Dessavar : GameType::Ulmir;
  return c;
}

void SetupWindow::ChooseBoard(int line) {
  const int n = SelectedCount();
  player_rows_[2]->setVisible(n > 2);
  player_rows_[3]->setVisible(n == 4);
  const bool chosen = line >= 0 && line < static_cast<int>(boards.size());
  board_path = chosen ? boards[static_cast<std::size_t>(line)].path : std::string();
  // Without a board there is nothing to start.
  start_check_->setEnabled(chosen);
}

void SetupWindow::ChooseKind(int k) {
  const int kind = kind_boxes_[k]->currentIndex();
  // A seat for a friend at another computer shows its name until the friend joins with theirs.
  name_boxes_[k]->setEnabled(kind == kHuman || kind == kRemoteHuman);
  figure_buttons_[k]->setEnabled(kind != kNobody);
  ShowFigure(k);
}

void SetupWindow::EditName(int k, const QString& text) {
  if (const auto figure = NameFigure(player_names, text.toStdString(), k)) figures[k] = *figure;
  ShowNameStats(k);
  ShowFigure(k);
}

void SetupWindow::ChooseFigure(int k) {
  FigureChooser chooser(figures, k, this);
  chooser.setWindowTitle(QStringLiteral("Vyber figurku pro hráče %1").arg(k + 1));
  chooser.ShowChoice();
  chooser.exec();
  ShowFigure(k);
}

void SetupWindow::SetFigure(int k, int figure) {
  figures[k] = static_cast<std::uint8_t>(figure);
  ShowFigure(k);
}

void SetupWindow::ShowFigure(int k) {
  const bool empty_seat = kind_boxes_[k]->currentIndex() == kNobody;
  figure_badges_[k]->SetFigure(figures[k], empty_seat);
  // A click on the figure opens the chooser like the button, and only when the button would.
  figure_badges_[k]->setEnabled(!empty_seat);
}

void SetupWindow::ShowBoardPage() {
  players_page_->hide();
  previous_page_arrow_->hide();
  next_page_arrow_->show();
}

void SetupWindow::ShowPlayersPage() {
  players_page_->show();
  next_page_arrow_->hide();
  previous_page_arrow_->show();
}

void SetupWindow::PressStart() {
  const int line = board_list_->currentRow();
  if (line < 0) return;
  // A board listed without a mark could not be read: say why rather than miscount its players.
  if (!boards[static_cast<std::size_t>(line)].readable) {
    const Result<BoardData> board = ReadBoard(board_path, BoardReader::Game);
    if (!board) {
      show_message(QString::fromStdString(board.error()));
      return;
    }
  }
  const int n = SelectedCount() - 1;
  std::array<int, kSeats> chosen_kinds{};
  for (int i = 0; i <= n; ++i) chosen_kinds[i] = kind_boxes_[i]->currentIndex();
  if (const std::string fault = CheckLineUp(chosen_kinds, figures, n + 1); !fault.empty()) {
    show_message(QString::fromStdString(fault));
    return;
  }
  if (saved_game_shown_ && ask && !ask(QStringLiteral("Rozehraná hra se tím ztratí. Začít novou hru?"))) return;
  for (int i = 0; i <= n; ++i) {
    kinds[i] = kind_boxes_[i]->currentIndex();
    RecordName(player_names, name_boxes_[i]->currentText().toStdString(), figures[i]);
  }
  SaveNames();
  hide();
  const bool hosted =
      host_game && std::find(kinds.begin(), kinds.begin() + n + 1, kRemoteHuman) != kinds.begin() + n + 1;
  std::string refused;
  if (hosted) {
    SetupChoices choices = Choices();
    // Seats the board has no room for are empty: the line-up goes to other computers as it stands.
    std::fill(choices.kinds.begin() + n + 1, choices.kinds.end(), kNobody);
    refused = host_game(choices, boards[static_cast<std::size_t>(line)].title);
  } else if (start_game) {
    refused = start_game(Choices());
  }
  if ((hosted || start_game) && refused.empty()) return;
  // Nothing started: the setup stays as it was.
  show();
  if (!refused.empty()) show_message(QString::fromStdString(refused));
}

}  // namespace ulmir
