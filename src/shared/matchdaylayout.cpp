#include "shared/matchdaylayout.h"

#include "shared/crosstable.h"
#include "shared/matchdayids.h"
#include "shell/layoutbuilder.h"
#include "standings/standingsgrid.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::matchday;

namespace {

using K = ControlKind;

// Left half: the match day and its fixtures; right half: the table.
constexpr int kFixturesY = 1800, kFixturePitch = 360, kFixtureH = 330;
constexpr int kHomeX = 60, kClubW = 1860, kGoalW = 420, kStarW = 240;
constexpr int kHomeGoalX = kHomeX + kClubW + 30, kAwayGoalX = kHomeGoalX + kGoalW + 30;
constexpr int kAwayX = kAwayGoalX + kGoalW + 30, kStarX = kAwayX + kClubW + 30;
constexpr int kTotalY = kFixturesY + 9 * kFixturePitch + 90;
constexpr int kListY = kTotalY + 540, kListX = 900, kListW = 3540, kListH = 1620;
constexpr int kButtonW = 780, kButtonH = 780;
constexpr int kTableX = 5340, kTableY = 60;

// The 34 labels of the match days: rows of 7, 8, 9 and 10.
constexpr int kDayRows[4][2] = {{1, 7}, {8, 15}, {16, 24}, {25, 34}};
constexpr int kDayW = 315, kDayPitch = 345, kDayH = 285;

} // namespace

LayoutTable matchDayLayout(const MatchDayLayoutStyle &style) {
    LayoutBuilder b;
    crosstable::declareBackground(b, style.widthTwips, style.heightTwips);

    // ---- the match day ----
    b.label(id::JOURNEES, 0, {}, 60, 60, 2520, 540, u"JOURNEE N °"_s, colour::Yellow, {}, 16).align =
        Align::Left;
    b.label(id::NUMJOUR, 0, {}, 2580, 30, 900, 600, {}, colour::LightCyan, {}, 22).align = Align::Left;
    b.label(id::dates, 0, {}, 60, 630, 4860, 420, {}, colour::White, {}, 12).align = Align::Left;
    b.label(id::HORLOGE, 0, {}, 60, 1080, 2400, 300, {}, colour::LightGreen, {}, 10).align = Align::Left;

    // ---- the fixtures ----
    auto &head = b.add(id::SCORES, 0, K::Label, {}, kHomeX, kFixturesY - 360, kStarX + kStarW - kHomeX, 330,
                       u"SCORES"_s);
    head.back = colour::Green;
    head.fore = colour::Black;
    head.fontPt = 10;
    for (int k = 1; k <= kFixtures; ++k) {
        const int y = kFixturesY + (k - 1) * kFixturePitch;
        auto club = [&](int place, int x) {
            auto &e = b.add(id::EQUIPE, place, style.clubsClickable ? K::Panel : K::Label, {}, x, y, kClubW,
                            kFixtureH);
            e.fore = colour::Yellow;
            e.back = colour::Teal;
            e.fontPt = 9.75;
        };
        auto goals = [&](int place, int x) {
            auto &e = b.add(id::BUT, place, K::Label, {}, x, y, kGoalW, kFixtureH, u"0"_s);
            e.fore = colour::Black;
            e.back = colour::Orange;
            e.fontPt = 11;
        };
        club(2 * k - 1, kHomeX);
        goals(2 * k - 1, kHomeGoalX);
        goals(2 * k, kAwayGoalX);
        club(2 * k, kAwayX);
        auto &star = b.add(id::ETOILE, k, K::Label, {}, kStarX, y, kStarW, kFixtureH, u"*"_s);
        star.fore = colour::Magenta;
        star.back = colour::Black;
        star.fontPt = 12;
        star.visible = false;
        const int coverW = kAwayGoalX + kGoalW - kHomeGoalX;
        auto &remis = b.add(id::REMIS, k, style.clubsClickable ? K::Panel : K::Label, {}, kHomeGoalX, y,
                            coverW, kFixtureH, u"REMIS"_s);
        remis.fore = colour::White;
        remis.back = colour::DarkOrange;
        remis.visible = false;
        auto &unplayed = b.add(id::PASJOUER, k, K::Label, {}, kHomeGoalX, y, coverW, kFixtureH, u"/"_s);
        unplayed.fore = colour::Black;
        unplayed.back = colour::DarkOrange;
        unplayed.fontPt = 11;
        unplayed.visible = false;
    }
    b.add(id::MOINS, 0, K::Picture, {}, kHomeGoalX - 960, kTotalY, 900, 420).action = u"Journée précédente"_s;
    b.table.last().fontPt = 7;
    b.table.last().fontFamily = u"DejaVu Sans Condensed"_s;
    auto &total =
        b.add(id::BUTS, 0, K::Label, {}, kHomeGoalX, kTotalY, kAwayGoalX + kGoalW - kHomeGoalX, 420, u"0"_s);
    total.fore = colour::Orange;
    total.back = colour::Black;
    total.fontPt = 14;
    total.bevel = Bevel::Inset;
    b.add(id::PLUS, 0, K::Picture, {}, kAwayX, kTotalY, 900, 420).action = u"Journée suivante"_s;
    b.table.last().fontPt = 7;
    b.table.last().fontFamily = u"DejaVu Sans Condensed"_s;

    // ---- the 34 match days ----
    auto button = [&](QStringView name, int x, int y, const QString &action) {
        auto &e = b.add(name, 0, K::Picture, {}, x, y, kButtonW, kButtonH);
        e.action = action;
        e.fontPt = 7.5;
        e.fontFamily = u"DejaVu Sans Condensed"_s;
    };
    button(id::MINIMISER, 60, kListY, u"Réduire"_s);
    button(style.menuName, 60, kListY + kListH - kButtonH, u"Menu"_s);
    b.add(id::LISTE, 0, K::Container, {}, kListX, kListY, kListW, kListH).bevel = Bevel::Inset;
    b.table.last().back = colour::Midnight;
    auto &list = b.add(id::LISTEJOURNEE, 0, K::Label, id::LISTE, 60, 30, kListW - 120, 270, u"JOURNEES"_s);
    list.fore = colour::Yellow;
    for (int row = 0; row < 4; ++row) {
        const int first = kDayRows[row][0], last = kDayRows[row][1];
        const int count = last - first + 1;
        const int left = (kListW - ((count - 1) * kDayPitch + kDayW)) / 2;
        for (int i = first; i <= last; ++i) {
            auto &d = b.add(id::jour, i, K::Panel, id::LISTE, left + (i - first) * kDayPitch,
                            330 + row * (kDayH + 30), kDayW, kDayH, QString::number(i));
            d.back = colour::Silver;
            d.fontPt = 7.5;
        }
    }
    button(id::IMP, kListX + kListW + 60, kListY, u"Imprimer"_s);

    // ---- the table ----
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
