// The chart control: the places of one or two clubs after every match day, drawn with Qt Charts
// from what the model put in the control's caption (shell/placechart.h).
#pragma once

#include "shell/controls.h"

#include <QChartView>

namespace golazium {

class ChartControl : public QChartView {
public:
    ChartControl(const LayoutEntry &entry, QWidget *parent);
    void setCaption(const QString &caption);

private:
    QString m_caption;
};

} // namespace golazium
