// What the session tests share: a client that records what its host sends, a raw peer that sends
// any bytes at all, and a host with its line-up set as a host's setup would set it.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTcpSocket>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "net/client_session.h"
#include "net/frames.h"
#include "net/host_session.h"
#include "net/messages.h"

namespace ulmir::net::testing {

// Long enough for a loaded machine; a passing test never waits for it.
inline constexpr int kWaitMs = 10'000;

inline constexpr char kJoinCode[] = "123456";

// The frame of a message as a peer writes it, its checks skipped.
std::string FrameOf(const Message& message);

class RecordingClient {
 public:
  RecordingClient();

  void Join(quint16 port, const std::string& name, int seat = -1, const std::string& code = kJoinCode);
  // Each waits until it happens; false after kWaitMs.
  bool WaitWelcome();
  bool WaitRefused();
  bool WaitEnded();
  bool WaitLineUps(std::size_t count);

  ClientSession session;
  std::optional<int> welcome;
  std::optional<RefusalReason> refusal;
  std::optional<QString> ended;
  std::optional<QString> host_left;
  std::vector<LineUp> line_ups;
  std::vector<std::string> starts;
  std::vector<MovePlayed> moves;
  std::vector<std::string> snapshots;
};

// Keeps the warnings of the sessions' log while it lives (and lets them through to the usual
// output), so a test can wait for the reason a connection was closed or a message dropped.
class LogCatcher {
 public:
  LogCatcher();
  ~LogCatcher();
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;

  // Waits until a warning holds `text`; false after kWaitMs.
  bool WaitFor(const QString& text) const;
  void Clear();
  const QStringList& warnings() const;
};

// A peer that writes whatever it is told to and reads what comes back as messages.
class RawPeer {
 public:
  explicit RawPeer(quint16 port);

  void Write(const std::string& bytes);
  void Send(const Message& message) { Write(FrameOf(message)); }
  // Waits until the other side has closed the connection.
  bool WaitClosed();
  bool WaitMessages(std::size_t count);
  // The messages read so far, in order; a stream that breaks ends the list.
  std::vector<Message> Received();

 private:
  QTcpSocket socket_;
  FrameReader reader_;
  std::vector<Message> received_;
};

// A listening host: seat 0 a human at the host ("Hostitel"), seats 1 and 2 open for players from
// other computers ("Hráč 2", "Hráč 3"), seat 3 empty; the join code kJoinCode, the test's own
// clock (`now_`), and the sample game for players who come back and for snapshots. It counts the
// line-up's changes and keeps the move requests it passes on.
class HostWithPlayers : public ::testing::Test {
 protected:
  void SetUp() override;

  // Alena takes the first free seat (1), Bohouš asks for seat 2; true once both see the host's
  // line-up. The count of line-up changes starts again from there.
  bool JoinBoth();
  // The client's last line-up is the host's.
  bool Sees(const RecordingClient& client) const;
  // Waits until both players see the host's line-up.
  bool BothSee();

  SessionTime now_{};
  HostSession host_;
  RecordingClient alice_;
  RecordingClient bob_;
  int line_up_changes_ = 0;
  std::vector<std::pair<int, MoveRequest>> requests_;
};

}  // namespace ulmir::net::testing
