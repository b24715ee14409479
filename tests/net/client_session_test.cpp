// A client against a host that breaks the protocol: the client leaves that host with the reason
// in its log, and says why it ended. A join the host would refuse is never sent.
#include "net/client_session.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

#include "tests/net/session_test_support.h"

namespace ulmir::net {
namespace {

using testing::FrameOf;
using testing::RecordingClient;

// Answers the first connection with the bytes it is given and reads what the client says.
class FakeHost {
 public:
  explicit FakeHost(std::string answer) : answer_(std::move(answer)) {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      client_ = server_.nextPendingConnection();
      QObject::connect(client_, &QTcpSocket::readyRead, [this] {
        const QByteArray bytes = client_->readAll();
        std::string_view input(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        while (reader_.Feed(input) == FrameStatus::Payload) {
          if (const Result<Message> message = DecodeMessage(reader_.payload())) heard_.push_back(*message);
        }
      });
      client_->write(answer_.data(), static_cast<qint64>(answer_.size()));
    });
  }

  quint16 port() const { return server_.serverPort(); }
  const std::vector<Message>& heard() const { return heard_; }

 private:
  QTcpServer server_;
  QTcpSocket* client_ = nullptr;
  std::string answer_;
  FrameReader reader_;
  std::vector<Message> heard_;
};

TEST(ClientSession, LeavesAHostThatBreaksTheProtocol) {
  const std::string hello = FrameOf(Hello{});
  const std::string welcome = FrameOf(Welcome{1});
  struct Case {
    const char* what;
    std::string answer;
    const char* logged;
  };
  const Case cases[] = {
      {"a game before Welcome", hello + FrameOf(MovePlayed{}), "MovePlayed before Welcome"},
      {"a second Welcome", hello + welcome + welcome, "a second Welcome"},
      {"Refused after Welcome", hello + welcome + FrameOf(Refused{}), "Refused after Welcome"},
      {"a client's message", hello + welcome + FrameOf(MoveRequest{}), "MoveRequest, which only a client sends"},
      {"garbage", hello + std::string("\x00\x00\x00\x02\xff\xff", 6), "does not decode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::LogCatcher log;
    FakeHost host(c.answer);
    RecordingClient client;
    client.Join(host.port(), "Alena");
    ASSERT_TRUE(client.WaitEnded());
    EXPECT_TRUE(log.WaitFor(c.logged)) << log.warnings().join("\n").toStdString();
    EXPECT_FALSE(client.refusal);
    // It said Hello, joined once its host had said Hello, and left with a reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.heard().size() >= 3; }, testing::kWaitMs));
    EXPECT_EQ(host.heard()[0], Message(Hello{}));
    EXPECT_EQ(host.heard()[1], Message(Join{testing::kJoinCode, "Alena", -1}));
    EXPECT_TRUE(std::holds_alternative<Leave>(host.heard()[2]));
  }
}

TEST(ClientSession, AHostOfAnotherVersionIsARefusal) {
  FakeHost host(FrameOf(Hello{2}));
  RecordingClient client;
  client.Join(host.port(), "Alena");
  ASSERT_TRUE(client.WaitEnded());
  EXPECT_EQ(client.refusal, RefusalReason::BadVersion);
  // Nothing of ours goes to a host we cannot understand, beyond Hello and goodbye.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.heard().size() >= 2; }, testing::kWaitMs));
  EXPECT_EQ(host.heard()[0], Message(Hello{}));
  EXPECT_TRUE(std::holds_alternative<Leave>(host.heard()[1]));
}

TEST(ClientSession, AJoinTheHostWouldRefuseIsNotSent) {
  for (const Join& join :
       {Join{"12345", "Alena", -1}, Join{testing::kJoinCode, "", -1},
        Join{testing::kJoinCode, std::string(kMaxNameChars + 1, 'a'), -1}, Join{testing::kJoinCode, "Alena", kSeats}}) {
    SCOPED_TRACE(join.name + " " + join.code);
    FakeHost host(FrameOf(Hello{}));
    RecordingClient client;
    client.session.Connect("127.0.0.1", host.port(), join);
    ASSERT_TRUE(client.WaitEnded());
    EXPECT_FALSE(client.session.connected());
    EXPECT_TRUE(host.heard().empty());
  }
}

TEST(ClientSession, NoHostThereEndsTheSession) {
  // A port just given back by a server nobody listens on any more.
  quint16 port = 0;
  {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    port = server.serverPort();
  }
  RecordingClient client;
  client.Join(port, "Alena");
  ASSERT_TRUE(client.WaitEnded());
  EXPECT_FALSE(client.welcome || client.refusal);
}

}  // namespace
}  // namespace ulmir::net
