// The real 2023-24 season of the French first division: made by the season tool from its
// Football.TXT file (matches played out of turn stand under repeated headings), then a stretch
// of it played again through the console, with postponed matches entered after later match days
// and a match played in advance. Every table is checked against one counted here from the file's
// real results, without the standings engine.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "postponed/lateentry.h"
#include "postponed/lateentryids.h"
#include "postponed/selection.h"
#include "postponed/selectionids.h"
#include "store/season.h"
#include "support/consolemarks.h"
#include "support/fakeservices.h"
#include "support/seasonchecks.h"
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

std::string text(const StandingsRow &r) {
    return QString(r.club + u' ' + QString::number(r.points) + u' ' + QString::number(r.played) + u' ' +
                   QString::number(r.won) + u' ' + QString::number(r.drawn) + u' ' + QString::number(r.lost) +
                   u' ' + QString::number(r.goalsFor) + u' ' + QString::number(r.goalsAgainst) + u' ' +
                   QString::number(r.difference))
        .toStdString();
}

using test::FakeServices;

QString realFile() {
    return QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s);
}

QString realText() {
    QFile f(realFile());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << realFile().toStdString();
    return QString::fromUtf8(f.readAll());
}

// The names a French fan writes, for the names of the file.
QString shortName(const QString &name) {
    static const QMap<QString, QString> names = {{u"Stade Brestois 29"_s, u"BREST"_s},
                                                 {u"Clermont Foot 63"_s, u"CLERMONT"_s},
                                                 {u"Le Havre AC"_s, u"LE HAVRE"_s},
                                                 {u"Racing Club de Lens"_s, u"LENS"_s},
                                                 {u"Lille OSC"_s, u"LILLE"_s},
                                                 {u"FC Lorient"_s, u"LORIENT"_s},
                                                 {u"Olympique Lyonnais"_s, u"LYON"_s},
                                                 {u"Olympique de Marseille"_s, u"MARSEILLE"_s},
                                                 {u"FC Metz"_s, u"METZ"_s},
                                                 {u"AS Monaco FC"_s, u"MONACO"_s},
                                                 {u"Montpellier HSC"_s, u"MONTPELLIER"_s},
                                                 {u"FC Nantes"_s, u"NANTES"_s},
                                                 {u"OGC Nice"_s, u"NICE"_s},
                                                 {u"Paris Saint-Germain FC"_s, u"PARIS SG"_s},
                                                 {u"Stade de Reims"_s, u"REIMS"_s},
                                                 {u"Stade Rennais FC 1901"_s, u"RENNES"_s},
                                                 {u"RC Strasbourg Alsace"_s, u"STRASBOURG"_s},
                                                 {u"Toulouse FC"_s, u"TOULOUSE"_s}};
    EXPECT_TRUE(names.contains(name)) << name.toStdString();
    return names.value(name);
}

struct RealMatch {
    int day = 0;
    QDate date;
    QString home;
    QString away;
    int homeGoals = 0;
    int awayGoals = 0;
    bool outOfTurn = false; // under a repeated heading
};

// Every match of the file as it was played, in the file's order.
QVector<RealMatch> realMatches() {
    static const QRegularExpression heading(u"Matchday (\\d+)$"_s);
    static const QRegularExpression dateLine(u"^\\s*\\w{3} (\\w{3}) (\\d+)(?: (\\d{4}))?\\s*$"_s);
    static const QRegularExpression matchLine(
        u"^\\s*(?:\\d\\d:\\d\\d)?\\s*(\\S.*?)\\s+v\\s+(\\S.*?)\\s+(\\d)-(\\d)(?:\\s+\\(\\d-\\d\\))?\\s*$"_s);
    static const QStringList months = {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                       u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    QVector<RealMatch> matches;
    QSet<int> headings;
    bool repeated = false;
    int day = 0;
    QDate date;
    for (const QString &line : realText().split(QRegularExpression(u"\r?\n"_s))) {
        if (const auto h = heading.match(line); h.hasMatch()) {
            day = h.captured(1).toInt();
            repeated = headings.contains(day);
            headings.insert(day);
        } else if (const auto d = dateLine.match(line); d.hasMatch()) {
            const int month = int(months.indexOf(d.captured(1))) + 1;
            date = QDate(month >= 7 ? 2023 : 2024, month, d.captured(2).toInt());
        } else if (const auto m = matchLine.match(line); m.hasMatch()) {
            matches.append({day, date, shortName(m.captured(1)), shortName(m.captured(2)),
                            m.captured(3).toInt(), m.captured(4).toInt(), repeated});
        }
    }
    EXPECT_EQ(matches.size(), 306);
    return matches;
}

// The last date of a match day, its matches played out of turn left out.
QDate dayEnd(const QVector<RealMatch> &matches, int day) {
    QDate end;
    for (const RealMatch &m : matches)
        if (m.day == day && !m.outOfTurn && (!end.isValid() || m.date > end))
            end = m.date;
    return end;
}

// The table after match day n: every match of match days up to n played by the end of match day n
// (a match played out of turn counts from the first match day that ends after it). `until`, when
// given, takes the matches up to that date instead.
QMap<QString, StandingsRow> realTable(const QVector<RealMatch> &matches, int n, QDate until = {}) {
    if (!until.isValid())
        until = dayEnd(matches, n);
    QMap<QString, StandingsRow> t;
    const auto count = [&t](const QString &club, int own, int other) {
        StandingsRow &r = t[club];
        r.club = club;
        if (own > other) {
            r.points += 3;
            r.won += 1;
        } else if (own == other) {
            r.points += 1;
            r.drawn += 1;
        } else {
            r.lost += 1;
        }
        r.played += 1;
        r.goalsFor += own;
        r.goalsAgainst += other;
        r.difference = r.goalsFor - r.goalsAgainst;
    };
    for (const RealMatch &m : matches) // every club has a row
        t[m.home].club = m.home;
    for (const RealMatch &m : matches)
        if (m.day <= n && m.date <= until) {
            count(m.home, m.homeGoals, m.awayGoals);
            count(m.away, m.awayGoals, m.homeGoals);
        }
    return t;
}

// Same figures for every club, and ranked by points, then goal difference, then goals for, then
// wins (clubs level on all four may stand in any order).
void expectRealTable(const QVector<StandingsRow> &actual, const QMap<QString, StandingsRow> &expected,
                     const std::string &where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(actual.size(), kClubs);
    QStringList seen;
    for (const StandingsRow &r : actual) {
        EXPECT_TRUE(r == expected.value(r.club)) << text(r) << " instead of " << text(expected.value(r.club));
        seen.append(r.club);
    }
    seen.sort();
    EXPECT_EQ(seen, QStringList(expected.keys()));
    const auto key = [](const StandingsRow &r) {
        return std::tuple(r.points, r.difference, r.goalsFor, r.won);
    };
    for (int i = 1; i < actual.size(); ++i)
        EXPECT_GE(key(actual[i - 1]), key(actual[i]))
            << "rank " << i + 1 << ' ' << actual[i].club.toStdString();
}

const RealMatch *findMatch(const QVector<RealMatch> &matches, int day, const QString &home) {
    for (const RealMatch &m : matches)
        if (m.day == day && m.home == home)
            return &m;
    ADD_FAILURE() << "no match of " << home.toStdString() << " on match day " << day;
    return nullptr;
}

// The matches played out of turn, each after the match day it was played after.
struct OutOfTurn {
    int day;
    const char16_t *home;
    int enteredAfter;
};
constexpr OutOfTurn kOutOfTurn[] = {
    {8, u"MONTPELLIER", 13}, {10, u"MARSEILLE", 14}, {12, u"BREST", 14}, {29, u"LORIENT", 30},
    {29, u"MONACO", 30},     {29, u"MARSEILLE", 30}, {32, u"NICE", 33},  {32, u"REIMS", 33},
};

TEST(RealSeason2023, TheToolCatchesUpTheWholeSeasonWithItsMatchesPlayedOutOfTurn) {
    const QVector<RealMatch> matches = realMatches();
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2023-24"_s);
    const test::ToolRun run = test::runTool({u"nouvelle"_s, dir, u"--football-txt"_s, realFile()});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"Journées jouées : 1 à 34 ; la saison est terminée."_s))
        << run.out.toStdString();
    test::expectValidSeason(
        dir, {.doubleRoundRobin = true, .mirrored = false, .clearOfLockedDays = false, .atItsStart = false});

    const SeasonStore store(dir);
    const Season season(store);
    const QVector<MatchDay> days = test::readMatchDays(dir);
    for (int n = 1; n <= kMatchDays; ++n)
        expectRealTable(*days[n - 1].table, realTable(matches, n), "table of match day " + std::to_string(n));
    const StoredTable classe = season.readStandings();
    EXPECT_EQ(classe.matchDay, 34);
    expectRealTable(classe.rows, realTable(matches, 34), "CLASSE");
    // The real final table, as written in the papers.
    EXPECT_EQ(classe.rows[0], (StandingsRow{u"PARIS SG"_s, 76, 34, 22, 10, 2, 81, 33, 48}));
    EXPECT_EQ(classe.rows[1], (StandingsRow{u"MONACO"_s, 67, 34, 20, 7, 7, 68, 42, 26}));
    EXPECT_EQ(classe.rows[17].club, u"CLERMONT"_s);

    // Each match played out of turn carries what the entry of postponed matches writes for it:
    // entered after match day L, postponed at 0 - 0 before its match day: 20000 + 100 L.
    for (const OutOfTurn &o : kOutOfTurn) {
        SCOPED_TRACE(QString::fromUtf16(o.home).toStdString() + " " + std::to_string(o.day));
        const RealMatch *real = findMatch(matches, o.day, QString::fromUtf16(o.home));
        ASSERT_TRUE(real);
        const MatchDay &day = days[o.day - 1];
        int found = 0;
        for (const Fixture &f : day.fixtures)
            if (f.homeClub == real->home) {
                ++found;
                EXPECT_EQ(f.awayClub, real->away);
                EXPECT_EQ(stored::number(f.status), 20000 + 100 * o.enteredAfter);
                EXPECT_EQ(f.homeGoals, real->homeGoals);
                EXPECT_EQ(f.awayGoals, real->awayGoals);
            }
        EXPECT_EQ(found, 1);
    }
    int ordinary = 0;
    for (const MatchDay &day : days)
        for (const Fixture &f : day.fixtures)
            ordinary += f.status == FixtureStatus::Ordinary;
    EXPECT_EQ(ordinary, 306 - int(std::size(kOutOfTurn)));
    EXPECT_EQ(days[7].dateLabel, u"6 OCTOBRE 2023"_s) << "the date of its first heading";
    EXPECT_TRUE(season.readPostponedList().entries.isEmpty());
    EXPECT_EQ(season.readPostponedTable(), StoredTable{}) << "match day 34 closed after the last entry";

    // The console opens on the season's end without a word.
    FakeServices services;
    ConsoleModel console(store, services);
    console.start();
    EXPECT_EQ(console.context().state.dayNumber, 34);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u" | "_s).toStdString();
    console.endWithoutQuit();
}

// The file with its results from match day `from` on taken out: the season as it stood then.
QString resultsUpTo(int lastPlayed) {
    static const QRegularExpression heading(u"Matchday (\\d+)$"_s);
    static const QRegularExpression score(u"\\s+\\d-\\d(?:\\s+\\(\\d-\\d\\))?\\s*$"_s);
    QStringList out;
    int day = 0;
    for (QString line : realText().split(QRegularExpression(u"\r?\n"_s))) {
        if (const auto h = heading.match(line); h.hasMatch())
            day = h.captured(1).toInt();
        else if (day > lastPlayed)
            line.remove(score);
        out.append(line);
    }
    return out.join(u'\n');
}

// One run of the console on the real season.
class ConsoleRun {
public:
    explicit ConsoleRun(const SeasonStore &store) : console(store, services) {
        console.start();
        startMessages = services.messageTexts();
        services.clear();
    }
    ~ConsoleRun() {
        if (!console.programEnds())
            console.endWithoutQuit();
    }
    Control &c(ControlId name, int index = 0) { return console.controls()(name, index); }
    int day() { return console.context().state.dayNumber; }
    int fixtureOf(const QString &home) {
        for (int k = 1; k <= kFixtures; ++k)
            if (c(ids::console::EQUIPE, 2 * k - 1).caption == home)
                return k;
        ADD_FAILURE() << "no fixture of " << home.toStdString();
        return 1;
    }
    void launch() {
        if (c(ids::console::REPORTE).visible)
            test::leavePostponedPanel(console);
        console.click(u"LANCEMENT"_s, 0);
    }
    // The real score of fixture k, one click a goal.
    void play(const QVector<RealMatch> &matches, int k) {
        const RealMatch *m = findMatch(matches, day(), c(ids::console::EQUIPE, 2 * k - 1).caption);
        ASSERT_TRUE(m);
        ASSERT_EQ(c(ids::console::EQUIPE, 2 * k).caption, m->away);
        for (int side = 0; side < 2; ++side)
            for (int g = 0; g < (side == 0 ? m->homeGoals : m->awayGoals); ++g) {
                console.click(u"EQUIPE"_s, 2 * k - 1 + side);
                if (console.parts().scorer.isOpen())
                    console.click(u"annulbuteur"_s, 0);
            }
        ASSERT_EQ(c(ids::console::BUT, 2 * k - 1).caption, QString::number(m->homeGoals));
        ASSERT_EQ(c(ids::console::BUT, 2 * k).caption, QString::number(m->awayGoals));
    }
    void quit() {
        services.answers = {Answer::Ok};
        if (c(ids::console::TableauScores).visible)
            console.click(u"RETOURMENU"_s, 0);
        console.click(u"QUIT"_s, 0);
        ASSERT_TRUE(console.programEnds());
    }

    FakeServices services;
    ConsoleModel console;
    QStringList startMessages;
};

// The postponed-match road: the update from the console, the selection, the entry of the real
// scores, and back to the console.
void enterLate(const SeasonStore &store, const QVector<RealMatch> &matches, const QVector<int> &rows) {
    {
        ConsoleRun r(store);
        r.console.click(u"Modif"_s, 0);
        r.console.click(u"REPLISTE"_s, 0);
        const std::optional<Navigation> nav = r.console.takeNavigation();
        ASSERT_TRUE(nav) << r.services.messageTexts().join(u'|').toStdString();
        ASSERT_EQ(nav->target, u"REPORTER"_s);
    }
    FakeServices services;
    SelectionModel selection(store, services);
    selection.open();
    QVector<PostponedEntry> chosen;
    for (int row : rows) {
        ASSERT_TRUE(selection.controls()(ids::selection::REPORT, row).enabled) << row;
        selection.click(u"MATCH"_s, row);
        chosen.append(selection.entries()[row - 1]);
    }
    services.answers = {Answer::Yes};
    selection.click(u"QUITTER"_s, 0);
    std::optional<Navigation> nav = selection.takeNavigation();
    ASSERT_TRUE(nav);
    ASSERT_EQ(nav->target, u"REPJOUR"_s);

    LateEntryModel entry(store, services);
    entry.open();
    for (int k = 1; k <= chosen.size(); ++k) {
        const PostponedEntry &e = chosen[k - 1];
        ASSERT_EQ(entry.controls()(ids::lateentry::EQUIPE, 2 * k - 1).caption, e.homeClub);
        const RealMatch *m = findMatch(matches, e.matchDay, e.homeClub);
        ASSERT_TRUE(m);
        for (int g = 0; g < m->homeGoals; ++g)
            entry.click(u"EQUIPE"_s, 2 * k - 1);
        for (int g = 0; g < m->awayGoals; ++g)
            entry.click(u"EQUIPE"_s, 2 * k);
    }
    services.answers = {Answer::Yes};
    entry.click(u"QUITTER"_s, 0);
    std::optional<Navigation> back;
    for (int i = 0; i < 60 && !back; ++i) {
        entry.tick(true);
        back = entry.takeNavigation();
    }
    ASSERT_TRUE(back);
    ASSERT_EQ(back->target, u"DEMARRE"_s);
}

// Match days 8 to lastDay played again on the console from the season closed after match day 7:
// the real postponed matches of match days 8, 10 and 12 marked before their launch and entered
// when they were really played (after match days 13 and 14), and a match of match day 11 played
// in advance in a run of its own. Each closed match day's table is the real one.
constexpr int kAdvancedDay = 11;
const QString kAdvancedHome = u"PARIS SG"_s;

void playStretch(const QVector<RealMatch> &matches, QTemporaryDir &work, const QString &dir, int lastDay) {
    const test::ToolRun run = test::runTool(
        {u"nouvelle"_s, dir, u"--football-txt"_s, test::writeUtf8(work.path(), u"j7.txt"_s, resultsUpTo(7))});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const SeasonStore store(dir);
    const Season season(store);
    ASSERT_EQ(season.readStandingsDay(), 7);
    expectRealTable(season.readStandings().rows, realTable(matches, 7), "made by the tool");

    const QMap<int, QString> postponedOn = {{8, u"MONTPELLIER"_s}, {10, u"MARSEILLE"_s}, {12, u"BREST"_s}};
    for (int n = 8; n <= lastDay; ++n) {
        SCOPED_TRACE(n);
        if (n == 14)
            enterLate(store, matches, {1}); // MONTPELLIER - CLERMONT, on 29 November
        if (n == 15)
            enterLate(store, matches, {1, 2}); // MARSEILLE - LYON and BREST - STRASBOURG, 6 and 7 December
        if (n == 14 || n == 15) {
            const QDate played = n == 14 ? QDate(2023, 11, 29) : QDate(2023, 12, 7);
            const StoredTable afterEntry = season.readStandings();
            EXPECT_EQ(afterEntry.matchDay, n - 1);
            expectRealTable(afterEntry.rows, realTable(matches, n - 1, played), "after the late entry");
            EXPECT_EQ(season.readPostponedTable(), afterEntry);
        }
        if (n == kAdvancedDay) {
            ConsoleRun r(store);
            ASSERT_EQ(r.day(), n);
            const int k = r.fixtureOf(kAdvancedHome);
            test::selectAdvanced(r.console, {k});
            r.launch();
            r.play(matches, k);
            r.quit();
            EXPECT_EQ(season.readAdvancedMarks().matchDay, n);
        }
        ConsoleRun r(store);
        EXPECT_TRUE(r.startMessages.isEmpty()) << r.startMessages.join(u" | "_s).toStdString();
        ASSERT_EQ(r.day(), n);
        int skipped = 0;
        if (postponedOn.contains(n)) {
            skipped = r.fixtureOf(postponedOn.value(n));
            test::clickPostponed(r.console, skipped);
        }
        if (n == kAdvancedDay)
            skipped = r.fixtureOf(kAdvancedHome);
        r.launch();
        for (int k = 1; k <= kFixtures; ++k)
            if (k != skipped)
                r.play(matches, k);
        r.quit();

        const StoredTable classe = season.readStandings();
        EXPECT_EQ(classe.matchDay, n);
        expectRealTable(classe.rows, realTable(matches, n), "CLASSE");
        const MatchDay day = season.readMatchDay(n);
        ASSERT_TRUE(day.table);
        EXPECT_EQ(*day.table, classe.rows) << "the table block of the match day";
    }
}

TEST(RealSeason2023, PostponedAndAdvancedMatchesOnTheConsoleGiveTheRealTables) {
    const QVector<RealMatch> matches = realMatches();
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2023-24"_s);
    playStretch(matches, work, dir, 13);
    const SeasonStore store(dir);
    const Season season(store);
    // The three postponed matches wait in the list as the console marked them.
    const QVector<PostponedEntry> waiting = season.readPostponedList().entries;
    ASSERT_EQ(waiting.size(), 3);
    const int days[] = {8, 10, 12};
    const QString homes[] = {u"MONTPELLIER"_s, u"MARSEILLE"_s, u"BREST"_s};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(waiting[i].matchDay, days[i]);
        EXPECT_EQ(waiting[i].kind, PostponementKind::BeforeLaunch);
        EXPECT_EQ(waiting[i].homeClub, homes[i]);
    }
    for (const Fixture &f : season.readMatchDay(kAdvancedDay).fixtures)
        EXPECT_EQ(f.status, f.homeClub == kAdvancedHome ? FixtureStatus::Advanced : FixtureStatus::Ordinary)
            << f.homeClub.toStdString();
}

// On to match day 15, the postponed matches entered through the update of postponed matches when
// they were really played.
TEST(RealSeason2023, LateEntriesOnTheConsoleGiveTheRealTablesAndTheToolsSeason) {
    const QVector<RealMatch> matches = realMatches();
    QTemporaryDir work;
    const QString dir = QDir(work.path()).filePath(u"2023-24"_s);
    playStretch(matches, work, dir, 15);
    const SeasonStore store(dir);
    const Season season(store);
    // The late matches hold what the program writes for them; their own match days' tables stay
    // as those match days closed.
    const struct {
        int day;
        const char16_t *home;
        int status;
    } late[] = {{8, u"MONTPELLIER", 21300}, {10, u"MARSEILLE", 21400}, {12, u"BREST", 21400}};
    for (const auto &l : late) {
        SCOPED_TRACE(l.day);
        const MatchDay day = season.readMatchDay(l.day);
        const RealMatch *m = findMatch(matches, l.day, QString::fromUtf16(l.home));
        ASSERT_TRUE(m);
        bool found = false;
        for (const Fixture &f : day.fixtures)
            if (f.homeClub == m->home) {
                found = true;
                EXPECT_EQ(stored::number(f.status), l.status);
                EXPECT_EQ(f.homeGoals, m->homeGoals);
                EXPECT_EQ(f.awayGoals, m->awayGoals);
            }
        EXPECT_TRUE(found);
        expectRealTable(*day.table, realTable(matches, l.day), "its match day's table");
    }
    EXPECT_TRUE(season.readPostponedList().entries.isEmpty());

    // The tool makes the same season of the same results.
    const QString made = QDir(work.path()).filePath(u"j15"_s);
    ASSERT_EQ(test::runTool({u"nouvelle"_s, made, u"--football-txt"_s,
                             test::writeUtf8(work.path(), u"j15.txt"_s, resultsUpTo(15))})
                  .code,
              0);
    for (int n = 1; n <= 15; ++n) {
        const MatchDay ours = season.readMatchDay(n);
        MatchDay tools = Season(SeasonStore(made)).readMatchDay(n);
        // Played in advance, the console marks it so; the file knows nothing of that.
        if (n == kAdvancedDay)
            for (Fixture &f : tools.fixtures)
                if (f.homeClub == kAdvancedHome)
                    f.status = FixtureStatus::Advanced;
        EXPECT_EQ(ours.fixtures, tools.fixtures) << n;
    }
    EXPECT_EQ(test::fileBytes(made, u"REPORT"_s), test::fileBytes(dir, u"REPORT"_s));
    EXPECT_EQ(test::fileBytes(made, u"CLASREP"_s), test::fileBytes(dir, u"CLASREP"_s));
    EXPECT_EQ(test::fileBytes(made, u"AVANCE"_s), test::fileBytes(dir, u"AVANCE"_s));

    ConsoleRun last(store);
    EXPECT_EQ(last.day(), 16);
    EXPECT_TRUE(last.startMessages.isEmpty()) << last.startMessages.join(u" | "_s).toStdString();
}

} // namespace
} // namespace golazium
