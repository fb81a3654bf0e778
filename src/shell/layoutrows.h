// A layout written as rows of data: each row one control, naming only the fields that differ from
// a plain label.
#pragma once

#include "shell/controls.h"

#include <initializer_list>
#include <optional>

namespace golazium {

// Where a control sits in its parent, in twips.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

struct LayoutRow {
    ControlId name;
    int index = 0;
    ControlKind kind = ControlKind::Label;
    ControlId parent{u""}; // empty: the window itself
    Box at{};
    QString caption{};
    OptRgb fore{};
    OptRgb back{};
    double fontPt = 8.25;
    bool bold = true;
    Align align = Align::Centre;
    std::optional<Bevel> bevel{}; // unset: raised for panels, commands and pictures
    bool visible = true;
    bool enabled = true;
    std::optional<bool> wrap{}; // unset: pictures wrap their caption
    QString action{};
    QString fontFamily{};
    double minFontPt = 0;
};

inline LayoutEntry layoutEntry(const LayoutRow &row) {
    const bool raised = row.kind == ControlKind::Panel || row.kind == ControlKind::Command ||
                        row.kind == ControlKind::Picture;
    LayoutEntry e;
    e.name = row.name.toString();
    e.index = row.index;
    e.kind = row.kind;
    e.parent = row.parent.toString();
    e.x = row.at.x;
    e.y = row.at.y;
    e.w = row.at.w;
    e.h = row.at.h;
    e.caption = row.caption;
    e.fore = row.fore;
    e.back = row.back;
    e.fontPt = row.fontPt;
    e.bold = row.bold;
    e.align = row.align;
    e.bevel = row.bevel.value_or(raised ? Bevel::Raised : Bevel::None);
    e.visible = row.visible;
    e.enabled = row.enabled;
    e.wrap = row.wrap.value_or(row.kind == ControlKind::Picture);
    e.action = row.action;
    e.fontFamily = row.fontFamily;
    e.minFontPt = row.minFontPt;
    return e;
}

inline void addRows(LayoutTable &table, std::initializer_list<LayoutRow> rows) {
    for (const LayoutRow &row : rows)
        table.append(layoutEntry(row));
}

} // namespace golazium
