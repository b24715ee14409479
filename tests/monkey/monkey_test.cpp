// The monkey on the real windows: a short run per seed for every test run, and a long one on
// demand (ULMIR_MONKEY_SECONDS, see `make monkey`).
#include "tests/monkey/monkey.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program.h"
#include "core/random.h"
#include "tests/music/fake_device.h"
#include "tests/support/temp_folder.h"

namespace ulmir::monkey {
namespace {

namespace fs = std::filesystem;

// A program folder with copies of the shipped boards, an empty names folder and no music.
class ProgramFolder {
 public:
  explicit ProgramFolder(std::uint64_t seed) : folder_("ulmir-monkey-" + std::to_string(seed)), dir_(folder_.path()) {
    fs::create_directories(dir_ / "Players");
    fs::create_directories(dir_ / "Music");
    fs::copy(fs::path(ULMIR_DATA_DIR) / "Boards", dir_ / "Boards", fs::copy_options::recursive);
  }
  QString Path() const { return QString::fromStdString(dir_.string()); }

 private:
  testing::TempFolder folder_;
  fs::path dir_;
};

Outcome RunOnce(const Budget& budget) {
  std::fprintf(stderr, "monkey: seed %llu\n", static_cast<unsigned long long>(budget.seed));
  ProgramFolder folder(budget.seed);
  FakeDeviceState music;
  Outcome outcome;
  {
    Program program(std::make_unique<FakeDevice>(music));
    program.Start(folder.Path());
    // The computer players draw from the game's generator: the seed fixes their moves too.
    program.game().random().Seed(static_cast<std::uint32_t>(budget.seed));
    outcome = Run(program, budget);
  }
  // The editor deletes itself later; let it go before the next run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return outcome;
}

class MonkeyShort : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyShort, AnImpatientUserBreaksNothing) {
  Budget budget;
  budget.seed = GetParam();
  budget.events = 4000;
  budget.seconds = 25;
  const Outcome outcome = RunOnce(budget);
  std::fprintf(stderr, "monkey: %s\n", outcome.Summary().c_str());
  EXPECT_EQ(outcome.failure, "");
  EXPECT_GT(outcome.events, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyShort, ::testing::Values(20011118u, 424242u));

// Runs one seed after another until the time is spent; every run prints its seed first.
TEST(MonkeyLong, AnImpatientUserForAWhile) {
  const char* seconds = std::getenv("ULMIR_MONKEY_SECONDS");
  if (!seconds) GTEST_SKIP() << "set ULMIR_MONKEY_SECONDS to run it";
  const double total = std::atof(seconds);
  const char* seed_text = std::getenv("ULMIR_MONKEY_SEED");
  std::uint64_t seed = seed_text
                           ? std::strtoull(seed_text, nullptr, 10)
                           : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto start = std::chrono::steady_clock::now();
  int runs = 0;
  long events = 0;
  for (;;) {
    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (spent >= total) break;
    Budget budget;
    budget.seed = seed++;
    budget.events = 6000;
    budget.seconds = std::min(90.0, total - spent);
    const Outcome outcome = RunOnce(budget);
    ++runs;
    events += outcome.events;
    std::fprintf(stderr, "monkey: run %d: %s\n", runs, outcome.Summary().c_str());
    ASSERT_EQ(outcome.failure, "");
  }
  std::fprintf(stderr, "monkey: %d runs, %ld events, no fault\n", runs, events);
}

}  // namespace
}  // namespace ulmir::monkey
