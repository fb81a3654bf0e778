#include "store/seasonyears.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

TEST(SeasonYears, TheCenturyComesFromTheLabel)
{
    struct Case {
        QString label;
        int start, end;
    };
    const Case cases[] = {
        {u"SAISON 1997-98"_s, 1997, 1998}, {u"SAISON 1999-00"_s, 1999, 2000}, {u"SAISON 2024-25"_s, 2024, 2025},
        {u"2026-27"_s, 2026, 2027},        {u"SAISON 97-98"_s, 1997, 1998},   {u"SAISON 24-25"_s, 2024, 2025},
        {u"SAISON 99-00"_s, 1999, 2000},   {u"  SAISON 1997-98  "_s, 1997, 1998},
    };
    for (const Case &c : cases) {
        const SeasonYears y = seasonYears(c.label);
        EXPECT_EQ(y.start, c.start) << c.label.toStdString();
        EXPECT_EQ(y.end, c.end) << c.label.toStdString();
    }
    EXPECT_EQ(seasonYears(u"SAISON"_s).end, 0);
    EXPECT_EQ(seasonYears(u"1999-00"_s).endTwoDigits(), 0);
}

} // namespace
} // namespace golazium
