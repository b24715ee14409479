// The monkey's window check must see the combinations the program cannot be in.
#include "tests/monkey/invariants.h"

#include <gtest/gtest.h>

namespace ulmir::monkey {
namespace {

TEST(MonkeyChecks, WindowCombinations) {
  const struct {
    WindowsSeen seen;
    bool sound;
  } cases[] = {
      {{.setup = true}, true},
      {{.game = true}, true},
      {{.game = true, .loading = true, .engine_depth = 2}, true},
      {{.loading = true, .start_pending = true}, true},  // a start waits for the last game to unwind
      {{.loading = true, .engine_depth = 1}, true},
      {{.setup = true, .loading = true, .editor_opening = true}, true},  // "Editor desek" builds the editor
      {{.editor = true}, true},
      {{.setup = true, .chooser = true, .engine_depth = 2}, true},
      {{}, false},
      {{.setup = true, .game = true}, false},
      {{.setup = true, .editor = true}, false},
      {{.game = true, .chooser = true}, false},
      {{.game = true, .loading = true}, false},
      {{.loading = true}, false},
      {{.start_pending = true, .engine_depth = 2}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WindowsFault(c.seen).empty(), c.sound) << c.seen.setup << c.seen.game << c.seen.loading << c.seen.editor
                                                     << c.seen.chooser << ": " << WindowsFault(c.seen);
  }
}

}  // namespace
}  // namespace ulmir::monkey
