// A throw-away program folder with "Boards" and "Players", for the setup window's tests, and a
// left click that goes through the widgets' own mouse handlers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

namespace ulmir::testing {

namespace fs = std::filesystem;

// A 3 x 2 board in Windows-1250 with `count` on its second line and pieces of players 1..pieces.
inline std::string BoardBytes(const std::string& title, const std::string& count, int pieces) {
  std::string row1 = "000";
  std::string row2 = "000";
  for (int p = 1; p <= pieces; ++p)
    (p <= 3 ? row1 : row2)[static_cast<std::size_t>((p - 1) % 3)] = static_cast<char>('0' + p);
  return title + "\r\n" + count + "\r\n3\r\n2\r\n" + row1 + "\r\n" + row2 + "\r\n";
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir_ / "Boards");
    fs::create_directories(dir_ / "Players");
  }

  void AddBoard(const std::string& file, const std::string& bytes) { WriteWholeFile(dir_ / "Boards" / file, bytes); }
  void SetNames(const std::string& bytes) { WriteWholeFile(NamesFile(), bytes); }
  fs::path NamesFile() const { return dir_ / "Players" / "names.txt"; }
  QString Dir() const { return QString::fromStdString(dir_.string()); }

  TempFolder folder_{"ulmir-setup"};
  fs::path dir_ = folder_.path();
};

// A press and a release of the left button at `at` (default: the middle).
inline void Click(QWidget* w, QPoint at = {-1, -1}) {
  if (at == QPoint(-1, -1)) at = w->rect().center();
  const QPointF global = w->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &release);
}

}  // namespace ulmir::testing
