// golazium-saison estimer: the estimate's figures for scripts, in JSON or CSV, and its refusals.
#include "support/seasonfixture.h"
#include "support/seasontoolrun.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::runTool;
using test::TempSeason;

// Scores come from the fixture's number and the day, so a day's results are the same on every run:
// fixture 5 of day 2 gets (5 + 4) % 4 = 1 and (5 * 2) % 3 = 1. Home goals stay within 0..3 and
// away goals within 0..2. A failed ASSERT_TRUE leaves this function only, not the test that called
// it.
void closeDays(TempSeason &t, int closed) {
    const Season s = t.season();
    for (int d = 1; d <= closed; ++d) {
        MatchDay day = s.readMatchDay(d);
        for (Fixture &f : day.fixtures) {
            f.homeGoals = (f.number + 2 * d) % 4;
            f.awayGoals = (f.number * d) % 3;
        }
        ASSERT_TRUE(s.writeMatchDay(day));
    }
    // Only the day number changes; the rows go back as they were read. Without this step the
    // scores would be there but the standings would still name another last day.
    StoredTable table = s.readStandings();
    table.matchDay = closed;
    ASSERT_TRUE(s.writeStandings(table));
}

TEST(EstimatesTool, JsonGivesEveryClubAndTheNextFixtures) {
    TempSeason t = TempSeason::shipped();
    closeDays(t, 12);
    // Listed after closeDays, so the comparison that follows the run sees only what the tool
    // itself did to the folder.
    const QStringList before = t.files();
    const test::ToolRun run = runTool({u"estimer"_s, t.path(), u"--simulations"_s, u"500"_s});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(t.files(), before) << "read only";
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    EXPECT_EQ(root[u"derniereJourneeJouee"_s].toInt(), 12);
    EXPECT_EQ(root[u"simulations"_s].toInt(), 500);
    const QJsonArray clubs = root[u"clubs"_s].toArray();
    ASSERT_EQ(clubs.size(), kClubs);
    // One club takes the title in each simulated season, so the chances over all the clubs add up
    // to 1; the tolerance leaves room for rounding in the printed figures.
    double titles = 0;
    for (const QJsonValue &v : clubs) {
        const QJsonObject c = v.toObject();
        titles += c[u"zones"_s][u"titre"_s][u"chance"_s].toDouble();
        EXPECT_EQ(c[u"places"_s].toArray().size(), kClubs);
        // Points already won cannot be lost, so the expected total is never under the present one.
        EXPECT_GE(c[u"pointsAttendus"_s].toDouble(), c[u"points"_s].toInt());
        const QString status = c[u"zones"_s][u"descente"_s][u"statut"_s].toString();
        EXPECT_TRUE(status == u"possible"_s || status == u"assuré"_s || status == u"impossible"_s);
    }
    EXPECT_NEAR(titles, 1.0, 0.01);
    const QJsonObject next = root[u"prochaineJournee"_s].toObject();
    EXPECT_EQ(next[u"journee"_s].toInt(), 13);
    const QJsonArray matches = next[u"matchs"_s].toArray();
    ASSERT_EQ(matches.size(), kFixtures);
    const QJsonObject first = matches[0].toObject();
    EXPECT_EQ(first[u"domicile"_s].toString(), t.season().readMatchDay(13).fixtures[0].homeClub);
    EXPECT_NEAR(first[u"1"_s].toDouble() + first[u"N"_s].toDouble() + first[u"2"_s].toDouble(), 1.0, 1e-3);
}

TEST(EstimatesTool, CsvAndADamagedDay) {
    TempSeason t = TempSeason::shipped();
    closeDays(t, 6);
    // Damaged after closeDays, which reads and rewrites days 1 to 6. The tool leaves the day out
    // with a warning on the error output, and still ends with code 0.
    t.write(u"JOUR3"_s, QByteArray("x\r\n"));
    const test::ToolRun run =
        runTool({u"estimer"_s, t.path(), u"--simulations=300"_s, u"--format"_s, u"csv"_s});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_EQ(run.err,
              u"golazium-saison : la journée n° 3 (JOUR3) est illisible : elle est laissée de côté.\n"_s);
    // Two tables in one output: a header and one line per club, then an empty line, then the
    // fixtures under their own header. The indexes below are counted from kClubs for that reason.
    const QStringList lines = run.out.split(u'\n');
    EXPECT_EQ(
        lines[0],
        u"club;points;points_attendus;titre;titre_statut;europe;europe_statut;descente;descente_statut"_s);
    EXPECT_EQ(lines[1 + kClubs], QString());
    EXPECT_EQ(lines[2 + kClubs], u"journee;domicile;exterieur;1;N;2;score"_s);
    EXPECT_TRUE(lines[3 + kClubs].startsWith(u"7;"_s));
}

// Arguments the tool cannot accept end with code 2, a folder without a season with code 1. In each
// case the standard output stays empty, so a script finds no half-made result there.
TEST(EstimatesTool, Refusals) {
    TempSeason t = TempSeason::shipped();
    TempSeason empty;
    struct Case {
        QStringList args;
        int code;
        QString err;
    };
    const Case cases[] = {
        {{u"estimer"_s, t.path(), u"--format"_s, u"ics"_s},
         2,
         u"golazium-saison : « estimer » attend --format json ou csv. (golazium-saison --help)\n"_s},
        {{u"estimer"_s, t.path(), u"--simulations"_s, u"0"_s},
         2,
         u"golazium-saison : --simulations attend un nombre de 1 à 10000000. (golazium-saison --help)\n"_s},
        {{u"estimer"_s, t.path(), u"--simulations"_s, u"beaucoup"_s},
         2,
         u"golazium-saison : --simulations attend un nombre de 1 à 10000000. (golazium-saison --help)\n"_s},
        {{u"estimer"_s, empty.path()},
         1,
         u"golazium-saison : Le dossier « "_s + empty.path() +
             u" » ne contient pas de saison (pas de fichier SAISON).\n"_s},
    };
    for (const Case &c : cases) {
        const test::ToolRun run = runTool(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

} // namespace
} // namespace golazium
