// The setup window: 550 x 550, frameless and eight-sided. Its main page offers "Nová hra" and
// "Editor desek", the music bell, two links and the close button; "Nová hra" opens a panel with
// two pages, the board and game type first, then the two to four player rows and the start
// symbol.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/names_file.h"
#include "ui/platform/data_folders.h"
#include "ui/platform/sharp_picture.h"
#include "ui/setup/board_list.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace ulmir {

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

  // The start symbol: checks the rows, records the names and hands over to start_game.
  void PressStart();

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
  std::function<void()> end_program;   // the close button; by default quits the application
  std::function<void(const QString&)> open_link;     // by default the desktop's handler
  std::function<void(const QString&)> show_message;  // by default a message box "Ulmir"

  // State shared with the game start.
  QString program_dir;
  DataFolders folders;  // where the boards and the names file are, found from program_dir
  std::string board_path;
  std::vector<BoardEntry> boards;  // each line of the board list, its path joined to its folder
  PlayerNames player_names;
  std::array<std::uint8_t, kSeats> figures{0, 1, 2, 3};
  std::array<std::int32_t, kSeats> kinds{};

  // Main page.
  TextLabel* version_label = nullptr;   // version
  TextLabel* credit_link = nullptr;  // credit, mail link
  TextLabel* web_link = nullptr;  // web link
  TextLabel* new_game_command = nullptr;   // "Nová hra"
  TextLabel* editor_command = nullptr;  // "Editor desek"
  TextLabel* music_bell = nullptr;  // bell
  ImageButton* close_button = nullptr;  // close
  // New-game panel.
  QWidget* new_game_panel = nullptr;
  TextLabel* panel_title = nullptr;   // "Nová hra"
  TextLabel* close_panel_arrow = nullptr;   // arrow up-left: close the panel
  TextLabel* previous_page_arrow = nullptr;  // arrow left: page 1
  TextLabel* next_page_arrow = nullptr;   // arrow right: page 2
  std::array<TextLabel*, 2> page_one_captions{};  // "Hrací deska :", "Typ hry :"
  QListWidget* board_list = nullptr;       // the boards
  QRadioButton* ulmir_option = nullptr;     // "Ulmir"
  QRadioButton* dessavar_option = nullptr;     // "Dessavar"
  QWidget* players_page = nullptr;         // page 2
  std::array<QWidget*, kSeats> player_rows{};  // player rows
  std::array<TextLabel*, kSeats> seat_captions{};
  std::array<QComboBox*, kSeats> name_boxes{};  // names
  std::array<QPushButton*, kSeats> figure_buttons{};  // "Figurka"
  std::array<SymbolCombo*, kSeats> kind_boxes{};  // kinds
  TextLabel* start_check = nullptr;  // start

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMainPage();
  void BuildPanel();
  void BuildPlayerRow(int k);

  void ChooseBoard(int line);
  void ChooseKind(int k);
  void EditName(int k, const QString& text);
  void ChooseFigure(int k);
  void ShowBoardPage();
  void ShowPlayersPage();

  QString load_later_;  // the program folder of a Load put off; empty once loaded
  SharpPicture background_;
  SharpPicture title_;
};

}  // namespace ulmir
