// The console as it stood before an action: its state, its table and every control, put back
// when the action's files could not be written.
#pragma once

#include "console/consolelayout.h"
#include "console/consolestate.h"

#include <QVector>

namespace golazium {

class ConsoleSnapshot {
public:
    explicit ConsoleSnapshot(ConsoleContext &context) : x(context), state(context.s), table(context.table)
    {
        const LayoutTable &layout = consoleLayout();
        controls.reserve(layout.size());
        for (const LayoutEntry &e : layout)
            if (const Control *c = x.c.find(e.name, e.index))
                controls.append(*c);
    }
    void restore() const
    {
        x.s = state;
        x.table = table;
        const LayoutTable &layout = consoleLayout();
        qsizetype i = 0;
        for (const LayoutEntry &e : layout)
            if (x.c.contains(e.name, e.index))
                x.c(e.name, e.index) = controls[i++];
    }

private:
    ConsoleContext &x;
    ConsoleState state;
    StandingsTable table;
    QVector<Control> controls; // in the layout's order
};

} // namespace golazium
