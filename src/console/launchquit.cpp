#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

namespace {
QString blanks(int n) {
    return QString(n, u' ');
}
} // namespace

QString LaunchQuit::launchCaption() const {
    return u"Lancement de la journée n° "_s + QString::number(context.state.dayNumber);
}

QString LaunchQuit::returnCaption() const {
    return u"Retour à la journée n° "_s + QString::number(context.state.dayNumber);
}

int LaunchQuit::countAdvancedOrPostponed() const {
    return int(std::count_if(context.state.marks.cbegin(), context.state.marks.cend(),
                             [](const FixtureMarks &m) { return m.advanced || m.postponed; }));
}

bool LaunchQuit::wholeDayPostponed() const {
    return std::all_of(context.state.marks.cbegin(), context.state.marks.cend(),
                       [](const FixtureMarks &m) { return m.postponed; });
}

bool LaunchQuit::wholeDayAdvanced() const {
    return std::all_of(context.state.marks.cbegin(), context.state.marks.cend(),
                       [](const FixtureMarks &m) { return m.advanced; });
}

// An advanced fixture the user can still change: the quit leaves the day open for it.
bool LaunchQuit::someAdvancedChangeable() const {
    for (int k = 1; k <= kFixtures; ++k) {
        const FixtureMarks &m = context.state.marks[k - 1];
        if (m.advanced && (context.controls(id::AVANCE, k).enabled ||
                           (m.postponed && context.controls(id::REPORT, k).enabled)))
            return true;
    }
    return false;
}

// Every fixture postponed or recorded as played in advance, one at least played: nothing of the
// day is left to launch, and its quit closes it as after the launch of the rest.
bool LaunchQuit::nothingLeftToPlay() const {
    bool played = false;
    for (const FixtureMarks &m : context.state.marks) {
        if (m.advancedLocked != 0)
            played = true;
        else if (!m.postponed)
            return false;
    }
    return played;
}

// An advanced fixture whose box is still enabled: what advancedPending means.
bool LaunchQuit::someAdvancedOpen() const {
    for (int k = 1; k <= kFixtures; ++k)
        if (context.state.marks[k - 1].advanced && context.controls(id::AVANCE, k).enabled)
            return true;
    return false;
}

namespace {
// What a launch changes in memory, put back when its files cannot be written.
class LaunchSnapshot {
public:
    explicit LaunchSnapshot(ConsoleContext &sharedContext)
        : context(sharedContext), state(sharedContext.state), table(sharedContext.table) {
        for (const ControlId name : {id::TableauScores, id::LANCEMENT, id::Menu, id::VEILLE})
            keep(name, 0);
        for (int p = 1; p <= kClubs; ++p) {
            keep(id::EQUIPE, p);
            keep(id::BUT, p);
        }
        for (int k = 1; k <= kFixtures; ++k)
            keep(id::PASJOUER, k);
    }
    void restore() {
        context.state = state;
        context.table = table;
        for (const Saved &saved : controls)
            context.controls(saved.name, saved.index) = saved.control;
    }

private:
    struct Saved {
        ControlId name;
        int index;
        Control control;
    };
    void keep(ControlId name, int index) {
        if (context.controls.contains(name, index))
            controls.append(Saved{name, index, context.controls(name, index)});
    }
    ConsoleContext &context;
    ConsoleState state;
    StandingsTable table;
    QVector<Saved> controls;
};
} // namespace

void LaunchQuit::launch() {
    ControlTable &controls = context.controls;
    ConsoleState &state = context.state;
    context.click();
    LaunchSnapshot before(context);
    controls(id::TableauScores).visible = true;

    if (!state.launched || controls(id::LANCEMENT).caption != returnCaption()) {
        for (int k = 1; k <= kFixtures; ++k) {
            FixtureMarks &m = state.marks[k - 1];
            const bool shownOut = controls(id::REMIS, k).visible || controls(id::PASJOUER, k).visible;
            int v = 0;
            // A match recorded as played in advance keeps its result.
            if (m.advancedLocked != 0)
                continue;
            if (state.advancedMode && m.advanced) {
                m.advancedActive = true;
                v = 1;
            }
            for (int p : {2 * k - 1, 2 * k}) {
                const int row = context.table.indexOf(controls(id::EQUIPE, p).caption);
                if (row < 0 || shownOut)
                    continue;
                TableLine &line = context.table.lines[row];
                if (!state.advancedMode) {
                    if (parts.table.openForEntry(p))
                        standings::addProvisionalDraw(line);
                } else if (parts.table.openForEntry(p) || m.advanced) {
                    // Only the advanced fixtures count as provisional draws in this launch.
                    line.current.points = line.before.points + v;
                    line.current.played = line.before.played + v;
                    line.current.drawn = line.before.drawn + v;
                }
            }
        }
    }
    standings::sortTable(context.table);
    controls(id::LANCEMENT).caption = returnCaption();

    if (!state.openedOnAdvanced) {
        const bool anyAdvanced =
            std::any_of(state.marks.cbegin(), state.marks.cend(), [](const FixtureMarks &m) {
                return m.advanced || m.advancedLocked || m.advancedActive ||
                       m.storedStatus == FixtureStatus::Advanced;
            });
        for (int k = 1; k <= kFixtures; ++k) {
            const FixtureMarks &m = state.marks[k - 1];
            if (anyAdvanced) {
                if (!m.advanced)
                    for (int p : {2 * k - 1, 2 * k}) {
                        controls(id::EQUIPE, p).enabled = false;
                        controls(id::BUT, p).visible = false;
                    }
            } else if (!m.postponed && !m.advanced && !m.advancedLocked && !m.advancedActive &&
                       m.storedStatus == FixtureStatus::Ordinary) {
                controls(id::PASJOUER, k).visible = false;
                for (int p : {2 * k - 1, 2 * k}) {
                    controls(id::BUT, p).visible = true;
                    controls(id::EQUIPE, p).enabled = true;
                }
            }
        }
    }
    controls(id::Menu).visible = false;
    state.launched = true;
    // The stand-by command follows the launch.
    controls(id::VEILLE).enabled = true;

    // The table with its provisional draws and the marker saying so are one change: the next
    // start never finds the draws under a marker that says "not launched".
    SeasonChange change(context.season);
    parts.table.stageMatchDayAndStandings(change);
    stageProgress(change);
    const WriteResult r = change.commit();
    context.state.tableUnsaved = false;
    if (!r) {
        parts.table.reportWriteFailure(r);
        // Not made: the launch did not happen, on screen as on disk.
        if (!r.applied)
            before.restore();
    }
    parts.table.show();
    parts.table.colour();
}

LaunchQuit::QuitPreview LaunchQuit::quitPreview() const {
    const ConsoleState &state = context.state;
    QuitPreview p;
    p.nextDayNumber = state.dayNumber;
    bool changeable = false;
    if (state.launched && countAdvancedOrPostponed() != kFixtures)
        changeable = someAdvancedChangeable();
    if ((state.launched && !changeable) || nothingLeftToPlay()) {
        p.nextDayNumber = state.dayNumber + 1;
        p.text = p.nextDayNumber > kMatchDays
                     ? u"Fin de la saison."_s
                     : u"Golazium lancera la journée n ° "_s + QString::number(p.nextDayNumber);
        return p;
    }
    p.text = context.controls(id::LANCEMENT).enabled
                 ? u"Golazium relancera la journée n ° "_s + QString::number(p.nextDayNumber)
                 : u"Fin de la saison."_s;
    return p;
}

void LaunchQuit::previewQuit() {
    const QuitPreview p = quitPreview();
    context.state.nextDayNumber = p.nextDayNumber;
    context.controls(id::Message).caption = p.text;
}

LaunchQuit::QuitBox LaunchQuit::composeQuit() {
    ConsoleState &state = context.state;
    QuitBox box;
    box.title = context.boxTitle(69);
    QString text = blanks(43) + u"Vous quittez GOLAZIUM."_s;
    const QString day = QString::number(state.dayNumber);
    box.wholeDayPostponed = wholeDayPostponed();
    state.advancedPending = false;

    if (state.seasonOver) {
        state.nextDayNumber = 35;
        context.controls(id::LANCEMENT).enabled = false;
        text += blanks(109) + u"Fin de la saison."_s + blanks(87) +
                u"Golazium vous donne rendez-vous la saison prochaine."_s;
        box.icon = Icon::Question;
        box.resets = true;
    } else if (box.wholeDayPostponed) {
        const int waiting = state.dayNumber == kMatchDays ? state.dayNumber : state.dayNumber + 1;
        text += blanks(98) + u"La journée n ° "_s + day + u" est reportée."_s + blanks(82) +
                u"La journée n ° "_s + QString::number(waiting) + u" est en attente de lancement."_s;
        box.icon = Icon::Question;
        box.resets = true;
    } else if ((state.launched && (countAdvancedOrPostponed() == kFixtures || wholeDayAdvanced() ||
                                   state.nextDayNumber != state.dayNumber)) ||
               nothingLeftToPlay()) {
        text += blanks(98) + u"La journée n ° "_s + day + u" est terminée."_s;
        if (state.nextDayNumber > kMatchDays) {
            text += blanks(107) + u"Fin de la saison."_s;
            box.endsSeason = true;
        } else {
            text += blanks(82) + u"La journée n ° "_s + QString::number(state.nextDayNumber) +
                    u" est en attente de lancement."_s;
        }
        box.icon = Icon::Question;
        box.resets = true;
    } else if (state.launched) {
        text += blanks(70) + u"Les matchs avancés en cours de la journée n ° "_s + day +
                u" sont terminés."_s + blanks(62) + u"Les autres matchs de cette journée,"_s + blanks(72) +
                u" pourront êtres saisis lors d'un prochain lancement."_s;
        box.resumeFlag = 1;
    } else {
        state.advancedPending = someAdvancedOpen();
        const int finalRun = state.advancedPending ? 37 : 56;
        if (context.controls(id::LANCEMENT).caption != launchCaption()) {
            text += (state.advancedPending
                         ? blanks(60) + u"La saisie des matchs avancés actuels de la journée n ° "_s
                         : blanks(70) + u"La saisie des matchs de la journée n ° "_s) +
                    day + u" n'étant pas terminé,"_s + blanks(finalRun) +
                    u"pourra être continuée lors d'un prochain lancement."_s;
            box.resumeFlag = 1;
        } else {
            text += blanks(70) + u"La saisie des matchs de la journée n ° "_s + day +
                    u" n’ayant pas débuté,"_s + blanks(finalRun) +
                    u"pourra commencer lors d'un prochain lancement."_s;
        }
    }
    box.text = text;
    return box;
}

// The files a closed match day no longer needs: the hand-overs, and the postponed table.
void LaunchQuit::resetClosedDayFiles(SeasonChange &change) {
    change.writeHandOverReset();
    change.writePostponedTable(StoredTable{});
}

// What the views are told once the console moves on to the next match day.
void LaunchQuit::clearScreenHandOver(SeasonChange &change) {
    change.writeShownFixtures({});
    change.writeReturnCode({0, 0, 0});
}

void LaunchQuit::restoreScreenSize() {
    const QSize size = context.state.rememberedScreen;
    if (!size.isEmpty())
        context.services.setScreenSize(size.width(), size.height());
}

// The writes of an OK on the quit box, the marker's removal with them: after them nothing of
// the run is left to settle.
void LaunchQuit::settleAsOk(const QuitBox &box, SeasonChange &change) {
    ConsoleState &state = context.state;
    // A goal whose save failed is carried by the end, so the closed day holds what the screen shows.
    if (state.tableUnsaved && state.launched)
        parts.table.stageMatchDayAndStandings(change);
    const bool skip = box.wholeDayPostponed || (state.launched && wholeDayAdvanced());
    if (state.launched) {
        if (!skip && countAdvancedOrPostponed() != kFixtures && state.nextDayNumber != state.dayNumber)
            clearScreenHandOver(change);
    } else if (!box.wholeDayPostponed && !nothingLeftToPlay()) {
        // Takes back the provisional number that the start-up's save wrote: nothing of the day
        // was played, an advanced selection waiting for its launch included.
        change.writeStandings(StoredTable{state.storedDayNumber, context.table.currentRows()});
    }
    change.remove(runMarkerName());
}

LaunchQuit::QuitBox LaunchQuit::prepareEnd(SeasonChange &change) {
    previewQuit();
    const QuitBox box = composeQuit();
    context.state.resumeFlag = box.resumeFlag;
    if (box.endsSeason)
        change.writeNumber(file::BUTWAV, 0);
    if (box.resets)
        resetClosedDayFiles(change);
    return box;
}

void LaunchQuit::quit() {
    ConsoleState &state = context.state;
    context.click();
    // Everything the quit writes is one change, made once the box is answered.
    SeasonChange change(context.season);
    const QuitBox box = prepareEnd(change);
    const Answer answer = context.services.messageBox(box.title, box.text, box.icon, Buttons::OkCancel);
    // An end carried out during the box has settled the files already.
    const bool settles = answer == Answer::Ok && !state.programEnds;
    change.writeNumber(file::ACTUEL, state.resumeFlag);
    if (settles)
        settleAsOk(box, change);
    const WriteResult r = change.commit();
    if (!r) {
        // Not made: the marker stays with the old files, the program goes on, and a later end
        // or the next start settles the day.
        parts.table.reportWriteFailure(r);
        if (!r.applied)
            return;
    }
    if (!settles)
        return;
    state.tableUnsaved = false;
    context.services.playSound(u"APPLAUDI"_s);
    restoreScreenSize();
    context.window.closeRequested = true;
    state.programEnds = true;
}

void LaunchQuit::endWithoutQuit() {
    ConsoleState &state = context.state;
    if (state.programEnds)
        return;
    state.programEnds = true;
    if (state.runRecorded) {
        // The files are left as an OK on the quit box would leave them, without box or sound.
        // When a write fails the marker stays, and the next start settles the day from it.
        SeasonChange change(context.season);
        const QuitBox box = prepareEnd(change);
        change.writeNumber(file::ACTUEL, state.resumeFlag);
        settleAsOk(box, change);
        change.commit();
    }
    restoreScreenSize();
}

QString LaunchQuit::runMarkerName() {
    return file::SESSION;
}

LaunchQuit::RunProgress LaunchQuit::progressNow() const {
    if (!context.state.launched)
        return nothingLeftToPlay() ? RunProgress::DayCloses : RunProgress::NotLaunched;
    // The quit would leave the day open for the advanced matches still changeable.
    if (countAdvancedOrPostponed() != kFixtures && someAdvancedChangeable())
        return RunProgress::AdvancedOnly;
    return RunProgress::DayCloses;
}

void LaunchQuit::stageProgress(SeasonChange &change) const {
    const ConsoleState &state = context.state;
    // The desktop's size too: a run that dies leaves the display at 800 x 600 for the next start to put back.
    change.writeNumbers(runMarkerName(), {state.storedDayNumber, int(progressNow()), state.dayNumber,
                                          state.rememberedScreen.width(), state.rememberedScreen.height()});
}

WriteResult LaunchQuit::recordProgress() {
    SeasonChange change(context.season);
    stageProgress(change);
    return change.commit();
}

QString LaunchQuit::settleInterruptedRun(WriteResult *written) {
    const QString name = runMarkerName();
    if (!context.store.exists(name))
        return {};
    DamageLog damage;
    const QByteArray bytes = context.store.readBytes(name).value_or(QByteArray());
    const QVector<int> v = layout::parseNumbers(bytes, 3, name, &damage);
    // Markers of older runs hold no size.
    DamageLog noSize;
    const QVector<int> size = layout::parseNumbers(bytes, 5, name, &noSize);
    if (size[3] > 0 && size[4] > 0)
        context.state.rememberedScreen = QSize(size[3], size[4]);
    const RunMarker marker{v[0], RunProgress(v[1]), v[2]};
    const bool sound = damage.isEmpty() && marker.storedDayNumber >= 0 &&
                       marker.storedDayNumber <= kMatchDays && marker.dayNumber >= 1 &&
                       marker.dayNumber <= kMatchDays && v[1] >= 0 && v[1] <= 2;
    // CLASSE still holds the number the dead run saved, or someone else has written it since.
    StoredTable stored = context.season.readStandings();
    const int day = marker.dayNumber;
    QString notice;
    // Everything the settling writes goes with the marker's removal, as one change.
    SeasonChange change(context.season);
    if (sound && stored.matchDay == day) {
        if (marker.progress == RunProgress::NotLaunched) {
            // The day was not launched: it must not count as played.
            if (marker.storedDayNumber != day) {
                stored.matchDay = marker.storedDayNumber;
                change.writeStandings(stored);
            }
        } else {
            const QString dayText = QString::number(day);
            notice = blanks(20) + u"GOLAZIUM a été fermé sans passer par Quitter pendant la journée n ° "_s +
                     dayText + u"."_s;
            if (marker.progress == RunProgress::AdvancedOnly &&
                context.season.readAdvancedMarks().matchDay == day) {
                // The advanced matches entered are kept; the rest of the day waits, as after their quit.
                change.writeNumber(file::ACTUEL, 1);
                notice +=
                    blanks(40) + u"Les scores des matchs avancés saisis sont conservés."_s + blanks(30) +
                    u"Les autres matchs de cette journée pourront être saisis lors d'un prochain lancement."_s;
            } else {
                // The goals are kept: the day counts as played, as after its quit.
                if (day == kMatchDays)
                    change.writeNumber(file::BUTWAV, 0);
                resetClosedDayFiles(change);
                change.writeNumber(file::ACTUEL, 0);
                clearScreenHandOver(change);
                notice += blanks(40) + u"Les scores saisis sont conservés : la journée n ° "_s + dayText +
                          u" est terminée."_s + blanks(40) +
                          (day == kMatchDays ? u"Fin de la saison."_s
                                             : u"La journée n ° "_s + QString::number(day + 1) +
                                                   u" est en attente de lancement."_s);
            }
        }
    }
    change.remove(name);
    const WriteResult r = change.commit();
    if (written)
        *written = r;
    return r || r.applied ? notice : QString();
}

} // namespace golazium
