// ulmir-shots OUTDIR [PREFIX]: plays a few games in the real game window and writes screenshots of
// it at set moments (first turn, a hint, a take-over preview, a move and its undo, a selection, a
// take-over frame, a knocked-out player, the end with its result),
// then of the other windows; every file name starts with PREFIX. The shots have the windows'
// device pixels: with QT_SCALE_FACTOR=2 they show what a screen at 200 % shows.
// Works on the offscreen platform: QT_QPA_PLATFORM=offscreen build/tools/shots/ulmir-shots shots
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/game_records_keeper.h"
#include "core/computer.h"
#include "core/preview.h"
#include "core/procedures.h"
#include "tools/shots/windows.h"
#include "ui/game/game_window.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/dark_look.h"

namespace {

using namespace ulmir;

// A game window that takes its pictures as the game goes, and does not really wait.
class ShotWindow : public GameWindow {
 public:
  ShotWindow(Game& game, QString dir, QString prefix)
      : GameWindow(game), dir_(std::move(dir)), prefix_(std::move(prefix)) {}

  void Shoot(const QString& moment) {
    Flush();
    const QString path = dir_ + "/" + prefix_ + "-" + moment + ".png";
    if (grab().save(path)) std::printf("%s\n", qPrintable(path));
  }

  void PaintTakeOver(int x, int y, TakeOverPicture picture) override {
    GameWindow::PaintTakeOver(x, y, picture);
    // The coin edge-on, the frame that shows a take-over best.
    if (picture.frame == 2) take_over_frame_ = true;
  }
  void Wait(int) override {
    if (take_over_frame_ && !took_take_over_) {
      RefreshBoard();
      Shoot("takeover");
      took_take_over_ = true;
    }
    take_over_frame_ = false;
  }
  void KnockedOut(int slot) override {
    if (!took_out_ && game().state().players[slot].score > 0) {
      RefreshBoard();
      Shoot("knockout");
      took_out_ = true;
    }
  }
  void GameEnded(int winner) override {
    RefreshBoard();
    Shoot("end");
    GameWindow::GameEnded(winner);
    Shoot("result");
  }

 private:
  QString dir_, prefix_;
  bool take_over_frame_ = false;
  bool took_take_over_ = false;
  bool took_out_ = false;
};

// The folder with Boards/, Players/ and Music/: the build's, else the source tree's data.
QString program_dir() {
  const QString build = QCoreApplication::applicationDirPath() + "/../..";
  return QFile::exists(build + "/Boards") ? build : QCoreApplication::applicationDirPath() + "/../../../data";
}

SetupChoices Choices(const QString& board, std::array<int, 4> kinds, std::array<std::uint8_t, 4> figures,
                     GameType type) {
  SetupChoices s;
  s.board_path = (program_dir() + "/Boards/" + board).toStdString();
  s.kinds = kinds;
  s.figures = figures;
  s.names = {"Eva", "Adam", "Karel", "Jana"};
  s.type = type;
  return s;
}

// The pointer over cell (x, y) of the board, as the player moves it there.
void Hover(ShotWindow& w, int x, int y) {
  const QPointF at = w.CellRect(x, y).center();
  QMouseEvent move(QEvent::MouseMove, at, w.board()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.board(), &move);
}

void Press(ShotWindow& w, int x, int y) {
  const QPointF at = w.CellRect(x, y).center();
  w.board()->on_press(at.x(), at.y());
}

// The additions at the board: the hint, the preview of the move it shows, the move, and its undo.
void ShootCommands(ShotWindow& w, Game& game) {
  const GameState& s = game.state();
  // The human plays the hints' moves until one takes pieces over: that one is shown.
  std::optional<Move> m;
  for (int i = 0; i < 40 && !s.game_over && s.players[s.current_player].kind == kHuman; ++i) {
    m = HintMove(s, game.random());
    if (!m || !CellsTakenOver(s, m->tx, m->ty, s.current_player).empty()) break;
    Press(w, m->sx, m->sy);
    Press(w, m->tx, m->ty);
  }
  if (!m || s.game_over) {
    std::fprintf(stderr, "ulmir-shots: no take-over for the hint to show (moves %d, over %d)\n", s.moves_made,
                 s.game_over);
    return;
  }
  game.ShowHint();
  w.Shoot("hint");
  Hover(w, m->tx, m->ty);
  w.Shoot("preview");
  Hover(w, m->sx, m->sy);
  ClearSelection(game);
  w.Shoot("before-move");
  Press(w, m->sx, m->sy);
  Press(w, m->tx, m->ty);
  w.Shoot("after-move");
  game.Undo();
  w.Shoot("after-undo");
}

bool Play(const QString& dir, const QString& prefix, const SetupChoices& setup, bool commands = false) {
  Game game;
  game.random().Seed(2026);
  ShotWindow w(game, dir, prefix);
  w.Load();
  // The result shows the human's record as a first game, from records of its own.
  QTemporaryDir records_dir;
  GameRecordsKeeper records((records_dir.path() + "/" + kGamesFile).toStdString());
  w.on_game_ended = [&] { records.GameEnded(game); };
  w.result_note = [&](int seat) { return QString::fromStdString(records.ResultLine(seat)); };
  const std::string failure = game.Start(setup);
  if (!failure.empty()) {
    std::fprintf(stderr, "ulmir-shots: %s\n", failure.c_str());
    return false;
  }
  // A human is on turn: the first turn, then a selection with its markers, then the computers
  // play the rest (the human's seat turned into a computer).
  GameState& s = game.state();
  w.Shoot("first-turn");
  if (commands) ShootCommands(w, game);
  for (int y = 0; y < s.board_height && !s.has_selection; ++y) {
    for (int x = 0; x < s.board_width && !s.has_selection; ++x) {
      if (s.board(x, y) == s.players[s.current_player].code) SelectPiece(game, x, y);
    }
  }
  w.RefreshBoard();
  w.Shoot("selection");
  ClearSelection(game);
  s.players[s.current_player].kind = kGenius;
  PassTurn(game);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  UseDarkToolTips();
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: ulmir-shots OUTDIR [PREFIX]\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString prefix = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "ulmir-shots: cannot create '%s'\n", argv[1]);
    return 2;
  }
  bool ok = Play(dir, prefix + "ulmir-kriz",
                 Choices("kriz.ulm", {kHuman, kGenius, kProfessional, kAdvanced}, {0, 1, 2, 5}, GameType::Ulmir));
  ok = Play(dir, prefix + "dessavar-arena",
            Choices("arena.ulm", {kHuman, kAdvanced, kGenius, kBeginner}, {4, 3, 2, 1}, GameType::Dessavar)) &&
       ok;
  ok = Play(dir, prefix + "ulmir-rohy",
            Choices("rohy.ulm", {kHuman, kBeginner, kProfessional, kGenius}, {0, 1, 2, 3}, GameType::Ulmir)) &&
       ok;
  ok = Play(dir, prefix + "ulmir-diamant",
            Choices("diamant.ulm", {kHuman, kGenius, 0, 0}, {1, 0, 0, 0}, GameType::Ulmir), true) &&
       ok;
  ok = ShootWindows(dir, prefix, program_dir()) && ok;
  return ok ? 0 : 1;
}
