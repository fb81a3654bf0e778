#include "shell/messagelayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using golazium::messageLines;

namespace {

QString blanks(int n) {
    return QString(n, u' ');
}

struct LayoutCase {
    const char *name;
    QString text;
    QStringList lines;
};

void PrintTo(const LayoutCase &c, std::ostream *os) {
    *os << c.name;
}

class MessageLinesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MessageLinesTest, SplitsAsComposed) {
    EXPECT_EQ(messageLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, MessageLinesTest,
    ::testing::Values(
        LayoutCase{"one_and_two_blanks_stay",
                   u"Coupe des  Coupes et la  ligue"_s,
                   {u"Coupe des  Coupes et la  ligue"_s}},
        LayoutCase{"three_blanks_break",
                   u"Fin de la saison.   A bientôt."_s,
                   {u"Fin de la saison."_s, u"A bientôt."_s}},
        LayoutCase{"long_run_breaks_once", u"un"_s + blanks(174) + u"deux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"leading_and_trailing_runs_make_no_line",
                   blanks(174) + u"La liste des matchs reportés est vide."_s + blanks(40),
                   {u"La liste des matchs reportés est vide."_s}},
        LayoutCase{"line_feed_breaks", u"un\ndeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"cr_lf_breaks_once", u"un\r\ndeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"bare_cr_breaks", u"un\rdeux"_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"lines_are_trimmed", u"  un \r\n\tdeux  "_s, {u"un"_s, u"deux"_s}},
        LayoutCase{"breaks_at_the_ends_make_no_line", u"\r\n\r\nun\r\n\r\n"_s, {u"un"_s}},
        // Two breaks in a row leave a gap the text asked for.
        LayoutCase{"double_break_keeps_a_gap", u"un\r\rdeux"_s, {u"un"_s, QString(), u"deux"_s}},
        // With breaks, a fixture line keeps its wide gaps between club and goals.
        LayoutCase{"runs_inside_a_broken_line_stay",
                   u"MATCH ARRETE : NOUVEAU REPORT\r\r"_s + blanks(12) +
                       u"NANTES     2  -  1     LENS\r\r"_s + blanks(11) + u"JOURNEE N° 12"_s,
                   {u"MATCH ARRETE : NOUVEAU REPORT"_s, QString(), u"NANTES     2  -  1     LENS"_s,
                    QString(), u"JOURNEE N° 12"_s}},
        LayoutCase{"only_blanks", blanks(40), {}}, LayoutCase{"empty", QString(), {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MessageLines, NineGoalBoxGivesItsFourLines) {
    const QString text = blanks(27) + u"Golazium ne gére pas plus de 9 buts par équipe"_s + blanks(65) +
                         u"car de nos jour ce genre de carton est trés rare."_s + blanks(46) +
                         u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s +
                         blanks(60) + u"Max : 15 buts par équipe (?\?\?)"_s;
    EXPECT_EQ(messageLines(text),
              QStringList({u"Golazium ne gére pas plus de 9 buts par équipe"_s,
                           u"car de nos jour ce genre de carton est trés rare."_s,
                           u"Le module ' MODIFICATION DES SCORES ' vous permet de corriger cela."_s,
                           u"Max : 15 buts par équipe (?\?\?)"_s}));
}

TEST(MessageLines, PostponedMatchBoxKeepsTheFixtureWhole) {
    // The fixture is padded in front to 39 characters, after a run of 175 blanks.
    const QString fixture = u"NANTES     2  -  3     LENS  *"_s;
    const QString text = blanks(27) + u"MATCH REPORTE DE LA JOURNEE N ° 9\r"_s + blanks(17) +
                         u"Le calendrier et le classement général sont mis à jour.\r"_s + blanks(9) +
                         u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s +
                         blanks(175) + fixture.rightJustified(39, u' ');
    EXPECT_EQ(messageLines(text),
              QStringList({u"MATCH REPORTE DE LA JOURNEE N ° 9"_s,
                           u"Le calendrier et le classement général sont mis à jour."_s,
                           u"Le classement de cette journée ne tiens pas compte de ce match."_s, fixture}));
}

TEST(DisplayTitle, TrimsThePadding) {
    EXPECT_EQ(golazium::displayTitle(blanks(68) + u"GOLAZIUM 97"_s + blanks(3)), u"GOLAZIUM 97"_s);
}

} // namespace
