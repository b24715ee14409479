// The program's network windows: "Čekám na hráče" for a host and the join window, each in the
// setup window's place while it is open.
#include <QComboBox>

#include "app/program.h"
#include "ui/network/join_window.h"
#include "ui/network/waiting_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {

WaitingWindow* Program::waiting_window() const { return waiting_; }

JoinWindow* Program::join_window() const { return joining_; }

std::string Program::HostGame(const SetupChoices& choices, const std::string& title) {
  if (waiting_) return {};
  auto* window = new WaitingWindow(choices, title);
  if (const QString failure = window->Open(); !failure.isEmpty()) {
    delete window;
    return failure.toStdString();
  }
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The setup window is hidden behind it; nothing else is to be used meanwhile.
  window->setWindowModality(Qt::ApplicationModal);
  window->on_closed = [this] { setup_->show(); };
  waiting_ = window;
  window->show();
  return {};
}

void Program::OpenJoinWindow() {
  if (joining_) return;
  SetupWindow& setup = this->setup();
  // The name of the first player row: usually the one sitting at this computer.
  auto* window = new JoinWindow(setup.player_names, setup.name_boxes()[0]->currentText());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->on_closed = [this] { setup_->show(); };
  window->show_message = [this](const QString& text) { setup_->show_message(text); };
  window->FindGames(net::kLanAnnouncePort);
  joining_ = window;
  window->show();
  setup.hide();
}

}  // namespace ulmir
