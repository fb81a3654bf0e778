// The console as it stood before an action: its state, its table and every control, put back
// when the action's files could not be written.
#pragma once

#include "console/consolelayout.h"
#include "console/consolestate.h"

#include <QVector>

namespace golazium {

class ConsoleSnapshot {
public:
    explicit ConsoleSnapshot(ConsoleContext &sharedContext)
        : context(sharedContext), state(sharedContext.state), table(sharedContext.table) {
        const LayoutTable &layout = consoleLayout();
        controls.reserve(layout.size());
        for (const LayoutEntry &e : layout)
            if (const Control *c = context.controls.find(e.name, e.index))
                controls.append(*c);
    }
    void restore() const {
        context.state = state;
        context.table = table;
        const LayoutTable &layout = consoleLayout();
        qsizetype i = 0;
        for (const LayoutEntry &e : layout)
            if (Control *c = context.controls.find(controlKey(e.name, e.index)))
                *c = controls[i++];
    }

private:
    ConsoleContext &context;
    ConsoleState state;
    StandingsTable table;
    QVector<Control> controls; // in the layout's order
};

} // namespace golazium
