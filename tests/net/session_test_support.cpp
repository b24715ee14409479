/*
 * Implements the helpers the session tests share. RecordingClient connects its ClientSession's
 * signals to lambdas that fill its optional fields and vectors. Its Wait methods spin the event
 * loop through QTest::qWaitFor until those are filled or kWaitMs passes. RawPeer decodes whatever
 * arrives on its socket into messages through a FrameReader. LogCatcher installs a process-wide
 * message handler that copies the warnings of the "ulmir.network" category into one file-level
 * list and passes every message on to the handler it replaced.
 */
#include "tests/net/session_test_support.h"

#include <QtTest/QTest>
#include <algorithm>

#include "tests/net/sample_saved_game.h"

namespace ulmir::net::testing {

std::string FrameOf(const Message& message) { return Frame(EncodeMessage(message)).value(); }

namespace {

// One catcher at a time: a message handler is a process's.
QStringList caught_warnings;
// The handler the catcher replaced. It is called for every message while the catcher lives, so
// output still appears, and the destructor puts it back.
QtMessageHandler previous_handler = nullptr;

// Only warnings of the "ulmir.network" category are kept. The category is checked for null before
// it is compared.
void CatchWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && context.category != nullptr && QString(context.category) == "ulmir.network") {
    caught_warnings.append(message);
  }
  if (previous_handler != nullptr) previous_handler(type, context, message);
}

}  // namespace

LogCatcher::LogCatcher() {
  caught_warnings.clear();
  // The list is emptied first, so a catcher sees only the warnings logged during its own life.
  previous_handler = qInstallMessageHandler(CatchWarning);
}

LogCatcher::~LogCatcher() {
  qInstallMessageHandler(previous_handler);
  previous_handler = nullptr;
}

bool LogCatcher::WaitFor(const QString& text) const {
  return QTest::qWaitFor(
      [&] {
        // The predicate is checked again each time qWaitFor spins the event loop, so warnings
        // logged while waiting count.
        return std::any_of(caught_warnings.begin(), caught_warnings.end(),
                           [&](const QString& warning) { return warning.contains(text); });
      },
      kWaitMs);
}

void LogCatcher::Clear() { caught_warnings.clear(); }

const QStringList& LogCatcher::warnings() const { return caught_warnings; }

RecordingClient::RecordingClient() {
  // Welcome, refusal, ending and host_left each keep only the latest value. Line-ups, starts,
  // moves and snapshots accumulate in the order they arrive.
  QObject::connect(&session, &ClientSession::welcomed, [this](int seat) { welcome = seat; });
  QObject::connect(&session, &ClientSession::refused, [this](RefusalReason reason) { refusal = reason; });
  QObject::connect(&session, &ClientSession::disconnected, [this](const QString& reason) { ended = reason; });
  QObject::connect(&session, &ClientSession::hostLeft, [this](const QString& reason) { host_left = reason; });
  QObject::connect(&session, &ClientSession::lineUpReceived, [this](const LineUp& l) { line_ups.push_back(l); });
  QObject::connect(&session, &ClientSession::startReceived, [this](const std::string& s) { starts.push_back(s); });
  QObject::connect(&session, &ClientSession::movePlayed, [this](const MovePlayed& m) { moves.push_back(m); });
  QObject::connect(&session, &ClientSession::snapshotReceived,
                   [this](const std::string& s) { snapshots.push_back(s); });
}

void RecordingClient::Join(quint16 port, const std::string& name, int seat, const std::string& code) {
  session.Connect("127.0.0.1", port, net::Join{code, name, seat});
}

bool RecordingClient::WaitWelcome() {
  // Stops early when the session ends without a welcome, then reports whether a welcome came. A
  // refused join therefore fails at once rather than after kWaitMs.
  return QTest::qWaitFor([this] { return welcome.has_value() || ended.has_value(); }, kWaitMs) && welcome;
}

bool RecordingClient::WaitRefused() {
  // Waits for the connection to end rather than for the refusal itself, and succeeds only if a
  // refusal was recorded by then.
  return QTest::qWaitFor([this] { return ended.has_value(); }, kWaitMs) && refusal;
}

bool RecordingClient::WaitEnded() {
  return QTest::qWaitFor([this] { return ended.has_value(); }, kWaitMs);
}

bool RecordingClient::WaitLineUps(std::size_t count) {
  return QTest::qWaitFor([this, count] { return line_ups.size() >= count; }, kWaitMs);
}

RawPeer::RawPeer(quint16 port) {
  socket_.connectToHost("127.0.0.1", port);
  QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
    const QByteArray bytes = socket_.readAll();
    std::string_view input(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Feeding goes on while Feed reports a whole payload, so several frames arriving in one read
    // are each decoded.
    while (reader_.Feed(input) == FrameStatus::Payload) {
      const Result<Message> message = DecodeMessage(reader_.payload());
      // A payload that does not decode is dropped without a trace.
      if (message) received_.push_back(*message);
    }
  });
}

void RawPeer::Write(const std::string& bytes) {
  // Written once the connection is through, in the order given.
  if (socket_.state() != QAbstractSocket::ConnectedState) socket_.waitForConnected(kWaitMs);
  socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

bool RawPeer::WaitClosed() {
  return QTest::qWaitFor([this] { return socket_.state() == QAbstractSocket::UnconnectedState; }, kWaitMs);
}

bool RawPeer::WaitMessages(std::size_t count) {
  return QTest::qWaitFor([this, count] { return received_.size() >= count; }, kWaitMs);
}

// Returns a copy, so later arrivals do not change a list the test already holds.
std::vector<Message> RawPeer::Received() { return received_; }

void HostWithPlayers::SetUp() {
  host_.SetJoinCode(kJoinCode);
  // The host reads its time from `now_`, so a test moves the clock by assigning to it.
  host_.SetClock([this] { return now_; });
  host_.SetGame("Malá deska", GameType::Ulmir);
  host_.SetLocalSeat(0, kHuman, 0, "Hostitel");
  host_.OpenSeat(1, 1, "Hráč 2");
  host_.OpenSeat(2, 2, "Hráč 3");
  host_.SetLocalSeat(3, kNobody, 3, "");
  host_.SetSavedGameProvider([] { return SampleSavedGameText(); });
  // Port 0 lets the system choose a free port, and clients learn it from host_.port().
  ASSERT_TRUE(host_.Listen(0)) << host_.listen_error().toStdString();
  QObject::connect(&host_, &HostSession::lineUpChanged, [this] { ++line_up_changes_; });
  QObject::connect(&host_, &HostSession::moveRequested,
                   [this](int seat, const MoveRequest& request) { requests_.emplace_back(seat, request); });
}

bool HostWithPlayers::JoinBoth() {
  alice_.Join(host_.port(), "Alena");
  if (!alice_.WaitWelcome()) return false;
  bob_.Join(host_.port(), "Bohouš", 2);
  if (!bob_.WaitWelcome() || !BothSee()) return false;
  // Joining changes the line-up several times, so the count restarts and a test sees only its own
  // changes.
  line_up_changes_ = 0;
  return true;
}

bool HostWithPlayers::Sees(const RecordingClient& client) const {
  // Compares the last line-up received with the host's current one, so a client that has not yet
  // got the latest change does not count.
  return !client.line_ups.empty() && client.line_ups.back() == host_.line_up();
}

bool HostWithPlayers::BothSee() {
  return QTest::qWaitFor([this] { return Sees(alice_) && Sees(bob_); }, kWaitMs);
}

}  // namespace ulmir::net::testing
