// ulmir-art OUTDIR: writes every picture as PNG at its reference size, a contact sheet per
// group and sample boards of both game types.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "assets/pictures.h"
#include "tools/art/sample_board.h"
#include "tools/art/sheets.h"

namespace {

bool IsOpaque(const QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (qAlpha(img.pixel(x, y)) != 255) return false;
    }
  }
  return true;
}

bool Save(const QDir& dir, const QString& name, const QImage& img) {
  const QString path = dir.filePath(name);
  // Opaque pictures are stored without alpha, and every file at the strongest compression.
  const QImage out = IsOpaque(img) ? img.convertToFormat(QImage::Format_RGB32) : img;
  if (img.isNull() || !out.save(path, "PNG", 0)) {
    std::fprintf(stderr, "ulmir-art: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ulmir-art OUTDIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QDir dir;
  if (!dir.mkpath(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "ulmir-art: cannot create %s\n", argv[1]);
    return 1;
  }
  dir.setPath(QString::fromLocal8Bit(argv[1]));
  using namespace ulmir;
  bool ok = true;
  int written = 0;
  for (int k = 0; k < kPicKinds; ++k) {
    const Pic kind = static_cast<Pic>(k);
    for (int index : PictureIndices(kind)) {
      ok = Save(dir, QString("%1_%2.png").arg(PicName(kind)).arg(index), Picture(kind, index)) && ok;
      ++written;
    }
  }
  ok = Save(dir, "sheet_cells_100.png", tools::CellSheet(100)) && ok;
  ok = Save(dir, "sheet_cells_40.png", tools::CellSheet(40)) && ok;
  ok = Save(dir, "sheet_take_over.png", tools::TakeOverSheet(64)) && ok;
  ok = Save(dir, "sheet_panel.png", tools::PanelSheet()) && ok;
  ok = Save(dir, "sheet_buttons.png", tools::ButtonSheet()) && ok;
  ok = Save(dir, "sheet_backgrounds.png", tools::BackgroundSheet()) && ok;
  ok = Save(dir, "board_ulmir.png", tools::SampleBoard(GameType::Ulmir, QSize(60, 60))) && ok;
  ok = Save(dir, "board_dessavar.png", tools::SampleBoard(GameType::Dessavar, QSize(60, 60))) && ok;
  ok = Save(dir, "board_ulmir_wide_cells.png", tools::SampleBoard(GameType::Ulmir, QSize(70, 45))) && ok;
  ok = Save(dir, "board_ulmir_35.png", tools::SampleBoard(GameType::Ulmir, QSize(35, 35))) && ok;
  std::printf("ulmir-art: %d pictures, 6 sheets and 4 sample boards in %s\n", written, argv[1]);
  return ok ? 0 : 1;
}
