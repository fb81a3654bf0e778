// What a chart control shows: a club's place after every match day, one line per club, carried
// in the control's caption so that the model stays free of widgets.
#pragma once

#include "shell/rgb.h"

#include <QString>
#include <QStringView>
#include <QVector>

namespace golazium::placechart {

struct Line {
    QString name;
    Rgb colour = 0;
    QVector<int> places; // after match day 1, 2, ...; 0 where the place is not known
    friend bool operator==(const Line &, const Line &) = default;
};

struct Chart {
    int days = 34;   // the horizontal axis: match days 1..days
    int places = 18; // the vertical axis: place 1 (top) to places
    QVector<Line> lines;
    friend bool operator==(const Chart &, const Chart &) = default;
};

// "34 18", then one "RRGGBB|NAME|1 3 2 ..." per line.
QString encode(const Chart &chart);
Chart decode(QStringView caption);

} // namespace golazium::placechart
