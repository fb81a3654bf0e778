#include "support/consolemarks.h"

namespace golazium::test {

void markPostponed(ConsoleModel &console, int k)
{
    console.context().s.marks[k - 1].postponed = true;
    console.controls()(u"REPORT", k).checked = true;
    console.controls()(u"REMIS", k).visible = true;
}

void markAdvanced(ConsoleModel &console, std::initializer_list<int> fixtures)
{
    ConsoleState &s = console.context().s;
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
