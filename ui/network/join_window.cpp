/*
 * Runs the client side of joining a network game through three stages: typing the address, port,
 * code and name, then connecting, then waiting in the host's line-up. The typing and waiting pages
 * share one area, and ShowStage switches between them; the Connect command is enabled only while
 * typing. Connect validates the fields, replaces any earlier session and wires its signals to
 * Welcomed, ShowLineUp, Started and Ended. A start hands the session over through
 * client_game_started. A lost connection either shows a refusal and returns to typing, or, once
 * waiting, closes the window and reports that the host is gone.
 */
#include "ui/network/join_window.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "ui/network/found_games_list.h"
#include "ui/network/game_port.h"
#include "ui/network/join_messages.h"
#include "ui/network/seat_list.h"
#include "ui/platform/cp1250_validator.h"
#include "ui/platform/dark_look.h"
#include "ui/platform/fonts.h"
#include "ui/platform/message_box.h"
#include "ui/platform/text_label.h"
#include "ui/setup/kind_choices.h"

namespace ulmir {
namespace {

const QColor kFaultInk{255, 192, 0};
const QColor kNoteInk{160, 160, 160};

// A frameless dark line edit placed at a fixed box within the page's pixel layout.
QLineEdit* Edit(QWidget* parent, const QRect& box) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(box);
  edit->setFrame(false);
  MakeDark(*edit);
  return edit;
}

// What a seat of the host's line-up is, beside its player's name.
QString SeatNote(const net::SeatLineUp& seat) {
  switch (seat.state) {
    case net::SeatState::FreeRemote:
      return QStringLiteral("volno");
    case net::SeatState::Joined:
      return QStringLiteral("po síti");
    case net::SeatState::Disconnected:
      return QStringLiteral("odpojen");
    case net::SeatState::Local:
      break;
  }
  // Local seats show the name of their kind, looked up in kKindChoices by the seat's kind.
  return QString::fromUtf8(kKindChoices[seat.kind].name);
}

}  // namespace

JoinWindow::JoinWindow(const PlayerNames& names, const QString& name, QWidget* parent)
    : PanelWindow(QStringLiteral("Hra po síti"), parent) {
  // The default sink shows a message box with no parent. Ended copies whichever sink is set at the
  // moment the connection is lost.
  show_message = [](const QString& text) { ShowMessage(nullptr, text); };
  BuildTypingPage(names, name);
  BuildWaitingPage();
  status_ = new QLabel(page());
  status_->setGeometry(14, 180, 252, 48);
  status_->setWordWrap(true);
  status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect_command_ = AddCommand(QStringLiteral("Připojit"));
  cancel_command_ = AddCommand(QStringLiteral("Zrušit"));
  connect(connect_command_, &TextLabel::clicked, this, &JoinWindow::Connect);
  connect(cancel_command_, &TextLabel::clicked, this, &QWidget::close);
  ShowStage(Stage::Typing);
}

JoinWindow::~JoinWindow() = default;

void JoinWindow::BuildTypingPage(const PlayerNames& names, const QString& name) {
  typing_page_ = new QWidget(page());
  typing_page_->setGeometry(0, 0, kPage.width(), 176);
  new TextLabel(typing_page_, QRect(14, 6, 200, 14), QStringLiteral("Hry v místní síti :"));
  games_ = new FoundGamesList(typing_page_);
  games_->setGeometry(14, 22, 252, 64);
  // Choosing a game only fills the address and port; activating it also connects at once.
  const auto take_game = [this](const QHostAddress& address, quint16 port) {
    address_->setText(address.toString());
    port_->setText(QString::number(port));
  };
  connect(games_, &FoundGamesList::gameChosen, this, take_game);
  connect(games_, &FoundGamesList::gameActivated, this, [this, take_game](const QHostAddress& address, quint16 port) {
    take_game(address, port);
    Connect();
  });

  new TextLabel(typing_page_, QRect(14, 94, 120, 14), QStringLiteral("Adresa :"));
  address_ = Edit(typing_page_, QRect(14, 110, 174, 18));
  // 253 is the longest a DNS host name can be.
  address_->setMaxLength(253);
  new TextLabel(typing_page_, QRect(196, 94, 70, 14), QStringLiteral("Port :"));
  port_ = Edit(typing_page_, QRect(196, 110, 70, 18));
  // The validator lets an empty box through as an intermediate state, so JoinFieldsFault still
  // checks the range.
  port_->setValidator(new QIntValidator(1, 65535, port_));
  port_->setText(QString::number(kDefaultGamePort));

  new TextLabel(typing_page_, QRect(14, 136, 84, 14), QStringLiteral("Kód ke hře :"));
  code_ = Edit(typing_page_, QRect(14, 152, 84, 18));
  code_->setMaxLength(static_cast<int>(net::kJoinCodeDigits));
  // The length limit and the digit-only pattern keep the box to at most kJoinCodeDigits digits. A
  // shorter code is caught by JoinFieldsFault.
  code_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), code_));
  new TextLabel(typing_page_, QRect(106, 136, 120, 14), QStringLiteral("Jméno :"));
  // The name box of a player row, clipped of its frame in the same way.
  auto* clip = new QWidget(typing_page_);
  clip->setGeometry(106, 152, 160, 18);
  name_ = new QComboBox(clip);
  // The 164 by 22 box at (-2, -2) overhangs its 160 by 18 clip by 2 pixels on each side.
  name_->setGeometry(-2, -2, 164, 22);
  name_->setEditable(true);
  // Typed names are not added to the list, and with no completer a name from the list is picked
  // only through the popup.
  name_->setInsertPolicy(QComboBox::NoInsert);
  name_->setCompleter(nullptr);
  name_->lineEdit()->setValidator(new Cp1250Validator(name_));
  name_->setMaxVisibleItems(12);
  MakeDark(*name_);
  for (const std::string& entry : names.entries) name_->addItem(QString::fromStdString(EntryName(entry)));
  name_->setEditText(name);
  // Enter in any of the four fields connects, the same as the command does.
  for (QLineEdit* edit : {address_, port_, code_, name_->lineEdit()}) {
    connect(edit, &QLineEdit::returnPressed, this, &JoinWindow::Connect);
  }
}

void JoinWindow::BuildWaitingPage() {
  waiting_page_ = new QWidget(page());
  waiting_page_->setGeometry(0, 0, kPage.width(), 176);
  game_ = new TextLabel(waiting_page_, QRect(14, 6, 252, 16));
  game_->setFont(UiFont(9.75));
  game_->SetInk(QColor(255, 192, 0));
  new TextLabel(waiting_page_, QRect(14, 28, 120, 14), QStringLiteral("Hráči :"));
  seats_ = new SeatList(waiting_page_, QRect(14, 46, 252, 4 * SeatList::kLineHeight));
  seat_ = new TextLabel(waiting_page_, QRect(14, 140, 252, 14));
}

bool JoinWindow::FindGames(quint16 port) { return games_->Start(port); }

void JoinWindow::ShowStage(Stage stage) {
  stage_ = stage;
  // While connecting, the typing page stays visible but disabled, so the fields show what is being
  // tried and cannot change.
  typing_page_->setVisible(stage != Stage::Waiting);
  waiting_page_->setVisible(stage == Stage::Waiting);
  typing_page_->setEnabled(stage == Stage::Typing);
  EnableCommand(connect_command_, stage == Stage::Typing);
}

void JoinWindow::SayStatus(const QString& text, bool fault) {
  QPalette palette = status_->palette();
  palette.setColor(QPalette::WindowText, fault ? kFaultInk : QColor(Qt::white));
  status_->setPalette(palette);
  status_->setText(text);
}

void JoinWindow::Connect() {
  // Ignores repeats from Enter or from activation once a session is connecting or waiting.
  if (stage_ != Stage::Typing) return;
  const QString name = name_->currentText().trimmed();
  // The untrimmed name is checked because JoinFieldsFault trims it itself; the trimmed name is
  // what gets sent.
  if (const QString fault = JoinFieldsFault(address_->text(), port_->text(), code_->text(), name_->currentText());
      !fault.isEmpty()) {
    SayStatus(fault, true);
    return;
  }
  const QString address = address_->text().trimmed();
  const quint16 port = static_cast<quint16>(port_->text().toUInt());
  // A refusal from the previous attempt must not be reported for this one.
  refusal_.reset();
  // Any earlier session is detached first, so its late signals cannot reach this window.
  DropSession();
  session_ = std::make_unique<net::ClientSession>();
  net::ClientSession* session = session_.get();
  connect(session, &net::ClientSession::welcomed, this, &JoinWindow::Welcomed);
  // A refusal is only remembered here; Ended shows its text when the session disconnects.
  connect(session, &net::ClientSession::refused, this, [this](net::RefusalReason reason) { refusal_ = reason; });
  connect(session, &net::ClientSession::lineUpReceived, this, &JoinWindow::ShowLineUp);
  connect(session, &net::ClientSession::startReceived, this, &JoinWindow::Started);
  connect(session, &net::ClientSession::disconnected, this, &JoinWindow::Ended);
  ShowStage(Stage::Connecting);
  SayStatus(QStringLiteral("Připojuji se k %1, port %2…").arg(address).arg(port), false);
  session->Connect(address, port, net::Join{code_->text().toStdString(), name.toStdString(), -1});
}

void JoinWindow::Welcomed(int seat) {
  ShowStage(Stage::Waiting);
  seat_->setText(QStringLiteral("Tvoje místo : Hráč %1").arg(seat + 1));
  SayStatus(QStringLiteral("Čekám, až hostitel začne hru."), false);
  // The line-up may have arrived before the welcome, so it is shown from the session's copy when
  // there is one.
  if (session_ && session_->line_up()) ShowLineUp(*session_->line_up());
}

void JoinWindow::ShowLineUp(const net::LineUp& line_up) {
  // -1 when there is no session matches no seat, so no line is marked as the player's own.
  const int own = session_ ? session_->seat() : -1;
  const QString type = line_up.type == GameType::Dessavar ? QStringLiteral("Dessavar") : QStringLiteral("Ulmir");
  const QString title = QString::fromStdString(line_up.title);
  game_->setText(game_->fontMetrics().elidedText(title.isEmpty() ? type : title + QStringLiteral(" – ") + type,
                                                 Qt::ElideMiddle, game_->width()));
  std::vector<SeatLine> lines;
  for (int seat = 0; seat < kSeats; ++seat) {
    const net::SeatLineUp& s = line_up.seats[static_cast<std::size_t>(seat)];
    // Empty local seats are left out; a free remote seat is still listed, in grey, as open.
    if (s.kind == kNobody && s.state == net::SeatState::Local) continue;
    const bool free = s.state == net::SeatState::FreeRemote;
    SeatLine line{seat, s.figure, QString::fromStdString(s.name), SeatNote(s), free ? kNoteInk : QColor(Qt::white)};
    if (seat == own) {
      line.note = QStringLiteral("ty");
      line.name_ink = QColor(255, 255, 0);
    }
    lines.push_back(line);
  }
  seats_->Show(lines);
}

void JoinWindow::Started(const std::string& saved_game) {
  // With no receiver for the game, the window just closes.
  if (!client_game_started) {
    close();
    return;
  }
  // Signals are cut before the session is moved out, so nothing it emits during the hand-over
  // reaches this window.
  disconnect(session_.get(), nullptr, this, nullptr);
  std::unique_ptr<net::ClientSession> session = std::move(session_);
  CloseForGame();
  // Ownership of the session passes to the callback, together with the saved game text.
  client_game_started(std::move(session), saved_game);
}

void JoinWindow::Ended() {
  // The stage is read before DropSession because it decides how the loss is reported.
  const Stage stage = stage_;
  DropSession();
  if (stage == Stage::Waiting) {
    // Told once the setup is back, outside the session's signal.
    close();
    // The sink is copied into the timer's lambda, so it can run after close without touching this
    // window.
    QTimer::singleShot(0, [tell = show_message] {
      if (tell) tell(QString::fromUtf8(kHostGone));
    });
    return;
  }
  ShowStage(Stage::Typing);
  // Before the welcome, a remembered refusal explains the loss; otherwise the connection itself
  // failed.
  SayStatus(refusal_ ? RefusalText(*refusal_) : QString::fromUtf8(kNoConnection), true);
}

void JoinWindow::DropSession() {
  if (!session_) return;
  disconnect(session_.get(), nullptr, this, nullptr);
  // Uses deleteLater rather than delete, since this can run inside one of the session's own
  // signals, as it does from Ended.
  session_.release()->deleteLater();
}

void JoinWindow::LetGo() {
  games_->Stop();
  // The host hears that the player left (the session says so as it goes).
  DropSession();
}

}  // namespace ulmir
