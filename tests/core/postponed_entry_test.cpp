/*
 * Runs the entry screen for postponed matches against a temporary copy of a season and checks the
 * screen, the message boxes and the files it leaves. A test first writes the table, the match-day
 * files, the selection and the list of postponed matches, and only then opens a LateEntryModel,
 * which reads them. Clicks change the goals in memory. The files of the result are written once
 * QUITTER has been answered with Yes, and ticks then carry the model through one box per match to
 * its navigation. Failure tests put another file system under the season's store after the
 * opening, so that only the writes of the step under test meet it.
 */
#include "postponed/lateentry.h"
#include "postponed/lateentryids.h"
#include "standings/standingsids.h"
#include "support/fakeservices.h"
#include "support/postponedroad.h"
#include "support/scriptedfilesystem.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

// One selected match, named by its match day and its place in that day. A score left out is 0-0,
// so {9, 2} is fixture 2 of match day 9 stopped, or never begun, without a goal.
struct Held {
    int day;
    int fixture;            // 1..9
    int home = 0, away = 0; // the score the file and the list hold
};

// Selected matches handed over by the selection: their fixtures postponed with the score they
// held, CLASSE with the last completed match day.
void prepareSeason(const TempSeason &season, int lastDone, const QVector<Held> &held,
                   const PostponedList &list) {
    // The table keeps its rows and only its match day changes. That number decides whether a held
    // match belongs to the last closed day or to an older one, and so which status and which
    // message box the finish gives it.
    const Season s = season.season();
    StoredTable t = s.readStandings();
    t.matchDay = lastDone;
    s.writeStandings(t);
    PostponedSelection selection;
    for (const Held &h : held) {
        // The day is read again for each held match. With two matches of one day, the second read
        // sees the first one already postponed, and writing the day back keeps both.
        MatchDay day = s.readMatchDay(h.day);
        Fixture &f = day.fixtures[h.fixture - 1];
        f.status = FixtureStatus::Postponed;
        f.homeGoals = h.home;
        f.awayGoals = h.away;
        s.writeMatchDay(day, FigureForm::Number);
        // The club names come from the fixture just changed, so the selection always agrees with
        // its match-day file, whichever fixture a test picks.
        selection.matches.append({h.day, f.homeClub, h.home, f.awayClub, h.away});
    }
    s.writePostponedSelection(selection);
    s.writePostponedList(list);
}

// Yes to the question, then the ticks that show each day and its box, up to the console.
std::optional<Navigation> finishOn(LateEntryModel &model, FakeServices &services) {
    // Messages from before are dropped, so that after the finish messages[0] is the question and
    // the boxes of the matches follow from index 1.
    services.clear();
    services.answers = {Answer::Yes};
    model.click(ids::lateentry::QUITTER.toString(), 0);
    // A finish takes two ticks per match, one to show its day and one for its box, so the nine
    // matches a selection can hold need about 18. The limit makes a finish that never ends fail as
    // nullopt instead of hanging the run.
    for (int i = 0; i < 40; ++i) {
        model.tick(true);
        if (std::optional<Navigation> nav = model.takeNavigation())
            return nav;
    }
    return std::nullopt;
}

// Adds goals to the score already shown; it does not set one. Clubs are numbered in pairs, so
// match k has its home club at 2k - 1 and its away club at 2k: match 2 is clicked at 3 and 4. From
// 1-0, enter(model, 1, 1, 1) gives 2-1.
void enter(LateEntryModel &model, int k, int home, int away) {
    for (int g = 0; g < home; ++g)
        model.click(ids::lateentry::EQUIPE.toString(), 2 * k - 1);
    for (int g = 0; g < away; ++g)
        model.click(ids::lateentry::EQUIPE.toString(), 2 * k);
}

// Gives each test its own season copy, recorded services and model. The model works on the
// season's store and on the services after its construction, so it is declared last and destroyed
// first.
class Entry : public ::testing::Test {
protected:
    Entry() : season(TempSeason::shipped()) {}

    void prepare(int lastDone, const QVector<Held> &held, const PostponedList &list = {}) {
        // The files must be complete before open(), because the model takes its matches and its
        // table from them there.
        prepareSeason(season, lastDone, held, list);
        open();
    }
    void open() {
        model = std::make_unique<LateEntryModel>(season.store(), services);
        model->open();
    }
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    // Finds a club by name, since entering goals sorts the table again and moves the rows. A
    // missing club is reported with EXPECT, as ASSERT cannot be used in a function that returns a
    // value; the index is then raised from -1 to 0 so that the read stays inside the table.
    const StandingsRow &row(const QString &club) {
        const int i = model->table().indexOf(club);
        EXPECT_GE(i, 0) << club.toStdString();
        return model->table().lines[std::max(i, 0)].current;
    }
    void goals(int k, int home, int away) { enter(*model, k, home, away); }
    std::optional<Navigation> finish() { return finishOn(*model, services); }

    TempSeason season;
    FakeServices services;
    std::unique_ptr<LateEntryModel> model;
};

TEST_F(Entry, OpeningKeepsTheHandOverAndCountsEveryMatch) {
    // JOUR9 fixture 2 is NANTES - MARSEILLE, fixture 7 STRASBOURG - BASTIA.
    prepare(12, {{9, 2, 1, 0}, {9, 7, 0, 2}});
    // Until the finish's change removes it: a run ended before gives the matches back to the list.
    EXPECT_TRUE(season.exists(u"REPORTE"_s));
    // A navigation right after the opening would mean that the model had refused the selection, as
    // in the EntryOpening cases.
    EXPECT_FALSE(model->takeNavigation());
    EXPECT_EQ(c(ids::lateentry::EQUIPE, 1).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::lateentry::EQUIPE, 4).caption, u"BASTIA"_s);
    EXPECT_EQ(c(ids::lateentry::JOUR, 2).caption, u"9"_s);
    EXPECT_EQ(c(ids::lateentry::REPMATCH, 2).caption, u"STRASBOURG  -  BASTIA"_s);
    // The star marks a match the away club is winning: hidden for 1-0, shown for 0-2.
    EXPECT_FALSE(c(ids::lateentry::ETOILE, 1).visible);
    EXPECT_TRUE(c(ids::lateentry::ETOILE, 2).visible);
    EXPECT_EQ(c(ids::lateentry::BUTS).caption, u"3"_s);
    // Two matches fill rows 1 and 2 of nine. The rows left over must be hidden and disabled too,
    // so that no click can reach a match that does not exist.
    for (int k = 3; k <= 9; ++k) {
        EXPECT_FALSE(c(ids::lateentry::EQUIPE, 2 * k).visible);
        EXPECT_FALSE(c(ids::lateentry::REPORT, k).enabled);
        EXPECT_FALSE(c(ids::lateentry::REPORT, k).visible);
    }
    // The stopped scores count from the start; the winners lead.
    EXPECT_EQ(row(u"NANTES"_s).points, 3);
    EXPECT_EQ(row(u"MARSEILLE"_s).lost, 1);
    EXPECT_EQ(row(u"BASTIA"_s).goalsFor, 2);
    // Both winners have 3 points from one match. BASTIA's 2-0 gives a difference of +2 against +1
    // for NANTES, so it comes first although its match is second in the selection.
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"BASTIA"_s);
    EXPECT_EQ(c(ids::standings::CLUBS, 2).caption, u"NANTES"_s);
    EXPECT_EQ(c(ids::lateentry::LISTENMR).caption, u"PAS DE NOUVEAUX REPORTS"_s);
    EXPECT_EQ(c(ids::lateentry::MATCHREPORT).caption, u" LISTE VIDE "_s);
    // What assistive technology calls the new-postponement rows and the list state.
    const auto name = [this](ControlId control, int k = 0) {
        return model->accessibleName(control.toString(), k).toStdString();
    };
    // The spoken names use single spaces around the dash, where the captions above have two, and
    // an unused row is announced as empty although it is hidden on screen.
    EXPECT_EQ(name(ids::lateentry::REPORT, 2), "Reporté : STRASBOURG - BASTIA");
    EXPECT_EQ(name(ids::lateentry::REPMATCH, 2), "STRASBOURG - BASTIA");
    EXPECT_EQ(name(ids::lateentry::REPORT, 3), "Ligne 3, vide");
    EXPECT_EQ(name(ids::lateentry::REPMATCH, 3), "Ligne 3, vide");
    EXPECT_EQ(name(ids::lateentry::MATCHREPORT), "Liste des matchs reportés : LISTE VIDE");
    EXPECT_EQ(c(ids::lateentry::DATEREPORT).caption, u"07 SEPTEMBRE 1997"_s);
    EXPECT_EQ(model->window().title, u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s +
                                         QString(26, u' ') + u"SAISON 1997-98"_s + QString(20, u' ') +
                                         u"SAISIES DES MATCHS REPORTES"_s);
}

TEST_F(Entry, GoalsStayWithinZeroToNineAndTheRowsComeFromTheirBeforeValues) {
    // The match starts at 0-0. A click on a club adds a goal and a click on its figure takes one
    // away, so the first click below asks for -1 and must change nothing.
    prepare(12, {{9, 2}});
    model->click(ids::lateentry::BUT.toString(), 2); // away goals at 0
    EXPECT_EQ(c(ids::lateentry::BUT, 2).caption, u"0"_s);
    goals(1, 1, 1);
    EXPECT_EQ(row(u"NANTES"_s).points, 1);
    model->click(ids::lateentry::EQUIPE.toString(), 1); // 1-1 becomes 2-1: three points, not one more
    // Each change of score starts from the row as it was before the match. Adding to the current
    // row would give 1 + 3 = 4 points and two matches played.
    EXPECT_EQ(row(u"NANTES"_s).points, 3);
    EXPECT_EQ(row(u"NANTES"_s).played, 1);
    EXPECT_EQ(row(u"MARSEILLE"_s).points, 0);
    EXPECT_EQ(row(u"MARSEILLE"_s).lost, 1);
    // Eight more goals take the away side from 1 to 9, the highest figure the screen holds. The
    // score is now 2-9, which makes the star appear and the total 11.
    goals(1, 0, 8);
    EXPECT_EQ(c(ids::lateentry::BUT, 2).caption, u"9"_s);
    EXPECT_TRUE(c(ids::lateentry::ETOILE, 1).visible);
    model->click(ids::lateentry::EQUIPE.toString(), 2); // away club at 9
    EXPECT_EQ(c(ids::lateentry::BUT, 2).caption, u"9"_s);
    EXPECT_EQ(c(ids::lateentry::BUTS).caption, u"11"_s);
    model->click(ids::lateentry::BUT.toString(), 2);
    EXPECT_EQ(row(u"MARSEILLE"_s).goalsFor, 8);
    // Back at 2-8, the difference is 2 - 8 = -6: taking a goal away recomputes the rows just as
    // adding one does.
    EXPECT_EQ(row(u"NANTES"_s).difference, -6);
}

TEST_F(Entry, PostponingAgainAndItsCancelKeepTheListAndTheTable) {
    // The two entries already in the list lie on either side of match day 9, so a match put back
    // at the front or at the end of the list would show as a wrong order.
    const PostponedList list{{{4, PostponementKind::BeforeLaunch, u"LYON"_s, 0, u"METZ"_s, 0},
                              {11, PostponementKind::DuringPlay, u"PARIS"_s, 1, u"LENS"_s, 1}}};
    prepare(12, {{9, 2}, {9, 7}}, list);
    goals(1, 2, 0);
    model->click(ids::lateentry::NOUVEAUREPORT.toString(), 0);
    EXPECT_TRUE(c(ids::lateentry::LISTEREPORT).visible);
    EXPECT_FALSE(c(ids::lateentry::QUITTER).visible);
    EXPECT_FALSE(c(ids::lateentry::VOIRLISTE).visible);
    // A click on the match's name does the same as a click on its tick box, which the later clicks
    // of this test use.
    model->click(ids::lateentry::REPMATCH.toString(), 1);
    EXPECT_TRUE(c(ids::lateentry::REPORT, 1).checked);
    EXPECT_TRUE(c(ids::lateentry::REMIS, 1).visible);
    EXPECT_FALSE(c(ids::lateentry::BUT, 1).visible);
    EXPECT_FALSE(c(ids::lateentry::EQUIPE, 1).enabled);
    // The match leaves the total and the table as soon as it is postponed again. The row must
    // equal one that holds nothing but the club's name, so no figure of the 2-0 may remain.
    EXPECT_EQ(c(ids::lateentry::BUTS).caption, u"0"_s);
    EXPECT_EQ(row(u"NANTES"_s), (StandingsRow{u"NANTES"_s}));
    EXPECT_EQ(c(ids::lateentry::LISTENMR).caption, u"1 NOUVEAU REPORT"_s);
    EXPECT_EQ(c(ids::lateentry::MATCHREPORT).caption, u"LISTE EN ATTENTE"_s);
    // Back in the list with kind 0 and the goals entered, in match-day order.
    EXPECT_EQ(season.season().readPostponedList().entries,
              (QVector<PostponedEntry>{list.entries[0],
                                       {9, PostponementKind::DuringPlay, u"NANTES"_s, 2, u"MARSEILLE"_s, 0},
                                       list.entries[1]}));
    model->click(ids::lateentry::EQUIPE.toString(), 1); // locked while postponed again
    // The goals stay in the model while the match is postponed again. They are what the list has
    // just stored, and cancelling brings them back.
    EXPECT_EQ(model->matches()[0].homeGoals, 2);

    model->click(ids::lateentry::REPORT.toString(), 2);
    EXPECT_EQ(c(ids::lateentry::LISTENMR).caption, u"2 NOUVEAUX REPORTS"_s);
    // A second click on a ticked box cancels the new postponement: the match leaves the list, and
    // its 2-0 counts again for 3 points and 2 goals.
    model->click(ids::lateentry::REPORT.toString(), 1);
    model->click(ids::lateentry::REPORT.toString(), 2);
    EXPECT_EQ(c(ids::lateentry::LISTENMR).caption, u"PAS DE NOUVEAUX REPORTS"_s);
    EXPECT_EQ(row(u"NANTES"_s).points, 3);
    EXPECT_EQ(c(ids::lateentry::BUTS).caption, u"2"_s);
    QVector<PostponedEntry> after = season.season().readPostponedList().entries;
    // The list must come back to exactly the two entries it had, in their order, with nothing left
    // from the two matches put in and taken out.
    EXPECT_EQ(after, list.entries);
    model->click(ids::lateentry::MODIFIERREPORT.toString(), 0);
    EXPECT_TRUE(c(ids::lateentry::QUITTER).visible);
    EXPECT_FALSE(c(ids::lateentry::LISTEREPORT).visible);
}

TEST_F(Entry, TheListShowsTheScoresOrTheirMarkAndSaysWhenItIsEmpty) {
    prepare(12, {{9, 2}});
    model->click(ids::lateentry::VOIRLISTE.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].text,
              QString(28, u' ') + u"LA LISTE DES MATCHS REPORTES EST VIDE."_s + QString(40, u' '));
    EXPECT_FALSE(c(ids::lateentry::LISTE).visible);

    // The list is written behind the open model, so the next click passes only if VOIRLISTE reads
    // the file afresh and does not show what the opening read.
    season.season().writePostponedList(
        {{{4, PostponementKind::BeforeLaunch, u"LYON"_s, 0, u"METZ"_s, 0},
          {11, PostponementKind::DuringPlay, u"PARIS"_s, 0, u"LENS"_s, 2},
          {11, PostponementKind::DuringPlayAfterUnmark, u"CANNES"_s, 1, u"RENNES"_s, 0}}});
    model->click(ids::lateentry::VOIRLISTE.toString(), 0);
    EXPECT_TRUE(c(ids::lateentry::LISTE).visible);
    EXPECT_FALSE(c(ids::lateentry::QUITTER).visible);
    EXPECT_FALSE(c(ids::lateentry::MINIMISER).visible);
    EXPECT_EQ(c(ids::lateentry::NOMBREREP).caption, u"3 MATCHS REPORTES"_s);
    // The total adds the goals of every entry, 0 + 2 + 1 = 3, including the 1-0 of CANNES, whose
    // row shows the mark in place of its score.
    EXPECT_EQ(c(ids::lateentry::totbut).caption, u"3"_s);
    EXPECT_EQ(c(ids::lateentry::MATCH, 2).caption, u"PARIS  -  LENS"_s);
    EXPECT_TRUE(c(ids::lateentry::joupas, 1).visible);
    EXPECT_TRUE(c(ids::lateentry::joupas, 3).visible); // kind 2: "/" on this list
    EXPECT_FALSE(c(ids::lateentry::joupas, 2).visible);
    EXPECT_TRUE(c(ids::lateentry::ETOILES, 2).visible);
    EXPECT_FALSE(c(ids::lateentry::MATCH, 4).visible);
    model->click(ids::lateentry::retliste.toString(), 0);
    EXPECT_FALSE(c(ids::lateentry::LISTE).visible);
    EXPECT_TRUE(c(ids::lateentry::QUITTER).visible);
    EXPECT_TRUE(c(ids::lateentry::MINIMISER).visible);
    // Closing the list also empties its rows. Otherwise a shorter list shown later, like the
    // single match below, could leave old matches under it.
    EXPECT_TRUE(c(ids::lateentry::MATCH, 2).caption.isEmpty());
    EXPECT_FALSE(c(ids::lateentry::ETOILES, 2).visible);

    season.season().writePostponedList({{{4, PostponementKind::BeforeLaunch, u"LYON"_s, 0, u"METZ"_s, 0}}});
    model->click(ids::lateentry::VOIRLISTE.toString(), 0);
    EXPECT_EQ(c(ids::lateentry::NOMBREREP).caption, u"1 MATCH REPORTE"_s);
}

// One finish and what it must leave behind. The status is compared as the number stored in the
// match-day file; 21200 and 20710 differ with the last closed day (12 and 7) and with the score at
// which the match was stopped (0-0 and 1-0), not with the goals entered.
struct FinishCase {
    const char *name;
    int lastDone;
    Held held;
    int home, away; // entered
    int status;
    bool tableNew; // its match day's table becomes the general table
    QString text;
};

TEST(EntryFinish, TheMatchGoesInItsOwnMatchDayAndTheBoxSaysWhichKindItWas) {
    // The result line is filled with spaces on the left to 39 characters, so its expected start
    // moves with the length of the club names. The box text is compared whole, spaces included.
    const auto padded = [](const char *line) { return QString::fromLatin1(line).rightJustified(39, u' '); };
    const QString older = QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° 9\r"_s + QString(17, u' ') +
                          u"Le calendrier et le classement général sont mis à jour.\r"_s + QString(9, u' ') +
                          u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s +
                          QString(175, u' ');
    // The first case is a match of the last closed day itself, the other two belong to an earlier
    // day. In the third, the stopped score differs from the final one, which shows that the status
    // keeps the former and the fixture the latter.
    const FinishCase cases[] = {
        {"late match of the last day",
         12,
         {12, 4},
         2,
         1,
         3,
         true,
         QString(25, u' ') + u"MATCH EN RETARD DE LA JOURNEE N ° 12\r"_s + QString(24, u' ') +
             u"Le calendrier et le classement sont mis à jour.\r"_s + QString(173, u' ') +
             padded("BASTIA     2  -  1     TOULOUSE")},
        {"older match day",
         12,
         {9, 2},
         1,
         1,
         21200,
         false,
         older + padded("NANTES     1  -  1     MARSEILLE")},
        {"stopped score",
         7,
         {9, 2, 1, 0},
         1,
         3,
         20710,
         false,
         older + padded("NANTES     1  -  3     MARSEILLE  *")},
    };
    for (const FinishCase &fc : cases) {
        SCOPED_TRACE(fc.name);
        TempSeason season = TempSeason::shipped();
        prepareSeason(season, fc.lastDone, {fc.held}, {});
        const QString dayFile = layout::matchDayFileName(fc.held.day);
        // Taken after the preparation, which itself rewrites this file, so that the comparison at
        // the end sees only what the finish changed.
        const QByteArray before = season.bytes(dayFile);
        FakeServices services;
        LateEntryModel model(season.store(), services);
        model.open();
        // From the score the list held to the score entered.
        model.click(ids::lateentry::BUT.toString(), 1);
        model.click(ids::lateentry::BUT.toString(), 1);
        // The two clicks above take up to two home goals away and stop at 0, so the home side
        // restarts from max(0, held - 2). For a held 1-0 that is 0, and entering 1 and 3 goals
        // ends at 1-3.
        enter(model, 1, fc.home - std::max(0, fc.held.home - 2), fc.away - fc.held.away);
        ASSERT_EQ(model.matches()[0].homeGoals, fc.home);
        ASSERT_EQ(model.matches()[0].awayGoals, fc.away);
        // The snapshot comes after the goals are entered, so the list of changed files belongs to
        // the finish alone. REPORTE is in that list because it has been removed.
        const auto stage = test::snapshot(season);
        const std::optional<Navigation> nav = finishOn(model, services);
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, u"DEMARRE"_s);
        EXPECT_EQ(test::changedFiles(stage, test::snapshot(season)),
                  (QStringList{u"CLASREP"_s, u"CLASSE"_s, dayFile, u"REPORTE"_s}));
        EXPECT_FALSE(season.exists(u"REPORTE"_s));

        ASSERT_EQ(services.messages.size(), 2);
        EXPECT_EQ(services.messages[0].title, QString(21, u' ') + u"GOLAZIUM 98"_s);
        EXPECT_EQ(services.messages[0].text, u"Fin de la mise à jour ?"_s);
        EXPECT_EQ(services.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(services.messages[1].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
        EXPECT_EQ(services.messages[1].text, fc.text);
        EXPECT_EQ(services.messages[1].icon, Icon::Information);

        const Season s = season.season();
        const MatchDay day = s.readMatchDay(fc.held.day);
        const Fixture &f = day.fixtures[fc.held.fixture - 1];
        EXPECT_EQ(stored::number(f.status), fc.status);
        EXPECT_EQ(f.homeGoals, fc.home);
        EXPECT_EQ(f.awayGoals, fc.away);
        const StoredTable general = s.readStandings();
        // Entering a late match changes the figures of the general table but not its match day,
        // which stays the last closed one. CLASREP must hold the same bytes as CLASSE.
        EXPECT_EQ(general.matchDay, fc.lastDone);
        EXPECT_EQ(season.bytes(u"CLASSE"_s), season.bytes(u"CLASREP"_s));
        const auto rowOf = [&](const QString &club) {
            for (const StandingsRow &r : general.rows)
                if (r.club == club)
                    return r;
            return StandingsRow{};
        };
        // The clubs have no other result in this season, so their goals equal the entered score
        // and one match is played. For the match stopped at 1-0 this also shows that the stopped
        // score was replaced by the final one, not added to it.
        EXPECT_EQ(rowOf(f.homeClub).goalsFor, fc.home);
        EXPECT_EQ(rowOf(f.awayClub).goalsFor, fc.away);
        EXPECT_EQ(rowOf(f.homeClub).played, 1);
        // A late match of the last closed day updates that day's own table too. An older day keeps
        // its table as it was, as its box tells the user, so the end of its file must not change.
        if (fc.tableNew)
            EXPECT_EQ(day.table, std::optional(general.rows));
        else
            EXPECT_EQ(postponed::tailFromLine(season.bytes(dayFile), 47),
                      postponed::tailFromLine(before, 47));
    }
}

// Two selected matches of one match day: each status comes from the score its file held before
// the finish, never from the goals the finish has just set for the other.
TEST_F(Entry, TwoMatchesOfOneMatchDayKeepTheirOwnStoppedScores) {
    prepare(12, {{9, 2, 1, 0}, {9, 5, 0, 0}});
    goals(1, 1, 1); // 2 - 1
    goals(2, 3, 3);
    const MatchDay before = season.season().readMatchDay(9);
    ASSERT_TRUE(finish());
    const MatchDay after = season.season().readMatchDay(9);
    // Both statuses carry last closed day 12 and differ only by the stopped score: 21210 for the
    // match held at 1-0, 21200 for the one held at 0-0, although they end 2-1 and 3-3.
    EXPECT_EQ(stored::number(after.fixtures[1].status), 21210);
    EXPECT_EQ(after.fixtures[1].homeGoals, 2);
    EXPECT_EQ(after.fixtures[1].awayGoals, 1);
    EXPECT_EQ(stored::number(after.fixtures[4].status), 21200);
    EXPECT_EQ(after.fixtures[4].homeGoals, 3);
    EXPECT_EQ(after.fixtures[4].awayGoals, 3);
    // The day's file is rewritten for two fixtures, so the seven others, and the day's table, must
    // come through unchanged. The indices start at 0: fixtures 2 and 5 are 1 and 4.
    for (int k : {0, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(after.fixtures[k], before.fixtures[k]) << k;
    EXPECT_EQ(after.table, before.table);
    // One question for the whole finish, then one box for each of the two matches.
    EXPECT_EQ(services.messages.size(), 3);
}

TEST_F(Entry, AnsweringNoChangesNothing) {
    prepare(12, {{9, 2}});
    goals(1, 1, 0);
    const auto stage = test::snapshot(season);
    services.answers = {Answer::No};
    model->click(ids::lateentry::QUITTER.toString(), 0);
    // The ticks would bring out a finish that had started in spite of the answer, since its
    // navigation appears on a tick and not on the click.
    for (int i = 0; i < 5; ++i)
        model->tick(true);
    EXPECT_FALSE(model->takeNavigation());
    EXPECT_TRUE(c(ids::lateentry::QUITTER).visible);
    EXPECT_TRUE(test::changedFiles(stage, test::snapshot(season)).isEmpty());
}

// A write refused in the middle of the finish: CLASSE does not count a match that its match-day
// file does not hold; the user is told and may finish again.
TEST_F(Entry, ARefusedWriteOfTheFinishLeavesEveryFileAndTheScreen) {
    prepare(12, {{9, 2}});
    goals(1, 2, 0);
    const auto stage = test::snapshot(season);
    // JOUR9 is only one of the files the finish changes. Refusing this one must hold back CLASSE,
    // CLASREP and the removal of REPORTE as well.
    test::RefusedFile refuse(u"JOUR9"_s);
    season.store().setFileSystem(&refuse);
    services.clear();
    services.answers = {Answer::Yes};
    model->click(ids::lateentry::QUITTER.toString(), 0);
    for (int i = 0; i < 5; ++i)
        model->tick(true);
    EXPECT_FALSE(model->takeNavigation());
    // The question and the failure, but no box for the match: that box would announce an update
    // that did not take place.
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(services.messages[1].text.startsWith(u"La mise à jour n'a pas pu être enregistrée (JOUR9"_s))
        << services.messages[1].text.toStdString();
    EXPECT_TRUE(test::changedFiles(stage, test::snapshot(season)).isEmpty());
    EXPECT_TRUE(c(ids::lateentry::QUITTER).visible);

    // The normal file system returns and the same model finishes again without the goals being
    // entered a second time, so a refusal must leave the entered score and the selection in place.
    season.store().setFileSystem(nullptr);
    ASSERT_TRUE(finish());
    EXPECT_EQ(stored::number(season.season().readMatchDay(9).fixtures[1].status), 21200);
}

// Fails the rename that puts one file in place, and the sync of the data directory when asked:
// both come after a change's point of no return.
class LateFailures : public test::ScriptedFileSystem {
public:
    QString renameRefused; // the file whose staged copy cannot be renamed in place
    QString directory;     // the directory whose sync fails
    int open(const char *path, int flags, mode_t permissions) override {
        const int fd = ScriptedFileSystem::open(path, flags, permissions);
        // A sync receives only a descriptor, so the one opened on the chosen directory is
        // remembered here. With no directory set nothing is remembered, and only the rename can
        // fail.
        if (fd >= 0 && !directory.isEmpty() && QString::fromLocal8Bit(path) == directory)
            m_dirFd = fd;
        return fd;
    }
    int rename(const char *from, const char *to) override {
        // Only the name of the destination is compared, so the test need not know what the staged
        // copy is called. The other files of the same change are still renamed into place.
        if (QFileInfo(QString::fromLocal8Bit(to)).fileName() == renameRefused) {
            // Fails as the system call would, with -1 and errno; EIO is what the screen words as a
            // disk input-output error.
            errno = EIO;
            return -1;
        }
        return ScriptedFileSystem::rename(from, to);
    }
    int sync(int fd, bool withMetadata) override {
        if (fd == m_dirFd) {
            errno = EIO;
            return -1;
        }
        return ScriptedFileSystem::sync(fd, withMetadata);
    }
    int close(int fd) override {
        // The system gives a closed descriptor's number to the next file opened. Without this
        // reset, the sync of an unrelated file could fail in the directory's place.
        if (fd == m_dirFd)
            m_dirFd = -1;
        return ScriptedFileSystem::close(fd);
    }

private:
    int m_dirFd = -1;
};

// The finish's change fails after its point of no return: it is made, and the next start
// completes it. The screen goes on as after a success, on what the finish wrote, and says so.
TEST_F(Entry, AFinishMadeButNotCompletedGoesOnAndTheNextStartCompletesIt) {
    prepare(12, {{12, 4}}); // BASTIA - TOULOUSE, a late match of the last closed day
    goals(1, 2, 1);
    LateFailures failing;
    failing.renameRefused = u"JOUR12"_s;
    season.store().setFileSystem(&failing);
    const std::optional<Navigation> nav = finish();
    // Removed before the first ASSERT, which can leave the test at once: the store must not keep a
    // pointer to `failing` after that object is gone.
    season.store().setFileSystem(nullptr);
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    const QStringList boxes = services.messageTexts();
    // The question, the notice that the change is made but not completed, then the usual box of
    // the match.
    ASSERT_EQ(boxes.size(), 3) << boxes.join(u'|').toStdString();
    EXPECT_EQ(boxes[1], u"La mise à jour est faite.   L'enregistrement du fichier JOUR12 n'a pas pu être "
                        u"terminé : erreur d'entrée-sortie du disque.   GOLAZIUM le terminera au prochain "
                        u"enregistrement ou au prochain démarrage."_s);
    EXPECT_TRUE(boxes[2].contains(u"MATCH EN RETARD DE LA JOURNEE N ° 12"_s)) << boxes[2].toStdString();
    // The day shown is the one written, not the one the disk still holds.
    EXPECT_EQ(c(ids::lateentry::JOURNEEREPORTE).caption, u"JOURNEE N ° 12"_s);
    // After the finish these figures show the whole match day and no longer the selected matches,
    // so fixture 4 is at 2 * 4 - 1 = 7 and 8. During the entry the same match was at 1 and 2.
    EXPECT_EQ(c(ids::lateentry::BUT, 7).caption, u"2"_s);
    EXPECT_EQ(c(ids::lateentry::BUT, 8).caption, u"1"_s);
    EXPECT_EQ(c(ids::lateentry::BUT, 7).fore, OptRgb(colour::White)); // status 3

    // The next start completes the change: the match entered once, in no list.
    const SeasonStore next(season.path());
    ASSERT_TRUE(next.recover());
    const Season s(next);
    const Fixture f = s.readMatchDay(12).fixtures[3];
    EXPECT_EQ(f.status, FixtureStatus::EnteredAfterOwnDay);
    EXPECT_EQ(f.homeGoals, 2);
    EXPECT_EQ(f.awayGoals, 1);
    EXPECT_EQ(season.bytes(u"CLASSE"_s), season.bytes(u"CLASREP"_s));
    // The match belongs to the last closed day, so the day's own table and the general one must
    // agree again once the change is complete, as they do after an undisturbed finish.
    EXPECT_EQ(s.readMatchDay(12).table, std::optional(s.readStandings().rows));
    EXPECT_FALSE(season.exists(u"REPORTE"_s));
    EXPECT_TRUE(s.readPostponedList().entries.isEmpty());
}

// Postponing a match again writes REPORT alone; when only the directory's sync fails, the list
// holds the match and the screen shows it postponed, and the user is told.
TEST_F(Entry, APostponementWrittenButNotSyncedIsShownAsMade) {
    prepare(12, {{9, 2}});
    goals(1, 1, 0);
    model->click(ids::lateentry::NOUVEAUREPORT.toString(), 0);
    LateFailures failing;
    failing.directory = season.path();
    season.store().setFileSystem(&failing);
    // Leaves the failed sync as the only message to count after the click.
    services.clear();
    model->click(ids::lateentry::REPORT.toString(), 1);
    season.store().setFileSystem(nullptr);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_TRUE(services.messages[0].text.contains(u"n'a pas pu être synchronisé"_s))
        << services.messages[0].text.toStdString();
    // The entry is read back from disk with the 1-0 that was entered. The screen must agree with
    // it; shown as still playable, the match could be entered while it also waited in the list.
    EXPECT_EQ(
        season.season().readPostponedList().entries,
        (QVector<PostponedEntry>{{9, PostponementKind::DuringPlay, u"NANTES"_s, 1, u"MARSEILLE"_s, 0}}));
    EXPECT_TRUE(c(ids::lateentry::REPORT, 1).checked);
    EXPECT_TRUE(c(ids::lateentry::REMIS, 1).visible);
    EXPECT_TRUE(model->matches()[0].repostponed);
    EXPECT_EQ(c(ids::lateentry::LISTENMR).caption, u"1 NOUVEAU REPORT"_s);
}

// Without a selection to enter (a second opening, a damaged hand-over, a damaged table) the
// screen says so, writes nothing and goes back to the console.
TEST(EntryOpening, NothingTrustworthyToEnterGoesBackToTheConsole) {
    // One damaged or missing input per case. An empty `text` means that the wording is not
    // compared, only that the message names CLASSE.
    struct Case {
        const char *name;
        std::optional<QByteArray> selection; // REPORTE; nullopt: no file
        QByteArray table;                    // CLASSE; empty: as prepared
        QString text;
    };
    const QString none =
        u"Aucun match reporté n'a été sélectionné pour la saisie.   Choisissez d'abord les matchs "
        u"joués avec la mise à jour des matchs reportés."_s;
    const QString damaged =
        u"La sélection des matchs reportés (fichier REPORTE) est endommagée.   Rien n'a été "
        u"modifié : refaites la sélection avec la mise à jour des matchs reportés."_s;
    // Some selections break off and others hold a value out of range: "cut short" announces two
    // matches and ends after the second one's home club, 12 is more than the nine rows of the
    // screen, and match day 0 does not exist.
    const Case cases[] = {
        {"second opening", std::nullopt, {}, none},
        {"no match", QByteArray(" 0 \r\n"), {}, damaged},
        {"cut short",
         QByteArray(" 2 \r\n 9 \r\nNANTES\r\n 0 \r\nMARSEILLE\r\n 0 \r\n 9 \r\nPARIS\r\n"),
         {},
         damaged},
        {"not a number", QByteArray("x\r\n"), {}, damaged},
        {"more than nine", QByteArray(" 12 \r\n"), {}, damaged},
        {"no match day", QByteArray(" 1 \r\n 0 \r\nNANTES\r\n 0 \r\nMARSEILLE\r\n 0 \r\n"), {}, damaged},
        {"table cut short", std::nullopt, QByteArray(" 12 \r\nNANTES\r\n"), {}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        TempSeason season = TempSeason::shipped();
        prepareSeason(season, 12, {{9, 2}}, {});
        // A given text replaces REPORTE. Without one the file is removed, except when the table is
        // the damaged input: the valid selection then stays, so the refusal can only come from
        // CLASSE.
        if (tc.selection)
            season.write(u"REPORTE"_s, *tc.selection);
        else if (tc.table.isEmpty())
            QFile::remove(season.filePath(u"REPORTE"_s));
        if (!tc.table.isEmpty())
            season.write(u"CLASSE"_s, tc.table);
        // Taken once the damage is in place, since the model must leave even the damaged files as
        // they are for the user to deal with.
        const auto stage = test::snapshot(season);
        FakeServices services;
        LateEntryModel model(season.store(), services);
        model.open();
        // The refusal is settled inside open(): the navigation is ready before any tick, so no
        // entry can begin on an unusable selection.
        const std::optional<Navigation> nav = model.takeNavigation();
        ASSERT_TRUE(nav);
        EXPECT_EQ(nav->target, u"DEMARRE"_s);
        EXPECT_EQ(nav->leave, Leave::Close);
        ASSERT_EQ(services.messages.size(), 1);
        if (!tc.text.isEmpty())
            EXPECT_EQ(services.messages[0].text, tc.text);
        else
            EXPECT_TRUE(services.messages[0].text.contains(u"CLASSE"_s));
        EXPECT_TRUE(test::changedFiles(stage, test::snapshot(season)).isEmpty());
        for (int i = 0; i < 5; ++i)
            model.tick(true);
        // The navigation is handed out once. Later ticks must not produce another and send the
        // user to the console a second time.
        EXPECT_FALSE(model.takeNavigation());
    }
}

} // namespace
} // namespace golazium
