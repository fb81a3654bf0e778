#include "ui/captionfit.h"

#include <QFontMetricsF>

namespace golazium {

bool captionFits(const QString &text, const QRect &box, const QFont &font, int flags)
{
    const QRectF needed = QFontMetricsF(font).boundingRect(QRectF(box), flags, text);
    // Half a pixel of slack: the metrics round up, the painter does not.
    return needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5;
}

FittedCaption fitCaption(const QString &text, const QRect &box, const QFont &font, int flags, double minPt)
{
    if (text.isEmpty() || captionFits(text, box, font, flags))
        return {font, flags, true};
    const double own = font.pointSizeF();
    const double smallest = std::min(own, minPt);
    QFont f = font;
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
