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

} // namespace golazium
