/*
 * Checks HueColor, which turns a hue, a strength q and a lightness l into one packed colour. The
 * helper Hue unpacks that colour into Rgb so cases can compare components. Two parameterised
 * groups cover six figure hues at lightness 127 and 223, plus edge cases: rounding, full and zero
 * strength, hue 360 and negative hues. Further tests check that hues wrap by 360, that red sits in
 * the lowest byte, that the result fits in three bytes, and that ClampByte clamps its argument in
 * place.
 */
#include "assets/colors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace ulmir {
namespace {

// Packs and then unpacks, so each case states the expected red, green and blue rather than one
// packed integer.
Rgb Hue(int hue, int q, int l) { return Unpack(HueColor(hue, q, l)); }

struct HueCase {
  int hue;
  int q;
  int l;
  Rgb want;
};

// Test names may hold only letters, digits and underscores, so a negative hue is written as
// "Minus" plus its absolute value; hue -30, q 255, l 127 gives "hueMinus30_q255_l127".
std::string CaseName(const ::testing::TestParamInfo<HueCase>& info) {
  const HueCase& c = info.param;
  return "hue" + std::string(c.hue < 0 ? "Minus" : "") + std::to_string(std::abs(c.hue)) + "_q" + std::to_string(c.q) +
         "_l" + std::to_string(c.l);
}

// Lets gtest print a failing case by its three inputs instead of as raw bytes.
void PrintTo(const HueCase& c, std::ostream* os) { *os << "hue " << c.hue << " q " << c.q << " l " << c.l; }

class HueColorTest : public ::testing::TestWithParam<HueCase> {};

TEST_P(HueColorTest, GivesTheComponents) {
  const HueCase& c = GetParam();
  EXPECT_EQ(Hue(c.hue, c.q, c.l), c.want) << "hue " << c.hue << " q " << c.q << " l " << c.l;
}

// At lightness 127 the largest component is 254; at 223 each raised component is capped at 255.
INSTANTIATE_TEST_SUITE_P(
    FigureHues, HueColorTest,
    ::testing::Values(HueCase{150, 255, 127, {0, 127, 254}}, HueCase{330, 255, 127, {254, 127, 0}},
                      HueCase{260, 255, 127, {85, 254, 0}}, HueCase{300, 255, 127, {254, 254, 0}},
                      HueCase{70, 255, 127, {212, 0, 254}}, HueCase{180, 255, 127, {0, 254, 254}},
                      // The light tints are cut at 255, never wrapped.
                      HueCase{150, 255, 223, {192, 255, 255}}, HueCase{330, 255, 223, {255, 255, 192}},
                      HueCase{260, 255, 223, {255, 255, 192}}, HueCase{300, 255, 223, {255, 255, 192}},
                      HueCase{70, 255, 223, {255, 192, 255}}, HueCase{180, 255, 223, {192, 255, 255}}),
    CaseName);

// Hue 360 gives the same colour as hue 0, and q 256 is treated as full strength.
INSTANTIATE_TEST_SUITE_P(EdgeCases, HueColorTest,
                         ::testing::Values(
                             // Blue 8.5 rounds to the even 8 before it is scaled.
                             HueCase{2, 255, 127, {254, 0, 8}},
                             // Red 250.75 scaled to 249.77.
                             HueCase{61, 255, 127, {250, 0, 254}}, HueCase{0, 255, 127, {254, 0, 0}},
                             HueCase{360, 255, 127, {254, 0, 0}},
                             // Full strength leaves the components unscaled.
                             HueCase{120, 256, 127, {0, 0, 255}},
                             // No strength: black, or the lightness alone.
                             HueCase{0, 0, 127, {0, 0, 0}}, HueCase{200, 0, 127, {0, 0, 0}},
                             HueCase{330, 0, 223, {192, 192, 192}},
                             // A negative hue keeps only the lightness part.
                             HueCase{-30, 255, 127, {0, 0, 0}}, HueCase{-30, 255, 223, {192, 192, 192}}),
                         CaseName);

// Adding 360 or 720 must leave the packed value unchanged at both lightnesses.
TEST(HueColor, WrapsAroundTheWheel) {
  for (int hue : {0, 30, 59, 181, 299}) {
    EXPECT_EQ(HueColor(hue + 360, 255, 127), HueColor(hue, 255, 127)) << hue;
    EXPECT_EQ(HueColor(hue + 720, 255, 223), HueColor(hue, 255, 223)) << hue;
  }
}

// 0 + 256 * 127 + 65536 * 254 = 16678656, so red is in bits 0 to 7, green in bits 8 to 15 and blue
// in bits 16 to 23. This matches the case hue 150 giving {0, 127, 254}.
TEST(HueColor, PacksRedInTheLowestByte) { EXPECT_EQ(HueColor(150, 255, 127), 0 + 256 * 127 + 65536 * 254); }

// Covers 1201 hues, including negative ones and hues past 720, and requires no bit above the third
// byte and no negative result.
TEST(HueColor, StaysWithinBytesForEveryHue) {
  for (int hue = -400; hue <= 800; ++hue) {
    for (int l : {127, 223}) {
      const std::int32_t c = HueColor(hue, 255, l);
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 0xFFFFFF);
    }
  }
}

// ClampByte limits a double to 0..255, returns the result and writes it back. It does not round:
// 12.5 stays 12.5, -0.25 becomes 0 and 255.5 becomes 255.
TEST(ClampByte, LimitsAndStoresBack) {
  struct Case {
    double in;
    double out;
  };
  for (const Case& c :
       {Case{-5, 0}, Case{-0.25, 0}, Case{0, 0}, Case{12.5, 12.5}, Case{255, 255}, Case{255.5, 255}, Case{300, 255}}) {
    // A copy, because ClampByte overwrites its argument and the expected value must be checked on
    // it afterwards.
    double v = c.in;
    EXPECT_DOUBLE_EQ(ClampByte(v), c.out) << c.in;
    EXPECT_DOUBLE_EQ(v, c.out) << c.in;
  }
}

}  // namespace
}  // namespace ulmir
