// Builds a screen's layout table: each call names the control, where it sits and how it looks.
#pragma once

#include "shell/controls.h"

namespace golazium {

class LayoutBuilder {
public:
    LayoutEntry &add(const QString &name, int index, ControlKind kind, const QString &parent, int x, int y, int w,
                     int h, const QString &caption = {})
    {
        LayoutEntry e;
        e.name = name;
        e.index = index;
        e.kind = kind;
        e.parent = parent;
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
    LayoutEntry &last() { return table.last(); }

    LayoutTable table;
};

} // namespace golazium
