/*
 * Describes where the controls of the MODIFREP screen stand and how they first look. The heading,
 * the fixture rows and the standings grid are added to one table, which is built once and then
 * shared. The screen first shows a single match, so rows 2 and up are declared hidden, in place
 * for the model to reveal when the whole match day is shown.
 */
#include "corrections/modifreplayout.h"

#include "corrections/modifrepids.h"
#include "shell/layoutbuilder.h"
#include "shell/layoutrows.h"
#include "standings/standingsgrid.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium::corrections {

namespace {

namespace id = ids::modifrep;
using K = ControlKind;

// Rows start 390 apart and are 345 high, which leaves a gap of 45 between them.
constexpr int kRowsY = 1800, kRowPitch = 390, kRowH = 345;
constexpr int kDayX = 60, kDayW = 510;
// Columns follow one another with gaps of 30, so a changed width moves all that stands to its
// right: home club at 600, home goals at 2295, away goals at 2715, away club at 3135, star at
// 4830. The star ends at 5070, short of the standings at 5340.
constexpr int kHomeX = kDayX + kDayW + 30, kClubW = 1665, kGoalW = 390, kStarW = 240;
constexpr int kHomeGoalX = kHomeX + kClubW + 30, kAwayGoalX = kHomeGoalX + kGoalW + 30;
constexpr int kAwayX = kAwayGoalX + kGoalW + 30, kStarX = kAwayX + kClubW + 30;
// Spans both goal cells and the gap between them, 390 + 30 + 390 = 810, so REMIS can take the
// place of the whole score.
constexpr int kCoverW = kAwayGoalX + kGoalW - kHomeGoalX;
constexpr int kTableX = 5340, kTableY = 60;

// The background, the captions, the dates and the clock.
void heading(LayoutTable &t) {
    // Two pairs share a place: comrepjour with JOURNEEREPORTE, and DATEREPORT with VRAISDATES. The
    // second of each pair starts hidden, and showMatchDay() swaps them, so both should never be
    // visible together.
    addRows(t,
            {
                {.name = id::FOND,
                 .kind = K::Container,
                 .at = {0, 0, kModifRepWidth, kModifRepHeight},
                 .back = colour::Black},
                {.name = id::comrepjour,
                 .at = {60, 90, 5100, 480},
                 .caption = u"SAISIES DE MATCHS REPORTES"_s,
                 .fore = colour::Yellow,
                 .fontPt = 14},
                {.name = id::JOURNEEREPORTE,
                 .at = {60, 90, 5100, 480},
                 .caption = QString(),
                 .fore = colour::Yellow,
                 .fontPt = 14,
                 .visible = false},
                {.name = id::DATEREPORT, .at = {60, 600, 5100, 360}, .fore = colour::Red, .fontPt = 12},
                {.name = id::VRAISDATES,
                 .at = {60, 600, 5100, 360},
                 .fore = colour::White,
                 .fontPt = 12,
                 .visible = false},
                {.name = id::HORLOGE, .at = {60, 990, 5100, 300}, .fore = colour::LightGreen, .fontPt = 10},
            });
}

// The match being corrected (only the first row shows), its total and the way out.
void fixtures(LayoutTable &t) {
    addRows(t, {
                   {.name = id::JOURNEES,
                    .at = {kDayX, kRowsY - 330, kDayW, 300},
                    .caption = u"JOUR"_s,
                    .fore = colour::Black,
                    .back = colour::Green,
                    .fontPt = 7.5},
                   {.name = id::SCORES,
                    .at = {kHomeX, kRowsY - 330, kStarX + kStarW - kHomeX, 300},
                    .caption = u"SCORE"_s,
                    .fore = colour::Black,
                    .back = colour::Green},
               });
    for (int k = 1; k <= kFixtures; ++k) {
        // Row 1 stands at 1800, row 2 at 2190 and so on down; the helpers below take this y and
        // the visibility from the current turn of the loop.
        const int y = kRowsY + (k - 1) * kRowPitch;
        const bool shown = k == 1;
        const auto club = [&](int place, int x) -> LayoutRow {
            return {.name = id::EQUIPE,
                    .index = place,
                    .kind = K::Panel,
                    .at = {x, y, kClubW, kRowH},
                    .fore = colour::Yellow,
                    .back = colour::Teal,
                    .fontPt = 9.75,
                    .visible = shown};
        };
        const auto goals = [&](int place, int x) -> LayoutRow {
            return {.name = id::BUT,
                    .index = place,
                    .at = {x, y, kGoalW, kRowH},
                    .caption = u"0"_s,
                    .fore = colour::Black,
                    .back = colour::Orange,
                    .fontPt = 11,
                    .visible = shown};
        };
        // Row k gets the odd place 2k - 1 on the left and the even place 2k on the right: row 2
        // holds places 3 and 4. The star and REMIS start hidden even in row 1, since they depend
        // on the result.
        addRows(t, {
                       {.name = id::JOUR,
                        .index = k,
                        .at = {kDayX, y, kDayW, kRowH},
                        .fore = colour::Black,
                        .back = colour::LightCyan,
                        .fontPt = 9.75,
                        .visible = shown},
                       club(2 * k - 1, kHomeX),
                       goals(2 * k - 1, kHomeGoalX),
                       goals(2 * k, kAwayGoalX),
                       club(2 * k, kAwayX),
                       {.name = id::ETOILE,
                        .index = k,
                        .at = {kStarX, y, kStarW, kRowH},
                        .caption = u"*"_s,
                        .fore = colour::Purple,
                        .back = colour::Black,
                        .fontPt = 12,
                        .visible = false},
                       {.name = id::REMIS,
                        .index = k,
                        .at = {kHomeGoalX, y, kCoverW, kRowH},
                        .caption = u"REMIS"_s,
                        .fore = colour::White,
                        .back = colour::DarkOrange,
                        .visible = false},
                   });
    }
    // The total stands 60 below the space of the last row: with nine fixtures, 1800 + 9 x 390 + 60
    // = 5370.
    constexpr int totalY = kRowsY + kFixtures * kRowPitch + 60;
    addRows(t, {
                   {.name = id::BUTS,
                    .at = {kHomeGoalX, totalY, kCoverW, 420},
                    .caption = u"0"_s,
                    .fore = colour::Orange,
                    .back = colour::Black,
                    .fontPt = 14,
                    .bevel = Bevel::Inset},
                   {.name = id::QUITTER,
                    .kind = K::Picture,
                    .at = {kStarX - 600, totalY - 150, 780, 720},
                    .fontPt = 7.5,
                    .action = u"Fin de la mise à jour"_s,
                    .fontFamily = u"DejaVu Sans Condensed"_s},
               });
}

} // namespace

// The static table is filled on the first call and lives until the program ends, so the returned
// reference stays valid for the screens that use it.
const LayoutTable &modifRepLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        heading(b.table);
        fixtures(b.table);
        GridGeometry g;
        g.x = kTableX;
        g.y = kTableY;
        g.clubW = 1695;
        g.rowPitch = 330;
        g.rowH = 300;
        // The standings grid adds its controls to the same builder, so the model's grid finds them
        // among the screen's controls.
        StandingsGrid::declareLeague(b, g, K::Label);
        return b.table;
    }();
    return table;
}

} // namespace golazium::corrections
