/*
 * Answers clicks on the goal-sound box and on the choice between two screen modes, and keeps both
 * choices in season files. Clicks arrive through click(); the sound value read from the file
 * enters through setGoalSoundFromFile(), and both paths end in goalSoundChanged(). A flag in the
 * shared console state tells the first change of the box from later ones. resolution() applies and
 * saves a mode, which preferredMode() can read back.
 */
#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shell/windowconventions.h"
#include "store/filenames.h"
#include "store/layouts.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

// Any value but 1 leaves the box and the first-change flag untouched, so the user's first click is
// then the first change.
void Conventions::setGoalSoundFromFile(int value) {
    // Setting the box from the file is its first change: no sound, and the file is written again.
    if (value == 1) {
        context.controls(id::BUTWAV).checked = true;
        goalSoundChanged(true);
    }
}

void Conventions::goalSoundChanged(bool checked) {
    // Tested before the flag is set: the first change stays silent, later ones click.
    if (context.state.goalSoundChangedOnce)
        context.click();
    context.state.goalSoundChangedOnce = true;
    if (const WriteResult r = context.season.writeNumber(file::BUTWAV, checked ? 1 : 0); !r)
        parts.table.reportWriteFailure(r);
}

QString Conventions::modeFileName() {
    return file::AFFICHAGE;
}

QSize Conventions::preferredMode(const SeasonStore &store) {
    // Absent: never chosen. Read without a damage note, it is a preference only.
    if (!store.exists(modeFileName()))
        return {};
    DamageLog quiet;
    const std::optional<QByteArray> bytes = store.readBytes(modeFileName());
    // An unreadable file counts as width 0, which matches neither mode and gives the empty size,
    // as an absent file does.
    const int width = bytes ? layout::parseSingleNumber(*bytes, modeFileName(), &quiet) : 0;
    if (width == 800)
        return QSize(800, 600);
    if (width == 1024)
        return QSize(1024, 768);
    return {};
}

void Conventions::resolution(int width, int height) {
    context.click();
    context.services.setScreenSize(width, height);
    // The width alone is stored; preferredMode() derives the height, 1024 giving 1024 by 768. A
    // failed write is reported, but the new mode stays in force.
    if (const WriteResult r = context.season.writeNumber(modeFileName(), width); !r)
        parts.table.reportWriteFailure(r);
    context.controls(id::Resolution).visible = false;
    const bool small = width == 800;
    context.controls(id::RES1024x768).enabled = small;
    context.controls(id::RES800x600).enabled = !small;
    // The 1024 mode leaves the window's size alone.
    if (small) {
        context.window.widthTwips = 10740;
        context.window.heightTwips = 8745;
    }
    // Centred without the opening offset.
    windowconventions::place(context.window, 0);
    context.controls(id::ResolAffichage).enabled = true;
}

bool Conventions::handles(const QString &name) {
    return name == id::ResolAffichage || name == id::RES800x600 || name == id::RES1024x768 ||
           name == id::BUTWAVSON || name == id::BUTWAV;
}

bool Conventions::click(const QString &name, int index) {
    Q_UNUSED(index);
    if (name == id::ResolAffichage) {
        context.click();
        context.controls(id::ResolAffichage).enabled = false;
        context.controls(id::Resolution).visible = true;
        return true;
    }
    if (name == id::RES800x600) {
        resolution(800, 600);
        return true;
    }
    if (name == id::RES1024x768) {
        resolution(1024, 768);
        return true;
    }
    if (name == id::BUTWAVSON || name == id::BUTWAV) {
        // The panel around the box clicks for the first change, which the box itself keeps silent.
        if (name == id::BUTWAVSON && !context.state.goalSoundChangedOnce)
            context.click();
        // Toggled first, so that the new value is the one written: an unchecked box writes 1.
        Control &box = context.controls(id::BUTWAV);
        box.checked = !box.checked;
        goalSoundChanged(box.checked);
        return true;
    }
    return false;
}

} // namespace golazium
