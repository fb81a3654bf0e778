/*
 * Writes dates with French month names and reads them back from text. Both writers and parse()
 * draw on one table of names, so a spelling changed there changes what is written and what is
 * recognised. format() and parse() are a pair: what the first writes for a valid date with a
 * four-digit year, the second reads back.
 */
#include "shell/datelabel.h"

using namespace Qt::StringLiterals;

namespace golazium {

QString dateLabel(const QDate &date) {
    if (!date.isValid())
        return {};
    return u"%1 %2 %3"_s.arg(date.day(), 2, 10, QChar(u'0'))
        .arg(datelabel::monthName(date.month()))
        .arg(date.year(), 4, 10, QChar(u'0'));
}

namespace datelabel {

const QStringList &monthNames() {
    static const QStringList names = {u"JANVIER"_s,   u"FEVRIER"_s, u"MARS"_s,     u"AVRIL"_s,
                                      u"MAI"_s,       u"JUIN"_s,    u"JUILLET"_s,  u"AOUT"_s,
                                      u"SEPTEMBRE"_s, u"OCTOBRE"_s, u"NOVEMBRE"_s, u"DECEMBRE"_s};
    return names;
}

QString monthName(int month) {
    return month >= 1 && month <= 12 ? monthNames().at(month - 1) : QString();
}

std::optional<Date> parse(const QString &label) {
    Date d;
    // The leading number of the first two characters, as a number read from text.
    const QString head = label.left(2).trimmed();
    int digits = 0;
    while (digits < head.size() && head.at(digits).isDigit())
        ++digits;
    d.day = head.left(digits).toInt();
    // "17 MAI 1998" skips "17 " and "7 MAI 1998" skips "7 ", so both leave the month name first.
    // "07 MAI 1998" also gives day 7, but skipping two characters leaves " MAI", which matches no
    // month.
    const QStringView rest = QStringView(label).mid(d.day < 10 ? 2 : 3);
    for (int m = 1; m <= 12; ++m)
        if (rest.startsWith(monthNames().at(m - 1))) {
            d.month = m;
            break;
        }
    if (d.month == 0 || d.day < 1 || label.size() < 4)
        return std::nullopt;
    bool ok = false;
    d.year = label.right(4).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return d;
}

QString format(const Date &date) {
    return QString::number(date.day) + u' ' + monthName(date.month) + u' ' + QString::number(date.year);
}

} // namespace datelabel

} // namespace golazium
