#include "tools/shots/windows.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <cstdio>
#include <memory>

#include "editor/frm_edit.h"
#include "music/mplay.h"
#include "music/music_device.h"
#include "ui/platform/text_label.h"
#include "ui/platform/win_rgn.h"
#include "ui/setup/frm_sel_figure.h"
#include "ui/setup/frm_start.h"
#include "ui/setup/frm_work.h"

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
    const QRegion keep = WinRgnAt(w.width(), grab.devicePixelRatio());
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

bool Save(const QString& dir, const QString& name, const QImage& img) {
  const QString path = dir + "/" + name + ".png";
  if (!img.save(path)) {
    std::fprintf(stderr, "ulmir-shots: cannot write '%s'\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

bool ShootWindows(const QString& dir, const QString& prefix, const QString& programDir) {
  bool ok = true;

  FrmStart setup;
  setup.FormLoad(programDir);
  setup.show();
  ok = Save(dir, prefix + "setup", Shot(setup, true)) && ok;
  emit setup.Label3->clicked();
  ok = Save(dir, prefix + "setup-board", Shot(setup, true)) && ok;
  emit setup.Label5->clicked();
  ok = Save(dir, prefix + "setup-players", Shot(setup, true)) && ok;

  FrmSelFigure chooser(setup.PlrFig, 1);
  chooser.show();
  ok = Save(dir, prefix + "chooser", Shot(chooser, false)) && ok;
  chooser.hide();
  setup.hide();

  FrmWork splash;
  SetWinRgn(splash);
  splash.show();
  ok = Save(dir, prefix + "loading", Shot(splash, true)) && ok;
  splash.hide();

  auto* editor = new FrmEdit(setup.Folders.userBoards, nullptr, setup.Folders.shippedBoards);
  editor->OpenBoard(QDir(setup.Folders.shippedBoards).filePath(QStringLiteral("kriz.ulm")));
  editor->ChooseTool(2);
  editor->show();
  ok = Save(dir, prefix + "editor", Shot(*editor, false)) && ok;
  delete editor;

  MPlay music(std::make_unique<SilentDevice>());
  music.Form_Load(setup.Folders.music);
  music.Timer1_Timer();
  music.show();
  ok = Save(dir, prefix + "music", Shot(music, false)) && ok;
  music.hide();
  return ok;
}

}  // namespace ulmir
