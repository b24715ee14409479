// The program's network windows: "Čekám na hráče" for a host and the join window, each in the
// setup window's place while it is open.
#include <QComboBox>
#include <QTimer>

#include "app/network_game.h"
#include "app/program.h"
#include "net/client_session.h"
#include "net/host_session.h"
#include "ui/game/game_window.h"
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
  window->start_hosted_game = [this](std::unique_ptr<net::HostSession> session, const SetupChoices& start) {
    StartHostedGame(std::move(session), start);
  };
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
  window->client_game_started = [this](std::unique_ptr<net::ClientSession> session, const std::string& saved_game) {
    StartClientGame(std::move(session), saved_game);
  };
  window->FindGames(net::kLanAnnouncePort);
  joining_ = window;
  window->show();
  setup.hide();
}

void Program::StartHostedGame(std::unique_ptr<net::HostSession> session, const SetupChoices& choices) {
  network_.reset();
  network_ = NetworkGame::Host(game_, std::move(session));
  setup_->hide();
  const std::string failure = StartGame(choices);
  if (failure.empty()) return;
  network_.reset();
  setup_->show();
  setup_->show_message(QString::fromStdString(failure));
}

void Program::StartClientGame(std::unique_ptr<net::ClientSession> session, const std::string& saved_game) {
  PrepareGameWindow();
  network_.reset();
  setup_->hide();
  // The game is taken from the event loop, once the engine is idle; the session's signal that
  // brought it is still running.
  network_ = NetworkGame::Join(game_, std::move(session), saved_game);
  network_->on_lost = [this](const QString& text) {
    QTimer::singleShot(0, this, [this, text] { LoseNetworkGame(text); });
  };
}

void Program::LoseNetworkGame(const QString& text) {
  if (!network_ || network_->hosting()) return;
  network_.reset();
  if (game_window_->isVisible()) {
    game_.Close();
  } else {
    setup_->show();
  }
  setup_->show_message(text);
}

}  // namespace ulmir
