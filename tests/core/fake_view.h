// A view that records what the procedures ask of it, and can run handlers inside its event pump.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/game_view.h"
#include "tests/support/game_setup.h"

namespace ulmir::testing {

class FakeView : public GameView {
 public:
  explicit FakeView(GameState& s) : s_(s) {}

  std::vector<std::string> log;
  std::function<void()> on_pump;  // runs inside ProcessEvents, as a nested handler would

  void PaintCell(int x, int y, int p) override { Log("cell", x, y, p); }
  void PaintHighlight(int x, int y, int t) override { Log("highlight", x, y, t); }
  void PaintTakeOver(int x, int y, int p) override { Log("anim", x, y, p); }
  void PaintFramePiece(double, double, int c) override { Log("frame", c); }
  void SetBlockedLook(int f) override { Log("blocked", f); }
  void RefreshBoard() override {}
  void PlaceMarker(int n, const MarkerBox& b, int border, bool visible) override {
    if (visible) markers[n] = {b, border};
  }
  void HideMarker(int n) override { markers[n] = {}; }
  void SetMarkerColour(int) override {}
  void DrawScores() override { Log("scores"); }
  void SetPlayerLook(int, bool) override {}
  void PaintNameFigure(int p, bool grey) override { Log(grey ? "grey" : "winner", p); }
  void SetBoardCursor(int, bool) override {}
  void RefreshPlayerList() override {}
  void ShowLoading(bool) override {}
  void ClearBoard() override {}
  void HideScoreLabel(int) override {}
  void LayoutWindow() override { s_.cell_width = s_.cell_height = 50; }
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

  struct Marker {
    MarkerBox box;
    int border = 0;
  };
  Marker markers[26];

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
  GameState& s_;
};

}  // namespace ulmir::testing
