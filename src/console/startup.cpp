#include "console/consoleparts.h"
#include "shell/windowconventions.h"
#include "store/filechange.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace golazium {

void StartUp::run()
{
    ConsoleState &s = x.s;
    ControlTable &c = x.c;

    // The display size is remembered first so that every end can put it back.
    // A console opened again after another screen finds the desktop at 800 x 600 already.
    s.rememberedScreen = x.services.desktopSize();
    // The desktop keeps its own mode (the window scales) unless the user chose one.
    if (const QSize mode = Conventions::preferredMode(x.store); !mode.isEmpty())
        x.services.setScreenSize(mode.width(), mode.height());

    // A change cut short by a kill or a power cut is completed or thrown away before anything is read.
    if (const WriteResult r = x.store.recover(); !r) {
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

    s.editionTitle = x.season.readText(u"VERSION"_s);
    c(u"GOLAZIUM").caption = s.editionTitle;
    s.startNotes.clear();
    if (!checkStoredTable())
        return;

    // The box as the file has it; the file is written again with the first save.
    const int goalSound = x.season.readNumber(u"BUTWAV"_s);
    c(u"BUTWAV").checked = goalSound == 1;

    const AdvancedMarks advanced = x.season.readAdvancedMarks();
    QString launchCaption = c(u"LANCEMENT").caption;
    if (advanced.matchDay > 0) {
        s.openedOnAdvanced = true;
        s.dayNumber = s.storedDayNumber = std::min(advanced.matchDay, kMatchDays);
        launchCaption = u"Retour à la journée n° "_s;
    } else {
        const int stored = std::clamp(x.season.readStandingsDay(), 0, kMatchDays);
        s.storedDayNumber = stored;
        s.dayNumber = stored + 1;
    }
    c(u"saisieserrones").enabled = s.dayNumber != 1;

    if (s.dayNumber > kMatchDays) {
        s.dayNumber = kMatchDays;
        s.seasonOver = true;
        for (const auto *name : {u"AVANCER", u"MATCH_REPORTES", u"LANCEMENT"})
            c(QStringView(name)).enabled = false;
    }
    s.openedDayNumber = s.dayNumber;
    c(u"ANULJOURNEE").caption = u"Annulation de la journée n ° "_s + QString::number(s.dayNumber);

    for (int k = 1; k <= kFixtures; ++k) {
        FixtureMarks &m = s.marks[k - 1];
        m.advancedLocked = 0;
        m.storedStatus = 0;
        m.postponed = m.advanced = false;
        c(u"REPORT", k).checked = false;
        c(u"AVANCE", k).checked = false;
        c(u"REMIS", k).visible = false;
        c(u"ETOILE", k).fore = colour::Magenta;
    }

    if (advanced.matchDay > 0) {
        s.openedOnAdvanced = true;
        for (int k = 1; k <= kFixtures; ++k) {
            const int v = advanced.flags[k - 1];
            if (v == 0)
                continue;
            for (int p : {2 * k - 1, 2 * k}) {
                c(u"EQUIPE", p).enabled = false;
                c(u"BUT", p).enabled = false;
            }
            for (const auto *name : {u"AVANCE", u"REPORT", u"AVAMATCH", u"REPMATCH", u"ETOILE"})
                c(QStringView(name), k).enabled = false;
            s.marks[k - 1].advancedLocked = v;
            s.marks[k - 1].advanced = true;
            c(u"AVANCE", k).checked = true;
        }
    }

    s.totalGoals = 0;
    const MatchDay day = x.season.readMatchDay(s.dayNumber, false);
    // The table block is read only for its damage: the first save writes over it.
    x.season.readMatchDay(s.dayNumber, true);
    s.dateLabel = day.dateLabel;
    c(u"dates").caption = day.dateLabel;
    for (int p = 1; p <= kClubs; ++p) {
        c(u"EQUIPE", p).caption = day.clubAt(p);
        c(u"BUT", p).caption = QString::number(day.goalsAt(p));
        s.totalGoals += day.goalsAt(p);
    }
    for (int k = 1; k <= kFixtures; ++k) {
        const int kind = day.fixtures[k - 1].kind();
        FixtureMarks &m = s.marks[k - 1];
        if (kind == 1) {
            m.storedStatus = 1;
            c(u"AVANCE", k).enabled = false;
            c(u"AVAMATCH", k).enabled = false;
            c(u"REMIS", k).visible = true;
            for (int p : {2 * k - 1, 2 * k}) {
                c(u"EQUIPE", p).enabled = false;
                c(u"BUT", p).visible = false;
            }
        } else if (kind == 4) {
            m.storedStatus = 4;
        } else if (kind != 0) {
            for (int p : {2 * k - 1, 2 * k}) {
                c(u"BUT", p).fore = colour::White;
                c(u"BUT", p).back = colour::Black;
            }
        }
    }
    for (int k = 1; k <= kFixtures; ++k)
        if (s.marks[k - 1].storedStatus == 1 && !c(u"AVANCE", k).enabled && !c(u"AVAMATCH", k).enabled) {
            s.marks[k - 1].postponed = true;
            c(u"REPORT", k).checked = true;
        }

    parts.table.readStored();
    for (int k = 1; k <= kFixtures; ++k) {
        const QString pair = day.fixtures[k - 1].homeClub + u" - "_s + day.fixtures[k - 1].awayClub;
        c(u"REPMATCH", k).caption = pair;
        c(u"AVAMATCH", k).caption = pair;
        const bool remis = c(u"REMIS", k).visible;
        c(u"ETOILE", k).visible = !remis && day.fixtures[k - 1].awayGoals > day.fixtures[k - 1].homeGoals;
        if (remis)
            s.totalGoals -= day.fixtures[k - 1].homeGoals + day.fixtures[k - 1].awayGoals;
    }
    c(u"BUTS").caption = QString::number(s.totalGoals);

    std::array<FixtureScore, kFixtures> scores;
    for (int k = 1; k <= kFixtures; ++k) {
        const Fixture &f = day.fixtures[k - 1];
        scores[k - 1] = FixtureScore{f.homeClub, f.awayClub, f.homeGoals, f.awayGoals,
                                     parts.table.openForEntry(2 * k)};
    }
    standings::deriveBefore(x.table, scores);
    parts.marks.settleBeforeValues();

    checkClubLists();
    // The user hears of the damaged files, and of what was kept aside, before the first save.
    x.store.keepDamaged({layout::matchDayFileName(s.dayNumber), u"CLASSE"_s, u"AVANCE"_s, u"CLASREP"_s,
                         u"ACTUEL"_s, u"BUTWAV"_s, u"RETOUR"_s, u"SUITE"_s, u"ENCOUR"_s});
    reportDamage();

    // The table as the first save will store it; the files are written once it is on screen.
    standings::sortTable(x.table);
    parts.table.show();
    parts.table.colour();
    refreshTitle();

    const bool anyAdvancedStored =
        std::any_of(s.marks.cbegin(), s.marks.cend(), [](const FixtureMarks &m) { return m.storedStatus == 4; });
    if (!anyAdvancedStored) {
        launchCaption = u"Lancement de la journée n° "_s;
    } else if (launchCaption != u"Lancement de la journée n° "_s) {
        if (x.season.readNumber(u"ACTUEL"_s) == 0)
            launchCaption = u"Lancement de la journée n° "_s;
    }
    c(u"LANCEMENT").caption = launchCaption;

    const QString n = QString::number(s.dayNumber);
    c(u"AVANCER").caption = u"Matchs avancés de la journée n° "_s + n;
    c(u"MATCH_REPORTES").caption = u"Matchs reportés de la journée n° "_s + n;
    c(u"LANCEMENT").caption += n;

    if (x.season.readPostponedList().entries.isEmpty())
        c(u"REPLISTE").enabled = false;

    parts.marks.resumeUnplayedSelection();
    reportDamage();
    // The durable writes and the applause must not hold back the console's first frame.
    x.whenShown([this, goalSound, interruptedNotice] { save(goalSound, interruptedNotice); });
}

void StartUp::save(int goalSound, const QString &interruptedNotice)
{
    ConsoleState &s = x.s;
    // Ended before its first frame (a signal, a logout): nothing was written yet, nothing will be.
    if (s.programEnds)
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
    s.runRecorded = true;

    parts.table.sortAndSave();
    // The stored table is read again into the current values; the before values stay.
    parts.table.readStored();
    parts.table.show();
    parts.table.colour();
    refreshTitle();
    reportDamage();
    if (!interruptedNotice.isEmpty())
        x.services.messageBox(x.boxTitle(40), interruptedNotice, Icon::Information, Buttons::Ok);
    x.services.playSound(u"APPLAUDI"_s);
}

void StartUp::abandon(const WriteResult &failure)
{
    x.services.messageBox(x.boxTitle(40), writeFailureText(failure) + u"   GOLAZIUM va être fermé."_s,
                          Icon::Exclamation, Buttons::Ok);
    const QSize size = x.s.rememberedScreen;
    if (!size.isEmpty())
        x.services.setScreenSize(size.width(), size.height());
    x.s.programEnds = true;
    x.window.closeRequested = true;
}

void StartUp::reportDamage()
{
    const QStringList files = x.store.damage().takeUntold();
    QStringList copies;
    for (const SeasonStore::KeptCopy &k : x.store.takeKeptCopies())
        copies.append(k.copy);
    if (files.isEmpty() && copies.isEmpty())
        return;
    QString text = files.isEmpty() ? QString() : windowconventions::damageNotice(files);
    text += x.s.startNotes;
    x.s.startNotes.clear();
    if (!copies.isEmpty())
        text += (copies.size() == 1 ? u"   Le contenu endommagé a été conservé dans le fichier "_s
                                    : u"   Le contenu endommagé a été conservé dans les fichiers "_s) +
                copies.join(u", "_s) + u'.';
    text = text.trimmed();
    x.services.messageBox(x.boxTitle(40), text, Icon::Exclamation, Buttons::Ok);
}

QString StartUp::normalTitle() const
{
    const QString label = x.season.readText(u"SAISON"_s);
    return u"   CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DIVISION  I                      "_s + label +
           QString(30, u' ') + u"MATCHS  "_s + (x.s.dayNumber < 18 ? u"ALLER "_s : u"RETOUR"_s);
}

void StartUp::refreshTitle()
{
    Control &num = x.c(u"NUMJOUR");
    num.caption = QString::number(x.s.dayNumber);
    num.fore = x.s.dayNumber != x.s.openedDayNumber ? colour::Orange : colour::LightCyan;
    x.window.title = normalTitle();
}


} // namespace golazium
