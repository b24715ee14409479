// A window in the setup window's look for the steps of a network game: the eight-sided plate with
// the new-game panel over it, a title in the panel's top band, and a black page for the contents,
// whose commands stand at its foot in the double frames the setup draws around its commands.
// However it closes (a command, Escape, the window manager), it lets go of what it holds first.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/platform/sharp_picture.h"

namespace ulmir {

class TextLabel;

class PanelWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kSide = 550;
  // Where the black page lies in the window, and the line its commands stand on.
  static constexpr QRect kPage{135, 135, 280, 280};
  static constexpr int kCommandsY = 240;

  PanelWindow(const QString& title, QWidget* parent);

  // The window closed without a game to go to: back to the setup.
  std::function<void()> on_closed;

  TextLabel* title_label() const { return title_; }
  // The black page: the contents go here, above kCommandsY.
  QWidget* page() const { return page_; }

 protected:
  // A command at the page's foot; the commands stand side by side, centred, in the order added.
  TextLabel* AddCommand(const QString& text);
  // Enables or dims a command with its frames.
  void EnableCommand(TextLabel* command, bool enabled);
  // Closes the window for a game that goes on elsewhere: on_closed is not called.
  void CloseForGame();
  // What the window holds (a session, a search) goes before it closes, also for a game.
  virtual void LetGo() {}

  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PlaceCommands();

  TextLabel* title_ = nullptr;
  QWidget* page_ = nullptr;
  std::vector<TextLabel*> commands_;
  bool for_game_ = false;
  bool closed_ = false;
  SharpPicture background_;
  SharpPicture panel_;
};

}  // namespace ulmir
