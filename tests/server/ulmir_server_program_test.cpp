// The ulmir-server program as a process: a bad command line ends it with status 2 and says why on
// standard error; a good one prints where to join, hosts the game and ends with it, status 0.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <functional>

#include "core/state_hash.h"
#include "tools/net_soak/remote_player.h"

namespace ulmir {
namespace {

constexpr int kWaitMs = 20'000;
const QString kBoard = ULMIR_DATA_DIR "/Boards/mala.ulm";

TEST(UlmirServerProgram, ABadCommandLineEndsWithStatusTwoAndSaysWhy) {
  struct Case {
    QStringList args;
    QString message;
  };
  for (const Case& c :
       {Case{{}, "no board file given"}, Case{{kBoard, "--type", "ulmir", "--kinds", "7,9", "--port", "0"}, "not '9'"},
        Case{{"/no/such/board.ulm", "--type", "ulmir", "--kinds", "7,5", "--port", "0"},
             "the board cannot be played"}}) {
    QProcess server;
    server.start(ULMIR_SERVER_PROGRAM, c.args);
    ASSERT_TRUE(server.waitForFinished(kWaitMs));
    EXPECT_EQ(server.exitCode(), 2) << c.message.toStdString();
    const QString error = QString::fromUtf8(server.readAllStandardError());
    EXPECT_TRUE(error.startsWith("ulmir-server: ")) << error.toStdString();
    EXPECT_TRUE(error.contains(c.message)) << error.toStdString();
    EXPECT_TRUE(error.contains("usage: ulmir-server")) << error.toStdString();
    EXPECT_TRUE(server.readAllStandardOutput().isEmpty());
  }
}

// Starts the program with `kinds` on the small board and reads what it prints until the join code;
// the port it listens on, 0 when it does not say.
int StartServer(QProcess& server, const QString& kinds, QString& output) {
  server.start(ULMIR_SERVER_PROGRAM,
               {kBoard, "--type", "dessavar", "--kinds", kinds, "--port", "0", "--code", "135790"});
  QElapsedTimer clock;
  clock.start();
  // The join code comes last of what a player needs.
  while (!output.contains("Join code") && clock.elapsed() < kWaitMs && server.waitForReadyRead(kWaitMs)) {
    output += QString::fromUtf8(server.readAllStandardOutput());
  }
  const QRegularExpressionMatch match = QRegularExpression("Listening on port (\\d+)").match(output);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// Runs the event loop until `done`; false after kWaitMs.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  QTimer tick;  // wakes the loop to look again
  tick.start(5);
  while (!done() && clock.elapsed() < kWaitMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return done();
}

TEST(UlmirServerProgram, HostsOneGameAgainstItsComputerAndEndsWithIt) {
  QProcess server;
  QString output;
  const int port = StartServer(server, "2,7", output);
  ASSERT_GT(port, 0) << output.toStdString();
  EXPECT_TRUE(output.contains("Join code: 135790")) << output.toStdString();

  RemotePlayer player("Alena", 1);
  player.Join(static_cast<quint16>(port), "135790");
  // The player has the last move and the server's goodbye when the server has gone.
  RunUntil([&] { return server.state() == QProcess::NotRunning && player.left() && player.game_over(); });
  ASSERT_EQ(server.state(), QProcess::NotRunning) << output.toStdString();
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  output += QString::fromUtf8(server.readAllStandardOutput());
  EXPECT_TRUE(output.contains("Seat 2: \"Alena\" joined")) << output.toStdString();
  EXPECT_TRUE(output.contains(QRegularExpression("Game 1 move \\d+: seat 2 \"Alena\" \\("))) << output.toStdString();
  EXPECT_TRUE(output.contains("Game 1 over after")) << output.toStdString();
  EXPECT_TRUE(player.game_over());
  EXPECT_TRUE(player.left());
}

TEST(UlmirServerProgram, AStopSignalTellsThePlayersAndEndsWithStatusZero) {
  QProcess server;
  QString output;
  const int port = StartServer(server, "7,7", output);
  ASSERT_GT(port, 0) << output.toStdString();
  RemotePlayer player("Alena", 1);
  player.Join(static_cast<quint16>(port), "135790");
  // The other seat is free: the server waits.
  ASSERT_TRUE(RunUntil([&] { return player.seat() == 0; }));
  server.terminate();
  ASSERT_TRUE(RunUntil([&] { return server.state() == QProcess::NotRunning && player.left(); }));
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  output += QString::fromUtf8(server.readAllStandardOutput());
  EXPECT_TRUE(output.contains("Closing: the server stops")) << output.toStdString();
}

}  // namespace
}  // namespace ulmir
