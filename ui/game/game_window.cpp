/*
 * Implements the game window's side of the game view. Each paint call from the game draws a
 * prepared picture onto the board surface and records a change, and changes reach the screen
 * through Present at most once every 16 ms, either from a single-shot timer or forced by Flush,
 * waits and showing or closing the window. The constructor attaches the window to the game and
 * wires the buttons, the result box and the board's callbacks to it. Load renders the button and
 * cursor pictures; LayoutWindow, once per game, places every child from the computed layout and
 * prepares that game's cell pictures at device pixels, which the paint calls and the name boxes
 * then draw from. Wait paces animations by sleeping on the GUI thread against a running deadline.
 */
#include "ui/game/game_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "assets/colors.h"
#include "assets/panel_art.h"
#include "assets/window_art.h"
#include "core/rounding.h"
#include "core/rules.h"
#include "ui/game/layout.h"
#include "ui/game/player_panel.h"
#include "ui/game/result_box.h"
#include "ui/game/score_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/fonts.h"
#include "ui/platform/image_button.h"
#include "ui/platform/rect_qt.h"

namespace ulmir {
namespace {

// Only the red, green and blue parts of the packed colour are used.
QColor ToQColor(std::int32_t packed) {
  const Rgb c = Unpack(packed);
  return QColor(c.r, c.g, c.b);
}

// One screen frame: the shortest gap between two presentations, and the gap under which
// consecutive waits count as back to back.
constexpr int kFrameMs = 16;

using art::ButtonLook;
using art::ButtonSign;

}  // namespace

GameWindow::GameWindow(Game& game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
  // The game keeps this view until the destructor detaches it, so the game reference must stay
  // valid for the window's whole life.
  game_.Attach(*this);
  setWindowTitle(QStringLiteral("Ulmir"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  // Strong focus lets the window take keys after a click or tab, which the shortcuts in
  // keyPressEvent need.
  setFocusPolicy(Qt::StrongFocus);

  board_ = new BoardSurface(this);
  board_->on_press = [this](double x, double y) { PressBoard(x, y); };
  // A hover at a negative x clears the preview, as UpdatePreview treats any negative x as no
  // pointer.
  board_->on_hover = [this](double x, double y) { UpdatePreview(x, y); };
  players_ = new QWidget(this);
  players_->setAutoFillBackground(true);
  for (auto& n : names_) {
    n = new NameBox(players_);
    // Name boxes stay hidden until LayoutWindow shows those of seated players.
    n->hide();
  }
  score_ = new ScoreBox(this);
  title_ = new QLabel(this);
  status_ = new QLabel(this);
  status_->setAlignment(Qt::AlignCenter);
  // Presses over the status line fall through to what lies beneath it.
  status_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Pictures and places come with Load and the layout of each game.
  close_ = new ImageButton(this, QRect(), QImage(), QImage());
  connect(close_, &ImageButton::clicked, this, [this] { game_.Close(); });
  minimise_ = new ImageButton(this, QRect(), QImage(), QImage());
  connect(minimise_, &ImageButton::clicked, this, [this] { showMinimized(); });
  undo_ = new ImageButton(this, QRect(), QImage(), QImage());
  connect(undo_, &ImageButton::clicked, this, [this] { game_.Undo(); });
  redo_ = new ImageButton(this, QRect(), QImage(), QImage());
  connect(redo_, &ImageButton::clicked, this, [this] { game_.Redo(); });
  hint_ = new ImageButton(this, QRect(), QImage(), QImage());
  connect(hint_, &ImageButton::clicked, this, [this] { game_.ShowHint(); });
  undo_->setToolTip(QStringLiteral("Zpět (Ctrl+Z)"));
  redo_->setToolTip(QStringLiteral("Znovu (Ctrl+Y)"));
  hint_->setToolTip(QStringLiteral("Nápověda (H)"));
  result_ = new ResultBox(this);
  connect(result_, &ResultBox::playAgain, this, [this] {
    if (on_play_again) on_play_again();
  });
  connect(result_, &ResultBox::newGame, this, [this] { game_.Close(); });
  present_timer_ = new QTimer(this);
  present_timer_->setSingleShot(true);
  // Changed starts this timer only when it is idle, so a burst of paints gives one presentation 16
  // ms after the first of them.
  connect(present_timer_, &QTimer::timeout, this, [this] { Present(true); });
  since_present_.start();
  // since_present_ measures the gap since the last presentation; clock_ is the steady base for
  // Wait's deadlines.
  clock_.start();
}

void GameWindow::Changed() {
  pending_ = true;
  // A running timer is not restarted, so later paints never push the presentation back.
  if (!present_timer_->isActive()) present_timer_->start(kFrameMs);
}

void GameWindow::Present(bool now) {
  // Without now, a call within a frame of the last presentation is deferred: RefreshBoard 5 ms
  // after one starts the timer and returns, and the timer then calls Present(true).
  if (!now && since_present_.elapsed() < kFrameMs) {
    Changed();
    return;
  }
  // Clearing the flag and the timer first means the next change starts a fresh frame.
  pending_ = false;
  present_timer_->stop();
  since_present_.restart();
  board_->Refresh();
  for (NameBox* n : names_) n->RepaintIfChanged();
  score_->RepaintIfChanged();
}

GameWindow::~GameWindow() { game_.Detach(); }

void GameWindow::Load() {
  const qreal dpr = devicePixelRatioF();
  // Pictures are rendered at device pixels and tagged with the ratio, so at ratio 2 a side of 24
  // renders 48 pixels wide yet lays out 24 wide.
  auto picture = [&](ButtonSign sign, ButtonLook look, double side) {
    // The side is truncated to whole pixels, matching the widget size set below: 30.7 becomes 30.
    const int whole = static_cast<int>(side);
    QImage img = art::RenderButton(art::ButtonIndex(sign, look), QSize(whole, whole) * dpr);
    img.setDevicePixelRatio(dpr);
    return img;
  };
  const auto set_pictures = [&](ImageButton* button, ButtonSign sign, double side) {
    button->SetPictures(picture(sign, ButtonLook::AtRest, side), picture(sign, ButtonLook::Pressed, side),
                        picture(sign, ButtonLook::Greyed, side));
    button->resize(static_cast<int>(side), static_cast<int>(side));
  };
  set_pictures(close_, ButtonSign::Close, kButtonSize);
  set_pictures(minimise_, ButtonSign::Minimise, kButtonSize);
  set_pictures(undo_, ButtonSign::Undo, kSmallButtonSize);
  set_pictures(redo_, ButtonSign::Redo, kSmallButtonSize);
  set_pictures(hint_, ButtonSign::Hint, kSmallButtonSize);
  const QSize size(32, 32);
  // Indices 0 to 5 are a human's figures and 6 to 11 a computer's, as SetBoardCursor adds 6.
  for (int i = 0; i < 12; ++i) {
    QImage img = art::RenderCursor(i, size * dpr);
    img.setDevicePixelRatio(dpr);
    // X11 takes the hot spot as it comes, in the picture's own pixels.
    const QPoint hot = art::CursorHotSpotFor(i, img.size());
    cursors_[static_cast<std::size_t>(i)] = QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
  }
}

QRect GameWindow::CellRect(int x, int y) const {
  const GameState& s = state();
  const int w = s.cell_width;
  const int h = s.cell_height;
  // Margins are fractions of a cell, rounded half to even: width 40 and margin_x 0.5 put column 0
  // at 20 and column 1 at 60.
  return QRect(x * w + RoundHalfEven(w * s.margin_x), y * h + RoundHalfEven(h * s.margin_y), w, h);
}

void GameWindow::PaintCell(int x, int y, CellPicture picture) {
  // Painting only draws into the board surface; the screen shows it at the next presentation.
  board_->Paint(CellRect(x, y), pictures_.Cell(picture));
  Changed();
}

void GameWindow::PaintHighlight(int x, int y, FigurePicture picture) {
  board_->Paint(CellRect(x, y), pictures_.Highlight(picture));
  Changed();
}

void GameWindow::PaintTakeOver(int x, int y, TakeOverPicture picture) {
  // A frame for a pair Prepare did not keep is skipped, yet a change is still recorded.
  if (const QImage* frame = pictures_.TakeOver(picture)) board_->Paint(CellRect(x, y), *frame);
  Changed();
}

void GameWindow::PaintFramePiece(double x, double y, int c) {
  const int w = state().cell_width;
  const int h = state().cell_height;
  // Frame pieces are placed in fractional cells with no margin added, so a rim may sit at a half
  // cell.
  board_->Paint(QRectF(x * w, y * h, w, h), pictures_.FramePiece(c));
  Changed();
}

// Affects only blocked cells painted later; nothing already on the board is redrawn.
void GameWindow::SetBlockedLook(int figure) { pictures_.SetBlockedLook(figure); }

void GameWindow::RefreshBoard() { Present(false); }

void GameWindow::PlaceMarker(int n, const Rect& box, int border_width, bool visible) {
  board_->SetMarker(n, box, border_width, visible);
  Changed();
}

void GameWindow::HideMarker(int n) {
  // Besides being made invisible, the marker is moved ten cells left of the board.
  board_->SetMarker(n, Rect{-10.0 * state().cell_width, 0, 0, 0}, 1, false);
  Changed();
}

void GameWindow::SetMarkerColour(int hue) { board_->SetMarkerColour(ToQColor(HueColor(hue, 255, 127))); }

void GameWindow::DrawScores() {
  score_->Draw(state());
  Present(false);
}

void GameWindow::SetPlayerLook(int slot, bool on_turn) {
  names_[static_cast<std::size_t>(slot)]->SetLook(
      on_turn, ToQColor(HueColor(state().players[slot].hue, 255, on_turn ? 223 : 127)));
  Changed();
}

void GameWindow::PaintNameFigure(int slot, bool grey) {
  names_[static_cast<std::size_t>(slot)]->PaintFigure(grey);
  Changed();
}

void GameWindow::SetBoardCursor(int figure, bool computer) {
  const int index = figure + (computer ? 6 : 0);
  // cursor_ starts at -1, so the first call always sets a cursor; figure 2 for a computer picks
  // cursor 8.
  if (index == cursor_) return;
  cursor_ = index;
  board_->setCursor(cursors_[static_cast<std::size_t>(index)]);
}

void GameWindow::RefreshPlayerList() { Present(false); }

void GameWindow::ShowLoading(bool shown) {
  if (on_loading) on_loading(shown);
}

// Resetting to the current size clears everything painted so far.
void GameWindow::ClearBoard() { board_->Reset(board_->size()); }

void GameWindow::HideScoreLabel(int slot) { score_->HideLabel(slot); }

CellSize GameWindow::LayoutWindow() {
  const GameState& s = state();
  // The window fills the screen, so the screen's whole area is the inner area; before the window
  // has a screen the primary one is used.
  const QRect screen_rect = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
  const int inner_width = screen_rect.width();
  const int inner_height = screen_rect.height();
  std::array<std::string, 4> names;
  for (int i = 0; i < 4; ++i) names[static_cast<std::size_t>(i)] = s.players[i].name;
  const WindowLayout layout = LayoutGameWindow(screen_rect.height(), inner_width, inner_height, s.board_width,
                                               s.board_height, s.player_count, names, PanelType());
  const BoardLayout& board = layout.board;
  const PanelLayout& panel = layout.panel;
  // Positions and sizes are truncated to whole widget pixels.
  board_->move(static_cast<int>(board.board.left), static_cast<int>(board.board.top));
  board_->Reset(QSize(static_cast<int>(board.board.width), static_cast<int>(board.board.height)));
  const qreal dpr = devicePixelRatioF();
  // Cells are prepared at device pixels, rounded half to even: 40.5 points wide gives 40 at ratio
  // 1 and 81 at ratio 2.
  pictures_.Prepare(QSize(RoundHalfEven(board.cell_width * dpr), RoundHalfEven(board.cell_height * dpr)), s.figures,
                    s.player_count);

  const QSize title_size(static_cast<int>(panel.title.width), static_cast<int>(panel.title.height));
  // expandedTo keeps the title image at least 1 by 1, so an empty title area still renders.
  QImage title_image = art::RenderTitle((title_size * dpr).expandedTo(QSize(1, 1)));
  title_image.setDevicePixelRatio(dpr);
  title_->setPixmap(QPixmap::fromImage(title_image));
  title_->setGeometry(ToQt(panel.title).toRect());
  close_->move(static_cast<int>(panel.close_button.left), static_cast<int>(panel.close_button.top));
  minimise_->move(static_cast<int>(panel.minimise_button.left), static_cast<int>(panel.minimise_button.top));
  undo_->move(static_cast<int>(panel.undo_button.left), static_cast<int>(panel.undo_button.top));
  redo_->move(static_cast<int>(panel.redo_button.left), static_cast<int>(panel.redo_button.top));
  hint_->move(static_cast<int>(panel.hint_button.left), static_cast<int>(panel.hint_button.top));
  status_->setGeometry(ToQt(panel.status).toRect());
  status_->setFont(UiFont(panel.status_font_size));
  // A new layout starts with an empty status and no result, so nothing of the last game carries
  // over.
  status_->clear();
  result_due_ = false;
  result_->hide();

  players_->setGeometry(ToQt(panel.players).toRect());
  for (int i = 0; i < 4; ++i) {
    NameBox* n = names_[static_cast<std::size_t>(i)];
    // Seats beyond the player count stay hidden; the others draw from the pictures just prepared,
    // so Prepare must come before this loop.
    if (i >= s.player_count) {
      n->hide();
      continue;
    }
    n->Draw(panel.names[static_cast<std::size_t>(i)], pictures_, s.figures[i],
            QString::fromStdString(s.players[i].name), panel.cell_width, panel.cell_height);
    // Every shown name starts off turn in white until SetPlayerLook colours it.
    n->SetLook(false, Qt::white);
    n->show();
  }
  std::array<int, 4> hues{};
  for (int i = 0; i < 4; ++i) hues[static_cast<std::size_t>(i)] = s.players[i].hue;
  score_->Layout(panel.score, panel.columns, s.player_count, panel.score_font_size, s.figures, hues);
  // The cell size is returned in layout units, not device pixels.
  return {board.cell_width, board.cell_height};
}

void GameWindow::ShowGameWindow() {
  // Anything still pending is shown before the window appears.
  Present(true);
  if (!isVisible()) {
    // The last game's window may have been minimised, then restored by a task bar or taken out
    // of full screen behind Qt's back. Qt then still marks it for the window manager as one to
    // map iconic (a black screen), and renews that mark only on a change of state. So the hidden
    // window goes through the plain state (the native window's record and the widget's), and the
    // full screen below is a change again.
    if (QWindow* w = windowHandle()) w->setWindowStates(Qt::WindowNoState);
    setWindowState(Qt::WindowNoState);
  }
  // With no screen yet the window keeps its own geometry.
  setGeometry(screen() ? screen()->geometry() : geometry());
  showFullScreen();
  raise();
  activateWindow();
  setFocus();
}

void GameWindow::CloseGameWindow() {
  // Pending changes are flushed before hiding so nothing stale remains for the next showing.
  Present(true);
  hide();
  if (on_closed) on_closed();
}

void GameWindow::Wait(int milliseconds) {
  // Nothing is painted during a sleep: what is due by its end is shown before it.
  if (pending_ && since_present_.elapsed() + milliseconds >= kFrameMs) Present(true);
  // Back-to-back waits pace the frames of an animation: each one ends its length after the end
  // of the one before, so the drawing in between and the sleeps' own lateness do not add up.
  const qint64 now = clock_.nsecsElapsed();
  const qint64 length = qint64{milliseconds} * 1000000;
  // Three 30 ms waits starting at 0 end at 30, 60 and 90 ms even when each begins a few ms late.
  const bool back_to_back = now - deadline_ < qint64{kFrameMs} * 1000000;
  deadline_ = (back_to_back ? deadline_ : now) + length;
  // When drawing ran past the deadline there is no sleep, and a wait starting within a frame of it
  // still builds on that missed deadline.
  if (deadline_ > now) QThread::usleep(static_cast<unsigned long>((deadline_ - now) / 1000));
}

void GameWindow::ProcessEvents() {
  // Presents only when a frame's time has passed; otherwise the timer shows the change later.
  if (pending_ && since_present_.elapsed() >= kFrameMs) Present(true);
  QCoreApplication::processEvents();
}

void GameWindow::closeEvent(QCloseEvent* e) {
  // Closed by the desktop (a shortcut, the task bar): the same as the close button.
  e->ignore();
  // Ignoring the event keeps the widget; only a visible window passes the close on to the game.
  if (isVisible()) game_.Close();
}

}  // namespace ulmir
