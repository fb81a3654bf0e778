// The stored codes as types: a fixture's kind from its status, and numbers without a name that
// still read back as they stood, byte for byte.
#include "store/latestatus.h"
#include "store/layouts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

TEST(StoredCodes, AFixtureKindIsTheFirstDecimalDigitOfItsStatus) {
    struct Case {
        int status;
        FixtureKind kind;
    };
    const Case cases[] = {
        {0, FixtureKind::Ordinary},
        {1, FixtureKind::Postponed},
        {2, FixtureKind::EnteredAfterLaterDay},
        {3, FixtureKind::EnteredAfterOwnDay},
        {4, FixtureKind::Advanced},
        {21210, FixtureKind::EnteredAfterLaterDay}, // stopped at 1-0, entered after match day 12
        {29999, FixtureKind::EnteredAfterLaterDay},
        {15, FixtureKind::Postponed},
        {40, FixtureKind::Advanced},
        {3000, FixtureKind::EnteredAfterOwnDay},
        {-15, FixtureKind::Postponed}, // the sign is not a digit
        {-4, FixtureKind::Advanced},
        {7, FixtureKind{7}}, // a digit with no name stays that digit
        {98765, FixtureKind{9}},
        {32767, FixtureKind::EnteredAfterOwnDay},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.status = stored::fixtureStatus(c.status);
        EXPECT_EQ(int(f.kind()), int(c.kind)) << c.status;
    }
    // A late entry's code is of the kind its first digit says, and decodes to what made it.
    const FixtureStatus late = latestatus::encode({12, 1, 0});
    EXPECT_EQ(kindOf(late), FixtureKind::EnteredAfterLaterDay);
    EXPECT_EQ(stored::number(late), 21210);
}

// A file may hold any number (of 16 bits) where a code stands: the program reads it, keeps it and writes it
// back unchanged when it rewrites the file for another reason.
TEST(StoredCodes, NumbersWithoutANameReadBackAsTheyStood) {
    MatchDay day;
    day.number = 5;
    day.dateLabel = u"13 SEPTEMBRE 1997"_s;
    const int statuses[kFixtures] = {0, 1, 21210, 3, 4, 7, -2, 15, 9876};
    for (int k = 1; k <= kFixtures; ++k) {
        Fixture &f = day.fixtures[size_t(k - 1)];
        f.number = k;
        f.homeClub = u"H"_s + QString::number(k);
        f.awayClub = u"V"_s + QString::number(k);
        f.status = stored::fixtureStatus(statuses[k - 1]);
    }
    const QByteArray dayBytes = layout::formatMatchDay(day, FigureForm::Bare);
    const MatchDay dayBack = layout::parseMatchDay(dayBytes, 5, u"JOUR5"_s, nullptr);
    for (int k = 1; k <= kFixtures; ++k)
        EXPECT_EQ(stored::number(dayBack.fixtures[size_t(k - 1)].status), statuses[k - 1]) << k;
    EXPECT_EQ(layout::formatMatchDay(dayBack, FigureForm::Bare), dayBytes);

    PostponedList list;
    for (const int kind : {0, 1, 2, 5, -1})
        list.entries.append(PostponedEntry{3, stored::postponementKind(kind), u"H"_s, 0, u"V"_s, 0});
    const QByteArray listBytes = layout::formatPostponedList(list);
    const PostponedList listBack = layout::parsePostponedList(listBytes, u"REPORT"_s, nullptr);
    EXPECT_EQ(listBack, list);
    EXPECT_EQ(stored::number(listBack.entries.value(3).kind), 5);
    EXPECT_EQ(layout::formatPostponedList(listBack), listBytes);

    QVector<IntertotoEntry> toto;
    for (const int state : {0, 1, 2, 3})
        toto.append(IntertotoEntry{u"CLUB"_s + QString::number(state), stored::intertotoState(state)});
    const QByteArray totoBytes = layout::formatIntertoto(toto);
    const QVector<IntertotoEntry> totoBack = layout::parseIntertoto(totoBytes, u"TOTO"_s, nullptr);
    EXPECT_EQ(totoBack, toto);
    EXPECT_EQ(stored::number(totoBack.value(3).state), 3);
    EXPECT_EQ(layout::formatIntertoto(totoBack), totoBytes);
}

} // namespace
} // namespace golazium
