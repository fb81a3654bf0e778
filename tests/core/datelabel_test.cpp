#include "calendar/daygrid.h"
#include "seasontool/seasonfiles.h"
#include "shell/datelabel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// A match day's label is read by position, by the calendar screen and the season tool alike.
TEST(DateLabel, MatchDayLabelsAreReadByPositionEverywhere) {
    struct Case {
        QString label;
        std::optional<datelabel::Date> date;
    };
    const Case cases[] = {
        {u"7 SEPTEMBRE 1997"_s, datelabel::Date{7, 9, 1997}},
        {u"17 JANVIER 1998"_s, datelabel::Date{17, 1, 1998}},
        {u"31 DECEMBRE 1997"_s, datelabel::Date{31, 12, 1997}},
        // Read although never written: June has no cell in the day grid.
        {u"1 JUIN 1998"_s, datelabel::Date{1, 6, 1998}},
        // A day below 10 puts the month at the third character: a blank there is no month.
        {u"07  SEPTEMBRE 1997"_s, std::nullopt},
        {u"07 SEPTEMBRE 1997"_s, std::nullopt},
        {u"7  SEPTEMBRE 1997"_s, std::nullopt},
        {u"7 SEPT 1997"_s, std::nullopt},
        {u"7 SEPTEMBRE"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.label.toStdString());
        const std::optional<datelabel::Date> read = datelabel::parse(k.label);
        ASSERT_EQ(read.has_value(), k.date.has_value());
        const QDate tool = seasontool::parseDateLabel(k.label);
        if (!k.date) {
            EXPECT_FALSE(tool.isValid());
            continue;
        }
        EXPECT_EQ(read->day, k.date->day);
        EXPECT_EQ(read->month, k.date->month);
        EXPECT_EQ(read->year, k.date->year);
        EXPECT_EQ(tool, QDate(k.date->year, k.date->month, k.date->day));
    }
}

// Every day of a season's grid reads back as the day it was written for, and today's label
// (two-digit day) is another form.
TEST(DateLabel, EveryDayOfTheGridReadsBackAndTodayKeepsItsTwoDigits) {
    for (int cell = 1; cell <= datelabel::kCells; ++cell) {
        const datelabel::Date d = datelabel::dateOfCell(cell, 1999, 2000);
        const QString label = datelabel::format(d);
        SCOPED_TRACE(label.toStdString());
        const std::optional<datelabel::Date> back = datelabel::parse(label);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->day, d.day);
        EXPECT_EQ(back->month, d.month);
        EXPECT_EQ(back->year, d.year);
        const QDate date(d.year, d.month, d.day);
        EXPECT_EQ(seasontool::dateLabel(date), label);
        EXPECT_EQ(dateLabel(date),
                  QString::number(d.day).rightJustified(2, u'0') + label.mid(label.indexOf(u' ')));
    }
}

} // namespace
} // namespace golazium
