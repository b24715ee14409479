// A view that records what the procedures ask of it, and can run handlers inside its event pump.
// Like the game window, it attaches itself to the game it is given.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_state.h"
#include "core/game_view.h"
#include "tests/support/game_setup.h"

namespace ulmir::testing {

// The pixel a press at the middle of column or row `c` lands on, with the fake view's 50-pixel cells.
inline double Mid(int c) { return (c + kBoardMargin) * 50 + 25; }

class FakeView : public GameView {
 public:
  explicit FakeView(Game& game) : game_(game) { game_.Attach(*this); }
  ~FakeView() override { game_.Detach(); }
  FakeView(const FakeView&) = delete;
  FakeView& operator=(const FakeView&) = delete;

  std::vector<std::string> log;
  std::function<void()> on_pump;  // runs inside ProcessEvents, as a nested handler would

  void PaintCell(int x, int y, CellPicture p) override { Log("cell", x, y, PictureNumber(p)); }
  void PaintHighlight(int x, int y, FigurePicture p) override { Log("highlight", x, y, PictureNumber(p)); }
  void PaintTakeOver(int x, int y, TakeOverPicture p) override { Log("anim", x, y, PictureNumber(p)); }
  void PaintFramePiece(double, double, int c) override { Log("frame", c); }
  void SetBlockedLook(int f) override { Log("blocked", f); }
  void RefreshBoard() override {}
  void PlaceMarker(int n, const Rect& b, int border, bool visible) override {
    if (visible) markers[n] = {b, border};
  }
  void HideMarker(int n) override { markers[n] = {}; }
  void SetMarkerShown(int n, bool shown) override { Log(shown ? "marker shown" : "marker hidden", n); }
  void SetMarkerColour(int) override {}
  void DrawScores() override { Log("scores"); }
  void SetPlayerLook(int, bool) override {}
  void PaintNameFigure(int p, bool grey) override { Log(grey ? "grey" : "winner", p); }
  void SetBoardCursor(int, bool) override {}
  void RefreshPlayerList() override {}
  void ShowLoading(bool) override {}
  void ClearBoard() override {}
  void HideScoreLabel(int) override {}
  CellSize LayoutWindow() override { return {50, 50}; }
  void ShowGameWindow() override {}
  void CloseGameWindow() override { Log("closed"); }
  void Wait(int ms) override { Log("wait", ms); }
  void ProcessEvents() override {
    Log("pump");
    if (on_pump) on_pump();
  }
  void Moved(const MoveRecord& m) override { Log("move", m.seat, m.taken); }
  void KnockedOut(int p) override { Log("out", p); }
  void AutoPlayed(int p) override { Log("auto", p); }
  void GameEnded(int w) override { Log("end", w); }
  void CommandsWaiting() override { Log("commands waiting"); }
  void PositionRestored() override { Log("restored"); }

  struct Marker {
    Rect box;
    int border = 0;
  };
  std::array<Marker, kTargetMarkers> markers{};

  // The entries of the log that start with `word`.
  std::vector<std::string> Only(const std::string& word) const {
    std::vector<std::string> out;
    for (const auto& e : log) {
      if (e == word || e.rfind(word + " ", 0) == 0) out.push_back(e);
    }
    return out;
  }

 private:
  template <typename... A>
  void Log(const char* what, A... args) {
    std::string e = what;
    ((e += " " + std::to_string(args)), ...);
    log.push_back(e);
  }
  Game& game_;
};

}  // namespace ulmir::testing
