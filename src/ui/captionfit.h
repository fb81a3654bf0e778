// How a caption is set in its box so that no word is lost: its own font when it fits, else a
// smaller one, else two lines or more.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace golazium {

struct FittedCaption {
    QFont font;
    int flags = 0;
    bool fits = true; // false: even the smallest font and wrapping leave it too large
};

// Smallest point size a caption is shrunk to.
inline constexpr double kSmallestCaptionPt = 6.0;

bool captionFits(const QString &text, const QRect &box, const QFont &font, int flags);
// The caption's own font and flags when it fits; else the largest size down to minPt on one
// line, else the largest size that fits wrapped. When minPt is the font's own size, the caption
// keeps its size and is set narrower (down to about half its width) instead.
FittedCaption fitCaption(const QString &text, const QRect &box, const QFont &font, int flags,
                         double minPt = kSmallestCaptionPt);

} // namespace golazium
