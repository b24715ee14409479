// A throw-away board folder with the template, an editor on it whose questions and file dialogs
// answer from queues, and mouse events sent through the widgets' own handlers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "editor/board_editor.h"
#include "editor/editor_widgets.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_file.h"

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ulmir::testing {

namespace fs = std::filesystem;

// The shipped template: "Nová deska", 10 x 10, all empty.
inline std::string TemplateBytes() {
  std::string s = "Nov\xE1 deska\r\n\r\n10\r\n10\r\n";
  for (int y = 0; y < 10; ++y) s += "0000000000\r\n";
  return s;
}

inline void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons buttons = Qt::LeftButton) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons;
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, QPointF at = {-1, -1}) {
  if (at == QPointF(-1, -1)) at = QRectF(w->rect()).center();
  Mouse(w, QEvent::MouseButtonPress, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteWholeFile(dir_ / "pattern.ulmE", TemplateBytes()); }
  void TearDown() override { delete w_.data(); }

  BoardEditor& Open() {
    w_ = new BoardEditor(Dir());
    w_->ask_save_changes = [this](const QString& text) {
      asked_.push_back(text);
      if (answers_.empty()) return QMessageBox::Cancel;
      const auto a = answers_.front();
      answers_.pop_front();
      return a;
    };
    w_->ask_open_path = [this] { return Next(open_answers_); };
    w_->ask_save_path = [this] {
      ++save_dialogs_;
      return Next(save_answers_);
    };
    w_->show_message = [this](const QString& text) { messages_.push_back(text); };
    w_->on_closed = [this] { ++closed_; };
    return *w_;
  }

  QString Dir() const { return QString::fromStdString(dir_.string()); }
  QString Path(const std::string& name) const { return QString::fromStdString((dir_ / name).string()); }
  // The files of the board folder other than the template.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) {
      if (e.path().filename() != "pattern.ulmE") names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  // Paints cell (x, y) with `tool` the way the user does: palette, then a press on the board.
  void PaintCell(int x, int y, int tool) {
    w_->ChooseTool(tool);
    const Rect r = TileRect(w_->board, x, y);
    Click(w_->board_area(), {r.left + r.width / 2, r.top + r.height / 2});
  }

  static QString Next(std::deque<QString>& q) {
    if (q.empty()) return {};
    QString s = q.front();
    q.pop_front();
    return s;
  }

  TempFolder folder_{"ulmir-editor"};
  fs::path dir_ = folder_.path();
  QPointer<BoardEditor> w_;
  std::deque<QMessageBox::StandardButton> answers_;
  std::deque<QString> open_answers_;
  std::deque<QString> save_answers_;
  std::vector<QString> asked_;
  std::vector<QString> messages_;
  int save_dialogs_ = 0;
  int closed_ = 0;
};

}  // namespace ulmir::testing
