// Builds a screen's layout table: each call names the control, where it sits and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium {

class LayoutBuilder {
public:
    // Names as views: a screen's ControlId constants and plain strings alike.
    LayoutEntry &add(QStringView name, int index, ControlKind kind, QStringView parent, int x, int y, int w,
                     int h, const QString &caption = {}) {
        LayoutEntry e;
        e.name = name.toString();
        e.index = index;
        e.kind = kind;
        e.parent = parent.toString();
        e.x = x;
        e.y = y;
        e.w = w;
        e.h = h;
        e.caption = caption;
        if (kind == ControlKind::Panel || kind == ControlKind::Command || kind == ControlKind::Picture)
            e.bevel = Bevel::Raised;
        if (kind == ControlKind::Picture)
            e.wrap = true;
        table.append(e);
        return table.last();
    }
    // A plain label: its text colour, its background (none: the frame shows through) and size.
    LayoutEntry &label(QStringView name, int index, QStringView parent, int x, int y, int w, int h,
                       const QString &caption, Rgb fore, OptRgb back = {}, double pt = 8.25) {
        LayoutEntry &e = add(name, index, ControlKind::Label, parent, x, y, w, h, caption);
        e.fore = fore;
        e.back = back;
        e.fontPt = pt;
        return e;
    }
    LayoutEntry &last() { return table.last(); }

    LayoutTable table;
};

// The bar at the foot of a screen: controls laid left to right at one height, a gap between them.
class FootBar {
public:
    FootBar(LayoutBuilder &builder, QStringView parent, int x, int y, int h, int gap)
        : m_builder(builder), m_parent(parent.toString()), m_x(x), m_y(y), m_h(h), m_gap(gap) {}

    // The left edge of the next control, w wide.
    int next(int w) {
        const int at = m_x;
        m_x += w + m_gap;
        return at;
    }
    int y() const { return m_y; }
    int h() const { return m_h; }

    // A picture button in the bar's small plain font.
    LayoutEntry &picture(QStringView name, int w, const QString &action) {
        LayoutEntry &e = m_builder.add(name, 0, ControlKind::Picture, m_parent, next(w), m_y, w, m_h);
        e.action = action;
        e.fontPt = 6.75;
        e.bold = false;
        return e;
    }
    // A control of the bar's height, its kind and caption as given.
    LayoutEntry &add(QStringView name, ControlKind kind, int w, const QString &caption = {}) {
        return m_builder.add(name, 0, kind, m_parent, next(w), m_y, w, m_h, caption);
    }
    // The clock above today's date, in one column.
    void clock(QStringView clock, QStringView date, int w) {
        const int x = next(w);
        m_builder.label(clock, 0, m_parent, x, m_y + 60, w, 450, {}, colour::Cyan, {}, 9);
        m_builder.label(date, 0, m_parent, x, m_y + 510, w, 450, {}, colour::Cyan, {}, 8.25);
    }

private:
    LayoutBuilder &m_builder;
    QString m_parent;
    int m_x, m_y, m_h, m_gap;
};

} // namespace golazium
