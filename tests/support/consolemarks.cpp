/*
 * Puts postponed and advanced marks on a console model in two ways. The mark functions set the
 * model's state and controls themselves, and the advanced one also writes the season's stored
 * marks; the others work through clicks and look at which panels are visible to decide the next
 * click.
 */
#include "support/consolemarks.h"
#include "console/consoleids.h"

namespace id = golazium::ids::console;

namespace golazium::test {

void markPostponed(ConsoleModel &console, int k) {
    // Fixtures count from 1 but marks from 0: fixture 3 is marks[2], while its controls keep index
    // 3.
    console.context().state.marks[k - 1].postponed = true;
    console.controls()(id::REPORT, k).checked = true;
    console.controls()(id::REMIS, k).visible = true;
}

void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    ConsoleState &s = console.context().state;
    AdvancedMarks marks{s.dayNumber, {}};
    for (int k : fixtures) {
        s.marks[k - 1].advanced = true;
        console.controls()(id::AVANCE, k).checked = true;
        marks.flags[k - 1] = 1;
    }
    s.advancedMode = true;
    // This is the list's length, so the fixtures must be distinct: {3, 3} would count 2 with one
    // flag set.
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
    if (c(console, id::TableauScores).visible)
        console.click(id::RETOURMENU.toString(), 0);
}
} // namespace

void clickPostponed(ConsoleModel &console, int k) {
    // With the panel already open the trip through the menu is skipped, so several fixtures can be
    // clicked in a row.
    if (!c(console, id::REPORTE).visible) {
        toMenu(console);
        console.click(id::MATCH_REPORTES.toString(), 0);
    }
    console.click(id::REPORT.toString(), k);
    if (c(console, id::raisreport).visible)
        console.click(id::resrep.toString(), 1);
}

void leavePostponedPanel(ConsoleModel &console) {
    console.click(id::MODIFIERREPORT.toString(), 0);
}

void selectAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    toMenu(console);
    console.click(id::AVANCER.toString(), 0);
    for (int k : fixtures) {
        console.click(id::AVANCE.toString(), k);
        if (c(console, id::raisavance).visible)
            console.click(id::resava.toString(), 12);
    }
    console.click(id::OK2.toString(), 0);
}

} // namespace golazium::test
