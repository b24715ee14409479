#include "ui/network/panel_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "assets/pictures.h"
#include "ui/platform/command_frames.h"
#include "ui/platform/fonts.h"
#include "ui/platform/text_label.h"
#include "ui/platform/window_outline.h"
#include "ui/setup/loading_window.h"

namespace ulmir {
namespace {

// The commands' frames are at least this wide: two fit side by side on the page.
constexpr int kLeastCommandWidth = 96;
// Between the outer frames of two commands.
constexpr int kCommandGap = 24;

// The black page, which draws the frames of the commands on it.
class CommandPage : public QWidget {
 public:
  CommandPage(QWidget* parent, const std::vector<TextLabel*>& commands) : QWidget(parent), commands_(commands) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (const TextLabel* command : commands_) PaintCommandFrames(p, *command, kLeastCommandWidth);
  }

 private:
  const std::vector<TextLabel*>& commands_;
};

}  // namespace

PanelWindow::PanelWindow(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      background_(Pic::SetupBackground, 0, QSize(kSide, kSide)),
      panel_(Pic::PanelBackground, 0, QSize(412, 412)) {
  setWindowTitle(QStringLiteral("Ulmir"));
  setFixedSize(kSide, kSide);
  setFont(UiFont(8.25));
  // The title stands in the panel's top band, where the setup's "Nová hra" stands.
  title_ = new TextLabel(this, QRect(115, 85, 320, 38), title);
  title_->setFont(UiFont(24));
  title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  page_ = new CommandPage(this, commands_);
  page_->setGeometry(kPage);
  SetOctagonOutline(*this);
  CentreOnScreen(*this);
}

TextLabel* PanelWindow::AddCommand(const QString& text) {
  auto* command = new TextLabel(page_, QRect(0, kCommandsY, kLeastCommandWidth, 22), text);
  command->setFont(UiFont(15.75));
  command->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  command->SetClickable(true);
  command->AddShadow(QColor(40, 40, 40), 2);
  commands_.push_back(command);
  PlaceCommands();
  return command;
}

void PanelWindow::PlaceCommands() {
  // Each command's box is its inner frame, so the frames sit where the boxes say.
  std::vector<int> widths;
  int total = 0;
  for (const TextLabel* command : commands_) {
    const int text_width = command->fontMetrics().horizontalAdvance(command->text());
    widths.push_back(std::max(kLeastCommandWidth, text_width + 16) / 2 * 2);
    total += widths.back() + 10;
  }
  total += kCommandGap * static_cast<int>(commands_.size() - 1);
  int x = (kPage.width() - total) / 2 + 5;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    commands_[i]->setGeometry(x, kCommandsY, widths[i], 22);
    commands_[i]->shadow()->setGeometry(commands_[i]->geometry().translated(2, 2));
    x += widths[i] + 10 + kCommandGap;
  }
  page_->update();
}

void PanelWindow::EnableCommand(TextLabel* command, bool enabled) {
  command->setEnabled(enabled);
  page_->update();
}

void PanelWindow::CloseForGame() {
  for_game_ = true;
  close();
}

void PanelWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  background_.Draw(p, QPointF(0, 0));
  panel_.Draw(p, QPointF(69, 69));
}

void PanelWindow::closeEvent(QCloseEvent* e) {
  e->accept();
  if (closed_) return;
  closed_ = true;
  LetGo();
  if (!for_game_ && on_closed) on_closed();
}

void PanelWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace ulmir
