// The entry log: its file layout, the lines an evening and the commands leave, the log line inside
// the goal's own change, the evening's replay against the console's own tables, and the tables a
// correction changed.
#include "console/consoleids.h"
#include "console/consolemodel.h"
#include "corrections/correctionsmodel.h"
#include "journal/journalscreen.h"
#include "journal/replay.h"
#include "shared/matchdayids.h"
#include "shared/reinit.h"
#include "store/journalfile.h"
#include "store/seasonchange.h"
#include "support/correctedseason.h"
#include "support/fakeservices.h"
#include "support/roads.h"
#include "support/scriptedfilesystem.h"
#include "support/seasonfixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace cid = golazium::ids::console;

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;
using K = JournalKind;

// Match day 1 of the shipped season: fixture 6 is CHATEAUROUX (place 11) - TOULOUSE (place 12).
constexpr int kHome = 11, kAway = 12, kFixture = 6;

// What a line says, without its time.
struct Said {
    QString screen;
    JournalKind kind;
    // Zero stands for none: a launch is logged with fixture 0, a general reinitialisation with
    // both at 0.
    int day, fixture;
    QString before, after;
    friend bool operator==(const Said &, const Said &) = default;
};
// GoogleTest finds this by its name and argument type, so a failed comparison prints readable
// lines instead of raw bytes. It has to stay in the namespace of Said.
void PrintTo(const Said &s, std::ostream *os) {
    *os << s.screen.toStdString() << " " << int(s.kind) << " J" << s.day << " M" << s.fixture << " "
        << s.before.toStdString() << " -> " << s.after.toStdString();
}
// Reads the log of one match day back from disk and drops the time, which a test driving the real
// console cannot foresee. Day 0 gives the log of the lines that belong to no match day.
QVector<Said> said(const SeasonStore &store, int day) {
    QVector<Said> out;
    for (const JournalLine &l : journal::read(store, day).lines)
        out.append(Said{l.screen, l.kind, l.day, l.fixture, l.before, l.after});
    return out;
}

// Time, screen and fixture 3 are fixed here, so lines built by this helper differ just in kind,
// day and the two texts.
JournalLine line(K kind, int day, QString before, QString after) {
    return JournalLine{QDateTime(QDate(2026, 12, 21), QTime(20, 41, 5)),
                       u"DEMARRE"_s,
                       kind,
                       day,
                       3,
                       std::move(before),
                       std::move(after)};
}

TEST(JournalFile, LinesReadBackWholeAndADamagedFileAsFarAsItIsSound) {
    // Between them the samples hold what could upset a line-based layout: a comma, brackets, an
    // accent, quotes, an empty text before and an empty text after.
    const QVector<JournalLine> lines = {line(K::GoalAdded, 4, u"0-0"_s, u"1-0"_s),
                                        line(K::ScorerSet, 4, {}, u"Dupont, Jean (Tête)"_s),
                                        line(K::ClubDirectory, 0, u"\"Le\" stade"_s, {})};
    QByteArray bytes;
    for (const JournalLine &l : lines)
        bytes += layout::formatJournalLine(l);
    // The closing CR LF is what lets formatted lines be joined end to end, as the loop above and
    // the cases below do.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const JournalFile whole = layout::parseJournal(bytes, u"JOURNAL4"_s);
    EXPECT_FALSE(whole.damaged);
    EXPECT_EQ(whole.lines, lines);

    const QByteArray two = layout::formatJournalLine(lines[0]) + layout::formatJournalLine(lines[1]);
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    // Each case puts something unsound behind the same two good lines. The replacements rely on
    // the sample's own values: in lines[0] the kind is written " 1 " and the match day " 4 ", and
    // no other line of it reads the same, so exactly one field is spoilt.
    const Case cases[] = {
        {"a line cut short", two + "2026-12-21 20:41:05\r\nDEMARRE\r\n"},
        {"an action code out of range",
         two + layout::formatJournalLine(lines[0]).replace(" 1 \r\n", " 15 \r\n")},
        {"a time that is not one", two + layout::formatJournalLine(lines[0]).replace("2026-12-21", "hier")},
        {"a match day that is not a number",
         two + layout::formatJournalLine(lines[0]).replace(" 4 \r\n", "IV\r\n")},
        {"noise", two + QByteArray("\x01\x02", 2)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case, so that a note left by an earlier case cannot satisfy the check
        // on notedFiles.
        DamageLog log;
        const JournalFile f = layout::parseJournal(c.bytes, u"JOURNAL4"_s, &log);
        EXPECT_TRUE(f.damaged);
        EXPECT_EQ(log.notedFiles(), QStringList{u"JOURNAL4"_s});
        // "noise" damages the whole reader: nothing of it is trusted.
        if (std::string_view(c.what) != "noise") {
            // Reading stops at the unsound entry but keeps what came before it: the two good
            // lines, in their order.
            EXPECT_EQ(f.lines, lines.mid(0, 2));
        }
    }
}

TEST(JournalFile, ADamagedLogIsKeptAsideAndANewOneBegun) {
    TempSeason season = TempSeason::shipped();
    // The third line should be a numeric action code; the word there makes the only entry
    // unreadable, so no sound line can be carried over into the new log.
    season.write(u"JOURNAL2"_s, "2026-12-21 20:41:05\r\nDEMARRE\r\nbut\r\n");
    SeasonChange change(season.store());
    journal::append(change, line(K::GoalAdded, 2, u"0-0"_s, u"1-0"_s));
    ASSERT_TRUE(change.commit());
    EXPECT_TRUE(season.store().damage().wasNoted(u"JOURNAL2"_s));
    // Just the appended line is found: the new log starts empty rather than continuing the damaged
    // one.
    EXPECT_EQ(said(season.store(), 2),
              (QVector<Said>{{u"DEMARRE"_s, K::GoalAdded, 2, 3, u"0-0"_s, u"1-0"_s}}));
    const QStringList kept = QDir(season.path()).entryList({u"JOURNAL2.endommage-*"_s}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    // The copy set aside holds the damaged bytes unchanged, so nothing is lost by starting again.
    EXPECT_EQ(season.bytes(kept[0]), QByteArray("2026-12-21 20:41:05\r\nDEMARRE\r\nbut\r\n"));
    // Two lines of one change: the second follows the first.
    SeasonChange two(season.store());
    // Neither line is on disk until the commit, so the second append has to build on what the
    // first one staged in the same change. Were it to start from the file on disk, the goal would
    // be overwritten and two lines found below instead of three: one from the first commit and two
    // from this one.
    journal::append(two, line(K::GoalAdded, 2, u"1-0"_s, u"2-0"_s));
    journal::append(two, line(K::GoalTakenBack, 2, u"2-0"_s, u"1-0"_s));
    ASSERT_TRUE(two.commit());
    EXPECT_EQ(said(season.store(), 2).size(), 3);
}

// Drives a real console over a copy of the shipped season. The console is made by start() and not
// by the constructor, so a test can drop it with m_console.reset() and go on reading the season it
// left on disk.
class JournalEvening : public ::testing::Test {
protected:
    JournalEvening() : season(TempSeason::shipped()) {}
    ConsoleModel &console() { return *m_console; }
    Control &c(ControlId name, int index = 0) { return m_console->controls()(name, index); }
    void start() {
        m_console = std::make_unique<ConsoleModel>(season.store(), services);
        m_console->start();
    }
    void click(ControlId name, int index = 0) { m_console->click(name.toString(), index); }
    // Clicking a place counts the goal and opens the scorer entry; cancelling that entry keeps the
    // goal, and the log then gives its scorer as "inconnu". The ASSERT leaves this helper only,
    // not the test that called it.
    void goalWithoutScorer(int place) {
        click(cid::EQUIPE, place);
        ASSERT_TRUE(m_console->parts().scorer.isOpen());
        click(cid::annulbuteur);
    }
    QVector<StandingsRow> table() const { return m_console->context().table.currentRows(); }

    // Members are destroyed in reverse order, so the console, which was given the store and the
    // services, goes before both. Keep it declared last.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<ConsoleModel> m_console;
};

TEST_F(JournalEvening, GoalsATakeBackAScorerACorrectionAndAReinitialisationLeaveExactlyTheirLines) {
    start();
    click(cid::LANCEMENT);
    click(cid::EQUIPE, kHome);
    click(cid::NOMJOUEUR, 3);
    // The name is read while the scorer entry is still open, since the next click closes it.
    const QString player = c(cid::NOMJOUEUR, 3).caption.trimmed();
    click(cid::Options, 2); // Tête
    ASSERT_FALSE(console().parts().scorer.isOpen());
    goalWithoutScorer(kAway);
    goalWithoutScorer(kHome);
    // The home side has two goals by now, so this brings 2-1 back to 1-1.
    click(cid::BUT, kHome); // taken back
    services.answers = {Answer::Ok};
    click(cid::QUIT);
    ASSERT_TRUE(console().programEnds());
    m_console.reset();

    const Season s = season.season();
    // Read before the correction below changes it: the expected log line is worked out from this
    // score, whatever the shipped season holds for fixture 1.
    const Fixture first = s.readMatchDay(1, false).fixtures[0];
    {
        FakeServices correcting;
        CorrectionsModel m(season.store(), correcting);
        m.open();
        m.click(ids::matchday::jour.toString(), 1);
        m.click(ids::matchday::EQUIPE.toString(), 1); // a home goal more in fixture 1
    }
    // Run as if the console stood at match day 2. That number ends up in the text "journée 2",
    // while the line itself goes to the log of day 0.
    ASSERT_TRUE(generalReinitialisation(s, test::consoleDay(s, 2, false)).done());

    const auto score = [](int h, int a) { return QString::number(h) + u'-' + QString::number(a); };
    const QString d = u"DEMARRE"_s;
    // The whole log in the order written, so a missing, extra or misplaced line fails. A goal
    // leaves its own line first and the scorer's second. The total at the end is net: three goals
    // added and one taken back give "2 buts".
    const QVector<Said> day1 = {
        {d, K::Launch, 1, 0, {}, s.readMatchDay(1, false).dateLabel.trimmed()},
        {d, K::GoalAdded, 1, kFixture, u"0-0"_s, u"1-0"_s},
        {d, K::ScorerSet, 1, kFixture, {}, player + u" (Tête)"_s},
        {d, K::GoalAdded, 1, kFixture, u"1-0"_s, u"1-1"_s},
        {d, K::ScorerSet, 1, kFixture, {}, u"inconnu"_s},
        {d, K::GoalAdded, 1, kFixture, u"1-1"_s, u"2-1"_s},
        {d, K::ScorerSet, 1, kFixture, {}, u"inconnu"_s},
        {d, K::GoalTakenBack, 1, kFixture, u"2-1"_s, u"1-1"_s},
        {d, K::Quit, 1, 0, {}, u"2 buts"_s},
        {u"MODIFIER"_s, K::Correction, 1, 1, score(first.homeGoals, first.awayGoals),
         score(first.homeGoals + 1, first.awayGoals)},
    };
    EXPECT_EQ(said(season.store(), 1), day1);
    EXPECT_EQ(said(season.store(), 0),
              (QVector<Said>{{d, K::Reinit, 0, 0, u"journée 2"_s, u"réinitialisation générale"_s}}));
    // Logs are made when first written to: the reinitialisation at day 2 must not leave a file for
    // that day or a later one.
    for (int day = 2; day <= kMatchDays; ++day)
        EXPECT_FALSE(season.exists(layout::journalFileName(day))) << day;
    EXPECT_TRUE(season.store().damage().isEmpty());
}

TEST_F(JournalEvening, TheReplayShowsTheTablesTheConsoleShowedAfterEachGoal) {
    start();
    click(cid::LANCEMENT);
    QVector<QVector<StandingsRow>> shown;
    // Place 11 and place 1 each score twice, and the goals spread over four fixtures, so the
    // replay has to keep several scores going at once.
    const int places[] = {kHome, kAway, 1, 2, kHome, 18, 17, 1};
    for (const int place : places) {
        goalWithoutScorer(place);
        shown.append(table());
    }
    // Place 1 scored twice above, so this leaves it one goal.
    click(cid::BUT, 1); // a goal taken back counts as a step
    shown.append(table());
    services.answers = {Answer::Ok};
    click(cid::QUIT);
    m_console.reset();

    // The replay gets just the season and the logged lines; the console that showed the tables is
    // already gone. Launch, scorer and quit lines give no step, which leaves nine: eight goals and
    // one taken back.
    const QVector<journal::ReplayStep> steps =
        journal::replayDay(season.season(), 1, journal::read(season.store(), 1).lines);
    ASSERT_EQ(steps.size(), shown.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Whole tables are compared, so the order of the clubs counts as well as their figures.
        EXPECT_EQ(steps[i].table, shown[i]);
    }
    EXPECT_EQ(steps.last().line.kind, K::GoalTakenBack);

    // The screen steps through them.
    FakeServices viewing;
    JournalScreenModel screen(season.store(), viewing);
    screen.open();
    // No match day is chosen yet, so there is nothing to replay.
    EXPECT_FALSE(screen.controls()(journalids::REJOUER).enabled);
    screen.click(journalids::JOURNEE.toString(), 1);
    ASSERT_TRUE(screen.controls()(journalids::REJOUER).enabled);
    screen.click(journalids::REJOUER.toString(), 0);
    EXPECT_TRUE(screen.controls()(journalids::SOIREE).visible);
    EXPECT_EQ(screen.step(), 1);
    screen.click(journalids::BUTSUIV.toString(), 0);
    EXPECT_EQ(screen.step(), 2);
    // Steps and table rows count from 0 in the vectors but from 1 on the screen: step 2 is
    // steps[1], and the first club row is control 1.
    EXPECT_EQ(screen.controls()(ControlId(u"CLUBSR"), 1).caption, steps[1].table[0].club);
    EXPECT_EQ(screen.controls()(journalids::BUTNUM).caption, u"2 / 9"_s);
}

TEST(JournalScreen, NewestFirstFilteredByDayAndByAction) {
    TempSeason season = TempSeason::shipped();
    SeasonChange change(season.store());
    QDateTime t(QDate(2026, 12, 21), QTime(20, 0));
    // Stages a line at 20:00 plus the given minutes and puts the minutes in its after text, so
    // that each expected entry below reads as minutes/kind: "5/1" is a goal added at 20:05.
    const auto at = [&](K kind, int day, int minutes) {
        JournalLine l = line(kind, day, {}, QString::number(minutes));
        l.time = t.addSecs(60 * minutes);
        journal::append(change, l);
    };
    at(K::GoalAdded, 1, 1);
    at(K::GoalAdded, 2, 5);
    at(K::Reinit, 0, 3);
    at(K::GoalTakenBack, 1, 4);
    at(K::GoalAdded, 1, 4); // the same second as the line before it, written after it
    ASSERT_TRUE(change.commit());
    FakeServices services;
    JournalScreenModel screen(season.store(), services);
    screen.open();
    const auto afters = [&] {
        QStringList out;
        for (const JournalLine &l : screen.shown())
            out.append(l.after + u'/' + QString::number(int(l.kind)));
        return out;
    };
    // The lines come from the logs of three different days and are merged by time. At 20:04 two
    // are level, and the one written later comes first.
    EXPECT_EQ(afters(), (QStringList{u"5/1"_s, u"4/1"_s, u"4/2"_s, u"3/11"_s, u"1/1"_s}));
    screen.click(journalids::JOURNEE.toString(), 1);
    EXPECT_EQ(afters(), (QStringList{u"4/1"_s, u"4/2"_s, u"1/1"_s}));
    screen.click(journalids::GENRE.toString(), int(K::GoalAdded));
    EXPECT_EQ(afters(), (QStringList{u"4/1"_s, u"1/1"_s}));
    // Choosing the season's own lines replaces the day but leaves the action filter on. The only
    // line of day 0 is a reinitialisation, so nothing passes until TOUTES lifts the filter.
    screen.click(journalids::SAISON.toString(), 0);
    EXPECT_EQ(afters(), QStringList{});
    screen.click(journalids::TOUTES.toString(), 0);
    EXPECT_EQ(afters(), QStringList{u"3/11"_s});
    EXPECT_EQ(screen.controls()(journalids::ACTION, 1).caption, u"Réinitialisation"_s);
}

TEST(JournalCorrection, TheTablesBeforeAndAfterACorrectionSideBySide) {
    TempSeason season = TempSeason::shipped();
    test::buildClosedSeason(season, 6);
    const Season s = season.season();
    QVector<QVector<StandingsRow>> before;
    // Taken from the stored match days before any correction, to check at the end that the tables
    // can be worked back.
    for (int d = 2; d <= 6; ++d)
        before.append(*s.readMatchDay(d).table);
    FakeServices services;
    CorrectionsModel m(season.store(), services);
    m.open();
    m.click(ids::matchday::jour.toString(), 2);
    for (int i = 0; i < 3; ++i)
        m.click(ids::matchday::EQUIPE.toString(), 3); // three home goals more in fixture 2
    const QVector<JournalLine> lines = journal::read(season.store(), 2).lines;
    ASSERT_EQ(lines.size(), 3);
    // The first correction, looked at after the other two: its own goal taken back.
    const QVector<journal::ComparedDay> days = journal::compareCorrection(s, lines.last());
    // Days 2 to 6: the corrected day and the closed days after it, whose tables carry its result
    // along.
    ASSERT_EQ(days.size(), 5);
    bool moved = false;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i + 2);
        EXPECT_EQ(days[i].day, i + 2);
        // The table after the correction must be the one now stored, clubs in the same order.
        EXPECT_EQ(days[i].after, *s.readMatchDay(i + 2).table);
        // At least one of the five days has to differ, otherwise a comparison that took nothing
        // back would pass too.
        moved = moved || days[i].before != days[i].after;
    }
    EXPECT_TRUE(moved);
    // All three taken back from the first: the tables as they stood before.
    JournalLine all = lines.first();
    // Joins the three corrections into one line, from the score before the first to the score
    // after the last. Had the fixture stood at 1-0, the lines would read 1-0 to 2-0, 2-0 to 3-0
    // and 3-0 to 4-0, and the joined one 1-0 to 4-0.
    all.after = lines.last().after;
    const QVector<journal::ComparedDay> whole = journal::compareCorrection(s, all);
    ASSERT_EQ(whole.size(), 5);
    // Clubs level on every figure may come out in another order than the stored one.
    const auto byClub = [](QVector<StandingsRow> rows) {
        std::sort(rows.begin(), rows.end(),
                  [](const StandingsRow &a, const StandingsRow &b) { return a.club < b.club; });
        return rows;
    };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(byClub(whole[i].before), byClub(before[i])) << i + 2;
}

// Killed at any call of the goal's change, the next start finds the goal with its log line or
// neither.
TEST(JournalKill, AGoalAndItsLogLineAreOneChange) {
    int calls = 0;
    int withGoal = 0, without = 0;
    // Each round starts from a new season and lets the file system die one call later than the
    // round before. The loop has no upper bound: it ends with the first round in which the click
    // gets through alive.
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at call " + std::to_string(n));
        TempSeason season = TempSeason::shipped();
        FakeServices services;
        auto console = std::make_unique<ConsoleModel>(season.store(), services);
        console->start();
        console->click(cid::LANCEMENT.toString(), 0);
        // Put in place after the launch, so the calls counted are those of the goal and the launch
        // is on disk in every round.
        test::DyingFileSystem dying(n);
        season.store().setFileSystem(&dying);
        bool killed = false;
        try {
            console->click(cid::EQUIPE.toString(), kHome);
        } catch (const test::ScriptedFileSystem::Killed &) {
            killed = true;
        }
        // The dead run's screens go quietly.
        dying.mode = test::ScriptedFileSystem::Mode::FailForGood;
        dying.n = 0;
        console.reset();
        // The store must let go of the dying file system before that local object ends with the
        // round.
        season.store().setFileSystem(nullptr);
        // A second store on the same folder plays the next start of the program. It has to recover
        // before anything is read, since a change cut short may still be half applied.
        const SeasonStore next(season.path());
        ASSERT_TRUE(next.recover());
        const bool goal = Season(next).readMatchDay(1, false).fixtures[kFixture - 1].homeGoals == 1;
        QVector<K> kinds;
        for (const JournalLine &l : journal::read(next, 1).lines)
            kinds.append(l.kind);
        // The score on disk decides which log is expected, so a goal without its line fails, and
        // so does a line without its goal. No scorer line appears, as the scorer entry was never
        // answered.
        EXPECT_EQ(kinds, goal ? (QVector<K>{K::Launch, K::GoalAdded}) : QVector<K>{K::Launch});
        (goal ? withGoal : without) += 1;
        if (!killed) {
            calls = n;
            break;
        }
    }
    EXPECT_GT(withGoal, 0);
    // Shows that some kills came early enough to lose the goal; without it the loop could pass
    // having tested one outcome only.
    EXPECT_GT(without, 0);
    RecordProperty("kills", calls);
}

} // namespace
} // namespace golazium
