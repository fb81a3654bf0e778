#include "store/seasonyears.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

TEST(SeasonYears, TheCenturyComesFromTheLabel) {
    struct Case {
        QString label;
        int start, end;
    };
    const Case cases[] = {
        {u"SAISON 1997-98"_s, 1997, 1998}, {u"SAISON 1999-00"_s, 1999, 2000},
        {u"SAISON 2024-25"_s, 2024, 2025}, {u"2026-27"_s, 2026, 2027},
        {u"SAISON 97-98"_s, 1997, 1998},   {u"SAISON 24-25"_s, 2024, 2025},
        {u"SAISON 99-00"_s, 1999, 2000},   {u"  SAISON 1997-98  "_s, 1997, 1998},
    };
    for (const Case &c : cases) {
        const SeasonYears y = seasonYears(c.label);
        EXPECT_EQ(y.start, c.start) << c.label.toStdString();
        EXPECT_EQ(y.end, c.end) << c.label.toStdString();
    }
    EXPECT_EQ(seasonYears(u"SAISON"_s).end, 0);
}

// Two digits alone: 50 to 99 are of the 1900s, 00 to 49 of the 2000s.
TEST(SeasonYears, TwoDigitYearsTurnAtFifty) {
    const struct {
        QString label;
        int start, end;
    } cases[] = {
        {u"SAISON 49-50"_s, 1949, 1950},
        {u"SAISON 48-49"_s, 2048, 2049},
        {u"SAISON 00-01"_s, 2000, 2001},
    };
    for (const auto &c : cases) {
        const SeasonYears y = seasonYears(c.label);
        EXPECT_EQ(y.start, c.start) << c.label.toStdString();
        EXPECT_EQ(y.end, c.end) << c.label.toStdString();
    }
    EXPECT_EQ(fullYear(50), 1950);
    EXPECT_EQ(fullYear(49), 2049);
    EXPECT_EQ(fullYear(0), 2000);
}

// The last two digits name the end year; a four-digit number of the label gives the century only
// when the season it starts ends in those digits.
TEST(SeasonYears, AFourDigitNumberCountsOnlyWhenItLeadsToTheLastDigits) {
    const struct {
        QString label;
        int start, end;
    } cases[] = {
        {u"COUPE 2000 SAISON 97-98"_s, 1997, 1998},
        {u"SAISON 2024-26"_s, 2025, 2026},
        {u"SAISON 1997-1998"_s, 1997, 1998},
    };
    for (const auto &c : cases) {
        const SeasonYears y = seasonYears(c.label);
        EXPECT_EQ(y.start, c.start) << c.label.toStdString();
        EXPECT_EQ(y.end, c.end) << c.label.toStdString();
    }
    EXPECT_EQ(seasonYears(u"1999-00"_s).endTwoDigits(), 0);
}

} // namespace
} // namespace golazium
