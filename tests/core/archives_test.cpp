// The archived seasons: golazium-saison archiver on the real 2023-24 season, and what the last ten
// seasons, the honours and the records make of the archives, damaged ones among them.
#include "stats/archives.h"
#include "stats/statsscreen.h"
#include "store/layouts.h"
#include "support/fakeservices.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using namespace statsids;
using test::FakeServices;

// A file that is absent or cannot be opened gives an empty array, the same as an empty file, so
// two equal results prove something only once the file is known to be there.
QByteArray fileBytes(const QString &dir, const QString &name) {
    QFile f(QDir(dir).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A new 2026-27 season, made by the season tool from the shared fixtures.
class Archives : public ::testing::Test {
protected:
    Archives() : dir(QDir(work.path()).filePath(u"2026-27"_s)) {
        const test::ToolRun run =
            test::runTool({u"nouvelle"_s, dir, u"--football-txt"_s,
                           QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s)});
        // A constructor cannot use the fatal ASSERT macros, so a failed run is recorded here and
        // the test body still goes ahead.
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
    }
    // The run is handed back unjudged, because one test calls this twice and expects the second
    // call to be refused.
    test::ToolRun archive2023() {
        return test::runTool(
            {u"archiver"_s, dir, QDir(test::testDataDir()).filePath(u"ligue1-2023-24.txt"_s)});
    }
    // A final table of a 20-club season: the clubs in the order given, the first with the most points.
    void writeTable(int start, const QStringList &order, bool cut = false) {
        // Won, drawn and lost keep their default values; the tests built on these tables look at
        // places, points and goals.
        ArchivedTable t;
        t.matchDayCount = 38;
        // Clubs past the end of the order get a made-up name from their place: with A, B, C given,
        // i = 3 becomes CLUB 4. Points run 80, 78, 76 and so on, and goals 60 - 30, 59 - 31, so
        // both fall in the order of the rows.
        for (int i = 0; i < kArchiveClubs; ++i) {
            StandingsRow r;
            r.club = order.value(i, u"CLUB "_s + QString::number(i + 1));
            r.points = 80 - 2 * i;
            r.played = 38;
            r.goalsFor = 60 - i;
            r.goalsAgainst = 30 + i;
            r.difference = r.goalsFor - r.goalsAgainst;
            t.rows.append(r);
        }
        QByteArray bytes = layout::formatArchivedTable(t);
        // Half of a well-formed file stands for an archive that was damaged; the table is
        // formatted first so that only its length is wrong.
        if (cut)
            bytes = bytes.left(bytes.size() / 2);
        // The name takes both years modulo 100, so 2020 gives CLA20-21 and 1999 would pass 99 and
        // 0.
        QFile f(QDir(dir).filePath(layout::archiveFileName(u"CLA"_s, start % 100, (start + 1) % 100)));
        // A failed ASSERT leaves this helper only: the calling test carries on without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The store is made at the first opening, after the test has put its archives in the folder,
    // and later models share it. The check that a damaged archive is told once counts on that: a
    // store for each model would start the run afresh.
    template <class Model> std::unique_ptr<Model> open() {
        if (!store)
            store = std::make_unique<SeasonStore>(dir); // one store for the run, as the program has
        auto m = std::make_unique<Model>(*store, services);
        m->open();
        return m;
    }
    // Looks for the row whose trimmed label is the one asked and gives its first value. An unknown
    // label gives an empty string, so a renamed record shows up as a failed comparison.
    static QString line(const ControlTable &t, const QString &what) {
        for (int r = 1; r <= kClubs; ++r)
            if (t(CLUB, r).caption.trimmed() == what)
                return t(CASE, StatsModel::cell(r, 1)).caption.trimmed();
        return {};
    }

    // The order of these members matters: dir is built from the path of work, so work comes first.
    // Destruction runs the other way, and the folder is removed after the store is gone.
    QTemporaryDir work;
    QString dir;
    std::unique_ptr<SeasonStore> store;
    FakeServices services;
};

// Archives the season, reads both files back with the program's own parsers, then tries the two
// refusals, a second run and a season still being played.
TEST_F(Archives, TheToolArchivesAFinishedSeasonAsTableAndGrid) {
    const test::ToolRun run = archive2023();
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.trimmed(),
              u"Saison 2023-24 archivée dans « "_s + dir +
                  u" » : CLA23-24 et SCO23-24 (18 clubs, 306 matchs ; champion PARIS SG)."_s);
    DamageLog log;
    // The same log serves both parses; it has to be empty after each, as a file that reads only
    // with repairs is not what the tool should write.
    const ArchivedTable t = layout::parseArchivedTable(fileBytes(dir, u"CLA23-24"_s), u"CLA23-24"_s, &log);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(t.matchDayCount, 34);
    // Fatal, because the checks below index rows up to 19.
    ASSERT_EQ(t.rows.size(), kArchiveClubs);
    // The public final table: PARIS SG 76 points (22 won, 10 drawn, 2 lost, 81 - 33), MONACO 67,
    // BREST 61; CLERMONT last with 25. The two rows past the 18 clubs are blank.
    EXPECT_EQ(t.rows[0], (StandingsRow{u"PARIS SG"_s, 76, 34, 22, 10, 2, 81, 33, 48}));
    EXPECT_EQ(t.rows[1].club, u"MONACO"_s);
    EXPECT_EQ(t.rows[1].points, 67);
    EXPECT_EQ(t.rows[2].club, u"BREST"_s);
    EXPECT_EQ(t.rows[17].club, u"CLERMONT"_s);
    EXPECT_EQ(t.rows[17].points, 25);
    EXPECT_EQ(t.rows[18], StandingsRow{});
    EXPECT_EQ(t.rows[19], StandingsRow{});

    const ScoreArchive s = layout::parseScoreArchive(fileBytes(dir, u"SCO23-24"_s), u"SCO23-24"_s, &log);
    EXPECT_TRUE(log.isEmpty());
    // The grid is flat, one row for each home club, and its stride is kArchiveClubs even though 18
    // clubs played.
    ASSERT_EQ(s.cells.size(), kArchiveClubs * kArchiveClubs);
    EXPECT_EQ(s.clubs.first(), u"BREST"_s) << "rows and columns in alphabetical order";
    // Home row times the stride, plus the away column. BREST is first, so its home matches start
    // at index 0. A name not in the list would count as -1 and reach a wrong cell.
    const auto cell = [&s](const QString &home, const QString &away) {
        return s.cells[kArchiveClubs * s.clubs.indexOf(home) + s.clubs.indexOf(away)];
    };
    // RENNES 4 - 5 BREST (day 31), LORIENT 5 - 0 CLERMONT (day 34), BREST 3 - 2 LENS (day 1).
    EXPECT_EQ(cell(u"RENNES"_s, u"BREST"_s), u"4 - 5"_s);
    EXPECT_EQ(cell(u"LORIENT"_s, u"CLERMONT"_s), u"5 - 0"_s);
    EXPECT_EQ(cell(u"BREST"_s, u"LENS"_s), u"3 - 2"_s);
    // A club has no match against itself: the diagonal holds a mark, not an empty score.
    EXPECT_EQ(cell(u"LENS"_s, u"LENS"_s), u"X"_s);

    // Twice is refused and leaves the archives as they were; so is a season not finished.
    const QByteArray before = fileBytes(dir, u"CLA23-24"_s);
    // The bytes are compared as well as the exit code, since a tool could report the refusal after
    // having rewritten the file.
    const test::ToolRun again = archive2023();
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains(u"CLA23-24 existe déjà"_s)) << again.err.toStdString();
    EXPECT_EQ(fileBytes(dir, u"CLA23-24"_s), before);
    const test::ToolRun unfinished =
        test::runTool({u"archiver"_s, dir, QDir(test::testDataDir()).filePath(u"ligue1-2026-27.txt"_s)});
    EXPECT_EQ(unfinished.code, 1);
    EXPECT_TRUE(unfinished.err.contains(u"pas finie"_s)) << unfinished.err.toStdString();
}

// One real archive goes through three screens, so the figures can be checked against the table of
// that season.
TEST_F(Archives, TheArchivedSeasonFeedsTheLastSeasonsTheHonoursAndTheRecords) {
    ASSERT_EQ(archive2023().code, 0);
    auto last = open<LastSeasonsModel>();
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
    const ControlTable &t = last->controls();
    EXPECT_EQ(t(TITRE).caption, u"LA DERNIERE SAISON ARCHIVEE"_s);
    EXPECT_EQ(t(CLUB, 1).caption, u"2023 / 2024"_s);
    // LORIENT ahead of METZ on goals for (43 to 35) at 29 points and -23 each; CLERMONT last.
    const QStringList row = {u"PARIS SG"_s, u"MONACO"_s, u"LORIENT, METZ, CLERMONT"_s, u"PARIS SG (81)"_s};
    // The columns are the champion, the runner-up, the relegated clubs in table order and the top
    // attack with its goals; cell() takes the line and column counted from 1.
    for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(t(CASE, StatsModel::cell(1, col)).caption, row[col - 1]) << col;
    // One archive fills one line; the lines after it are hidden.
    EXPECT_FALSE(t(CLUB, 2).visible);

    auto honours = open<HonoursModel>();
    const ControlTable &h = honours->controls();
    EXPECT_EQ(h(CLUB, 1).caption, u"PARIS SG"_s);
    EXPECT_EQ(h(CASE, StatsModel::cell(1, 1)).caption, u"1"_s);
    EXPECT_EQ(h(CLUB, 3).caption, u"BREST"_s) << "third: a podium, no title";
    EXPECT_EQ(h(CASE, StatsModel::cell(3, 3)).caption, u"1"_s);
    EXPECT_FALSE(h(CLUB, kClubs).caption.isEmpty()) << "the eighteen clubs of the season";

    // The best defence is not the champion's: NICE conceded 29, PARIS SG 33. A record that simply
    // took the first row would fail here.
    auto records = open<RecordsModel>();
    const ControlTable &r = records->controls();
    EXPECT_EQ(line(r, u"Archives : meilleure attaque"_s), u"PARIS SG : 81 buts (2023 / 2024)"_s);
    EXPECT_EQ(line(r, u"Archives : meilleure défense"_s), u"NICE : 29 buts encaissés (2023 / 2024)"_s);
    EXPECT_EQ(line(r, u"Archives : champion le mieux doté"_s), u"PARIS SG : 76 points (2023 / 2024)"_s);
}

// The list of last seasons stops at ten lines while the honours count every readable archive, so
// twelve files are needed to tell the two apart.
TEST_F(Archives, TenSeasonsAtMostAndADamagedArchiveIsToldOnceAndMarked) {
    // Twelve seasons, 2014-15 to 2025-26: A champion of the even years, B of the odd ones.
    for (int start = 2014; start <= 2025; ++start)
        writeTable(start,
                   start % 2 == 0 ? QStringList{u"A"_s, u"B"_s, u"C"_s} : QStringList{u"B"_s, u"C"_s, u"A"_s},
                   start == 2020);
    auto last = open<LastSeasonsModel>();
    // One message for the one cut file, although all twelve archives are in the folder.
    ASSERT_EQ(services.messages.size(), 1) << services.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(services.messages[0].text.contains(u"CLA20-21"_s));
    const ControlTable &t = last->controls();
    EXPECT_EQ(t(TITRE).caption, u"LES 10 DERNIERES SAISONS ARCHIVEES"_s);
    EXPECT_EQ(t(CLUB, 1).caption, u"2025 / 2026"_s);
    EXPECT_EQ(t(CASE, StatsModel::cell(1, 1)).caption, u"B"_s);
    EXPECT_EQ(t(CLUB, 10).caption, u"2016 / 2017"_s) << "the ten latest";
    EXPECT_FALSE(t(CLUB, 11).visible);
    EXPECT_EQ(t(CLUB, 6).caption, u"2020 / 2021"_s);
    // The damaged season keeps its line and counts among the ten; its unknown values become
    // question marks.
    EXPECT_EQ(t(CASE, StatsModel::cell(6, 1)).caption, u"?"_s);
    EXPECT_EQ(t(CASE, StatsModel::cell(6, 3)).caption, u"?"_s);

    // Clears what the first screen told, so that a message left from it cannot be taken for a
    // second telling.
    services.clear();
    auto honours = open<HonoursModel>();
    EXPECT_TRUE(services.messages.isEmpty()) << "told once in the run";
    const ControlTable &h = honours->controls();
    // Over the eleven readable seasons: A 5 titles (2014, 16, 18, 22, 24), B 6 (2015 ... 25).
    EXPECT_EQ(h(TITRE).caption, u"LES PALMARES  -  11 saisons archivées  (? : 2020 / 2021)"_s);
    EXPECT_EQ(h(CLUB, 1).caption, u"B"_s);
    EXPECT_EQ(h(CASE, StatsModel::cell(1, 1)).caption, u"6"_s);
    EXPECT_EQ(h(CLUB, 2).caption, u"A"_s);
    EXPECT_EQ(h(CASE, StatsModel::cell(2, 1)).caption, u"5"_s);
    // A is third in the odd years, where the order is B, C, A. It therefore has no second place,
    // yet it is on the podium in all eleven readable seasons: 5 firsts and 6 thirds.
    EXPECT_EQ(h(CASE, StatsModel::cell(2, 2)).caption, u"0"_s);
    EXPECT_EQ(h(CASE, StatsModel::cell(2, 3)).caption, u"11"_s);
    EXPECT_EQ(h(CASE, StatsModel::cell(2, 4)).caption, u"11"_s);

    // The same menu button leads to different screens: the honours go back to DEMARRE, their
    // variant opened from the general rankings to GENERAL.
    honours->click(MENU.toString(), 0);
    EXPECT_EQ(honours->takeNavigation()->target, u"DEMARRE"_s);
    RankingsHonoursModel fromGeneral(*store, services);
    fromGeneral.open();
    fromGeneral.click(MENU.toString(), 0);
    EXPECT_EQ(fromGeneral.takeNavigation()->target, u"GENERAL"_s);
}

// B and C tie on 61 goals and B stands higher, so the tie must go to the earlier row.
TEST(ArchiveFigures, RelegatedAreTheLastThreeAndTheTopAttackTheFirstOfTheMost) {
    stats::ArchivedSeason s;
    for (const auto &[club, goals] : std::initializer_list<std::pair<const char16_t *, int>>{
             {u"A", 50}, {u"B", 61}, {u"C", 61}, {u"D", 20}, {u"E", 30}})
        s.rows.append(StandingsRow{QString::fromUtf16(club), 0, 0, 0, 0, 0, goals, 0, 0});
    EXPECT_EQ(stats::relegatedOf(s), (QStringList{u"C"_s, u"D"_s, u"E"_s}));
    EXPECT_EQ(stats::topAttackOf(s)->club, u"B"_s);
    // With fewer than three rows, the relegated are the rows there are, without reading before the
    // first.
    s.rows.resize(2);
    EXPECT_EQ(stats::relegatedOf(s), (QStringList{u"A"_s, u"B"_s}));
}

} // namespace
} // namespace golazium
