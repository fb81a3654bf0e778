/*
 * Turns a chart into caption text and back. Both functions must agree on the separators: a newline
 * between rows, '|' between fields, a blank between numbers.
 */
#include "shell/placechart.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace golazium::placechart {

QString encode(const Chart &chart) {
    QString out = QString::number(chart.days) + u' ' + QString::number(chart.places);
    for (const Line &l : chart.lines) {
        // Padding keeps six digits for dark colours: 0x0000FF prints as "ff" and becomes "0000FF".
        out += u'\n' + QString::number(l.colour, 16).rightJustified(6, u'0').toUpper() + u'|' + l.name + u'|';
        for (qsizetype i = 0; i < l.places.size(); ++i)
            out += (i > 0 ? u" "_s : QString()) + QString::number(l.places[i]);
    }
    return out;
}

Chart decode(QStringView caption) {
    Chart c;
    const QStringList rows = caption.toString().split(u'\n');
    // An empty caption gives the default chart, 34 days by 18 places with no lines.
    if (rows.isEmpty() || rows.first().isEmpty())
        return c;
    const QStringList axes = rows.first().split(u' ');
    c.days = axes.value(0).toInt();
    c.places = axes.value(1).toInt();
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList parts = rows[r].split(u'|');
        // "FF0000|NAME|" still has three fields and gives a line without places; a row with any
        // other count is skipped.
        if (parts.size() != 3)
            continue;
        Line l;
        l.colour = Rgb(parts[0].toUInt(nullptr, 16));
        l.name = parts[1];
        for (const QString &p : parts[2].split(u' ', Qt::SkipEmptyParts))
            l.places.append(p.toInt());
        c.lines.append(l);
    }
    return c;
}

} // namespace golazium::placechart
