#include "console/consoleids.h"
#include "console/consoleparts.h"
#include "shell/windowconventions.h"
#include "store/filechange.h"
#include "store/filenames.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::console;

void StartUp::run() {
    ConsoleState &state = context.state;
    ControlTable &controls = context.controls;

    // The display size is remembered first so that every end can put it back.
    // A console opened again after another screen finds the desktop at 800 x 600 already.
    state.rememberedScreen = context.services.desktopSize();
    // The desktop keeps its own mode (the window scales) unless the user chose one.
    if (const QSize mode = Conventions::preferredMode(context.store); !mode.isEmpty())
        context.services.setScreenSize(mode.width(), mode.height());

    // A change cut short by a kill or a power cut is completed or thrown away before anything is read.
    if (const WriteResult r = context.store.recover(); !r) {
        abandon(r);
        return;
    }
    // A run that died leaves its marker: its files are settled before anything is read.
    WriteResult settled;
    QString interruptedNotice = parts.launchQuit.settleInterruptedRun(&settled);
    // Half made, the files would be read split: the next start completes the change first.
    if (!settled) {
        abandon(settled);
        return;
    }
    // Postponed matches selected for an entry that was never finished go back to the list; left
    // out, a new selection would write over them.
    WriteResult restored;
    if (const QString notice = parts.list.restoreLeftSelection(&restored); !notice.isEmpty())
        interruptedNotice += (interruptedNotice.isEmpty() ? QString() : QString(40, u' ')) + notice;
    if (!restored && !restored.applied) {
        abandon(restored);
        return;
    }
    // Made, the list holds them again, but left for the store's next write to complete: told too.
    if (!restored)
        interruptedNotice += QString(40, u' ') + writeFailureText(restored);

    state.editionTitle = context.season.readText(file::VERSION);
    controls(id::GOLAZIUM).caption = state.editionTitle;
    state.startNotes.clear();
    if (!checkStoredTable())
        return;

    // The box as the file has it; the file is written again with the first save.
    const int goalSound = context.season.readNumber(file::BUTWAV);
    controls(id::BUTWAV).checked = goalSound == 1;

    const AdvancedMarks advanced = context.season.readAdvancedMarks();
    QString launchCaption = controls(id::LANCEMENT).caption;
    if (advanced.matchDay > 0) {
        state.openedOnAdvanced = true;
        state.dayNumber = state.storedDayNumber = std::min(advanced.matchDay, kMatchDays);
        launchCaption = u"Retour à la journée n° "_s;
    } else {
        const int stored = std::clamp(context.season.readStandingsDay(), 0, kMatchDays);
        state.storedDayNumber = stored;
        state.dayNumber = stored + 1;
    }
    controls(id::saisieserrones).enabled = state.dayNumber != 1;

    if (state.dayNumber > kMatchDays) {
        state.dayNumber = kMatchDays;
        state.seasonOver = true;
        for (const ControlId name : {id::AVANCER, id::MATCH_REPORTES, id::LANCEMENT})
            controls(name).enabled = false;
    }
    state.openedDayNumber = state.dayNumber;
    controls(id::ANULJOURNEE).caption = u"Annulation de la journée n ° "_s + QString::number(state.dayNumber);

    for (int k = 1; k <= kFixtures; ++k) {
        FixtureMarks &m = state.marks[k - 1];
        m.advancedLocked = 0;
        m.storedStatus = FixtureStatus::Ordinary;
        m.postponed = m.advanced = false;
        controls(id::REPORT, k).checked = false;
        controls(id::AVANCE, k).checked = false;
        controls(id::REMIS, k).visible = false;
        controls(id::ETOILE, k).fore = colour::Magenta;
    }

    if (advanced.matchDay > 0) {
        state.openedOnAdvanced = true;
        for (int k = 1; k <= kFixtures; ++k) {
            const int v = advanced.flags[k - 1];
            if (v == 0)
                continue;
            for (int p : {2 * k - 1, 2 * k}) {
                controls(id::EQUIPE, p).enabled = false;
                controls(id::BUT, p).enabled = false;
            }
            for (const ControlId name : {id::AVANCE, id::REPORT, id::AVAMATCH, id::REPMATCH, id::ETOILE})
                controls(name, k).enabled = false;
            state.marks[k - 1].advancedLocked = v;
            state.marks[k - 1].advanced = true;
            controls(id::AVANCE, k).checked = true;
        }
    }

    state.totalGoals = 0;
    const MatchDay day = context.season.readMatchDay(state.dayNumber, false);
    // The table block is read only for its damage: the first save writes over it.
    context.season.readMatchDay(state.dayNumber, true);
    state.dateLabel = day.dateLabel;
    controls(id::dates).caption = day.dateLabel;
    for (int p = 1; p <= kClubs; ++p) {
        controls(id::EQUIPE, p).caption = day.clubAt(p);
        controls(id::BUT, p).caption = QString::number(day.goalsAt(p));
        state.totalGoals += day.goalsAt(p);
    }
    for (int k = 1; k <= kFixtures; ++k) {
        const FixtureKind kind = day.fixtures[k - 1].kind();
        FixtureMarks &m = state.marks[k - 1];
        if (kind == FixtureKind::Postponed) {
            m.storedStatus = FixtureStatus::Postponed;
            controls(id::AVANCE, k).enabled = false;
            controls(id::AVAMATCH, k).enabled = false;
            controls(id::REMIS, k).visible = true;
            for (int p : {2 * k - 1, 2 * k}) {
                controls(id::EQUIPE, p).enabled = false;
                controls(id::BUT, p).visible = false;
            }
        } else if (kind == FixtureKind::Advanced) {
            m.storedStatus = FixtureStatus::Advanced;
        } else if (kind != FixtureKind::Ordinary) {
            for (int p : {2 * k - 1, 2 * k}) {
                controls(id::BUT, p).fore = colour::White;
                controls(id::BUT, p).back = colour::Black;
            }
        }
    }
    for (int k = 1; k <= kFixtures; ++k)
        if (state.marks[k - 1].storedStatus == FixtureStatus::Postponed && !controls(id::AVANCE, k).enabled &&
            !controls(id::AVAMATCH, k).enabled) {
            state.marks[k - 1].postponed = true;
            controls(id::REPORT, k).checked = true;
        }

    parts.table.readStored();
    for (int k = 1; k <= kFixtures; ++k) {
        const QString pair = day.fixtures[k - 1].homeClub + u" - "_s + day.fixtures[k - 1].awayClub;
        controls(id::REPMATCH, k).caption = pair;
        controls(id::AVAMATCH, k).caption = pair;
        const bool remis = controls(id::REMIS, k).visible;
        controls(id::ETOILE, k).visible =
            !remis && day.fixtures[k - 1].awayGoals > day.fixtures[k - 1].homeGoals;
        if (remis)
            state.totalGoals -= day.fixtures[k - 1].homeGoals + day.fixtures[k - 1].awayGoals;
    }
    controls(id::BUTS).caption = QString::number(state.totalGoals);

    std::array<FixtureScore, kFixtures> scores;
    for (int k = 1; k <= kFixtures; ++k) {
        const Fixture &f = day.fixtures[k - 1];
        scores[k - 1] =
            FixtureScore{f.homeClub, f.awayClub, f.homeGoals, f.awayGoals, parts.table.openForEntry(2 * k)};
    }
    standings::deriveBefore(context.table, scores);
    parts.marks.settleBeforeValues();

    checkClubLists();
    // The user hears of the damaged files, and of what was kept aside, before the first save.
    context.store.keepDamaged({layout::matchDayFileName(state.dayNumber), file::CLASSE, file::AVANCE,
                               file::CLASREP, file::ACTUEL, file::BUTWAV, file::RETOUR, file::SUITE,
                               file::ENCOUR});
    reportDamage();

    // The table as the first save will store it; the files are written once it is on screen.
    standings::sortTable(context.table);
    parts.table.readFavourite();
    parts.table.show();
    parts.table.colour();
    refreshTitle();

    const bool anyAdvancedStored =
        std::any_of(state.marks.cbegin(), state.marks.cend(),
                    [](const FixtureMarks &m) { return m.storedStatus == FixtureStatus::Advanced; });
    if (!anyAdvancedStored) {
        launchCaption = u"Lancement de la journée n° "_s;
    } else if (launchCaption != u"Lancement de la journée n° "_s) {
        if (context.season.readNumber(file::ACTUEL) == 0)
            launchCaption = u"Lancement de la journée n° "_s;
    }
    controls(id::LANCEMENT).caption = launchCaption;

    const QString n = QString::number(state.dayNumber);
    controls(id::AVANCER).caption = u"Matchs avancés de la journée n° "_s + n;
    controls(id::MATCH_REPORTES).caption = u"Matchs reportés de la journée n° "_s + n;
    controls(id::LANCEMENT).caption += n;

    if (context.season.readPostponedList().entries.isEmpty())
        controls(id::REPLISTE).enabled = false;

    parts.marks.resumeUnplayedSelection();
    reportDamage();
    // The durable writes and the applause must not hold back the console's first frame.
    context.whenShown([this, goalSound, interruptedNotice] { save(goalSound, interruptedNotice); });
}

void StartUp::save(int goalSound, const QString &interruptedNotice) {
    ConsoleState &state = context.state;
    // Ended before its first frame (a signal, a logout): nothing was written yet, nothing will be.
    if (state.programEnds)
        return;
    parts.conventions.setGoalSoundFromFile(goalSound);
    // Recorded before the first save, which writes dayNumber into CLASSE; without the marker
    // that save would make a kill look like a played day.
    if (const WriteResult r = parts.launchQuit.recordProgress(); !r) {
        if (!r.applied) {
            abandon(r);
            return;
        }
        parts.table.reportWriteFailure(r);
    }
    state.runRecorded = true;

    parts.table.sortAndSave();
    // The stored table is read again into the current values; the before values stay.
    parts.table.readStored();
    parts.table.show();
    parts.table.colour();
    refreshTitle();
    reportDamage();
    if (!interruptedNotice.isEmpty())
        context.services.messageBox(context.boxTitle(40), interruptedNotice, Icon::Information, Buttons::Ok);
    context.services.playSound(u"APPLAUDI"_s);
}

void StartUp::abandon(const WriteResult &failure) {
    context.services.messageBox(context.boxTitle(40),
                                writeFailureText(failure) + u"   GOLAZIUM va être fermé."_s,
                                Icon::Exclamation, Buttons::Ok);
    const QSize size = context.state.rememberedScreen;
    if (!size.isEmpty())
        context.services.setScreenSize(size.width(), size.height());
    context.state.programEnds = true;
    context.window.closeRequested = true;
}

void StartUp::reportDamage() {
    const QStringList files = context.store.damage().takeUntold();
    QStringList copies;
    for (const SeasonStore::KeptCopy &k : context.store.takeKeptCopies())
        copies.append(k.copy);
    if (files.isEmpty() && copies.isEmpty())
        return;
    QString text = files.isEmpty() ? QString() : windowconventions::damageNotice(files);
    text += context.state.startNotes;
    context.state.startNotes.clear();
    if (!copies.isEmpty())
        text += (copies.size() == 1 ? u"   Le contenu endommagé a été conservé dans le fichier "_s
                                    : u"   Le contenu endommagé a été conservé dans les fichiers "_s) +
                copies.join(u", "_s) + u'.';
    text = text.trimmed();
    context.services.messageBox(context.boxTitle(40), text, Icon::Exclamation, Buttons::Ok);
}

QString StartUp::normalTitle() const {
    const QString label = context.season.readText(file::SAISON);
    return u"   CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DIVISION  I                      "_s + label +
           QString(30, u' ') + u"MATCHS  "_s + (context.state.dayNumber < 18 ? u"ALLER "_s : u"RETOUR"_s);
}

void StartUp::refreshTitle() {
    Control &num = context.controls(id::NUMJOUR);
    num.caption = QString::number(context.state.dayNumber);
    num.fore = context.state.dayNumber != context.state.openedDayNumber ? colour::Orange : colour::LightCyan;
    context.window.title = normalTitle();
}

} // namespace golazium
