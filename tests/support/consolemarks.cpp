#include "support/consolemarks.h"

namespace golazium::test {

void markPostponed(ConsoleModel &console, int k) {
    console.context().state.marks[k - 1].postponed = true;
    console.controls()(u"REPORT", k).checked = true;
    console.controls()(u"REMIS", k).visible = true;
}

void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    ConsoleState &s = console.context().state;
    AdvancedMarks marks{s.dayNumber, {}};
    for (int k : fixtures) {
        s.marks[k - 1].advanced = true;
        console.controls()(u"AVANCE", k).checked = true;
        marks.flags[k - 1] = 1;
    }
    s.advancedMode = true;
    s.advancedCount = int(fixtures.size());
    console.context().season.writeAdvancedMarks(marks);
}

} // namespace golazium::test

namespace golazium::test {

namespace {
Control &c(ConsoleModel &console, const char16_t *name, int index = 0) {
    return console.controls()(name, index);
}

void toMenu(ConsoleModel &console) {
    if (c(console, u"TableauScores").visible)
        console.click(QStringLiteral("RETOURMENU"), 0);
}
} // namespace

void clickPostponed(ConsoleModel &console, int k) {
    if (!c(console, u"REPORTE").visible) {
        toMenu(console);
        console.click(QStringLiteral("MATCH_REPORTES"), 0);
    }
    console.click(QStringLiteral("REPORT"), k);
    if (c(console, u"raisreport").visible)
        console.click(QStringLiteral("resrep"), 1);
}

void leavePostponedPanel(ConsoleModel &console) {
    console.click(QStringLiteral("MODIFIERREPORT"), 0);
}

void selectAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures) {
    toMenu(console);
    console.click(QStringLiteral("AVANCER"), 0);
    for (int k : fixtures) {
        console.click(QStringLiteral("AVANCE"), k);
        if (c(console, u"raisavance").visible)
            console.click(QStringLiteral("resava"), 12);
    }
    console.click(QStringLiteral("OK2"), 0);
}

} // namespace golazium::test
