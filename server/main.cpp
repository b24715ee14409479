// ulmir-server: hosts one network game with no window, for a computer every player can reach.
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "server/game_server.h"
#include "server/server_options.h"

namespace {

// One line each, with the time, on standard output, so a service manager's journal keeps them in
// order; a shell sees them at once.
void PrintLine(const QString& line) {
  const QString stamped = QDateTime::currentDateTime().toString("hh:mm:ss ") + line + '\n';
  std::fputs(stamped.toUtf8().constData(), stdout);
  std::fflush(stdout);
}

// The sessions' log (who connected, why a connection was closed) in the same stream.
void PrintLogMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  PrintLine(type == QtInfoMsg || type == QtDebugMsg ? message : "warning: " + message);
}

// A stop from the service manager or the terminal (SIGTERM, SIGINT) reaches the event loop through
// a socket pair, the one thing a signal handler may safely touch, so the players hear why.
int stop_pipe[2] = {-1, -1};

void TakeStopSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(stop_pipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << ulmir::kServerUsage;
      return 0;
    }
  }
  const ulmir::Result<ulmir::ServerOptions> options = ulmir::ReadServerOptions(args);
  if (!options) {
    std::cerr << "ulmir-server: " << options.error() << '\n' << ulmir::kServerUsage;
    return 2;
  }

  QCoreApplication app(argc, argv);
  qInstallMessageHandler(PrintLogMessage);
  ulmir::GameServer server(*options);
  server.log_line = PrintLine;
  int status = 0;
  QObject::connect(&server, &ulmir::GameServer::gameEnded, &server, [&](int) {
    if (!options->repeat) server.Shutdown("the game is over");
  });
  QObject::connect(&server, &ulmir::GameServer::failed, &server, [&](const QString& reason) {
    status = 1;
    server.Shutdown(reason);
  });
  QObject::connect(&server, &ulmir::GameServer::finished, &app, [&] { app.exit(status); });
  if (!server.Start()) return 1;

  std::unique_ptr<QSocketNotifier> stop;
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, stop_pipe) == 0) {
    stop = std::make_unique<QSocketNotifier>(stop_pipe[1], QSocketNotifier::Read);
    QObject::connect(stop.get(), &QSocketNotifier::activated, &server, [&] {
      stop->setEnabled(false);
      server.Shutdown("the server stops");
    });
    std::signal(SIGTERM, TakeStopSignal);
    std::signal(SIGINT, TakeStopSignal);
  }
  return app.exec();
}
