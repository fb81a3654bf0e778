#include "support/consolemarks.h"
#include "console/consoleids.h"

namespace ids = golazium::console::ids;

namespace golazium::test {

void markPostponed(ConsoleModel &console, int k) {
    console.context().state.marks[k - 1].postponed = true;
    console.controls()(ids::REPORT, k).checked = true;
    console.controls()(ids::REMIS, k).visible = true;
}

void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    ConsoleState &s = console.context().state;
    AdvancedMarks marks{s.dayNumber, {}};
    for (int k : fixtures) {
        s.marks[k - 1].advanced = true;
        console.controls()(ids::AVANCE, k).checked = true;
        marks.flags[k - 1] = 1;
    }
    s.advancedMode = true;
    s.advancedCount = int(fixtures.size());
    console.context().season.writeAdvancedMarks(marks);
}

} // namespace golazium::test

namespace golazium::test {

namespace {
Control &c(ConsoleModel &console, ControlId name, int index = 0) {
    return console.controls()(name, index);
}

void toMenu(ConsoleModel &console) {
    if (c(console, ids::TableauScores).visible)
        console.click(ids::RETOURMENU.toString(), 0);
}
} // namespace

void clickPostponed(ConsoleModel &console, int k) {
    if (!c(console, ids::REPORTE).visible) {
        toMenu(console);
        console.click(ids::MATCH_REPORTES.toString(), 0);
    }
    console.click(ids::REPORT.toString(), k);
    if (c(console, ids::raisreport).visible)
        console.click(ids::resrep.toString(), 1);
}

void leavePostponedPanel(ConsoleModel &console) {
    console.click(ids::MODIFIERREPORT.toString(), 0);
}

void selectAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    toMenu(console);
    console.click(ids::AVANCER.toString(), 0);
    for (int k : fixtures) {
        console.click(ids::AVANCE.toString(), k);
        if (c(console, ids::raisavance).visible)
            console.click(ids::resava.toString(), 12);
    }
    console.click(ids::OK2.toString(), 0);
}

} // namespace golazium::test
