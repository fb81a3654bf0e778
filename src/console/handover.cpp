#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shell/screens.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

bool HandOver::opensScreen(const QString &name) {
    return screens::openedBy(name) != nullptr;
}

bool HandOver::click(const QString &name) {
    const screens::Entry *target = screens::openedBy(name);
    if (!target || !context.openScreen)
        return false;
    const QString screen = target->name;
    using Kind = screens::HandOver;
    switch (target->handOver) {
    case Kind::Squads:
        if (parts.scorer.isOpen()) {
            squadsWhileScorerOpen();
            return true;
        }
        break;
    case Kind::Calendar:
        return openCalendar();
    case Kind::Corrections:
        return openCorrections();
    default:
        break;
    }
    context.click();
    // What the view is told travels in one change: a view never reads half of it.
    SeasonChange told(context.season);
    switch (target->handOver) {
    case Kind::Rankings:
        told.writeReturnCode({1, context.state.dayNumber});
        writeInProgress(told);
        break;
    case Kind::MatchDays:
        if (context.state.launched)
            writeShownFixtures(told, false);
        break;
    case Kind::ScoresGrid:
        writeInProgress(told);
        if (context.state.launched)
            writeShownFixtures(told, true);
        break;
    case Kind::Statistics:
        writeInProgress(told);
        break;
    default:
        break;
    }
    if (!told.isEmpty())
        if (const WriteResult r = told.commit(); !r) {
            parts.table.reportWriteFailure(r);
            if (!r.applied)
                return true;
        }
    context.openScreen(screen, Leave::Hide);
    return true;
}

bool HandOver::openCalendar() {
    const QString c = QString::number(context.state.dayNumber);
    // The calendar rewrites the files of the days not played: never while one is being entered.
    if (context.controls(id::LANCEMENT).caption == parts.launchQuit.returnCaption()) {
        context.services.messageBox(context.boxTitle(40),
                                    QString(20, u' ') + u"La journée n° "_s + c +
                                        u" est actuellement en cours de saisie."_s + QString(54, u' ') +
                                        u"Le calendrier serra modifiable dès la fin de cette journée."_s,
                                    Icon::Information, Buttons::Ok);
        return true;
    }
    context.click();
    // The calendar takes the first open day from CLASSE: the number found at start-up goes back.
    SeasonChange change(context.season);
    change.writeStandings(StoredTable{context.state.storedDayNumber, context.table.currentRows()});
    closeWith(change, screens::kCalendar);
    return true;
}

bool HandOver::openCorrections() {
    context.click();
    const ConsoleDay day = parts.init.consoleDay();
    const int c = day.current;
    // Corrections are made between two match days only: one under way is cancelled first.
    if (!day.launched && context.season.readAdvancedMarks().matchDay == 0) {
        // Once the season is over match day 34 is closed too: its table is corrected with the others.
        const int last = context.state.seasonOver ? kMatchDays : c - 1;
        SeasonChange change(context.season);
        change.writeStandings(StoredTable{last, context.table.currentRows()});
        closeWith(change, screens::kCorrections);
        return true;
    }
    const int k = c < 10 ? 1 : 0;
    const QString n = QString::number(c);
    const QString text =
        QString(k + 7, u' ') + u"Les modifications de scores ne sont possible qu'entre deux journées."_s +
        QString(k + 48, u' ') + u"La journée n ° "_s + n + u" étant en cours, vous devez :"_s +
        QString(k + 70, u' ') + u"- soit l\u2019effacée pour insérer la mise à jour."_s +
        QString(k + 79, u' ') + u"- soit la terminer et faire la mise à jour."_s + QString(k + 54, u' ') +
        u"Cliquez sur \"OK\" pour modifier des scores, (la journée n ° "_s + n + u" serra effacée)."_s +
        QString(k + 59, u' ') + u"Sinon cliquez sur \"Annuler\"."_s;
    if (context.services.messageBox(context.boxTitle(k + 67), text, Icon::Question, Buttons::OkCancel) !=
        Answer::Ok)
        return true;
    const ReinitOutcome out = cancelMatchDay(context.season, day, {LaunchQuit::runMarkerName()});
    if (!out.refusal.isEmpty()) {
        context.services.messageBox(context.boxTitle(40), out.refusal, Icon::Exclamation, Buttons::Ok);
        return true;
    }
    if (!out.written) {
        parts.table.reportWriteFailure(out.written);
        // Past its point of no return the cancellation is made: it goes on.
        if (!out.written.applied)
            return true;
    }
    closeAfterChange(screens::kCorrections, out.written);
    return true;
}

void HandOver::squadsWhileScorerOpen() {
    // The squads cannot change under the scorer entry: it answers instead of opening them.
    if (context.controls(id::annulbuteur2).visible && context.state.previousSlot > 0)
        parts.menus.placeholder();
    else
        context.services.messageBox(context.boxTitle(19), context.controls(id::Message).caption,
                                    Icon::Information, Buttons::Ok);
    parts.scorer.clearOptions();
}

void HandOver::writeInProgress(SeasonChange &change) {
    const bool inProgress = context.controls(id::LANCEMENT).caption == parts.launchQuit.returnCaption();
    change.writeInProgress(inProgress ? 1 : 0);
}

void HandOver::writeShownFixtures(SeasonChange &change, bool forGrid) {
    const MatchDay day = parts.table.currentMatchDay();
    std::array<int, kFixtures> flags{};
    for (int i = 1; i <= kFixtures; ++i) {
        bool shown = context.controls(id::EQUIPE, 2 * i).enabled ||
                     day.fixtures[i - 1].status > FixtureStatus::Postponed;
        if (forGrid && context.state.lastTouched > 0 &&
            (i == context.state.lastTouched || 2 * i == context.state.lastTouched))
            shown = true;
        flags[i - 1] = shown ? 1 : 0;
    }
    change.writeShownFixtures(flags);
}

void HandOver::openPostponedSelection() {
    closeConsole(screens::kPostponedSelection);
}

void HandOver::closeConsole(const QString &target) {
    // The console runs its whole start-up when it opens again; no run of it is in progress meanwhile.
    context.store.remove(LaunchQuit::runMarkerName());
    context.state.runRecorded = false;
    context.openScreen(target, Leave::Close);
}

void HandOver::closeWith(SeasonChange &change, const QString &target) {
    // The run marker goes in the same change: the console is closed exactly when the files are written.
    change.remove(LaunchQuit::runMarkerName());
    const WriteResult r = change.commit();
    if (!r) {
        parts.table.reportWriteFailure(r);
        if (!r.applied)
            return;
    }
    closeAfterChange(target, r);
}

void HandOver::closeAfterChange(const QString &target, const WriteResult &made) {
    context.state.runRecorded = false;
    // A change the store has still to complete is completed by the console's own start, before
    // any screen reads the files: the console opens again instead. Only a directory's sync failed:
    // the files are in place.
    const bool pending = !made.ok && !made.directory;
    context.openScreen(pending ? QString(screens::kConsole) : target, Leave::Close);
}

} // namespace golazium
