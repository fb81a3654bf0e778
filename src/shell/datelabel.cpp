#include "shell/datelabel.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace golazium {

QString dateLabel(const QDate &date) {
    static const QStringList months = {u"JANVIER"_s,   u"FEVRIER"_s, u"MARS"_s,     u"AVRIL"_s,
                                       u"MAI"_s,       u"JUIN"_s,    u"JUILLET"_s,  u"AOUT"_s,
                                       u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    if (!date.isValid())
        return {};
    return QString::number(date.day()).rightJustified(2, u'0') + u' ' + months.at(date.month() - 1) + u' ' +
           QString::number(date.year()).rightJustified(4, u'0');
}

} // namespace golazium
