#include "ui/captionfit.h"

#include <QFontMetricsF>

namespace golazium {

bool captionFits(const QString &text, const QRect &box, const QFont &font, int flags) {
    const QFontMetricsF metrics(font);
    // One line with room to spare is known from its advance, without laying the text out: most
    // captions, at every first paint.
    if (!text.contains(u'\n') && metrics.horizontalAdvance(text) + 2 <= box.width())
        return true;
    const QRectF needed = metrics.boundingRect(QRectF(box), flags, text);
    // Half a pixel of slack: the metrics round up, the painter does not. One line may be a little
    // taller than a low box (its leading and descent overhang), never wider.
    const bool oneLine = needed.height() <= metrics.height() + 0.5;
    return needed.width() <= box.width() + 0.5 && (oneLine || needed.height() <= box.height() + 0.5);
}

FittedCaption fitCaption(const QString &text, const QRect &box, const QFont &font, int flags, double minPt) {
    if (text.isEmpty() || captionFits(text, box, font, flags))
        return {font, flags, true};
    const double own = font.pointSizeF();
    const double smallest = std::min(own, minPt);
    QFont f = font;
    if (smallest >= own - 1e-6) {
        // Widths relative to the family's upright width; a condensed face starts near 87.
        for (int stretch = 87; stretch >= 50; stretch -= 2) {
            f.setStretch(stretch);
            if (captionFits(text, box, f, flags))
                return {f, flags, true};
        }
        return {f, flags, false};
    }
    for (int wrap : {0, int(Qt::TextWordWrap)}) {
        const int tried = flags | wrap;
        for (double pt = own; pt >= smallest - 1e-6; pt -= 0.25) {
            f.setPointSizeF(pt);
            if (captionFits(text, box, f, tried))
                return {f, tried, true};
        }
    }
    f.setPointSizeF(smallest);
    return {f, flags | Qt::TextWordWrap, false};
}

} // namespace golazium
