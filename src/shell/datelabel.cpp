#include "shell/datelabel.h"

#include <array>

using namespace Qt::StringLiterals;

namespace golazium {

QString dateLabel(const QDate &date) {
    static const std::array<QString, 12> months = {
        u"JANVIER"_s, u"FEVRIER"_s, u"MARS"_s,      u"AVRIL"_s,   u"MAI"_s,      u"JUIN"_s,
        u"JUILLET"_s, u"AOUT"_s,    u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    if (!date.isValid())
        return {};
    return u"%1 %2 %3"_s.arg(date.day(), 2, 10, QChar(u'0'))
        .arg(months[date.month() - 1])
        .arg(date.year(), 4, 10, QChar(u'0'));
}

} // namespace golazium
