/*
 * Drives the started program with weighted random user actions fired from single-shot timers, and
 * checks the game state and the windows shown before and after each action. Run starts a watchdog
 * thread and then enters a private event loop. Each Tick schedules the next one before it acts, so
 * events keep arriving even while an action sits in a nested event loop such as a modal dialog or
 * a running move. Act looks at which dialog or window is in front and hands a list of weighted
 * Choices to Pick. A failure is recorded with the seed and the last kTrail noted actions; the
 * trail is shared with the watchdog under a mutex, and the heartbeat is an atomic. Once the budget
 * is spent or a check fails, WindDown closes one thing per tick until the setup window stands
 * alone with no engine running, and then ends the loop.
 */
#include "tests/monkey/monkey.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "app/program.h"
#include "core/history.h"
#include "core/invariants.h"
#include "editor/board_editor.h"
#include "editor/editor_board.h"
#include "music/music_window.h"
#include "tests/monkey/input.h"
#include "tests/monkey/invariants.h"
#include "ui/game/game_window.h"
#include "ui/game/result_box.h"
#include "ui/platform/board_surface.h"
#include "ui/platform/image_button.h"
#include "ui/platform/symbol_combo.h"
#include "ui/platform/text_label.h"
#include "ui/rules/rules_window.h"
#include "ui/setup/figure_badge.h"
#include "ui/setup/figure_chooser.h"
#include "ui/setup/loading_window.h"
#include "ui/setup/setup_window.h"

namespace ulmir::monkey {
namespace {

// Without an event for this long the program hangs: no wait or animation comes near it.
constexpr int kHangSeconds = 90;
// Closing everything at the end of a run takes at most this long.
constexpr double kWindDownSeconds = 60;
// How many of the most recent noted actions a failure report keeps; Note drops the oldest line
// once the deque grows past this.
constexpr std::size_t kTrail = 40;

// What the names boxes get typed into them: known names, diacritics, blanks, characters that
// Windows-1250 cannot hold, and nothing at all.
const char* const kNames[] = {"Hráč", "Eva", "Petr",    "Žofie Řeháková", "",
                              "   ",  "x",   "Ďábel ŵ", "😀 smích",        "Čtyřicet znaků dlouhé jméno hráče na tahu!"};

// One weighted user action. Pick chooses among them in proportion to their weights, and the name
// serves both as the key in Outcome::actions and as the trail's text.
struct Choice {
  const char* name;
  double weight;
  // Runs synchronously inside Pick. It may enter a nested event loop (a dialog's exec, a move),
  // and further Ticks run inside it.
  std::function<void()> act;
};

// Holds references to the program's windows, game state and engine guard for its whole life, so it
// must not outlive the Program it was built on.
class Monkey {
 public:
  // Replaces the program's hooks so that no action ends the process, opens a link or waits for a
  // real answer, and turns a request to end the program into a failure.
  Monkey(Program& program, const Budget& budget)
      : program_(program),
        game_(program.game_window()),
        setup_(program.setup()),
        s_(program.game().state()),
        engine_(program.game().engine()),
        budget_(budget),
        rng_(budget.seed) {
    // Either pointer may come back null; Run checks both before it schedules anything.
    close_ = game_.close_button();
    minimise_ = game_.minimise_button();
    setup_.end_program = [this] { Fail("the program was told to end"); };
    setup_.open_link = [](const QString&) {};
    // "Rozehraná hra se tím ztratí…": either answer, at random.
    setup_.ask = [this](const QString&) { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; };
    // Messages about the game being over are swallowed, so none of them waits for the user.
    program_.tell_over_game = [](const QString&) {};
    // "PC Mistr" thinks on its thread for the pause as in the program, but looks at few positions
    // at the fastest speed: the monkey is after the window's paths, not good moves.
    program_.game().set_search_nodes(5000);
  }
  // The end_program hook captures this; it is reset so that a later call cannot reach a destroyed
  // monkey.
  ~Monkey() {
    setup_.end_program = [] {};
  }
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Order matters here: Beat must run before the watchdog starts, because a beat_ of 0 reads as
  // the steady clock's epoch and would look like a hang of many hours. loop_.exec returns only
  // after WindDown quits it.
  Outcome Run() {
    if (!close_ || !minimise_) {
      out_.failure = "the game window's close and minimise buttons were not found";
      return out_;
    }
    clock_.start();
    Beat();
    std::atomic<bool> stop{false};
    std::thread watchdog([&] { Watch(stop); });
    Schedule();
    loop_.exec();
    stop = true;
    watchdog.join();
    // QElapsedTimer reports milliseconds; for example 25340 ms becomes 25.34 s.
    out_.seconds = clock_.elapsed() / 1000.0;
    // Every started game raises the engine's generation, so its final value gives the number of
    // games started.
    out_.games_started = engine_.generation;
    out_.games_finished = static_cast<int>(finished_.size());
    return out_;
  }

 private:
  // --- Timing -------------------------------------------------------------------------------

  // Mostly quick, sometimes a pause that lets an animation or a computer's thinking run on.
  int NextInterval() {
    // The draw is split three ways: 80% of waits are 0–5 ms, 17% are 5–39 ms and 3% are 40–299 ms,
    // and the long ones give animations and computer turns room to run.
    const double r = Uniform();
    if (r < 0.8) return Below(6);
    if (r < 0.97) return 5 + Below(35);
    return 40 + Below(260);
  }

  // Using context_ as the receiver drops a pending shot when the monkey is destroyed, so no Tick
  // can reach a dead object.
  void Schedule() {
    QTimer::singleShot(NextInterval(), &context_, [this] { Tick(); });
  }

  // Ticks can nest inside an action's event loop, and several may still be pending when the
  // wind-down finishes; done_ makes those return at once.
  void Tick() {
    if (done_) return;
    Beat();
    // The next event is due whatever this one does, also while it runs a game or a modal dialog.
    Schedule();
    // Checking before acting catches faults caused by the program's own work between events, such
    // as timers or computer moves.
    Check("before event " + std::to_string(out_.events + 1));
    // Once the run is over, each later tick performs one wind-down step, because Schedule has
    // already queued the next tick.
    if (!out_.failure.empty() || out_.events >= budget_.events || clock_.elapsed() >= budget_.seconds * 1000) {
      WindDown();
      return;
    }
    // The event number, the engine depth and the generation are captured before Act, because
    // nested Ticks during Act raise out_.events and may start new games.
    const int number = ++out_.events;
    const int depth = engine_.depth;
    const std::uint32_t generation = engine_.generation;
    if (depth > 0) ++out_.inside_engine;
    // A set of generations counts each game only once, however many events see it frozen at its
    // end.
    if (s_.game_over && game_.isVisible()) finished_.insert(engine_.generation);
    const std::string action = Act();
    // If an engine turn was running when the action began and the generation moved during the
    // action, a new game was started from inside that turn.
    if (depth > 0 && engine_.generation != generation) {
      Fail("event " + std::to_string(number) + " (" + action + ") started a game inside a running turn engine");
    }
    Check("after event " + std::to_string(number) + " (" + action + ")");
  }

  // --- Checks -------------------------------------------------------------------------------

  WindowsSeen Seen() const {
    // Builds the snapshot that WindowsFault judges from the live windows and the engine guard.
    WindowsSeen w;
    w.setup = setup_.isVisible();
    w.game = game_.isVisible();
    w.loading = program_.loading_window().isVisible();
    w.editor = program_.editor() && program_.editor()->isVisible();
    QWidget* modal = QApplication::activeModalWidget();
    // Only the figure chooser, or a message box whose parent is the setup window, counts as a
    // setup dialog; any other modal widget leaves the flag false.
    w.chooser =
        qobject_cast<FigureChooser*>(modal) || (qobject_cast<QMessageBox*>(modal) && modal->parentWidget() == &setup_);
    w.start_pending = program_.start_pending();
    w.editor_opening = program_.editor_opening();
    w.engine_depth = engine_.depth;
    return w;
  }

  // The game state's own checks run first, then the window combination; because Fail keeps only
  // the first message, a state fault wins when both break.
  void Check(const std::string& when) {
    if (std::string f = GameFault(program_.game()); !f.empty()) Fail(when + ": " + f);
    if (std::string f = WindowsFault(Seen()); !f.empty()) Fail(when + ": " + f);
  }

  // Only the first failure is kept, so the report points at the earliest broken check. It is also
  // printed at once, so it shows even if the run later hangs and aborts.
  void Fail(const std::string& what) {
    if (!out_.failure.empty()) return;
    std::ostringstream text;
    text << "seed " << budget_.seed << ": " << what << "\nthe last events:\n" << Trail();
    out_.failure = text.str();
    std::fprintf(stderr, "monkey: %s\n", out_.failure.c_str());
  }

  // Takes the lock because the watchdog thread reads the trail when it aborts.
  std::string Trail() {
    std::lock_guard<std::mutex> lock(trail_mutex_);
    std::string all;
    for (const std::string& line : trail_) all += "  " + line + "\n";
    return all;
  }

  // A line looks like "1234 ms #57 depth 1 game 3: game: hint (H)", giving the time, the event
  // count, the engine depth, the generation and the action.
  void Note(const std::string& action) {
    std::ostringstream line;
    line << clock_.elapsed() << " ms #" << out_.events << " depth " << engine_.depth << " game " << engine_.generation
         << ": " << action;
    std::lock_guard<std::mutex> lock(trail_mutex_);
    trail_.push_back(line.str());
    if (trail_.size() > kTrail) trail_.pop_front();
  }

  // Stores the raw tick count of the steady clock, so the watchdog can read it from its own thread
  // without a lock.
  void Beat() { beat_ = std::chrono::steady_clock::now().time_since_epoch().count(); }

  // A separate thread: the user-interface thread cannot notice its own hang.
  void Watch(const std::atomic<bool>& stop) {
    using namespace std::chrono;
    // Polls every 200 ms. Since each Tick, nested ones included, calls Beat, kHangSeconds without
    // a beat means the interface thread ran no timer at all, and the whole process is aborted
    // after the trail is printed.
    while (!stop) {
      std::this_thread::sleep_for(milliseconds(200));
      // Rebuilds a time point from the stored tick count, the reverse of Beat.
      const auto last = steady_clock::time_point(steady_clock::duration(beat_.load()));
      if (steady_clock::now() - last < seconds(kHangSeconds)) continue;
      std::fprintf(stderr, "monkey: seed %llu: no event for %d s, the program hangs\nthe last events:\n%s",
                   static_cast<unsigned long long>(budget_.seed), kHangSeconds, Trail().c_str());
      std::abort();
    }
  }

  // --- Randomness ---------------------------------------------------------------------------

  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  // Returns 0 for n ≤ 0, so empty widgets and lists never form an invalid range; with n = 1 it is
  // always 0.
  int Below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  // Takes the list by value, so the lambdas stay alive while one of them runs. The draw walks the
  // weights until it is used up: with weights 3, 1, 1 and a uniform draw of 0.7, r = 3.5, which
  // falls to 0.5 after the first and to −0.5 after the second, so the second is picked. The last
  // entry is taken whenever the walk reaches it. The note is written before the action runs, so
  // the trail names it even if it hangs or nests.
  std::string Pick(std::vector<Choice> choices) {
    double total = 0;
    for (const Choice& c : choices) total += c.weight;
    double r = Uniform() * total;
    for (const Choice& c : choices) {
      if ((r -= c.weight) > 0 && &c != &choices.back()) continue;
      Note(c.name);
      ++out_.actions[c.name];
      c.act();
      return c.name;
    }
    return {};
  }

  // --- Acting -------------------------------------------------------------------------------

  std::string Act() {
    // While the loading window is painted for the editor, the program takes no user input.
    if (program_.editor_opening()) return Pick({{"nothing to click", 1, [] {}}});
    // A modal dialog is looked at first because it blocks input to the windows behind it; then the
    // editor, then the game window, and the setup window last.
    QWidget* modal = QApplication::activeModalWidget();
    // Counts every event that finds any modal widget active, not only the chooser or a message
    // box.
    if (modal) ++out_.in_dialogs;
    if (auto* chooser = qobject_cast<FigureChooser*>(modal)) return InChooser(chooser);
    if (auto* box = qobject_cast<QMessageBox*>(modal)) return InMessage(box);
    // A dialog the monkey has no actions for is simply closed.
    if (modal) return Pick({{"close an unknown dialog", 1, [modal] { modal->close(); }}});
    // The editor is only ever closed through its own menu command; no other action is tried in it.
    if (BoardEditor* editor = program_.editor(); editor && editor->isVisible()) {
      return Pick({{"editor: close by its menu", 1, [editor] { editor->RunMenuCommand(kEditorClose); }}});
    }
    if (game_.isVisible()) return InGame();
    if (setup_.isVisible()) return InSetup();
    // Even an idle event goes through Pick, so it shows in the action counts and the trail.
    return Pick({{"nothing to click", 1, [] {}}});
  }

  // The weights 7:1:2:1 make about two events in three inside the chooser left clicks at a random
  // point in it. The QPointer lets the close action skip a chooser that no longer exists.
  std::string InChooser(FigureChooser* chooser) {
    QPointer<FigureChooser> alive(chooser);
    return Pick({
        {"chooser: click", 7,
         [this, chooser] { ClickAt(chooser, QPoint(Below(chooser->width()), Below(chooser->height()))); }},
        {"chooser: right click", 1,
         [this, chooser] {
           ClickAt(chooser, QPoint(Below(chooser->width()), Below(chooser->height())), Qt::RightButton);
         }},
        {"chooser: title bar close", 2,
         [alive] {
           if (alive) alive->close();
         }},
        {"chooser: Escape", 1, [chooser] { PressKey(chooser, Qt::Key_Escape); }},
    });
  }

  // A button is drawn uniformly from the box's buttons. When ReachablePoint gives no point for it,
  // nothing is clicked.
  std::string InMessage(QMessageBox* box) {
    return Pick({
        {"message: click a button", 3,
         [this, box] {
           const auto buttons = box->buttons();
           if (buttons.isEmpty()) return;
           QWidget* b = buttons[Below(static_cast<int>(buttons.size()))];
           if (const auto at = ReachablePoint(b)) ClickAt(box, *at);
         }},
        {"message: Enter", 1, [box] { PressKey(box, Qt::Key_Return); }},
        {"message: Escape", 1, [box] { PressKey(box, Qt::Key_Escape); }},
    });
  }

  // A point of cell (x, y) in the game window.
  QPoint CellPoint(int x, int y) {
    // Takes a random point inside the cell's rectangle in the board widget's coordinates, then
    // maps it into the game window's coordinates for ClickAt.
    const QRect r = game_.CellRect(x, y);
    const QPoint in_cell(r.left() + Below(std::max(1, r.width())), r.top() + Below(std::max(1, r.height())));
    return game_.board()->mapTo(&game_, in_cell);
  }

  // A random cell for which `want` holds, if any.
  template <typename Want>
  std::optional<QPoint> CellWhere(Want want) {
    // Gathers every matching cell row by row and draws one uniformly. When nothing matches it
    // returns nullopt, and ClickCell then does nothing.
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < s_.board_height; ++y) {
      for (int x = 0; x < s_.board_width; ++x) {
        if (want(x, y)) cells.emplace_back(x, y);
      }
    }
    if (cells.empty()) return std::nullopt;
    const auto [x, y] = cells[static_cast<std::size_t>(Below(static_cast<int>(cells.size())))];
    return CellPoint(x, y);
  }

  // human_moves counts the clicks that the caller expects to make a move; the game is not asked
  // whether one was made.
  void ClickCell(std::optional<QPoint> at, bool moves) {
    if (!at) return;
    if (moves) ++out_.human_moves;
    ClickAt(&game_, *at);
  }

  std::string InGame() {
    // A minimised window only gets a restore or a wait, at 3:1; nothing else can be clicked in it.
    if (game_.isMinimized()) {
      return Pick({
          {"game: restore from the task bar", 3,
           [this] { game_.setWindowState((game_.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive); }},
          {"game: wait while minimised", 1, [] {}},
      });
    }
    // Each game gets its own patience: some are closed at once, some played to their end.
    if (engine_.generation != mood_of_) {
      // Patience is drawn once per game. With the other weights summing to 100.8 before the close
      // button, the close chance per event is about 0.2% at 0.2, 1.9% at 2 and 7.4% at 8, so some
      // games are played to their end.
      mood_of_ = engine_.generation;
      const double moods[] = {0.2, 2, 8};
      close_weight_ = moods[Below(3)];
    }
    // A generation above 0 means a game has been started. The second test keeps
    // players[current_player] in range.
    const bool running = engine_.generation > 0 && s_.current_player < s_.player_count;
    // The current player's piece code, or 0 when no game runs; the own-piece filter then matches
    // no cell.
    const std::uint8_t own = running ? s_.players[s_.current_player].code : 0;
    // Only with a human on turn, no engine running and the game not over can a click on a marked
    // cell count as a move.
    const bool human_at_rest =
        running && !s_.game_over && engine_.depth == 0 && s_.players[s_.current_player].kind == kHuman;
    return Pick({
        {"game: click an own piece", 20,
         [this, own] { ClickCell(CellWhere([&](int x, int y) { return own != 0 && s_.board(x, y) == own; }), false); }},
        {"game: click a marked cell", 20,
         [this, human_at_rest] {
           // Whether a selection exists is read when the action runs, not when the list is built.
           ClickCell(CellWhere([&](int x, int y) { return s_.targets(x, y) != 0; }), human_at_rest && s_.has_selection);
         }},
        {"game: click any cell", 8,
         [this] {
           // Skips boards with no cells, where Below would still give cell (0, 0).
           if (s_.board_width > 0 && s_.board_height > 0)
             ClickAt(&game_, CellPoint(Below(s_.board_width), Below(s_.board_height)));
         }},
        {"game: right click a cell", 2,
         [this] {
           if (s_.board_width > 0 && s_.board_height > 0) {
             ClickAt(&game_, CellPoint(Below(s_.board_width), Below(s_.board_height)), Qt::RightButton);
           }
         }},
        {"game: click off the board", 5,
         [this] { ClickAt(&game_, QPoint(Below(game_.width()), Below(game_.height()))); }},
        {"game: speed plus", 8, [this] { PressKey(&game_, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")); }},
        {"game: speed minus", 6, [this] { PressKey(&game_, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-")); }},
        {"game: another key", 2,
         [this] {
           // Six keys, with Below(6) choosing one of them uniformly.
           const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_A, Qt::Key_F4, Qt::Key_Equal};
           PressKey(&game_, keys[Below(6)]);
         }},
        {"game: undo (Ctrl+Z)", 4, [this] { PressKey(&game_, Qt::Key_Z, Qt::ControlModifier); }},
        {"game: redo (Ctrl+Y)", 2, [this] { PressKey(&game_, Qt::Key_Y, Qt::ControlModifier); }},
        {"game: redo (Ctrl+Shift+Z)", 1,
         [this] { PressKey(&game_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }},
        {"game: undo then redo", 2, [this] { UndoThenRedo(); }},
        {"game: hint (H)", 3, [this] { PressKey(&game_, Qt::Key_H, Qt::NoModifier, QStringLiteral("h")); }},
        {"game: pause (P)", 2, [this] { PressKey(&game_, Qt::Key_P, Qt::NoModifier, QStringLiteral("p")); }},
        {"game: rules (F1)", 1, [this] { PressKey(&game_, Qt::Key_F1); }},
        {"rules: Escape", 1,
         [this] {
           // The rules window may not exist, and is then left alone.
           if (program_.rules()) PressKey(program_.rules(), Qt::Key_Escape);
         }},
        {"game: pointer over a cell", 8,
         [this] {
           // Sends a button-less move event straight to the board, in the board's own coordinates,
           // to drive its hover handling without a click.
           if (s_.board_width > 0 && s_.board_height > 0) {
             const QPoint at = CellPoint(Below(s_.board_width), Below(s_.board_height));
             BoardSurface* board = game_.board();
             const QPointF local = board->mapFrom(&game_, QPointF(at));
             QMouseEvent move(QEvent::MouseMove, local, board->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
             QApplication::sendEvent(board, &move);
           }
         }},
        {"game: undo button", 2, [this] { ClickAt(&game_, game_.undo_button()->geometry().center()); }},
        {"game: redo button", 1, [this] { ClickAt(&game_, game_.redo_button()->geometry().center()); }},
        {"game: hint button", 1, [this] { ClickAt(&game_, game_.hint_button()->geometry().center()); }},
        {"game: a result's command", s_.game_over ? 3.0 : 0.0,
         [this] {
           // Does nothing unless the result box is shown. Otherwise it clicks the centre of "play
           // again" or "new game", 50/50, mapped from the box into the game window.
           ResultBox* box = game_.result_box();
           if (!box->isVisible()) return;
           const QRectF command = Below(2) == 0 ? box->play_again_rect() : box->new_game_rect();
           ClickAt(&game_, box->mapTo(&game_, command.center().toPoint()));
         }},
        {"game: close button", close_weight_, [this] { ClickAt(&game_, close_->geometry().center()); }},
        {"game: minimise button", 1.5, [this] { ClickAt(&game_, minimise_->geometry().center()); }},
        {"game: closed by the desktop", 0.3, [this] { game_.close(); }},
    });
  }

  // Between moves, undo at once followed by redo brings back the identical position.
  void UndoThenRedo() {
    // Comparison is only tried at rest: no move running, not paused and history on a recorded
    // step. Otherwise the action is just an undo key press.
    Game& game = program_.game();
    const History& history = game.history();
    const bool at_rest = !game.busy() && !game.paused() && history.at_recorded();
    if (!at_rest || !game.CanUndo()) {
      PressKey(&game_, Qt::Key_Z, Qt::ControlModifier);
      return;
    }
    // Snapshot taken from the game state together with the game's random generator, to be compared
    // after the round trip.
    const Position before = TakePosition(s_, game.random());
    // A recorded position where a computer is on turn plays on after the redo: nothing to compare.
    const bool comparable = before.waits_for_human || before.finished;
    // If any Tick runs during the two key presses, out_.events grows and the comparison is
    // skipped, since those events may have changed the game.
    const int events = out_.events;
    PressKey(&game_, Qt::Key_Z, Qt::ControlModifier);
    PressKey(&game_, Qt::Key_Y, Qt::ControlModifier);
    // Computers that play on between the two let the monkey's next events in: those change the game.
    if (comparable && out_.events == events && !(TakePosition(s_, game.random()) == before)) {
      Fail("undo then redo changed the game");
    }
  }

  // Adds a choice for a control when the user can reach it, clicking a random point of it.
  void AddClick(std::vector<Choice>& choices, const char* name, double weight, QWidget* w) {
    // The control enters the list only if it is reachable now. When the choice runs,
    // ReachablePoint is asked again with two uniform numbers in [0, 1), and the click goes to the
    // control's top-level window.
    if (!ReachablePoint(w)) return;
    choices.push_back({name, weight, [this, w] {
                         if (const auto at = ReachablePoint(w, Uniform(), Uniform())) ClickAt(w->window(), *at);
                       }});
  }

  // The list depends on which page and panel are shown, since only reachable controls enter it.
  // "click anywhere" is always added, so Pick never gets an empty list.
  std::string InSetup() {
    std::vector<Choice> c;
    AddClick(c, "setup: Nová hra", 3, setup_.new_game_command());
    AddClick(c, "setup: close the panel", 1, setup_.close_panel_arrow());
    AddClick(c, "setup: page 1", 2, setup_.previous_page_arrow());
    AddClick(c, "setup: page 2", 4, setup_.next_page_arrow());
    AddClick(c, "setup: Ulmir", 1, setup_.ulmir_option());
    AddClick(c, "setup: Dessavar", 1, setup_.dessavar_option());
    AddClick(c, "setup: start", 6, setup_.start_check());
    AddClick(c, "setup: Pokračovat ve hře", 2, setup_.resume_command());
    AddClick(c, "setup: Pravidla", 0.5, setup_.rules_command());
    AddClick(c, "setup: bell", 0.4, setup_.music_bell());
    AddClick(c, "setup: Editor desek", 0.1, setup_.editor_command());
    // A non-empty list is required because ChooseBoard draws a row with Below(count).
    if (ReachablePoint(setup_.board_list()) && setup_.board_list()->count() > 0) {
      c.push_back({"setup: choose a board", 3, [this] { ChooseBoard(); }});
    }
    // One set of seat controls per seat; all four lists are indexed alike.
    for (int k = 0; k < kSeats; ++k) {
      const auto i = static_cast<std::size_t>(k);
      AddClick(c, "setup: Figurka", 0.5, setup_.figure_buttons()[i]);
      AddClick(c, "setup: the figure beside it", 0.2, setup_.figure_badges()[i]);
      if (ReachablePoint(setup_.kind_boxes()[i])) {
        c.push_back(
            {"setup: choose a kind", 1.2, [this, i] { setup_.kind_boxes()[i]->setCurrentIndex(RandomKind()); }});
      }
      if (ReachablePoint(setup_.name_boxes()[i])) {
        c.push_back(
            {"setup: type a name", 0.3, [this, i] { TypeInto(setup_.name_boxes()[i]->lineEdit(), RandomName()); }});
        c.push_back({"setup: pick a name", 0.3,
                     [this, i] { setup_.name_boxes()[i]->setCurrentIndex(Below(setup_.name_boxes()[i]->count())); }});
      }
    }
    c.push_back({"setup: click anywhere", 1, [this] { ClickAnywhereInSetup(); }});
    // music refers to the program-owned window; the lambda runs inside Pick, before this function
    // returns.
    MusicWindow& music = program_.music();
    if (music.isVisible()) c.push_back({"music: close its window", 0.5, [&music] { music.close(); }});
    return Pick(std::move(c));
  }

  // Half the time the row is set directly. Otherwise a real click lands on the item's centre, but
  // only when that centre lies inside the visible viewport; a row scrolled out of sight gets no
  // click.
  void ChooseBoard() {
    QListWidget* list = setup_.board_list();
    const int row = Below(list->count());
    if (Uniform() < 0.5) {
      list->setCurrentRow(row);  // scrolled to it and clicked
      return;
    }
    const QRect r = list->visualItemRect(list->item(row));
    if (r.isEmpty() || !list->viewport()->rect().contains(r.center())) return;
    ClickAt(&setup_, list->viewport()->mapTo(&setup_, r.center()));
  }

  void ClickAnywhereInSetup() {
    // Points within 2 px of the close button are skipped rather than clicked; such a tick does
    // nothing, yet it still counts as "click anywhere".
    const QPoint at(Below(setup_.width()), Below(setup_.height()));
    // Never the close button: it ends the program.
    if (setup_.close_button()->geometry().adjusted(-2, -2, 2, 2).contains(at)) return;
    ClickAt(&setup_, at);
  }

  // Humans often enough that their moves get played, and now and then an empty seat.
  int RandomKind() {
    // 35% human, 15% nobody, and 50% one of the five kinds starting at kBeginner, 10% each.
    const double r = Uniform();
    if (r < 0.35) return kHuman;
    if (r < 0.5) return kNobody;
    return kBeginner + Below(5);
  }

  // 70% of names come from kNames, uniformly. The rest are 0 to 23 characters drawn from the
  // letters below, so a name can also be empty.
  QString RandomName() {
    if (Uniform() < 0.7) return QString::fromUtf8(kNames[Below(static_cast<int>(std::size(kNames)))]);
    static const QString letters = QStringLiteral("abcčďeěfhiíjklmnňoópqrřsštťuúůvwxyýzž AZ09-€ŵ");
    QString name;
    const int length = Below(24);
    for (int i = 0; i < length; ++i) name += letters[Below(static_cast<int>(letters.size()))];
    return name;
  }

  // --- The end of a run ---------------------------------------------------------------------

  // Closes whatever is open, one step per event, until the setup window is back with no engine
  // running; then the run's own event loop ends.
  void WindDown() {
    // The start time is fixed on the first call. After kWindDownSeconds the run fails and ends
    // anyway; if an earlier failure exists, that one is kept.
    if (wind_down_start_ < 0) wind_down_start_ = clock_.elapsed();
    if (clock_.elapsed() - wind_down_start_ > kWindDownSeconds * 1000) {
      Fail("the windows could not be closed back to the setup window");
      done_ = true;
      loop_.quit();
      return;
    }
    // One step per tick, because each close may open a nested loop or show the next window only
    // after more events. If nothing matches, for example while the setup window is shown but an
    // engine is still unwinding, this tick does nothing and the next one looks again.
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      Note("wind down: close a message");
      // Ends the box's exec with result 0, whatever its buttons are.
      box->done(0);
    } else if (modal) {
      Note("wind down: close a dialog");
      modal->close();
    } else if (BoardEditor* editor = program_.editor(); editor && editor->isVisible()) {
      Note("wind down: close the editor");
      editor->RunMenuCommand(kEditorClose);
    } else if (game_.isVisible()) {
      Note("wind down: close the game");
      // The game is closed through Game::Close, not through the window's close button.
      program_.game().Close();
    } else if (setup_.isVisible() && engine_.depth == 0) {
      Note("wind down: done");
      done_ = true;
      loop_.quit();
    }
  }

  Program& program_;
  GameWindow& game_;
  SetupWindow& setup_;
  // Read by most choices and by the checks: the board size, the players, the turn, the targets and
  // whether the game is over.
  GameState& s_;
  // Read only: depth shows a running move or turn change, and generation tells games apart.
  const EngineGuard& engine_;
  // A copy, so the caller's Budget need not outlive the run.
  const Budget budget_;
  // Seeded from the budget: the same seed gives the same sequence of draws, while which action
  // each draw picks still depends on the window state at that moment.
  std::mt19937_64 rng_;
  ImageButton* close_ = nullptr;
  ImageButton* minimise_ = nullptr;

  QObject context_;  // owns the pending event timers: they die with the monkey
  // The run's own loop; only WindDown quits it.
  QEventLoop loop_;
  QElapsedTimer clock_;
  // −1 while the wind-down has not begun; otherwise the elapsed milliseconds at its first step.
  qint64 wind_down_start_ = -1;
  // Set when the run ends; pending and nested Ticks then return at once.
  bool done_ = false;
  Outcome out_;
  // Generations seen over while the game window was shown; its size gives games_finished.
  std::set<std::uint32_t> finished_;
  // The generation whose patience was last drawn. Until the first game's generation differs from
  // 0, close_weight_ keeps its start value of 2.
  std::uint32_t mood_of_ = 0;
  double close_weight_ = 2;

  // Written by the interface thread at every Tick and read by the watchdog.
  std::atomic<std::chrono::steady_clock::rep> beat_{0};
  // Guards trail_ between Note and Trail, which run on different threads.
  std::mutex trail_mutex_;
  std::deque<std::string> trail_;
};

}  // namespace

// One line of totals, then one line per action name, in the map's alphabetical order.
std::string Outcome::Summary() const {
  std::ostringstream out;
  out << events << " events (" << inside_engine << " inside moves or turn changes, " << in_dialogs << " in dialogs), "
      << human_moves << " human moves, " << games_started << " games started, " << games_finished
      << " played to the end, " << seconds << " s; by kind:";
  for (const auto& [name, count] : actions) out << "\n  " << count << " " << name;
  return out.str();
}

// The Monkey lives only for this call; its destructor resets the setup window's end_program hook
// before returning.
Outcome Run(Program& program, const Budget& budget) { return Monkey(program, budget).Run(); }

}  // namespace ulmir::monkey
