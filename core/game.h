// One game: its state, the guard of its turn engine and the entry points through which windows,
// tools and tests drive it. The application owns it; a window attaches itself as its view.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_view.h"
#include "core/history.h"
#include "core/pacing.h"
#include "core/random.h"
#include "core/rules.h"
#include "core/saved_game.h"
#include "core/search.h"

namespace ulmir {

// What the turn engine is doing. The generation grows with every game start, so procedures of an
// earlier game that are still unwinding after a nested event pump notice and return. The depth
// counts running moves and turn changes; board presses are ignored while it is above 0.
struct EngineGuard {
  std::uint32_t generation = 0;
  int depth = 0;
};

class Game {
 public:
  // A fresh state, drawn into nothing until a view attaches.
  Game();
  // Takes over a state set up beforehand (tools and tests).
  explicit Game(std::unique_ptr<GameState> state);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& state() { return *state_; }
  const GameState& state() const { return *state_; }
  GameView& view() const { return *view_; }
  // The game draws into and waits through `view` from now on, until it detaches.
  void Attach(GameView& view) { view_ = &view; }
  void Detach() { view_ = &null_view_; }

  // Starts a game from the setup's choices. Returns an empty string, or the message of a board that
  // cannot be played; then nothing has changed.
  std::string Start(const SetupChoices& setup);
  // Goes on with a saved game exactly where it was left: board, seats, position, random generator,
  // speed and undo history. Returns an empty string, or why the saved game cannot be played (then
  // nothing has changed).
  std::string Resume(const SavedGame& saved);
  // The game as it stands, for saving.
  SavedGame Save() const;
  // What the game was started from (the seats' kinds as chosen, before any was knocked out), and
  // its board's title.
  const SetupChoices& setup() const { return setup_; }
  const std::string& title() const { return title_; }
  // A press on the board surface at (x, y) pixels.
  void PressBoard(double x, double y);
  void PressSpeedKey(SpeedKey key);
  // The game window's close button: stops the game and brings back the setup window.
  void Close();
  // Ends the game where it stands, for a tool that has seen enough: the engine returns at its next
  // step.
  void Stop() { state_->game_over = true; }

  // The player's commands between moves. Pressed while a move runs, undo and redo wait for it to
  // finish; the engine then stops before the next computer move and asks the view to call
  // RunWaitingCommands from its event loop. They are off in a game that began without a human.
  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  // Pauses or resumes: a paused game lets no computer move and takes no presses on the board.
  void TogglePause();
  bool paused() const { return paused_; }
  // Shows the move the strongest computer level would make for the human on turn; changes nothing
  // of the game, the random generator included.
  void ShowHint();
  void RunWaitingCommands();

  // Network play. On the host a seat of kind kRemoteHuman waits like a human's, but its moves come
  // through PlayMove. A client's game follows the host's: no computer plays here and every move
  // comes through PlayMove, but those its own human picks on the board go to send_move, and the
  // board waits until the host sends the move back. Undo and redo are off in either.
  void set_follows_host(bool on) { follows_host_ = on; }
  bool follows_host() const { return follows_host_; }
  std::function<void(int from_x, int from_y, int to_x, int to_y)> send_move;
  // Whether PlayMove can go ahead now: no move runs, the game is not paused, closed or over. A
  // network move that arrives meanwhile waits for on_idle.
  bool TakesMoves() const;
  // Plays the move of `seat`, which must be on turn, from (from_x, from_y) to (to_x, to_y) through
  // the same steps as clicks do: selection, take-over, turn change. Returns an empty string, or why
  // it was refused (English, for the log); then nothing has changed.
  std::string PlayMove(int seat, int from_x, int from_y, int to_x, int to_y);
  // The host gives a seat of kind kRemoteHuman, whose player has gone, to the computer of `kind`
  // (kBeginner..kMaster); it moves at once when on turn and the engine is idle. Returns an empty
  // string, or why not (English, for the log); then nothing has changed.
  std::string HandSeatToComputer(int seat, int kind);

  // The game's random generator: the computer players' draws, part of every recorded position.
  Random& random() { return random_; }
  const Random& random() const { return random_; }
  // How many positions a "PC Mistr" looks at before it moves.
  std::int64_t search_nodes() const { return search_nodes_; }
  void set_search_nodes(std::int64_t nodes) { search_nodes_ = nodes; }
  // In the window a "PC Mistr" thinks for as long as the computer's pause lasts (at least
  // search_nodes() positions); off, as for tools and tests, it looks at search_nodes() positions at
  // every speed, so its moves are reproducible.
  bool thinks_for_the_pause() const { return thinks_for_the_pause_; }
  void set_thinks_for_the_pause(bool on) { thinks_for_the_pause_ = on; }
  // The positions a "PC Mistr" moved to in this game, the latest kSearchMemory of them, by key;
  // its search steers away from them, so two players cannot go round in circles for ever.
  const std::vector<std::uint64_t>& searched_from() const { return *searched_from_; }
  void SearchedFrom(std::uint64_t key);
  const History& history() const { return history_; }

  // For the turn engine: the game waits for a human or has ended; a move was made; whether the
  // engine stops before the next computer move.
  void RecordPosition();
  void MoveMade(bool by_human);
  bool StopsBetweenMoves() const { return paused_ || !waiting_.empty(); }

  const EngineGuard& engine() const { return engine_; }
  std::uint32_t generation() const { return engine_.generation; }
  bool busy() const { return engine_.depth > 0; }
  // Runs when the outermost running move or turn change has returned: the engine is idle. It runs
  // on the engine's way out, so whatever it starts anew belongs in the caller's event loop.
  std::function<void()> on_idle;
  // Runs whenever the game stands between moves: the turn has passed after a move or at the start,
  // an undo or redo has put the game somewhere, or the game has ended (then state().game_over). Not
  // after a close. It runs inside the turn engine, so it must not start or stop a game.
  std::function<void()> on_settled;
  // Runs after every finished move, as the view's Moved does, for whoever follows the game without
  // being its view (the network host). The turn has not passed yet.
  std::function<void(const MoveRecord&)> on_moved;
  void Settled();

 private:
  friend class BusyScope;  // the procedures' count of running moves and turn changes

  enum class Command { Undo, Redo };
  // The steps a start and a resume share: a new generation with its commands and history reset,
  // the seats as the setup chose them, the window laid out for the board. Begin returns the
  // generation.
  std::uint32_t Begin(const SetupChoices& setup, const std::string& title);
  void TakeSeats(const SetupChoices& setup);
  void LayOut(int width, int height, int player_count);
  // The panel as the state has it: scores, grey figures of knocked-out seats, who is on turn.
  void ShowSeats();
  // Puts the game at `p` and repaints what differs on the board and the panel.
  void GoTo(const Position& p);
  void PlayOnIfComputerOnTurn();
  // The game as it stands, with the searching players' memory, for the history.
  Position Here() const;
  static const std::shared_ptr<const std::vector<std::uint64_t>>& NoSearchMemory() {
    static const auto none = std::make_shared<const std::vector<std::uint64_t>>();
    return none;
  }

  std::unique_ptr<GameState> state_;
  NullView null_view_;
  GameView* view_ = &null_view_;
  EngineGuard engine_;
  Random random_;
  std::int64_t search_nodes_ = kMasterNodes;
  bool thinks_for_the_pause_ = false;
  std::shared_ptr<const std::vector<std::uint64_t>> searched_from_ = NoSearchMemory();
  History history_;
  bool history_on_ = false;  // some seat began as a human
  bool closed_ = false;      // the game window was closed: the game is over without a result
  bool paused_ = false;
  bool follows_host_ = false;
  bool move_sent_ = false;       // a client's human picked a move; the host has not sent it back yet
  std::deque<Command> waiting_;  // undo and redo pressed while a move ran
  SetupChoices setup_;           // what the game was started from, kept for a saved game
  std::string title_;            // the board's title
};

}  // namespace ulmir
