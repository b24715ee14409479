/*
 * Hosts a network game before it starts. The constructor copies the setup choices, creates the
 * host session, lays out the code, address, port and seat widgets, and registers every seat with
 * the session as open or local. It then redraws the seats on each line-up change. Open listens and
 * begins the announcement; Start hands the session on once no seat is free, and LetGo, run on any
 * close, stops announcing and drops the session, after which session_ is null, as Open, ShowLineUp
 * and Start check.
 */
#include "ui/network/waiting_window.h"

#include <algorithm>

#include "core/names_file.h"
#include "ui/network/seat_list.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text_label.h"
#include "ui/setup/kind_choices.h"

namespace ulmir {
namespace {

// More addresses than these would run into the seats; the first are the likeliest (IPv4 first).
constexpr int kAddressLines = 3;

TextLabel* Caption(QWidget* parent, const QRect& box, const QString& text) { return new TextLabel(parent, box, text); }

// The name a seat played at this computer shows to the others: the player's, a computer's kind.
std::string LocalName(const SetupChoices& choices, int seat) {
  // A human's seat shows the player's own name, an unused seat an empty name, and any other kind
  // the name of that kind from the kind choices.
  const int kind = choices.kinds[static_cast<std::size_t>(seat)];
  if (kind == kHuman) return choices.names[static_cast<std::size_t>(seat)];
  if (kind == kNobody) return {};
  return kKindChoices[kind].name;
}

}  // namespace

WaitingWindow::WaitingWindow(const SetupChoices& choices, const std::string& title, QWidget* parent)
    : PanelWindow(QStringLiteral("Čekám na hráče"), parent),
      choices_(choices),
      session_(std::make_unique<net::HostSession>()) {
  QWidget* page = this->page();
  Caption(page, QRect(14, 8, 120, 14), QStringLiteral("Kód ke hře :"));
  code_ = new TextLabel(page, QRect(14, 22, 252, 30));
  code_->setFont(UiFont(20.25));
  code_->SetInk(QColor(255, 255, 0));
  Caption(page, QRect(14, 58, 120, 14), QStringLiteral("Adresa :"));
  addresses_ = new TextLabel(page, QRect(14, 74, 176, 14 * kAddressLines));
  Caption(page, QRect(196, 58, 70, 14), QStringLiteral("Port :"));
  port_ = new TextLabel(page, QRect(196, 74, 70, 14));
  Caption(page, QRect(14, 122, 200, 14), QStringLiteral("Hráči po síti :"));
  seats_ = new SeatList(page, QRect(14, 140, 252, 4 * SeatList::kLineHeight));

  start_command_ = AddCommand(QStringLiteral("Začít"));
  cancel_command_ = AddCommand(QStringLiteral("Zrušit"));
  connect(start_command_, &TextLabel::clicked, this, &WaitingWindow::Start);
  connect(cancel_command_, &TextLabel::clicked, this, &QWidget::close);

  SetUpSeats(title);
  // The signal is connected only after the seats are set up, and ShowLineUp is then called once by
  // hand so the list and "Začít" match the starting line-up.
  connect(session_.get(), &net::HostSession::lineUpChanged, this, &WaitingWindow::ShowLineUp);
  ShowLineUp();
}

WaitingWindow::~WaitingWindow() = default;

void WaitingWindow::SetUpSeats(const std::string& title) {
  session_->SetGame(title, choices_.type);
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (choices_.kinds[i] == kRemoteHuman) {
      session_->OpenSeat(seat, choices_.figures[i], choices_.names[i]);
    } else {
      session_->SetLocalSeat(seat, choices_.kinds[i], choices_.figures[i], LocalName(choices_, seat));
    }
    // The game is announced by its host's player, when one has a name of their own.
    if (host_name_.empty() && choices_.kinds[i] == kHuman && !IsDefaultName(choices_.names[i])) {
      // Only the first such seat counts, since host_name_ is no longer empty after it.
      host_name_ = choices_.names[i];
    }
  }
}

QString WaitingWindow::Open(quint16 port) {
  if (!session_) return QStringLiteral("Hra po síti už skončila.");
  // Port 0 lets the system pick any free port when the asked one cannot be used.
  if (!session_->Listen(port) && !session_->Listen(0)) {
    return QStringLiteral("Hru po síti nelze nabídnout: %1").arg(session_->listen_error());
  }
  code_->setText(QString::fromStdString(session_->join_code()));
  port_->setText(QString::number(session_->port()));
  QStringList lines;
  for (const QHostAddress& address : own_addresses()) {
    // At most kAddressLines addresses are shown, in the order own_addresses returns them.
    if (lines.size() == kAddressLines) break;
    lines.append(address.toString());
  }
  // Without a network only players at this computer could join.
  addresses_->setText(lines.isEmpty() ? QStringLiteral("žádná síť") : lines.join(QLatin1Char('\n')));
  announcer_.SetAnnouncement(session_->Announcement(host_name_));
  announcer_.Start();
  return {};
}

void WaitingWindow::ShowLineUp() {
  if (!session_) return;
  const net::LineUp& line_up = session_->line_up();
  std::vector<SeatLine> lines;
  for (int seat = 0; seat < kSeats; ++seat) {
    const net::SeatLineUp& s = line_up.seats[static_cast<std::size_t>(seat)];
    // Seats played at this computer get no line, so only the remote seats are listed, in seat
    // order.
    if (s.state == net::SeatState::Local) continue;
    const bool joined = s.state == net::SeatState::Joined;
    lines.push_back(SeatLine{seat, s.figure, joined ? QString::fromStdString(s.name) : QStringLiteral("volno"),
                             joined ? QStringLiteral("připojen") : QString(),
                             joined ? QColor(Qt::white) : QColor(160, 160, 160)});
  }
  seats_->Show(lines);
  // "Začít" can be used only once no seat is free.
  EnableCommand(start_command_, session_->free_seats() == 0);
  // The announcement is refreshed with the new free seats only once the session has a port, that
  // is after Open has listened.
  if (session_->port() != 0) announcer_.SetAnnouncement(session_->Announcement(host_name_));
}

void WaitingWindow::Start() {
  // Guards a call while seats are still free or after the session went.
  if (!session_ || session_->free_seats() > 0) return;
  if (!start_hosted_game) {
    close();
    return;
  }
  // The window's own choices stay as the setup gave them; the copy gets, at each remote seat, the
  // name the joined player sent.
  SetupChoices choices = choices_;
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto i = static_cast<std::size_t>(seat);
    if (choices.kinds[i] == kRemoteHuman) choices.names[i] = session_->line_up().seats[i].name;
  }
  // Cut off before the session moves out, so no later line-up change reaches this window.
  disconnect(session_.get(), nullptr, this, nullptr);
  std::unique_ptr<net::HostSession> session = std::move(session_);
  // The session is moved out first because closing runs LetGo, which would otherwise reset it;
  // CloseForGame also keeps on_closed from running.
  CloseForGame();
  start_hosted_game(std::move(session), choices);
}

void WaitingWindow::LetGo() {
  // Runs once, from the panel window's close, whether for a game or back to the setup.
  announcer_.Stop();
  // The players who joined hear that the game is off.
  session_.reset();
}

}  // namespace ulmir
