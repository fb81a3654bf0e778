// Contrast of a text colour on its background, measured as the accessibility guidelines do
// (WCAG 2: relative luminance, ratio from 1 to 21).
#pragma once

#include "shell/rgb.h"

#include <cmath>

namespace golazium::contrast {

inline double luminance(Rgb rgb) {
    const auto channel = [](unsigned v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
           0.0722 * channel(rgb & 0xFF);
}

inline double ratio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Small text needs 4.5:1 (level AA).
inline constexpr double kSmallText = 4.5;

// Black or white, whichever reads better on the background.
inline Rgb readableOn(Rgb back) {
    return ratio(colour::White, back) >= ratio(colour::Black, back) ? colour::White : colour::Black;
}

} // namespace golazium::contrast
