// The setup window: 550 x 550, frameless and eight-sided. Its main page offers "Nová hra",
// "Editor desek", "Připojit se ke hře" and "Pravidla", the music bell, two links and the close
// button; "Nová hra" opens a panel with two pages, the board and game type first, then the two to
// four player rows and the start symbol.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/names_file.h"
#include "core/player_stats.h"
#include "ui/platform/data_folders.h"
#include "ui/platform/sharp_picture.h"
#include "ui/setup/board_list.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ulmir {

class FigureBadge;
class ImageButton;
class SymbolCombo;
class TextLabel;

// Our own credit and addresses.
inline constexpr char kCredit[] = "Projekt Ulmir";
inline constexpr char kMailLink[] = "mailto:ulmir@example.org";
inline constexpr char kWebHost[] = "ulmir.example.org";
inline constexpr char kWebLink[] = "https://ulmir.example.org/ulmir";

class SetupWindow : public QWidget {
  Q_OBJECT

 public:
  // With `panel_later` the new-game panel, hidden at first, is built by the first Load, so the
  // main page can show sooner.
  explicit SetupWindow(QWidget* parent = nullptr, bool panel_later = false);

  // Fills the window from the program's folder (its "Boards" and "Players" folders, or those of
  // an installed program) without showing it: figures, outline, kinds, names, boards.
  void Load(const QString& program_dir);
  // Gives the window its outline and place now, and leaves the rest of Load to EnsureLoaded:
  // the main page shows nothing that Load fills.
  void LoadLater(const QString& program_dir);
  // Runs the Load that LoadLater put off, if it has not run; harmless when it has.
  void EnsureLoaded();
  // Refills the board list from the board folder and selects its first line.
  void RefreshBoardList();
  // Reads the names file and fills the four name boxes.
  void LoadNames();
  // Writes the names file; a failure is not reported (it must not keep a game from starting).
  void SaveNames();
  // Reads the records of finished games: the statistics the name boxes show as tooltips.
  void LoadRecords();
  // New statistics, after a game: the name boxes' tooltips follow.
  void SetPlayerStats(PlayerStatsTable stats);

  // The start symbol: checks the rows, records the names and hands over to start_game.
  void PressStart();

  // Shows "Pokračovat ve hře" while a saved game waits; a new game started then asks first.
  void SetSavedGameShown(bool shown);
  bool saved_game_shown() const { return saved_game_shown_; }

  // Gives row k figure `figure` and shows it beside the row's "Figurka" button.
  void SetFigure(int k, int figure);

  // What a game started now would get.
  SetupChoices Choices() const;
  // The player count of the selected board, 0 when no board is selected.
  int SelectedCount() const;
  // 0 closed, 1 first page, 2 second page.
  int PanelState() const;

  // Hooks for the windows built elsewhere. start_game starts a game from the choices and returns
  // an empty string, or the reason the board cannot be played (which is then shown here).
  std::function<std::string(const SetupChoices&)> start_game;
  std::function<void()> toggle_music;  // the bell
  std::function<void()> open_editor;   // "Editor desek"
  std::function<void()> resume_game;   // "Pokračovat ve hře"
  std::function<void()> join_game;     // "Připojit se ke hře"
  // The start symbol with a seat of "Hráč po síti": the choices (seats beyond the board's player
  // count empty) and the board's title; returns like start_game. Unset, such a line-up goes to
  // start_game like any other.
  std::function<std::string(const SetupChoices&, const std::string& title)> host_game;
  std::function<void()> open_rules;  // "Pravidla" and F1
  // A question with "Ano" and "Ne"; true for "Ano". By default a message box "Ulmir".
  std::function<bool(const QString&)> ask;
  std::function<void()> end_program;                 // the close button; by default quits the application
  std::function<void(const QString&)> open_link;     // by default the desktop's handler
  std::function<void(const QString&)> show_message;  // by default a message box "Ulmir"

  // State shared with the game start.
  QString program_dir;
  DataFolders folders;  // where the boards and the names file are, found from program_dir
  std::string board_path;
  std::vector<BoardEntry> boards;  // each line of the board list, its path joined to its folder
  PlayerNames player_names;
  PlayerStatsTable player_stats;
  std::array<std::uint8_t, kSeats> figures{0, 1, 2, 3};
  std::array<std::int32_t, kSeats> kinds{};

  // The widgets the tests and the monkey reach.
  TextLabel* credit_link() const { return credit_link_; }
  TextLabel* web_link() const { return web_link_; }
  TextLabel* new_game_command() const { return new_game_command_; }
  TextLabel* editor_command() const { return editor_command_; }
  TextLabel* resume_command() const { return resume_command_; }
  TextLabel* join_command() const { return join_command_; }
  TextLabel* rules_command() const { return rules_command_; }
  TextLabel* music_bell() const { return music_bell_; }
  ImageButton* close_button() const { return close_button_; }
  QWidget* new_game_panel() const { return new_game_panel_; }
  TextLabel* close_panel_arrow() const { return close_panel_arrow_; }
  TextLabel* previous_page_arrow() const { return previous_page_arrow_; }
  TextLabel* next_page_arrow() const { return next_page_arrow_; }
  QListWidget* board_list() const { return board_list_; }
  QRadioButton* ulmir_option() const { return ulmir_option_; }
  QRadioButton* dessavar_option() const { return dessavar_option_; }
  const std::array<QWidget*, kSeats>& player_rows() const { return player_rows_; }
  const std::array<TextLabel*, kSeats>& seat_captions() const { return seat_captions_; }
  const std::array<QComboBox*, kSeats>& name_boxes() const { return name_boxes_; }
  const std::array<QPushButton*, kSeats>& figure_buttons() const { return figure_buttons_; }
  const std::array<FigureBadge*, kSeats>& figure_badges() const { return figure_badges_; }
  const std::array<SymbolCombo*, kSeats>& kind_boxes() const { return kind_boxes_; }
  TextLabel* start_check() const { return start_check_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void BuildMainPage();
  void BuildPanel();
  void BuildPlayerRow(int k);

  void ChooseBoard(int line);
  void ChooseKind(int k);
  void EditName(int k, const QString& text);
  // The statistics of row k's name as the name box's tooltip.
  void ShowNameStats(int k);
  void ChooseFigure(int k);
  void ShowFigure(int k);
  void ShowBoardPage();
  void ShowPlayersPage();

  // Main page.
  TextLabel* version_label_ = nullptr;     // version
  TextLabel* credit_link_ = nullptr;       // credit, mail link
  TextLabel* web_link_ = nullptr;          // web link
  TextLabel* new_game_command_ = nullptr;  // "Nová hra"
  TextLabel* editor_command_ = nullptr;    // "Editor desek"
  TextLabel* resume_command_ = nullptr;    // "Pokračovat ve hře", while a saved game waits
  TextLabel* join_command_ = nullptr;      // "Připojit se ke hře"
  TextLabel* rules_command_ = nullptr;     // "Pravidla"
  TextLabel* music_bell_ = nullptr;        // bell
  ImageButton* close_button_ = nullptr;    // close
  // New-game panel.
  QWidget* new_game_panel_ = nullptr;
  TextLabel* panel_title_ = nullptr;               // "Nová hra"
  TextLabel* close_panel_arrow_ = nullptr;         // arrow up-left: close the panel
  TextLabel* previous_page_arrow_ = nullptr;       // arrow left: page 1
  TextLabel* next_page_arrow_ = nullptr;           // arrow right: page 2
  std::array<TextLabel*, 2> page_one_captions_{};  // "Hrací deska :", "Typ hry :"
  QListWidget* board_list_ = nullptr;              // the boards
  QRadioButton* ulmir_option_ = nullptr;           // "Ulmir"
  QRadioButton* dessavar_option_ = nullptr;        // "Dessavar"
  QWidget* players_page_ = nullptr;                // page 2
  std::array<QWidget*, kSeats> player_rows_{};     // player rows
  std::array<TextLabel*, kSeats> seat_captions_{};
  std::array<QComboBox*, kSeats> name_boxes_{};        // names
  std::array<QPushButton*, kSeats> figure_buttons_{};  // "Figurka"
  std::array<FigureBadge*, kSeats> figure_badges_{};   // the figure beside it
  std::array<SymbolCombo*, kSeats> kind_boxes_{};      // kinds
  TextLabel* start_check_ = nullptr;                   // start

  bool saved_game_shown_ = false;
  QString load_later_;  // the program folder of a Load put off; empty once loaded
  SharpPicture background_;
  SharpPicture title_;
};

}  // namespace ulmir
