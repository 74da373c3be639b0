#pragma once
// Twips, the unit window positions and sizes are given in: 1440 to an inch, so 15 to a pixel on
// a 96 dpi screen. Every conversion between the two goes through these helpers.

#include <cmath>

namespace veldrin {

constexpr double TwipsPerPixel = 15.0;

/// Pixels for a length in twips, to the nearest pixel.
inline int TwipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

/// Twips for a length in pixels.
inline double PixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }

}  // namespace veldrin
