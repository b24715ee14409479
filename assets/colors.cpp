/*
 * Turns a figure hue into a packed RGB colour: a piecewise-linear wheel built from 60-degree ramps
 * of slope 4.25 (255 over 60), then a lightness shift, a blend by strength and a clamp of each
 * channel.
 */
#include "assets/colors.h"

#include "core/rounding.h"

namespace ulmir {

double ClampByte(double& v) {
  if (v < 0) v = 0;
  if (v > 255) v = 255;
  return v;
}

std::int32_t HueColor(std::int32_t hue, std::int32_t q, std::int32_t l) {
  // The remainder keeps the sign of the hue, so a negative hue stays negative and every
  // condition below is false for it.
  const float h = static_cast<float>(hue % 360);
  const double k = 51.0 / 12.0;  // 4.25
  const double x = h;

  double r = 0;
  double g = 0;
  double b = 0;
  if (x >= 0 && x <= 60) r += 255;
  if (x > 60 && x <= 120) r += 255 - k * (x - 60);
  if (x > 240 && x <= 300) r += k * (x - 240);
  if (x > 300 && x <= 360) r += 255;

  if (x > 120 && x <= 180) g += k * (x - 120);
  if (x > 180 && x <= 300) g += 255;
  if (x > 300 && x <= 360) g += 255 - k * (x - 300);

  if (x >= 0 && x <= 60) b += k * x;
  if (x > 60 && x <= 180) b += 255;
  if (x > 180 && x <= 240) b += 255 - k * (x - 180);
  std::int32_t bi = RoundHalfEven(b);

  // Example: hue 0, q 255, l 223 gives d = 192; red 447 blends to about 446 and clamps to 255, and
  // green and blue both become 192, a light tint (255, 192, 192).
  const std::int32_t d = 2 * (l - 127);
  r += d;
  g += d;
  bi += d;

  const double s = q / 256.0;
  r = d + (r - d) * s;
  g = d + (g - d) * s;
  bi = RoundHalfEven(d + (bi - d) * s);

  ClampByte(r);
  ClampByte(g);
  double bd = bi;
  bi = static_cast<std::int32_t>(ClampByte(bd));
  return RoundHalfEven(r) + 256 * RoundHalfEven(g) + 65536 * bi;
}

}  // namespace ulmir
