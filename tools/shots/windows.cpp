#include "tools/shots/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QTransform>
#include <cstdio>
#include <functional>
#include <memory>

#include "editor/board_editor.h"
#include "music/music_device.h"
#include "music/music_window.h"
#include "net/client_session.h"
#include "net/lan_announcer.h"
#include "ui/network/found_games_list.h"
#include "ui/network/join_window.h"
#include "ui/network/seat_list.h"
#include "ui/network/waiting_window.h"
#include "ui/platform/message_box.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/platform/window_outline.h"
#include "ui/rules/rules_window.h"
#include "ui/setup/figure_chooser.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir {
namespace {

// The music window without sound: it lists the tracks and pretends to play the first.
class SilentDevice : public MusicDevice {
 public:
  bool Open(const std::string&) override { return true; }
  void Play() override {}
  void Stop() override {}
  void Close() override {}
  long Length() const override { return 1000; }
  long Position() const override { return 380; }
};

// The window as the screen shows it: at its device pixels, and for a shaped window only what
// its outline keeps, the rest transparent.
QImage Shot(QWidget& w, bool shaped) {
  const QPixmap grab = w.grab();
  QImage img = grab.toImage().convertToFormat(QImage::Format_ARGB32);
  img.setDevicePixelRatio(1);
  if (shaped) {
    const QRegion keep = OctagonOutlineRegion(w.width(), grab.devicePixelRatio());
    QImage cut(img.size(), QImage::Format_ARGB32);
    cut.fill(Qt::transparent);
    QPainter p(&cut);
    p.setClipRegion(keep);
    p.drawImage(0, 0, img);
    p.end();
    img = cut;
  }
  return img;
}

// A window shaped by its mask: what the mask keeps, the rest transparent.
QImage MaskedShot(QWidget& w) {
  QImage img = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
  const qreal dpr = img.devicePixelRatio();
  img.setDevicePixelRatio(1);
  QImage cut(img.size(), QImage::Format_ARGB32);
  cut.fill(Qt::transparent);
  QPainter p(&cut);
  p.setClipRegion(QTransform::fromScale(dpr, dpr).map(w.mask()));
  p.drawImage(0, 0, img);
  p.end();
  return cut;
}

bool Save(const QString& dir, const QString& name, const QImage& img) {
  const QString path = dir + "/" + name + ".png";
  if (!img.save(path)) {
    std::fprintf(stderr, "ulmir-shots: cannot write '%s'\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// The window with the tooltip of `over` where a pointer resting on its middle shows it.
QImage WithToolTip(QWidget& window, QWidget& over) {
  QImage img = Shot(window, true);
  QToolTip::showText(over.mapToGlobal(over.rect().center()), over.toolTip(), &over);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->inherits("QTipLabel") || !top->isVisible()) continue;
    QPainter p(&img);
    const qreal dpr = window.devicePixelRatioF();
    p.drawImage(QPointF(top->pos() - window.pos()) * dpr, Shot(*top, false));
  }
  QToolTip::hideText();
  return img;
}

// The message box that `open` shows, taken before it is answered.
QImage MessageShot(const std::function<void()>& open) {
  QImage img;
  QTimer::singleShot(0, [&img] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      img = Shot(*box, false);
      box->reject();
    }
  });
  open();
  return img;
}

// Handles events until `done` holds, for the network windows' sessions; false after ten seconds.
bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  if (!done()) std::fprintf(stderr, "ulmir-shots: the network windows did not get there\n");
  return done();
}

// "Čekám na hráče" with one friend joined and one seat free, and the join window with one game
// found on the local network, then seated there; every address is this computer's own, the one
// the waiting window shows an example.
bool ShootNetworkWindows(const QString& dir, const QString& prefix) {
  bool ok = true;
  SetupChoices choices;
  choices.kinds = {kHuman, kRemoteHuman, kGenius, kRemoteHuman};
  choices.figures = {0, 1, 2, 3};
  choices.names = {"Eva", "Hráč", "Hráč", "Hráč"};
  WaitingWindow waiting(choices, "Kříž");
  waiting.own_addresses = [] { return QList<QHostAddress>{QHostAddress("192.168.1.23")}; };
  waiting.announcer().SetTarget(QHostAddress::LocalHost, 9);
  waiting.session()->SetJoinCode("482915");
  if (const QString failure = waiting.Open(); !failure.isEmpty()) {
    std::fprintf(stderr, "ulmir-shots: %s\n", qPrintable(failure));
    return false;
  }
  waiting.show();
  net::ClientSession alena;
  alena.Connect("127.0.0.1", waiting.session()->port(), net::Join{"482915", "Alena", -1});
  ok = WaitFor([&] { return waiting.seat_list()->lines().front().name == "Alena"; }) && ok;
  ok = Save(dir, prefix + "net-waiting", Shot(waiting, true)) && ok;

  PlayerNames names;
  names.entries.push_back("1-Alena");
  JoinWindow join(names, QStringLiteral("Alena"));
  net::LanGameFinder probe;  // a free UDP port for the window's finder
  probe.Start(0);
  const quint16 lan_port = probe.port();
  probe.Stop();
  join.FindGames(lan_port);
  net::LanAnnouncer announcer;
  announcer.SetTarget(QHostAddress::LocalHost, lan_port);
  announcer.SetAnnouncement(waiting.session()->Announcement("Eva"));
  announcer.Start();
  join.show();
  ok = WaitFor([&] { return join.games_list()->count() == 1; }) && ok;
  join.games_list()->setCurrentRow(0);
  join.code_edit()->setText(QStringLiteral("482915"));
  ok = Save(dir, prefix + "net-join", Shot(join, true)) && ok;
  // Bohouš takes the last seat and waits for the start with the line-up.
  join.name_box()->setEditText(QStringLiteral("Bohouš"));
  join.Connect();
  ok = WaitFor([&] { return join.stage() == JoinWindow::Stage::Waiting && join.seat_list()->lines().size() == 4; }) &&
       ok;
  ok = Save(dir, prefix + "net-joined", Shot(join, true)) && ok;
  return ok;
}

}  // namespace

bool ShootWindows(const QString& dir, const QString& prefix, const QString& program_dir) {
  bool ok = true;

  SetupWindow setup;
  setup.Load(program_dir);
  setup.show();
  ok = Save(dir, prefix + "setup", Shot(setup, true)) && ok;
  setup.SetSavedGameShown(true);
  ok = Save(dir, prefix + "setup-saved-game", Shot(setup, true)) && ok;
  setup.SetSavedGameShown(false);
  emit setup.new_game_command()->clicked();
  ok = Save(dir, prefix + "setup-board", Shot(setup, true)) && ok;
  emit setup.next_page_arrow()->clicked();
  ok = Save(dir, prefix + "setup-players", Shot(setup, true)) && ok;
  // Figures of their own, an empty seat's grey, and a kind named by its tooltip.
  setup.SetFigure(0, 4);
  setup.SetFigure(1, 5);
  setup.kind_boxes()[1]->setCurrentIndex(5);
  setup.kind_boxes()[3]->setCurrentIndex(0);
  ok = Save(dir, prefix + "setup-figures", WithToolTip(setup, *setup.kind_boxes()[1])) && ok;
  // A seat for a friend at another computer keeps its name box.
  setup.kind_boxes()[1]->setCurrentIndex(kRemoteHuman);
  ok = Save(dir, prefix + "net-setup", WithToolTip(setup, *setup.kind_boxes()[1])) && ok;
  ok = Save(dir, prefix + "setup-question", MessageShot([&setup] {
              AskYesNo(&setup, QStringLiteral("Rozehraná hra se tím ztratí. Začít novou hru?"));
            })) &&
       ok;

  FigureChooser chooser(setup.figures, 1);
  chooser.show();
  ok = Save(dir, prefix + "chooser", Shot(chooser, false)) && ok;
  chooser.hide();
  setup.hide();

  LoadingWindow splash;
  SetOctagonOutline(splash);
  splash.show();
  ok = Save(dir, prefix + "loading", Shot(splash, true)) && ok;
  splash.hide();

  auto* editor = new BoardEditor(setup.folders.user_boards, nullptr, setup.folders.shipped_boards);
  editor->OpenBoard(QDir(setup.folders.shipped_boards).filePath(QStringLiteral("kriz.ulm")));
  editor->ChooseTool(2);
  editor->show();
  ok = Save(dir, prefix + "editor", Shot(*editor, false)) && ok;
  delete editor;

  RulesWindow rules;
  rules.show();
  for (int page = 0; page < rules.page_count(); ++page) {
    rules.ShowPage(page);
    ok = Save(dir, prefix + QStringLiteral("rules-%1").arg(page + 1), MaskedShot(rules)) && ok;
  }
  rules.hide();

  MusicWindow music(std::make_unique<SilentDevice>());
  music.Start(setup.folders.music);
  music.Tick();
  music.show();
  ok = Save(dir, prefix + "music", Shot(music, false)) && ok;
  music.hide();
  return ShootNetworkWindows(dir, prefix) && ok;
}

}  // namespace ulmir
