#include "shell/controls.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

inline constexpr ControlId EQUIPE{u"EQUIPE"};
inline constexpr ControlId BUT{u"BUT"};
inline constexpr ControlId BUTS{u"BUTS"};

LayoutTable rows(const QString &name, int count) {
    LayoutTable layout;
    for (int i = 1; i <= count; ++i) {
        LayoutEntry e;
        e.name = name;
        e.index = i;
        e.caption = QString::number(i);
        layout.append(e);
    }
    return layout;
}

// The goal path and the views hold controls by address: nothing the table does later may move them.
TEST(ControlTable, ControlsKeepTheirAddressWhateverIsDeclaredAfterThem) {
    ControlTable table;
    table.declare(rows(u"EQUIPE"_s, 18));
    Control *first = &table(EQUIPE, 1);
    const ControlArray equipe = table.controlArray(EQUIPE);
    // Many more names (the hash grows), more indexes of the same array, and the same ones again.
    for (int n = 0; n < 200; ++n)
        table.declare(rows(u"NAME"_s + QString::number(n), 3));
    table.declare(rows(u"EQUIPE"_s, 60));
    EXPECT_EQ(&table(EQUIPE, 1), first);
    EXPECT_EQ(&equipe[1], first);
    EXPECT_EQ(equipe[18].caption, u"18"_s);
    EXPECT_EQ(&equipe[18], table.find(u"EQUIPE(18)"_s));
    EXPECT_TRUE(table.contains(EQUIPE, 60));
}

TEST(ControlTable, AnUndeclaredControlIsAnError) {
    ControlTable table;
    LayoutTable layout = rows(u"BUT"_s, 3);
    layout.removeAt(1); // BUT(2) never declared
    table.declare(layout);
    const ControlArray but = table.controlArray(BUT);
    EXPECT_NO_THROW(but[3]);
    EXPECT_THROW(but[2], std::out_of_range);
    EXPECT_THROW(but[0], std::out_of_range);
    EXPECT_THROW(but[4], std::out_of_range);
    EXPECT_THROW(but[-1], std::out_of_range);
    EXPECT_THROW(table.controlArray(BUTS), std::out_of_range);
    EXPECT_EQ(table.find(u"BUT", 2), nullptr);
    EXPECT_THROW(ControlArray()[1], std::out_of_range);
}

TEST(ControlTable, NumbersReadAsQtWritesThem) {
    for (int v : {0, 7, 9, 10, 99, 100, -1, -10, 12345, INT_MAX, INT_MIN}) {
        QString caption = u"x"_s;
        setNumber(caption, v);
        EXPECT_EQ(caption, QString::number(v));
        setNumber(caption, v); // unchanged
        EXPECT_EQ(caption, QString::number(v));
    }
}

} // namespace
} // namespace golazium
