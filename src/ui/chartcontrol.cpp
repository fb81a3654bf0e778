/*
 * Draws league places per match day as a line chart, rebuilt from a single caption string. The
 * constructor fixes the look; setCaption() decodes the text, clears the old series and axes,
 * builds new axes to the decoded size and adds one line per entry. It finishes with the legend and
 * a spoken summary for assistive technology.
 */
#include "ui/chartcontrol.h"

#include "shell/placechart.h"
#include "ui/controlwidget.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace golazium {

using controlkit::toColor;

namespace {

// Serves both axes, since QCategoryAxis derives from QValueAxis.
void style(QValueAxis *a, const QString &title, const QFont &font) {
    a->setLabelsColor(toColor(colour::Orange));
    a->setLabelsFont(font);
    a->setTitleText(title);
    a->setTitleBrush(toColor(colour::Cyan));
    a->setTitleFont(font);
    a->setLinePenColor(toColor(colour::Grey));
    a->setGridLineColor(toColor(colour::DarkGrey));
}

// The ticks include both ends and are evenly spaced: 1 to 34 with 12 ticks puts them 3 apart, at
// 1, 4, 7 and so on up to 34.
QValueAxis *axis(const QString &title, int from, int to, int ticks, const QFont &font) {
    auto *a = new QValueAxis;
    a->setRange(from, to);
    a->setTickCount(ticks);
    a->setLabelFormat(u"%d"_s);
    style(a, title, font);
    return a;
}

// Eighteen labels do not fit the height: 1, every fifth place and the last.
QCategoryAxis *placeAxis(int places, const QFont &font) {
    auto *a = new QCategoryAxis;
    a->setRange(1, places);
    a->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    a->append(u"1"_s, 1);
    // Stops before the last place, which is added below, so that no label comes twice: 18 places
    // give 1, 5, 10, 15, 18 and 20 give 1, 5, 10, 15, 20.
    for (int p = 5; p < places; p += 5)
        a->append(QString::number(p), p);
    if (places > 1)
        a->append(QString::number(places), places);
    style(a, u"Place"_s, font);
    return a;
}

} // namespace

ChartControl::ChartControl(const LayoutEntry &entry, QWidget *parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    const QColor back = toColor(entry.back.value_or(colour::Black));
    setBackgroundBrush(back);
    auto *c = new QChart;
    c->setBackgroundBrush(back);
    // Square corners, so the chart's background fills the view evenly.
    c->setBackgroundRoundness(0);
    c->setMargins(QMargins(4, 4, 4, 4));
    setChart(c);
}

void ChartControl::setCaption(const QString &caption) {
    // Rebuilding is costly, so an unchanged caption is ignored. An empty one on a new control also
    // stops here, and the chart stays without axes.
    if (caption == m_caption)
        return;
    m_caption = caption;
    const placechart::Chart shown = placechart::decode(caption);
    QChart *c = chart();
    c->removeAllSeries();
    // A chart gives up an axis it removes without deleting it.
    for (QAbstractAxis *a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }

    QFont small(u"DejaVu Sans"_s);
    // Sized in pixels, so the labels don't grow with the screen's font resolution.
    small.setPixelSize(10);
    small.setBold(true);
    // At least 1, so that neither axis ends below its start when the caption holds no data.
    const int days = std::max(shown.days, 1);
    const int places = std::max(shown.places, 1);
    QValueAxis *x = axis(u"Journées"_s, 1, days, days >= 34 ? 12 : std::min(days, 10), small);
    // Place 1 at the top: the axis runs downwards.
    QValueAxis *y = placeAxis(places, small);
    y->setReverse(true);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);

    for (const placechart::Line &l : shown.lines) {
        auto *line = new QLineSeries;
        line->setName(l.name);
        QPen pen(toColor(l.colour));
        pen.setWidth(2);
        line->setPen(pen);
        // A day whose place is not known breaks the line there.
        for (int d = 1; d <= l.places.size(); ++d)
            if (l.places[d - 1] > 0)
                line->append(d, l.places[d - 1]);
        // The series must belong to the chart before axes can be attached; both axes were added
        // above for the same reason.
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    QLegend *legend = c->legend();
    legend->setVisible(!shown.lines.isEmpty());
    legend->setAlignment(Qt::AlignTop);
    legend->setLabelColor(toColor(colour::Yellow));
    legend->setFont(small);
    // Reading the chart aloud: its lines and the last place of each.
    QStringList said;
    for (const placechart::Line &l : shown.lines)
        said.append(l.name +
                    (l.places.isEmpty() ? QString() : u" : "_s + QString::number(l.places.last()) + u"e"_s));
    // For two lines A and B whose last places are 3 and 7, this reads "Courbe des places, A : 3e,
    // B : 7e"; without lines only the title remains.
    setAccessibleName(u"Courbe des places"_s + (said.isEmpty() ? QString() : u", "_s + said.join(u", "_s)));
}

} // namespace golazium
