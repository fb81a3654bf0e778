/*
 * Builds the table of control rows for a match-day screen, all positions in twips worked out from
 * a few constants. matchDayLayout lets the background, the heading, the fixtures, the day list and
 * the standings grid each add their rows to the one table held by its LayoutBuilder, then returns
 * that table. The caller's style decides the size, the name of the menu button and the kind of
 * control used for the clubs. Nothing here reads a season: captions are starting values, and the
 * stars and covers start hidden.
 */
#include "shared/matchdaylayout.h"

#include "shared/crosstable.h"
#include "shared/matchdayids.h"
#include "shell/layoutbuilder.h"
#include "shell/layoutrows.h"
#include "standings/standingsgrid.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::matchday;

namespace {

using K = ControlKind;

// Left half: the match day and its fixtures; right half: the table.
constexpr int kFixturesY = 1800, kFixturePitch = 360, kFixtureH = 330;
constexpr int kHomeX = 60, kClubW = 1860, kGoalW = 420, kStarW = 240;
// Each column starts 30 after the one before it ends: goals at 1950 and 2400, the away club at
// 2850, the star at 4740. The star ends at 4980, clear of the table at 5340, so widening a club or
// goal column eats into that margin.
constexpr int kHomeGoalX = kHomeX + kClubW + 30, kAwayGoalX = kHomeGoalX + kGoalW + 30;
constexpr int kAwayX = kAwayGoalX + kGoalW + 30, kStarX = kAwayX + kClubW + 30;
// 1800 + 9 * 360 + 90 = 5130. The 9 stands for the number of fixtures and does not follow
// kFixtures by itself.
constexpr int kTotalY = kFixturesY + 9 * kFixturePitch + 90;
// The list runs from 5670 to 7290 in height and from 900 to 4440 across.
constexpr int kListY = kTotalY + 540, kListX = 900, kListW = 3540, kListH = 1620;
constexpr int kButtonW = 780, kButtonH = 780;
constexpr int kTableX = 5340, kTableY = 60;

// The 34 labels of the match days: rows of 7, 8, 9 and 10.
constexpr int kDayRows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
// The longest row, ten labels, takes 9 * 345 + 315 = 3420 of the 3540 of the list, so 60 remain on
// each side. A wider pitch would soon push it out.
constexpr int kDayW = 315, kDayPitch = 345, kDayH = 285;

const QString kCondensed = u"DejaVu Sans Condensed"_s;

// Its number, its date and the clock.
void heading(LayoutTable &t) {
    addRows(t, {
                   {.name = id::JOURNEES,
                    .at = {60, 60, 2520, 540},
                    .caption = u"JOURNEE N °"_s,
                    .fore = colour::Yellow,
                    .fontPt = 16,
                    .align = Align::Left},
                   {.name = id::NUMJOUR,
                    .at = {2580, 30, 900, 600},
                    .fore = colour::LightCyan,
                    .fontPt = 22,
                    .align = Align::Left},
                   {.name = id::dates,
                    .at = {60, 630, 4860, 420},
                    .fore = colour::White,
                    .fontPt = 12,
                    .align = Align::Left},
                   {.name = id::HORLOGE,
                    .at = {60, 1080, 2400, 300},
                    .fore = colour::LightGreen,
                    .fontPt = 10,
                    .align = Align::Left},
               });
}

// The nine fixtures under their heading, then the total of goals between the day's arrows.
void fixtures(LayoutTable &t, const MatchDayLayoutStyle &style) {
    // The postponed cover REMIS takes this kind too, so it answers like the clubs beside it;
    // PASJOUER keeps the default kind.
    const K clubKind = style.clubsClickable ? K::Panel : K::Label;
    // 2400 + 420 - 1950 = 870, both goal boxes and the gap between them: REMIS and PASJOUER lie
    // exactly over the two scores, and the total below has the same width.
    constexpr int coverW = kAwayGoalX + kGoalW - kHomeGoalX;
    addRows(t, {{.name = id::SCORES,
                 .at = {kHomeX, kFixturesY - 360, kStarX + kStarW - kHomeX, 330},
                 .caption = u"SCORES"_s,
                 .fore = colour::Black,
                 .back = colour::Green,
                 .fontPt = 10}});
    for (int k = 1; k <= kFixtures; ++k) {
        // Fixture 1 sits at 1800 and fixture 9 at 4680, ending at 5010, above the total at 5130.
        const int y = kFixturesY + (k - 1) * kFixturePitch;
        // This lambda and the next capture y by reference, so they are made anew for each fixture
        // and used within the same pass.
        const auto club = [&](int place, int x) -> LayoutRow {
            return {.name = id::EQUIPE,
                    .index = place,
                    .kind = clubKind,
                    .at = {x, y, kClubW, kFixtureH},
                    .fore = colour::Yellow,
                    .back = colour::Teal,
                    .fontPt = 9.75};
        };
        const auto goals = [&](int place, int x) -> LayoutRow {
            return {.name = id::BUT,
                    .index = place,
                    .at = {x, y, kGoalW, kFixtureH},
                    .caption = u"0"_s,
                    .fore = colour::Black,
                    .back = colour::Orange,
                    .fontPt = 11};
        };
        // Fixture 3 gets places 5 and 6, for its clubs as for its goals. Stars and covers are
        // numbered by fixture instead, here 3.
        addRows(t, {
                       club(2 * k - 1, kHomeX),
                       goals(2 * k - 1, kHomeGoalX),
                       goals(2 * k, kAwayGoalX),
                       club(2 * k, kAwayX),
                       {.name = id::ETOILE,
                        .index = k,
                        .at = {kStarX, y, kStarW, kFixtureH},
                        .caption = u"*"_s,
                        .fore = colour::Magenta,
                        .back = colour::Black,
                        .fontPt = 12,
                        .visible = false},
                       {.name = id::REMIS,
                        .index = k,
                        .kind = clubKind,
                        .at = {kHomeGoalX, y, coverW, kFixtureH},
                        .caption = u"REMIS"_s,
                        .fore = colour::White,
                        .back = colour::DarkOrange,
                        .visible = false},
                       {.name = id::PASJOUER,
                        .index = k,
                        .at = {kHomeGoalX, y, coverW, kFixtureH},
                        .caption = u"/"_s,
                        .fore = colour::Black,
                        .back = colour::DarkOrange,
                        .fontPt = 11,
                        .visible = false},
                   });
    }
    // The arrows stand on either side of the total: MOINS from 990 to 1890, BUTS from 1950 to
    // 2820, PLUS from 2850 to 3750.
    addRows(t, {
                   {.name = id::MOINS,
                    .kind = K::Picture,
                    .at = {kHomeGoalX - 960, kTotalY, 900, 420},
                    .fontPt = 7,
                    .action = u"Journée précédente"_s,
                    .fontFamily = kCondensed},
                   {.name = id::BUTS,
                    .at = {kHomeGoalX, kTotalY, coverW, 420},
                    .caption = u"0"_s,
                    .fore = colour::Orange,
                    .back = colour::Black,
                    .fontPt = 14,
                    .bevel = Bevel::Inset},
                   {.name = id::PLUS,
                    .kind = K::Picture,
                    .at = {kAwayX, kTotalY, 900, 420},
                    .fontPt = 7,
                    .action = u"Journée suivante"_s,
                    .fontFamily = kCondensed},
               });
}

// The square button shared by the three actions around the list; only name, place and action
// differ.
LayoutRow button(ControlId name, int x, int y, const QString &action) {
    return {.name = name,
            .kind = K::Picture,
            .at = {x, y, kButtonW, kButtonH},
            .fontPt = 7.5,
            .action = action,
            .fontFamily = kCondensed};
}

// The 34 match days between the buttons.
void days(LayoutTable &t, const MatchDayLayoutStyle &style) {
    // The two buttons on the left line up with the top and the bottom of the list. LISTEJOURNEE
    // and the day labels have LISTE as parent, so their positions count from its corner, not from
    // the screen's.
    addRows(t, {
                   button(id::MINIMISER, 60, kListY, u"Réduire"_s),
                   button(style.menuName, 60, kListY + kListH - kButtonH, u"Menu"_s),
                   {.name = id::LISTE,
                    .kind = K::Container,
                    .at = {kListX, kListY, kListW, kListH},
                    .back = colour::Midnight,
                    .bevel = Bevel::Inset},
                   {.name = id::LISTEJOURNEE,
                    .parent = id::LISTE,
                    .at = {60, 30, kListW - 120, 270},
                    .caption = u"JOURNEES"_s,
                    .fore = colour::Yellow},
               });
    for (int row = 0; row < 4; ++row) {
        const int first = kDayRows[row][0], last = kDayRows[row][1];
        const int count = last - first + 1;
        // Centres the row: seven labels take 6 * 345 + 315 = 2385, so they start at (3540 - 2385)
        // / 2 = 577, and ten start at 60.
        const int left = (kListW - ((count - 1) * kDayPitch + kDayW)) / 2;
        for (int i = first; i <= last; ++i)
            addRows(t, {{.name = id::jour,
                         .index = i,
                         .kind = K::Panel,
                         .parent = id::LISTE,
                         .at = {left + (i - first) * kDayPitch, 330 + row * (kDayH + 30), kDayW, kDayH},
                         .caption = QString::number(i),
                         .back = colour::Silver,
                         .fontPt = 7.5}});
    }
    // From 4500 to 5280, in the gap between the list and the table.
    addRows(t, {button(id::IMP, kListX + kListW + 60, kListY, u"Imprimer"_s)});
}

} // namespace

LayoutTable matchDayLayout(const MatchDayLayoutStyle &style) {
    LayoutBuilder b;
    crosstable::declareBackground(b, style.widthTwips, style.heightTwips);
    heading(b.table);
    fixtures(b.table, style);
    days(b.table, style);

    // Fields not set here keep the defaults of GridGeometry. Rows of 345 every 375 leave 30
    // between them.
    GridGeometry g;
    g.x = kTableX;
    g.y = kTableY;
    g.clubW = 1695;
    g.rowPitch = 375;
    g.rowH = 345;
    StandingsGrid::declareLeague(b, g, K::Panel);
    return b.table;
}

} // namespace golazium
