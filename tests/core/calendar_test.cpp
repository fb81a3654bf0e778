// The calendar screen SAISON on its model: the grid and its locks, the fixtures built from the
// palette, the date choice within its range, what reaches the match-day files and when, and the
// refusals that leave every file as it was.
#include "calendar/calendarids.h"
#include "calendar/calendarmodel.h"
#include "support/fakeservices.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>

#include <memory>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::calendar;
namespace {

using test::FakeServices;
using test::TempSeason;

// The refusal for a day with an open slot. The same text also answers PLUS while a date is being
// chosen, even when all the slots are filled.
const QString kIncomplete = u"Saisissez entièrement la journée."_s;

// Turns a calendar day into its JOURS index, which counts from 1 July. 23 August gives 32 + 23 - 1
// = 54. February takes 29 cells in every season, so an index from March on does not depend on the
// year. The month must have a column, because the result of columnOf is dereferenced unchecked.
int cell(int day, int month) {
    return datelabel::columnOf(month)->firstCell + day - 1;
}

// googletest builds a new fixture for each test, so each starts from the shipped season with no
// model. A test must call open before it touches controls, clicks or model state.
class Calendar : public ::testing::Test {
protected:
    Calendar() : season(TempSeason::shipped()) {}

    // The calendar opened after `last` closed match days.
    void open(int last = 0) {
        // The standings carry the number of closed match days, so they are written before the
        // model is built and opened. With `last` at 19 the screen opens on day 20. A second call
        // replaces the model but keeps the season files and the messages already collected in
        // services.
        StoredTable t = season.season().readStandings();
        t.matchDay = last;
        season.season().writeStandings(t);
        model = std::make_unique<CalendarModel>(season.store(), services);
        model->open();
    }
    Control &c(ControlId name, int index = 0) { return model->controls()(name, index); }
    void click(ControlId name, int index = 0) { model->click(name.toString(), index); }
    // The palette counts from 0 and the club buttons from 1. A name missing from the palette would
    // give -1 + 1 = 0, which is no club button.
    void clickClub(const QString &club) { click(id::club, int(model->palette().indexOf(club)) + 1); }
    // Slot captions in order, so entry 0 is slot 1. During an edit the marked slot reads "?" and
    // the other vacant ones are empty.
    QStringList slotClubs() {
        QStringList s;
        for (int i = 1; i <= kClubs; ++i)
            s.append(c(id::EQUIPE, i).caption);
        return s;
    }
    // A snapshot of names and contents. Comparing two of them reveals a file added, removed or
    // changed, but not one rewritten with the same bytes.
    QHash<QString, QByteArray> files() const {
        QHash<QString, QByteArray> all;
        for (const QString &f : season.files())
            all.insert(f, season.bytes(f));
        return all;
    }
    // Changes the date in the stored file and leaves the fixtures as read. It goes past the model,
    // so the tests open the screen again to see the effect.
    void setDate(int day, const QString &label) {
        MatchDay d = season.season().readMatchDay(day);
        d.dateLabel = label;
        season.season().writeMatchDay(d, FigureForm::Number);
    }

    // Order matters here: members are destroyed in reverse, so the model goes before the season
    // and the services it was built on.
    TempSeason season;
    FakeServices services;
    std::unique_ptr<CalendarModel> model;
};

// The example: match day 20 with two fixtures turned round and a new date, to the byte.
TEST_F(Calendar, EditOfMatchDayTwentyReachesItsFileByteForByte) {
    open(19);
    ASSERT_EQ(model->shownDay(), 20);
    const MatchDay before = season.season().readMatchDay(20);
    ASSERT_EQ(before.fixtures[0].homeClub, u"MONTPELLIER"_s);
    // The mark rests on the lowest vacant slot, not on the last one clicked, so it stays on 1 here
    // and the clubs that follow fill slots 1, 2 and 3 in turn.
    for (int slot : {1, 2, 3, 4})
        click(id::EQUIPE, slot);
    EXPECT_EQ(model->markedSlot(), 1);
    clickClub(u"NANTES"_s);
    clickClub(u"MONTPELLIER"_s);
    clickClub(u"CHATEAUROUX"_s); // BASTIA, the last one, goes in by itself
    EXPECT_EQ(slotClubs().mid(0, 4),
              (QStringList{u"NANTES"_s, u"MONTPELLIER"_s, u"CHATEAUROUX"_s, u"BASTIA"_s}));
    click(id::dates);
    ASSERT_TRUE(model->choosingDate());
    EXPECT_EQ(c(id::dates).caption, u"DATE ?"_s);
    click(id::JOURS, cell(14, 1));
    EXPECT_FALSE(model->choosingDate());

    // The expected file is built from the day as it stood before the edit. Exchanging places 1
    // with 2 and 3 with 4 turns the first two fixtures round, and it is done before either block
    // is built because both list the clubs in slot order.
    QStringList places;
    for (int p = 1; p <= kClubs; ++p)
        places.append(before.clubAt(p));
    std::swap(places[0], places[1]);
    std::swap(places[2], places[3]);
    QByteArray expected = "14 JANVIER 1998\r\n";
    // First block: each club is followed by one zero, and the first nine places by a second one.
    // With the date line and the second block of 18 names with eight zeros each, the file has 1 +
    // 36 + 9 + 162 = 208 lines.
    for (int p = 1; p <= kClubs; ++p) {
        expected += places[p - 1].toLatin1() + "\r\n 0 \r\n";
        if (p <= kFixtures)
            expected += " 0 \r\n";
    }
    for (const QString &club : places) {
        expected += club.toLatin1() + "\r\n";
        for (int i = 0; i < 8; ++i)
            expected += " 0 \r\n";
    }
    // Checked before the screen is left: the date choice has already written both the new date and
    // the new fixtures.
    EXPECT_EQ(season.bytes(u"JOUR20"_s), expected);
    EXPECT_EQ(c(id::DATESJOURNEES, 20).caption, u"- 20  -  14/01/98 -"_s);
    EXPECT_EQ(c(id::JOURS, cell(14, 1)).back, colour::White);
    EXPECT_EQ(c(id::JOURS, cell(10, 1)).back, colour::Orange);

    // Leaving writes the same again and goes back to the console.
    click(id::RETOURMENU);
    EXPECT_EQ(season.bytes(u"JOUR20"_s), expected);
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

TEST_F(Calendar, OpensOnTheFirstOpenDayWithThePastLocked) {
    open(5);
    EXPECT_EQ(model->shownDay(), 6);
    EXPECT_EQ(c(id::JOURNEE).caption, u"JOURNEE N ° 6"_s);
    EXPECT_EQ(c(id::ALLERRETOUR).caption, u"MATCHS  ALLER"_s);
    EXPECT_TRUE(model->window().title.endsWith(u"SAISIES DU CALENDRIER DE LA SAISON 1997-98"_s));
    // Day 6 is open and shown, yet its own button and date line are disabled along with those of
    // the five closed days. It is reached through its grid cell instead.
    for (int k = 1; k <= kMatchDays; ++k) {
        EXPECT_EQ(c(id::jour, k).enabled, k > 6) << k;
        EXPECT_EQ(c(id::DATESJOURNEES, k).enabled, k > 6) << k;
    }
    // Match day 5 is on 23 August: up to the 25th locked.
    const int five = model->cellOfDay(5);
    // 23 August is cell 54, so the two days after it, up to cell 56, are still locked and cell 57
    // is the first free one. This is the same three-day gap that bounds a date choice.
    EXPECT_EQ(five, cell(23, 8));
    EXPECT_FALSE(c(id::JOURS, five + 2).enabled);
    EXPECT_TRUE(c(id::JOURS, five + 3).enabled);
    // White marks the day on show. The other match days take the colour of their leg, with day 7
    // in the first and day 20 in the return.
    EXPECT_EQ(c(id::JOURS, model->cellOfDay(6)).back, colour::White);
    EXPECT_EQ(c(id::JOURS, model->cellOfDay(7)).back, CalendarModel::kFirstLeg);
    EXPECT_EQ(c(id::JOURS, model->cellOfDay(20)).back, CalendarModel::kReturnLeg);
    // MOI is indexed by month number. The month of the shown day is picked out in white, and day 6
    // falls in August.
    EXPECT_EQ(c(id::MOI, 8).fore, colour::White);
    EXPECT_EQ(c(id::MOI, 9).fore, colour::Yellow);
    EXPECT_EQ(c(id::lemoi).caption, u"AOUT 1997"_s);
    EXPECT_EQ(c(id::DATESJOURNEES, 5).caption, u"- 05  -  23/08/97 -"_s);

    // At the very start nothing but the closed days is locked.
    open(0);
    // July starts at cell 1, so cell 16 is 16 July, the first day that can be played. The winter
    // closure is checked at both ends: 9 January is still locked and 10 January is free.
    EXPECT_TRUE(c(id::JOURS, 16).enabled);
    EXPECT_FALSE(c(id::JOURS, 15).enabled);
    EXPECT_FALSE(c(id::JOURS, cell(24, 12)).enabled);
    EXPECT_FALSE(c(id::JOURS, cell(9, 1)).enabled);
    EXPECT_TRUE(c(id::JOURS, cell(10, 1)).enabled);
}

TEST_F(Calendar, ThePaletteIsTheSeasonsClubsInAlphabeticalOrder) {
    open();
    const QStringList shipped = {
        u"AUXERRE"_s,     u"BASTIA"_s, u"BORDEAUX"_s, u"CANNES"_s,    u"CHATEAUROUX"_s, u"GUINGAMP"_s,
        u"LE HAVRE"_s,    u"LENS"_s,   u"LYON"_s,     u"MARSEILLE"_s, u"METZ"_s,        u"MONACO"_s,
        u"MONTPELLIER"_s, u"NANTES"_s, u"PARIS"_s,    u"RENNES"_s,    u"STRASBOURG"_s,  u"TOULOUSE"_s};
    EXPECT_EQ(model->palette(), shipped);
    for (int i = 1; i <= kClubs; ++i) {
        EXPECT_EQ(c(id::club, i).caption, shipped[i - 1]);
        // A club button is enabled while its club is out of the slots. The shipped day has all 18
        // placed, so none can be clicked.
        EXPECT_FALSE(c(id::club, i).enabled);
    }

    // Another season's clubs, accents and all.
    QStringList other = shipped;
    // É must sort as E, which puts ÉVIAN after BORDEAUX. In plain code point order it would come
    // after every unaccented capital, at the end of the palette.
    other[3] = u"ÉVIAN"_s;
    other[4] = u"ANGERS"_s;
    season.write(u"EQUIPES"_s, layout::formatTexts(other));
    open();
    EXPECT_EQ(model->palette().mid(0, 5),
              (QStringList{u"ANGERS"_s, u"AUXERRE"_s, u"BASTIA"_s, u"BORDEAUX"_s, u"ÉVIAN"_s}));
}

TEST_F(Calendar, TheGridFollowsTheSeasonsYears) {
    struct Case {
        QString label;
        int start, end;
        bool leapDay;
    };
    // The leap day depends on the second year, the one that holds February. 2024-25 has none
    // although 2024 is a leap year, while 1999-00 must roll over to 2000 and has one.
    const Case cases[] = {{u"SAISON 1997-98"_s, 1997, 1998, false},
                          {u"SAISON 1999-00"_s, 1999, 2000, true},
                          {u"SAISON 2024-25"_s, 2024, 2025, false},
                          {u"SAISON 2023-24"_s, 2023, 2024, true}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label.toStdString());
        season.write(u"SAISON"_s, layout::formatTexts({k.label}));
        open();
        EXPECT_EQ(c(id::DEBUT).caption, QString::number(k.start));
        EXPECT_EQ(c(id::FIN).caption, QString::number(k.end));
        // Cell 244 is 29 February: February starts at 216, and 216 + 28 = 244. It is hidden in a
        // common year and not removed, so 1 March stays at 245.
        EXPECT_EQ(c(id::JOURS, 244).visible, k.leapDay);
    }
}

TEST_F(Calendar, BuildingTheFixtures) {
    open();
    // Taking out slot 9 marks it; slot 5 after it takes the mark; the next club goes to 5.
    const QString five = c(id::EQUIPE, 5).caption, nine = c(id::EQUIPE, 9).caption;
    click(id::EQUIPE, 9);
    EXPECT_EQ(c(id::EQUIPE, 9).caption, u"?"_s);
    EXPECT_EQ(c(id::EQUIPE, 9).back, colour::Orange);
    EXPECT_EQ(c(id::EQUIPE, 9).fore, colour::White);
    EXPECT_TRUE(c(id::ANNULER).visible);
    click(id::EQUIPE, 5);
    EXPECT_EQ(c(id::EQUIPE, 5).caption, u"?"_s);
    // There is one "?" at a time: slot 9 stays vacant but loses it when the mark moves to slot 5.
    EXPECT_EQ(c(id::EQUIPE, 9).caption, QString());
    EXPECT_TRUE(c(id::club, int(model->palette().indexOf(five)) + 1).enabled);
    // A click on the "?" slot or an empty one does nothing.
    click(id::EQUIPE, 5);
    click(id::EQUIPE, 9);
    EXPECT_EQ(model->markedSlot(), 5);
    clickClub(nine); // into slot 5; the last club then fills slot 9 by itself
    EXPECT_EQ(c(id::EQUIPE, 5).caption, nine);
    EXPECT_EQ(c(id::EQUIPE, 9).caption, five);
    // With no slot vacant the mark rests on the last one, so a value of 18 does not by itself mean
    // that slot 18 is empty.
    EXPECT_EQ(model->markedSlot(), kClubs);

    // The last slot is never marked; a club taken out of it comes back there.
    const QString last = c(id::EQUIPE, 18).caption;
    click(id::EQUIPE, 18);
    EXPECT_EQ(c(id::EQUIPE, 18).caption, QString());
    EXPECT_EQ(c(id::EQUIPE, 18).back, colour::Teal);
    EXPECT_EQ(model->markedSlot(), kClubs);
    click(id::EQUIPE, 3);
    EXPECT_EQ(model->markedSlot(), 3);
    // The stored day can still supply the club of slot 3, since nothing has been written since
    // open and the earlier moves touched other slots.
    const QString third = season.season().readMatchDay(1).clubAt(3);
    clickClub(last); // into slot 3; the club of slot 3 then fills slot 18
    EXPECT_EQ(c(id::EQUIPE, 3).caption, last);
    EXPECT_EQ(c(id::EQUIPE, 18).caption, third);

    // Seventeen clubs placed by hand: the eighteenth goes in by itself.
    for (int s = 1; s <= kClubs; ++s)
        click(id::EQUIPE, s);
    EXPECT_EQ(model->markedSlot(), 1);
    const QStringList order = model->palette();
    for (int i = 0; i < 17; ++i)
        clickClub(order[i]);
    EXPECT_EQ(slotClubs(), order);
    for (int i = 1; i <= kClubs; ++i)
        EXPECT_FALSE(c(id::club, i).enabled);
}

TEST_F(Calendar, AnIncompleteDayCannotBeLeftNorWritten) {
    open(3);
    // Taken after open, which itself writes the standings, so that a difference can come only from
    // the clicks below.
    const auto before = files();
    click(id::EQUIPE, 2);
    // Each control that would leave the day, with an index for those that come in arrays. Days 10
    // and 12 lie after the open day 4, so their buttons are enabled and the refusal comes from the
    // vacant slot.
    const std::pair<ControlId, int> ways[] = {
        {id::PLUS, 0}, {id::MOINS, 0}, {id::jour, 10}, {id::DATESJOURNEES, 12}, {id::RETOURMENU, 0}};
    for (const auto &[name, index] : ways) {
        services.clear();
        click(name, index);
        EXPECT_EQ(services.messageTexts(), QStringList{kIncomplete}) << name.toString().toStdString();
        EXPECT_EQ(services.messages[0].title, QString(24, u' ') + u"GOLAZIUM 98"_s);
        EXPECT_EQ(services.messages[0].icon, Icon::Question);
        EXPECT_EQ(model->shownDay(), 4);
    }
    EXPECT_FALSE(model->takeNavigation());
    // Its date cannot be chosen either, so that no file ever holds an empty club.
    services.clear();
    click(id::dates);
    EXPECT_FALSE(model->choosingDate());
    EXPECT_EQ(services.messageTexts(),
              QStringList{u"Placez les 18 clubs de la journée avant de choisir sa date."_s});
    EXPECT_EQ(files(), before);

    // ANNULER drops the edit: the day is complete again and may be left.
    click(id::ANNULER);
    EXPECT_FALSE(c(id::ANNULER).visible);
    // slotClubs counts from 0 and clubAt from 1, so both sides name slot 2. The club comes back as
    // the file has it.
    EXPECT_EQ(slotClubs()[1], season.season().readMatchDay(4).clubAt(2));
    services.clear();
    click(id::PLUS);
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(model->shownDay(), 5);
}

TEST_F(Calendar, NavigationCyclesThroughTheDaysAfterTheFirstOpenOne) {
    open(9);
    EXPECT_EQ(model->shownDay(), 10);
    // The cycle runs from 11 to 34 and skips the first open day. Going back from 10 wraps to 34,
    // and going on from 34 lands on 11.
    click(id::MOINS);
    EXPECT_EQ(model->shownDay(), 34);
    click(id::PLUS);
    EXPECT_EQ(model->shownDay(), 11);
    click(id::MOINS);
    EXPECT_EQ(model->shownDay(), 34);
    click(id::JOURS, model->cellOfDay(10)); // the first open day, through its cell only
    EXPECT_EQ(model->shownDay(), 10);
    click(id::jour, 10); // disabled
    click(id::DATESJOURNEES, 15);
    EXPECT_EQ(model->shownDay(), 15);
    EXPECT_EQ(c(id::DATESJOURNEES, 15).back, colour::White);
    EXPECT_EQ(c(id::jour, 15).back, CalendarModel::kFirstLeg);
    EXPECT_EQ(c(id::jour, 10).back, colour::Orange);
    click(id::jour, 25);
    EXPECT_EQ(c(id::ALLERRETOUR).caption, u"MATCHS  RETOUR"_s);
    EXPECT_EQ(c(id::ALLERRETOUR).fore, CalendarModel::kReturnLeg);
    // Every day left was written again, unchanged in fixtures and date.
    for (int n : {10, 11, 15, 34})
        EXPECT_EQ(season.season().readMatchDay(n, false),
                  test::TempSeason::shipped().season().readMatchDay(n, false));
}

TEST_F(Calendar, TheDateMovesWithinThreeDaysOfItsNeighbours) {
    struct Case {
        const char *what;
        int day;
        // Three days must lie between neighbouring match days. With both neighbours six days away
        // the range runs from ten - 6 + 3 to ten + 6 - 3, seven cells in all; at three days it
        // shrinks to the day's own cell.
        int before, after; // days between the neighbours' dates and this one's (0: none set)
        // Expected bounds as cell numbers; 0 means that bound is not checked. For day 1 the low
        // bound is cell 1, not 16, as the early July cells are held back by their own lock and not
        // by the range.
        int lo, hi;
    };
    const int ten =
        *datelabel::cellOf(*datelabel::parse(season.season().readMatchDay(10).dateLabel), 1997, 1998);
    const Case cases[] = {
        {"neighbours three days away: its own cell only", 10, 3, 3, ten, ten},
        {"neighbours six days away", 10, 6, 6, ten - 3, ten + 3},
        {"the first day goes down to 16 July", 1, 0, 0, 1, 0},
        {"the last day goes up to 31 May", 34, 0, 0, 0, 336},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The new neighbour dates stay in the files for the later cases, which is harmless because
        // those look at days 1 and 34, whose neighbours are 2 and 33.
        if (k.before > 0) {
            const auto d9 = datelabel::dateOfCell(ten - k.before, 1997, 1998);
            const auto d11 = datelabel::dateOfCell(ten + k.after, 1997, 1998);
            setDate(9, datelabel::format(d9));
            setDate(11, datelabel::format(d11));
        }
        // Closing the days before it makes the tested day the one on show, which is the day that
        // dates acts on.
        open(k.day - 1);
        click(id::dates);
        ASSERT_TRUE(model->choosingDate());
        if (k.lo > 0) {
            EXPECT_EQ(model->allowedLow(), k.lo);
        }
        if (k.hi > 0) {
            EXPECT_EQ(model->allowedHigh(), k.hi);
        }
        const int x = model->cellOfDay(k.day);
        int teal = 0;
        // Teal marks the cells on offer. The day's own cell stays white and is not counted, so
        // seven allowed cells give six teal ones.
        for (int i = 1; i <= 336; ++i)
            if (c(id::JOURS, i).back == colour::Teal)
                ++teal;
        if (k.before == 3) {
            EXPECT_EQ(teal, 0);
        }
        if (k.before == 6) {
            EXPECT_EQ(teal, 6);
        }
        EXPECT_EQ(c(id::JOURS, x).back, colour::White);
        if (k.day == 1) {
            EXPECT_EQ(c(id::JOURS, 16).back, colour::Teal);
            click(id::JOURS, 16);
            EXPECT_EQ(season.season().readMatchDay(1).dateLabel, u"16 JUILLET 1997"_s);
        }
        if (k.day == 34) {
            EXPECT_EQ(c(id::JOURS, 336).back, colour::Teal);
            click(id::JOURS, 336);
            EXPECT_EQ(season.season().readMatchDay(34).dateLabel, u"31 MAI 1998"_s);
        }
    }
}

TEST_F(Calendar, ADateChoiceIsWrittenAtOnceWhateverFollows) {
    open(0);
    click(id::dates);
    EXPECT_TRUE(c(id::ANNULER).visible);
    // Another day's date is taken; the choice stays open.
    services.clear();
    // A cell held by another match day is refused with a message, unlike a free cell outside the
    // range, which is ignored in silence.
    click(id::JOURS, model->cellOfDay(2));
    EXPECT_EQ(services.messageTexts(), QStringList{u"Cette date est déjà prise"_s});
    EXPECT_EQ(services.messages[0].title, QString(17, u' ') + u"GOLAZIUM 98"_s);
    EXPECT_TRUE(model->choosingDate());
    // Nothing can be left meanwhile.
    services.clear();
    click(id::PLUS);
    EXPECT_EQ(services.messageTexts(), QStringList{kIncomplete});
    // An orange cell outside the range does nothing.
    click(id::JOURS, cell(20, 9));
    EXPECT_TRUE(model->choosingDate());
    click(id::JOURS, cell(26, 7));
    EXPECT_FALSE(model->choosingDate());
    const QByteArray one = season.bytes(u"JOUR1"_s);
    EXPECT_TRUE(one.startsWith("26 JUILLET 1997\r\n"));
    EXPECT_EQ(season.bytes(u"JOURINIT"_s), one);
    // ANNULER cannot take back a date once chosen: the click on the cell has already written it to
    // both files.
    click(id::ANNULER);
    EXPECT_EQ(season.bytes(u"JOUR1"_s), one);
    EXPECT_EQ(c(id::dates).caption, u"26 JUILLET 1997"_s);
    EXPECT_EQ(c(id::DATESJOURNEES, 1).caption, u"- 01  -  26/07/97 -"_s);

    // Cancelling a choice by the white cell keeps the date.
    click(id::dates);
    click(id::JOURS, cell(26, 7));
    EXPECT_FALSE(model->choosingDate());
    EXPECT_EQ(c(id::dates).caption, u"26 JUILLET 1997"_s);
}

TEST_F(Calendar, YearsOfAChosenDateAreTheSeasonsWhateverTheClock) {
    // The clock is set before open and far from the season. It may reach the jourdate caption but
    // not the year of a chosen date, which comes from the month: January to May take the season's
    // second year, July to December its first.
    services.clock = QDateTime(QDate(2026, 12, 20), QTime(10, 0));
    open(20);
    click(id::dates);
    // The low bound is a cell the choice accepts, so the test need not know the actual date.
    click(id::JOURS, model->allowedLow());
    const QString label = season.season().readMatchDay(21).dateLabel;
    EXPECT_TRUE(label.endsWith(u"1998"_s)) << label.toStdString();
    EXPECT_TRUE(c(id::DATESJOURNEES, 21).caption.endsWith(u"/98 -"_s));
    EXPECT_EQ(c(id::jourdate).caption, u"20 DECEMBRE 2026"_s);

    open(4);
    click(id::dates);
    click(id::JOURS, model->allowedLow());
    EXPECT_TRUE(season.season().readMatchDay(5).dateLabel.endsWith(u"1997"_s));
}

TEST_F(Calendar, SavingMatchDayOneWritesJourInitToo) {
    open(0);
    // Damaged after open, so that it is the save on leaving day 1 that has to replace it.
    season.write(u"JOURINIT"_s, "damaged");
    click(id::PLUS);
    EXPECT_EQ(model->shownDay(), 2);
    EXPECT_EQ(season.bytes(u"JOURINIT"_s), season.bytes(u"JOUR1"_s));
    EXPECT_EQ(season.season().readMatchDay(0, false).fixtures,
              season.season().readMatchDay(1, false).fixtures);
}

TEST_F(Calendar, ADamagedDateShowsDateAndIsToldOnce) {
    // Three different troubles: a readable date past the grid's end on 31 May, an empty file and a
    // missing one. The first is not damage and gets a box of its own.
    setDate(12, u"14 JUIN 1998"_s);
    season.write(u"JOUR13"_s, QByteArray());
    QFile::remove(season.filePath(u"JOUR30"_s));
    open(11);
    // The damaged files in one box; the date the grid cannot show in its own.
    ASSERT_EQ(services.messages.size(), 2);
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUR30"_s));
    EXPECT_EQ(c(id::DATESJOURNEES, 30).caption, u"- 30  -  ?\?/?\?/?\? -"_s);
    EXPECT_FALSE(services.messages[0].text.contains(u"JOUR12"_s));
    EXPECT_TRUE(services.messages[0].text.contains(u"JOUR13"_s));
    EXPECT_TRUE(services.messages[1].text.startsWith(u"La journée n° 12 est datée du 14 JUIN 1998,"_s));
    EXPECT_EQ(model->cellOfDay(12), 0);
    EXPECT_EQ(c(id::dates).caption, u"DATE ?"_s);
    EXPECT_EQ(c(id::lemoi).caption, QString());
    // Its date can be chosen between its neighbours' (13 has none: up to 14's).
    click(id::dates);
    // The bounds come from the nearest days that have a date. Day 13 has none, so the search goes
    // on to 14, with the usual three-day gap at each end.
    EXPECT_EQ(model->allowedLow(), model->cellOfDay(11) + 3);
    EXPECT_EQ(model->allowedHigh(), model->cellOfDay(14) - 3);
    click(id::JOURS, model->allowedLow());
    EXPECT_NE(model->cellOfDay(12), 0);
    // The empty day 13 must be completed before it can be left.
    services.clear();
    click(id::PLUS);
    EXPECT_EQ(model->shownDay(), 13);
    EXPECT_EQ(c(id::dates).caption, u"DATE ?"_s);
    // An empty day has no club placed, so the whole palette is on offer.
    for (int i = 1; i <= kClubs; ++i)
        EXPECT_TRUE(c(id::club, i).enabled);
    click(id::PLUS);
    EXPECT_EQ(services.messageTexts(), QStringList{kIncomplete});
}

// A date the grid cannot show is no damage: the notice names the day, its date and why, and says
// what the screen does with it; the stored date stays until another is chosen.
TEST_F(Calendar, ADateOutsideTheGridIsNamedWithWhatTheScreenDoes) {
    const QString range = u"hors du calendrier de la saison (du 1er juillet 1997 au 31 mai 1998)."_s;
    const QStringList one = {
        u"Elle reste sans date dans le calendrier :"_s,
        u"son fichier garde cette date jusqu'à ce que vous lui en choisissiez une autre."_s};
    const QStringList many = {
        u"Elles restent sans date dans le calendrier :"_s,
        u"leur fichier garde ces dates jusqu'à ce que vous leur en choisissiez d'autres."_s};
    struct Case {
        const char *what;
        QVector<std::pair<int, QString>> dates;
        QStringList lines;
    };
    // Having a column for the month is not enough: 12 July 1998 is refused because the season's
    // July is in 1997, and 29 February because 1998 has no such day.
    const Case cases[] = {
        {"june",
         {{25, u"5 JUIN 1998"_s}},
         QStringList{u"La journée n° 25 est datée du 5 JUIN 1998,"_s, range} + one},
        {"29 february of a common year",
         {{25, u"29 FEVRIER 1998"_s}},
         QStringList{u"La journée n° 25 est datée du 29 FEVRIER 1998,"_s, range} + one},
        {"a year outside the season",
         {{20, u"7 MARS 1996"_s}},
         QStringList{u"La journée n° 20 est datée du 7 MARS 1996,"_s, range} + one},
        {"the day of an earlier match day",
         {{25, u"placeholder"_s}},
         QStringList{u"La journée n° 25 est datée du %1,"_s, u"jour déjà pris par la journée n° 24."_s} +
             one},
        {"two days",
         {{25, u"5 JUIN 1998"_s}, {30, u"12 JUILLET 1998"_s}},
         QStringList{u"La journée n° 25 est datée du 5 JUIN 1998,"_s, range,
                     u"La journée n° 30 est datée du 12 JUILLET 1998,"_s, range} +
             many},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        QStringList lines = k.lines;
        QVector<std::pair<int, QString>> before;
        QStringList written;
        // The pair is copied because the cases are constant and the placeholder label has to be
        // replaced. Day 24's date is read when the test runs, so day 25 clashes with whatever the
        // shipped season holds.
        for (auto [day, label] : k.dates) {
            before.append({day, season.season().readMatchDay(day, false).dateLabel});
            if (label == u"placeholder"_s) {
                label = season.season().readMatchDay(day - 1, false).dateLabel;
                lines[0] = lines[0].arg(label.trimmed());
            }
            setDate(day, label);
            written.append(label);
        }
        const int first = k.dates.first().first;
        services.clear();
        // Day 12 becomes the first open one, so the tested days 20, 25 and 30 all have enabled
        // buttons.
        open(11);
        // Two days outside the grid still share one box, with a pair of lines for each and one
        // common ending.
        ASSERT_EQ(services.messages.size(), 1);
        EXPECT_EQ(services.messages[0].lines, lines);
        EXPECT_EQ(services.messages[0].title, QString(40, u' ') + u"GOLAZIUM 98"_s);
        EXPECT_EQ(model->cellOfDay(first), 0);
        // Left without a date chosen, the day is written back with the date it had.
        click(id::jour, first);
        EXPECT_EQ(c(id::dates).caption, u"DATE ?"_s);
        click(id::MOINS);
        EXPECT_EQ(services.messages.size(), 1);
        // Compared without outer blanks, so that padding around the stored label does not count as
        // a change.
        EXPECT_EQ(season.season().readMatchDay(first, false).dateLabel.trimmed(), written.first().trimmed());
        // The old dates go back in before the next case; otherwise its notice would name these
        // days as well.
        for (const auto &[day, was] : before)
            setDate(day, was);
    }
}

TEST_F(Calendar, ASeasonPlayedToTheEndClosesAtOnce) {
    // There is no day 35 to show, so the navigation is ready straight after open, without a click.
    open(34);
    const auto nav = model->takeNavigation();
    ASSERT_TRUE(nav);
    EXPECT_EQ(nav->target, u"DEMARRE"_s);
    EXPECT_EQ(nav->leave, Leave::Close);
}

} // namespace
} // namespace golazium
