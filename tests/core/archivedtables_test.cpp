/*
 * Tests the screen of past seasons' final tables: which season it opens on, how far the arrows go,
 * when a table is loaded, and what shows when an archive is absent or cut short. Each test gets
 * its own temporary season and fake services; files and clock are usually set before open(), which
 * builds the model. Clicks go by control name, and the checks read captions, colours, messages and
 * the title.
 */
#include "standings/standingsids.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"
#include "views/archivedtables.h"
#include "views/archivedtablesids.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

using test::FakeServices;
using test::TempSeason;

class ArchivedTables : public ::testing::Test {
protected:
    // Replaces the model of an earlier call, so references taken from that one through c() or
    // cell() are no longer valid afterwards.
    ArchivedTablesModel &open() {
        model = std::make_unique<ArchivedTablesModel>(season.store(), services);
        model->open();
        return *model;
    }
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    // The figure cells are named with a suffix at run time: looked up by that name.
    const Control &cell(const QString &name, int index) {
        const Control *k = model->controls().find(name, index);
        // Names are put together as text here, so a wrong one is possible; the exception fails the
        // test where a null pointer would crash the run.
        if (!k)
            throw std::out_of_range("unknown control");
        return *k;
    }

    // An archive whose rows are given out of order, so that the screen's sort shows.
    void writeArchive(const QString &name, int clubs = kArchiveClubs) {
        ArchivedTable t;
        t.matchDayCount = 38;
        // Row i = 19 gets 39 points, 11 wins and 49 goals against 40, a difference of 9; row i = 0
        // gets 20 points and a difference of -10. Points and goals rise together, so a sort on
        // either puts the last club first.
        for (int i = 0; i < clubs; ++i) {
            StandingsRow r;
            r.club = u"CLUB "_s + QString::number(i + 1);
            r.points = 20 + i; // the last row has the most points
            r.played = 38;
            r.won = 5 + i / 3;
            r.goalsFor = 30 + i;
            r.goalsAgainst = 40;
            r.difference = r.goalsFor - r.goalsAgainst;
            t.rows.append(r);
        }
        QByteArray bytes = layout::formatArchivedTable(t);
        season.write(name, bytes);
    }

    TempSeason season = TempSeason::shipped();
    FakeServices services;
    // Declared last and so destroyed first, while the season and the services it was built on
    // still exist.
    std::unique_ptr<ArchivedTablesModel> model;
};

TEST_F(ArchivedTables, OpensOnTheSeasonBeforeTheCurrentOne) {
    open();
    EXPECT_EQ(c(ids::archivedtables::CLA).caption, u"SAISON 1996 / 1997"_s);
    EXPECT_EQ(model->window().title,
              QString(14, u' ') + u"GOLAZIUM 98"_s + QString(25, u' ') + u"SAISON 1996 / 1997"_s);
    EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
    // Rows sorted and highlighted by the engine; places keep their zones.
    for (int r = 1; r < kArchiveClubs; ++r)
        EXPECT_GE(c(ids::standings::POINTS, r).caption.toInt(),
                  c(ids::standings::POINTS, r + 1).caption.toInt());
    EXPECT_EQ(c(ids::standings::POINTS, 1).back, colour::White);
    EXPECT_EQ(c(ids::standings::PLACE, 1).back, colour::White);
    // The zones follow the place, not the club: 16 is orange and 17 red, so these two checks fix
    // the border between them.
    EXPECT_EQ(c(ids::standings::PLACE, 16).back, colour::Orange);
    EXPECT_EQ(c(ids::standings::PLACE, 17).back, colour::Red);
    EXPECT_EQ(c(ids::standings::PLACE, 20).caption, u"20"_s);
}

TEST_F(ArchivedTables, ArrowsMoveThePanelOnlyAndTheClickLoads) {
    writeArchive(u"CLA95-96"_s);
    // A date far past the archives keeps the upper limit of HAUT out of this test; that limit
    // compares the season's second year with the clock's.
    services.clock = QDateTime(QDate(2026, 12, 20), QTime(20, 0));
    open();
    const QString firstClub = c(ids::standings::CLUBS, 1).caption;
    model->click(ids::archivedtables::BAS.toString(), 0);
    EXPECT_EQ(c(ids::archivedtables::CLA).caption, u"SAISON 1996 / 1997"_s) << "the earliest season";
    model->click(ids::archivedtables::HAUT.toString(), 0);
    EXPECT_EQ(c(ids::archivedtables::CLA).caption, u"SAISON 1997 / 1998"_s);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, firstClub) << "an arrow never loads";
    EXPECT_TRUE(model->window().title.endsWith(u"SAISON 1996 / 1997"_s));

    // Back on 1996/1997 and loaded again: the same table.
    model->click(ids::archivedtables::BAS.toString(), 0);
    model->click(ids::archivedtables::CLA.toString(), 0);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, firstClub);
}

TEST_F(ArchivedTables, HautStopsBeforeTheYearWeAreIn) {
    services.clock = QDateTime(QDate(1998, 3, 1), QTime(20, 0));
    open();
    model->click(ids::archivedtables::HAUT.toString(), 0);
    EXPECT_EQ(c(ids::archivedtables::CLA).caption, u"SAISON 1996 / 1997"_s) << "1998 is not before 1998";
}

TEST_F(ArchivedTables, ALoadedSeasonIsHighlightedAfresh) {
    // 1997/1998 archive in a season that has one: a table whose best club is the last row.
    writeArchive(u"CLA97-98"_s);
    services.clock = QDateTime(QDate(2026, 12, 20), QTime(20, 0));
    open();
    model->click(ids::archivedtables::HAUT.toString(), 0);
    model->click(ids::archivedtables::CLA.toString(), 0);
    EXPECT_EQ(model->shownStart(), 1997);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"CLUB 20"_s);
    // 39 is 20 + 19, the points of the last row written. The lowest total, 20, lands on row 20,
    // where the check below expects red.
    EXPECT_EQ(c(ids::standings::POINTS, 1).caption, u"39"_s);
    EXPECT_EQ(c(ids::standings::POINTS, 1).back, colour::White);
    EXPECT_EQ(c(ids::standings::POINTS, 20).back, colour::Red);
    EXPECT_TRUE(model->window().title.endsWith(u"SAISON 1997 / 1998"_s));
}

TEST_F(ArchivedTables, SeasonsAcrossTheCenturyNameTheirArchivesWithTwoDigits) {
    struct Case {
        QString label;
        QString file;
        QString panel;
    };
    // The label gives the current season, the file and the panel the one before: 2000-01 opens
    // CLA99-00, where the second year is cut to 00 while the panel writes 2000 in full.
    for (const Case &k : {Case{u"SAISON 1999-00"_s, u"CLA98-99"_s, u"SAISON 1998 / 1999"_s},
                          Case{u"SAISON 2000-01"_s, u"CLA99-00"_s, u"SAISON 1999 / 2000"_s},
                          Case{u"SAISON 2024-25"_s, u"CLA23-24"_s, u"SAISON 2023 / 2024"_s}}) {
        SCOPED_TRACE(k.label.toStdString());
        // Written before open(), which makes a new model in every round and so starts from this
        // label.
        season.write(u"SAISON"_s, cp1252::encode(k.label) + "\r\n");
        writeArchive(k.file);
        services.clear();
        open();
        EXPECT_TRUE(services.messages.isEmpty()) << services.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(c(ids::archivedtables::CLA).caption, k.panel);
        EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, u"CLUB 20"_s);
    }
}

TEST_F(ArchivedTables, AMissingOrShortArchiveIsToldAndTheScreenStaysUsable) {
    season.store().remove(u"CLA96-97"_s);
    open();
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(services.messages[0].text,
              u"Le classement de la saison 1996 / 1997 n'est pas disponible (CLA96-97 absent)."_s);
    EXPECT_EQ(c(ids::standings::CLUBS, 1).caption, QString());
    EXPECT_EQ(c(ids::standings::POINTS, 1).caption, QString()) << "no half-filled table";

    // Cut after 12 clubs.
    writeArchive(u"CLA96-97"_s, 12);
    // The missing archive's message is still listed; without this the count of 1 below would fail.
    services.clear();
    model->click(ids::archivedtables::CLA.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    EXPECT_EQ(
        services.messages[0].text,
        u"Le fichier CLA96-97 est endommagé ou incomplet.   Les valeurs manquantes sont affichées à 0."_s);
    // Neither failure may block the screen: after them the arrow is clicked without harm and MENU
    // still asks for GENERAL.
    model->click(ids::archivedtables::HAUT.toString(), 0);
    model->click(ids::archivedtables::MENU.toString(), 0);
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"GENERAL"_s);
}

TEST_F(ArchivedTables, AMissingSeasonLoadedAfterAnotherKeepsNoneOfItsColours) {
    services.clock = QDateTime(QDate(2026, 12, 20), QTime(20, 0));
    open();
    ASSERT_EQ(c(ids::standings::POINTS, 1).back, colour::White)
        << "the shipped 1996 / 1997 table, highlighted";
    // 1997 / 1998 has no archive: the table empties, and so do its colours.
    model->click(ids::archivedtables::HAUT.toString(), 0);
    model->click(ids::archivedtables::CLA.toString(), 0);
    ASSERT_EQ(services.messages.size(), 1);
    // A load that finds no archive must repaint as well as clear: each figure in all 20 rows is
    // blank on orange, with none of the white left from 1996 / 1997.
    for (int r = 1; r <= kArchiveClubs; ++r)
        for (const QString &f : GridNames::figureNames()) {
            EXPECT_EQ(cell(f, r).caption, QString()) << f.toStdString() << " " << r;
            EXPECT_EQ(cell(f, r).back, colour::Orange) << f.toStdString() << " " << r;
        }
    // The places keep their zones.
    EXPECT_EQ(c(ids::standings::PLACE, 1).back, colour::White);
    EXPECT_EQ(c(ids::standings::PLACE, 20).back, colour::Red);
}

TEST_F(ArchivedTables, MinimiseAndRestore) {
    open();
    // Kept before the click, since minimising replaces the title; tick(true) has to bring this
    // very text back.
    const QString normal = model->window().title;
    model->click(ids::archivedtables::MINIMISER.toString(), 0);
    EXPECT_EQ(model->window().title, u"   C  L  A  S  S  E  M  E  N  T  S"_s);
    model->tick(true);
    EXPECT_EQ(model->window().title, normal);
}

} // namespace
} // namespace golazium
