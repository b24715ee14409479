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

class FrmStart : public QWidget {
  Q_OBJECT

 public:
  // With `panelLater` the new-game panel, hidden at first, is built by the first FormLoad, so the
  // main page can show sooner.
  explicit FrmStart(QWidget* parent = nullptr, bool panelLater = false);

  // Fills the window from the program's folder (its "Boards" and "Players" folders, or those of
  // an installed program) without showing it: figures, outline, kinds, names, boards.
  void FormLoad(const QString& programDir);
  // Gives the window its outline and place now, and leaves the rest of FormLoad to EnsureLoaded:
  // the main page shows nothing that FormLoad fills.
  void LoadLater(const QString& programDir);
  // Runs the FormLoad that LoadLater put off, if it has not run; harmless when it has.
  void EnsureLoaded();
  // Refills the board list from the board folder and selects its first line.
  void FindBoards();
  // Reads the names file and fills the four name boxes.
  void FindPlayers();
  // Writes the names file; a failure is not reported (it must not keep a game from starting).
  void SavePlayers();

  // The start symbol: checks the rows, records the names and hands over to startGame.
  void Label9_Click();

  // What a game started now would get.
  SetupChoices Choices() const;
  // The player count of the selected board, 0 when no board is selected.
  int SelectedCount() const;
  // 0 closed, 1 first page, 2 second page.
  int PanelState() const;

  // Hooks for the windows built elsewhere. startGame starts a game from the choices and returns
  // an empty string, or the reason the board cannot be played (which is then shown here).
  std::function<std::string(const SetupChoices&)> startGame;
  std::function<void()> toggleMusic;  // the bell
  std::function<void()> openEditor;   // "Editor desek"
  std::function<void()> endProgram;   // the close button; by default quits the application
  std::function<void(const QString&)> openLink;     // by default the desktop's handler
  std::function<void(const QString&)> showMessage;  // by default a message box "Ulmir"

  // State shared with the game start.
  QString ProgramDir;
  DataFolders Folders;  // where the boards and the names file are, found from ProgramDir
  std::string FileName;
  std::vector<int> BoardPlrs;  // the player count of each line of the board list
  std::vector<std::string> BoardFiles;  // the path of each line's file
  std::vector<bool> BoardReadable;      // whether the board reader took each line's file
  PlayerNames PlList;
  std::array<std::uint8_t, kSeats> PlrFig{0, 1, 2, 3};
  std::array<std::int32_t, kSeats> PlrKind{};

  // Main page.
  TextLabel* Label1 = nullptr;   // version
  TextLabel* Label11 = nullptr;  // credit, mail link
  TextLabel* Label12 = nullptr;  // web link
  TextLabel* Label3 = nullptr;   // "Nová hra"
  TextLabel* Label13 = nullptr;  // "Editor desek"
  TextLabel* Label16 = nullptr;  // bell
  ImageButton* Image5 = nullptr;  // close
  // New-game panel.
  QWidget* Picture2 = nullptr;
  TextLabel* Label7 = nullptr;   // "Nová hra"
  TextLabel* Label8 = nullptr;   // arrow up-left: close the panel
  TextLabel* Label10 = nullptr;  // arrow left: page 1
  TextLabel* Label5 = nullptr;   // arrow right: page 2
  std::array<TextLabel*, 2> Label4{};  // "Hrací deska :", "Typ hry :"
  QListWidget* Combo1 = nullptr;       // the boards
  QRadioButton* Option1 = nullptr;     // "Ulmir"
  QRadioButton* Option2 = nullptr;     // "Dessavar"
  QWidget* Picture1 = nullptr;         // page 2
  std::array<QWidget*, kSeats> Picture6{};  // player rows
  std::array<TextLabel*, kSeats> Label6{};
  std::array<QComboBox*, kSeats> Combo2{};  // names
  std::array<QPushButton*, kSeats> Command1{};  // "Figurka"
  std::array<SymbolCombo*, kSeats> Combo3{};  // kinds
  TextLabel* Label9 = nullptr;  // start

 protected:
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void BuildMainPage();
  void BuildPanel();
  void BuildPlayerRow(int k);

  void Combo1_Click(int line);
  void Combo3_Click(int k);
  void Combo2_Change(int k, const QString& text);
  void Command1_Click(int k);
  void ShowPage1();
  void ShowPage2();

  QString loadLater_;  // the program folder of a FormLoad put off; empty once loaded
  SharpPicture background_;
  SharpPicture title_;
};

}  // namespace ulmir
