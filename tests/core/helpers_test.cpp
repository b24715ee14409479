/*
 * Checks the small helpers the game relies on: rounding, the seeded random generator, and
 * conversion between UTF-8 and Windows-1250.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "core/rounding.h"
#include "core/text_1250.h"

namespace ulmir {
namespace {

TEST(Rounding, CLngRoundsHalvesToEven) {
  const struct {
    double in;
    int out;
  } cases[] = {{0.5, 0},
               {1.5, 2},
               {2.5, 2},
               {3.5, 4},
               {-0.5, 0},
               {-1.5, -2},
               {-2.5, -2},
               {1.49, 1},
               {2.51, 3},
               {76.0, 76},
               {(100 - 49) * 1.5, 76},
               {200.0 * 51 / 100 / 50, 2}};
  // (100 - 49) * 1.5 is 76.5 and rounds to the even 76; 200.0 * 51 / 100 / 50 is 2.04 and gives 2.
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Rounding, IntRoundsDown) {
  EXPECT_EQ(FloorToInt(2.99), 2);
  // FloorToInt rounds toward minus infinity, not toward zero.
  EXPECT_EQ(FloorToInt(-0.01), -1);
  EXPECT_EQ(FloorToInt(-2.0), -2);
}

TEST(Random, SeededSequenceRepeatsAndStaysInUnitInterval) {
  Random random(1234);
  std::vector<double> first;
  for (int i = 0; i < 1000; ++i) first.push_back(random.Next());
  random.Seed(1234);
  for (double v : first) {
    EXPECT_EQ(random.Next(), v);
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
  }
  // More than 990 distinct values in 1000 draws shows the sequence does not fall into a short
  // cycle.
  EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 990u);
}

TEST(Cp1250, CzechTextRoundTripsThroughItsBytes) {
  const std::string text = "Příliš žluťoučký kůň úpěl ďábelské ódy – €";
  const auto bytes = EncodeCp1250(text);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 42u);  // one byte a character
  EXPECT_EQ(DecodeCp1250(*bytes), text);
  EXPECT_EQ(*EncodeCp1250("Malá"), "Mal\xE1");
}

TEST(Cp1250, CharactersOutsideTheCodePageAreReported) {
  EXPECT_FALSE(EncodeCp1250("šipka →"));
  EXPECT_EQ(FirstUnencodable("šipka → a 日"), "→");
  EXPECT_FALSE(FirstUnencodable("Čtverec"));
  // A lone lead byte of a two-byte UTF-8 sequence makes the encoding fail rather than being
  // encoded.
  EXPECT_FALSE(EncodeCp1250("\xC3"));  // cut UTF-8
}

TEST(Cp1250, FileTextAcceptsUtf8AndUndefinedBytes) {
  EXPECT_EQ(DecodeFileText("Mal\xE1"), "Malá");
  EXPECT_EQ(DecodeFileText("Malá"), "Malá");
  // A byte with no character in Windows-1250 becomes the UTF-8 replacement character instead of
  // failing the decode.
  EXPECT_EQ(DecodeCp1250("a\x81z"), "a\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace ulmir
