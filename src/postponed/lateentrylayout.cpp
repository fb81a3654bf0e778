/*
 * Builds the table of controls for a screen in two columns: heading and matches on the left,
 * buttons and general table on the right. The helpers append their rows in turn to one table,
 * which entryLayout() builds on its first call and hands out unchanged afterwards. A row that
 * names a parent is placed from that parent's corner, so moving a container moves its contents.
 * Two frames, LISTEREPORT and LISTE, start hidden over areas that other controls occupy, and
 * repeated rows are indexed from 1.
 */
#include "postponed/lateentrylayout.h"

#include "postponed/lateentryids.h"
#include "shell/layoutbuilder.h"
#include "shell/layoutrows.h"
#include "standings/standingsgrid.h"
#include "standings/standingsids.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium::postponed {

namespace {

namespace id = ids::lateentry;
using K = ControlKind;

// The left column ends at 15 + 4575 = 4590, 30 short of kRightX. The right one ends at 4620 + 6045
// = 10665, inside kEntryWidth.
constexpr int kLeftX = 15, kLeftW = 4575;
// The heading ends at 15 + 1230 = 1245, so the matches start 30 below it. They end at 1275 + 6660
// = 7935, the same line as the table (645 + 7290); change either height and the two columns no
// longer finish level.
constexpr int kRowsY = 1275, kRowsH = 6660;
// Measured inside TableauScores, not from the window. Row k starts at 345 + (k - 1) * 590, so row
// 3 is at 1525, and 590 - 480 leaves a gap of 110 between rows.
constexpr int kRowY = 345, kRowPitch = 590, kRowH = 480;
constexpr int kRightX = 4620, kRightW = 6045;
constexpr int kTableY = 645, kTableH = 7290;
constexpr int kListPitch = 300, kListRowH = 285;

constexpr Rgb kScoresBack = colour::DeepGreen;
constexpr Rgb kFrameBack = colour::MenuBlue;

// Caption, dates and clock.
void heading(LayoutTable &t) {
    // The two lines under the caption share out its width of 4455: 2880 + 1575 for date and clock,
    // 2160 + 2295 for the pair below. Widening one cell means narrowing its neighbour. That lower
    // pair starts hidden, so its line stays blank until code shows it.
    const ControlId H = id::ENTETE;
    // Fields a row leaves out keep their defaults, and those it gives must stand in the order the
    // row type declares them, as C++20 requires of designated initialisers.
    addRows(t, {
                   {.name = H,
                    .kind = K::Container,
                    .at = {kLeftX, 15, kLeftW, 1230},
                    .back = colour::Midnight,
                    .bevel = Bevel::Inset},
                   {.name = id::comrepjour,
                    .parent = H,
                    .at = {60, 45, 4455, 405},
                    .caption = u"SAISIES DE MATCHS REPORTES"_s,
                    .fore = colour::Yellow,
                    .fontPt = 11},
                   {.name = id::DATEREPORT,
                    .parent = H,
                    .at = {60, 465, 2880, 330},
                    .fore = colour::Red,
                    .fontPt = 10},
                   {.name = id::HORLOGE,
                    .parent = H,
                    .at = {2940, 465, 1575, 330},
                    .fore = colour::LightGreen,
                    .fontPt = 10},
                   {.name = id::JOURNEEREPORTE,
                    .parent = H,
                    .at = {60, 825, 2160, 345},
                    .fore = colour::Yellow,
                    .fontPt = 10,
                    .visible = false},
                   {.name = id::VRAISDATES,
                    .parent = H,
                    .at = {2220, 825, 2295, 345},
                    .fore = colour::White,
                    .fontPt = 9,
                    .visible = false},
               });
}

// The selected matches, one row each: the match day, the clubs and their goals.
void matches(LayoutTable &t) {
    const ControlId S = id::TableauScores;
    addRows(t, {
                   {.name = S,
                    .kind = K::Container,
                    .at = {kLeftX, kRowsY, kLeftW, kRowsH},
                    .back = kScoresBack,
                    .bevel = Bevel::Inset},
                   {.name = id::JOURNEES,
                    .parent = S,
                    .at = {45, 60, 510, 255},
                    .caption = u"Jour"_s,
                    .fore = colour::Yellow},
               });
    // Match k owns JOUR, ETOILE and REMIS k, and the pairs EQUIPE and BUT 2k - 1 (left) and 2k
    // (right): match 4 has 7 and 8. Both families must keep the same numbering, so that a BUT
    // index always belongs to the EQUIPE with that index.
    for (int k = 1; k <= kFixtures; ++k) {
        const int y = kRowY + (k - 1) * kRowPitch;
        // Both lambdas take y by reference and are called in the same pass of the loop, so the
        // cells of one match share one top; only the index and the left edge differ.
        const auto club = [&](int place, int x) -> LayoutRow {
            return {.name = id::EQUIPE,
                    .index = place,
                    .kind = K::Panel,
                    .parent = S,
                    .at = {x, y, 1440, kRowH},
                    .fore = colour::Yellow,
                    .back = colour::Teal};
        };
        const auto goals = [&](int place, int x) -> LayoutRow {
            return {.name = id::BUT,
                    .index = place,
                    .parent = S,
                    .at = {x, y, 390, kRowH},
                    .caption = u"0"_s,
                    .fore = colour::Black,
                    .back = colour::Orange,
                    .fontPt = 14,
                    .bevel = Bevel::Inset};
        };
        // From left to right the score cells run 2025 to 2415, the star to 2565 and the second
        // score to 2955. REMIS starts at 2025 and is 930 wide, so when shown it covers exactly
        // those three; a change to any of their widths has to be carried into it.
        addRows(t, {
                       {.name = id::JOUR,
                        .index = k,
                        .parent = S,
                        .at = {45, y, 480, kRowH},
                        .fore = colour::Yellow,
                        .back = colour::Navy,
                        .fontPt = 11,
                        .bevel = Bevel::Inset},
                       club(2 * k - 1, 555),
                       goals(2 * k - 1, 2025),
                       {.name = id::ETOILE,
                        .index = k,
                        .parent = S,
                        .at = {2415, y, 150, kRowH},
                        .caption = u"*"_s,
                        .fore = colour::Purple,
                        .fontPt = 12,
                        .visible = false},
                       goals(2 * k, 2565),
                       club(2 * k, 2985),
                       {.name = id::REMIS,
                        .index = k,
                        .kind = K::Panel,
                        .parent = S,
                        .at = {2025, y, 930, kRowH},
                        .caption = u"REMIS"_s,
                        .fore = colour::White,
                        .back = colour::Red,
                        .visible = false},
                   });
    }
}

// The new postponements, over the matches; then the total and the two panels under them.
void newPostponements(LayoutTable &t) {
    const ControlId S = id::TableauScores;
    // The frame is a child of the matches' container and lies at its corner, so it follows that
    // container. Its height of 5700 stops short of the totals row at 5895, which therefore stays
    // uncovered while the frame is shown.
    const ControlId N = id::LISTEREPORT;
    addRows(t, {
                   {.name = N,
                    .kind = K::Container,
                    .parent = S,
                    .at = {0, 0, kLeftW, 5700},
                    .back = kFrameBack,
                    .visible = false},
                   {.name = id::TITRENOUVEAUX,
                    .parent = N,
                    .at = {120, 60, 4335, 330},
                    .caption = u"MATCH ARRETE : NOUVEAU REPORT"_s,
                    .fore = colour::Yellow,
                    .fontPt = 10},
               });
    // There is room for nine rows: the ninth ends at 480 + 8 * 450 + 420 = 4500, above LISTENMR at
    // 4650, while a tenth would end at 4950 and run into it.
    for (int k = 1; k <= kFixtures; ++k) {
        const int y = 480 + (k - 1) * 450;
        // The tick box is 240 high in a row of 420, so the offset of 90 centres it.
        addRows(t, {
                       {.name = id::REPMATCH,
                        .index = k,
                        .kind = K::Panel,
                        .parent = N,
                        .at = {120, y, 3780, 420},
                        .back = colour::Silver},
                       {.name = id::REPORT,
                        .index = k,
                        .kind = K::Check,
                        .parent = N,
                        .at = {4020, y + 90, 300, 240}},
                   });
    }
    // Counts from TableauScores, unlike the frame's own rows in the list below. The cells end at
    // 5895 + 660 = 6555, inside the container's 6660. The ninth match row ends at 5545, but a
    // tenth would reach 6135 and overlap them.
    constexpr int y = 5895;
    addRows(t, {
                   {.name = id::LISTENMR,
                    .parent = N,
                    .at = {120, 4650, 3060, 330},
                    .fore = colour::Yellow,
                    .back = colour::Black,
                    .bevel = Bevel::Inset},
                   {.name = id::MATCHREPORT,
                    .kind = K::Panel,
                    .parent = N,
                    .at = {120, 5040, 3060, 420},
                    .fore = colour::White,
                    .back = colour::Teal},
                   {.name = id::MODIFIERREPORT,
                    .kind = K::Command,
                    .parent = N,
                    .at = {3300, 4650, 1155, 810},
                    .caption = u"Retour"_s},
                   {.name = id::BUTS,
                    .parent = S,
                    .at = {45, y, 900, 660},
                    .caption = u"0"_s,
                    .fore = colour::Orange,
                    .back = colour::Black,
                    .fontPt = 16,
                    .bevel = Bevel::Inset},
                   {.name = id::NOUVEAUREPORT,
                    .kind = K::Panel,
                    .parent = S,
                    .at = {1005, y, 1710, 660},
                    .caption = u"NOUVEAUX REPORTS"_s,
                    .fore = colour::Yellow,
                    .back = colour::Navy,
                    .wrap = true},
                   {.name = id::VOIRLISTE,
                    .kind = K::Panel,
                    .parent = S,
                    .at = {2775, y, 1650, 660},
                    .caption = u"LISTE REPORTS"_s,
                    .fore = colour::Yellow,
                    .back = colour::Navy,
                    .wrap = true},
               });
}

// The general table.
void standings(LayoutBuilder &b) {
    // CLASSEMENT comes from the standings' own ids, not from this screen's, as it is a heading
    // that goes with the grid.
    const ControlId T = id::TableauClassement;
    addRows(b.table, {
                         {.name = T,
                          .kind = K::Container,
                          .at = {kRightX, kTableY, kRightW, kTableH},
                          .back = colour::Black},
                         {.name = ids::standings::CLASSEMENT,
                          .parent = T,
                          .at = {0, 0, 2205, 360},
                          .caption = u"CLASSEMENT"_s,
                          .fore = colour::Black,
                          .back = colour::Green},
                     });
    // The grid declares its own cells under T and needs the builder for it, which is why this
    // helper takes the builder and the others only its table. The StandingsGrid that fills these
    // cells has to use the same names and the same number of clubs.
    StandingsGrid::declare(b, T, GridNames{}, kClubs, GridGeometry{}, GridNames::headerNames());
}

// The list of postponed matches, over the table.
void postponedList(LayoutTable &t) {
    // Takes the same rectangle as TableauClassement, so showing it covers the general table
    // exactly. Resize the two together.
    const ControlId F = id::LISTE;
    addRows(t, {
                   {.name = F,
                    .kind = K::Container,
                    .at = {kRightX, kTableY, kRightW, kTableH},
                    .back = colour::Black,
                    .visible = false},
                   {.name = id::TITRELISTE,
                    .parent = F,
                    .at = {0, 0, kRightW, 360},
                    .caption = u"Liste des matchs reportés"_s,
                    .fore = colour::Black,
                    .back = colour::Green,
                    .fontPt = 10},
                   {.name = id::TITREJOURS,
                    .parent = F,
                    .at = {30, 420, 900, 285},
                    .caption = u"Journées"_s,
                    .fore = colour::Yellow},
                   {.name = id::TITRESCORES,
                    .parent = F,
                    .at = {4650, 420, 1320, 285},
                    .caption = u"Scores"_s,
                    .fore = colour::Yellow},
               });
    // Rows are declared for the full capacity, however short the list is, since the table is fixed
    // once built. Row 20 ends at 750 + 19 * 300 + 285 = 6735, above the button at 6840; a row 21
    // would end at 7035 and collide with it.
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        const int y = 750 + (k - 1) * kListPitch;
        // MARQUE follows the pairing of BUT, with 2k - 1 left and 2k right of the star. The slash
        // of joupas is 480 + 360 + 480 = 1320 wide and lies over all three cells, so code that
        // shows it has to treat it as the alternative to the scores. It starts hidden, and so does
        // the star.
        addRows(t, {
                       {.name = id::JOURLISTE,
                        .index = k,
                        .parent = F,
                        .at = {30, y, 900, kListRowH},
                        .fore = colour::Yellow,
                        .back = colour::Navy},
                       {.name = id::MATCH,
                        .index = k,
                        .parent = F,
                        .at = {960, y, 3660, kListRowH},
                        .fore = colour::Black,
                        .back = colour::Teal,
                        .align = Align::Left},
                       {.name = id::MARQUE,
                        .index = 2 * k - 1,
                        .parent = F,
                        .at = {4650, y, 480, kListRowH},
                        .fore = colour::Black,
                        .back = colour::Orange,
                        .fontPt = 9},
                       {.name = id::ETOILES,
                        .index = k,
                        .parent = F,
                        .at = {5130, y, 360, kListRowH},
                        .caption = u"*"_s,
                        .fore = colour::Magenta,
                        .fontPt = 10,
                        .visible = false},
                       {.name = id::MARQUE,
                        .index = 2 * k,
                        .parent = F,
                        .at = {5490, y, 480, kListRowH},
                        .fore = colour::Black,
                        .back = colour::Orange,
                        .fontPt = 9},
                       {.name = id::joupas,
                        .index = k,
                        .parent = F,
                        .at = {4650, y, 1320, kListRowH},
                        .caption = u"/"_s,
                        .fore = colour::White,
                        .back = colour::Grey,
                        .fontPt = 9,
                        .visible = false},
                   });
    }
    // The button takes the left edge and width of the score column, 4650 and 1320, so it lines up
    // under the scores.
    addRows(t, {
                   {.name = id::NOMBREREP,
                    .parent = F,
                    .at = {30, 6870, 3270, 345},
                    .fore = colour::Yellow,
                    .fontPt = 9.75,
                    .align = Align::Left},
                   {.name = id::totbut,
                    .parent = F,
                    .at = {3330, 6870, 900, 345},
                    .fore = colour::Orange,
                    .back = colour::Black,
                    .fontPt = 9.75},
                   {.name = id::retliste,
                    .kind = K::Command,
                    .parent = F,
                    .at = {4650, 6840, 1320, 405},
                    .caption = u"Retour"_s},
               });
}

// The buttons above the table.
void commands(LayoutTable &t) {
    // Three buttons and two gaps of 97 make 3 * 1950 + 2 * 97 = 6044, one less than kRightW, so
    // the last one ends level with the table. A wider button needs a smaller gap.
    constexpr int bw = 1950;
    addRows(t, {
                   {.name = id::QUITTER,
                    .kind = K::Command,
                    .at = {kRightX, 60, bw, 510},
                    .caption = u"Fin de la mise à jour"_s,
                    .wrap = true},
                   {.name = id::MINIMISER,
                    .kind = K::Command,
                    .at = {kRightX + bw + 97, 60, bw, 510},
                    .caption = u"Réduire"_s},
                   {.name = id::IMP,
                    .kind = K::Command,
                    .at = {kRightX + 2 * (bw + 97), 60, bw, 510},
                    .caption = u"Imprimer"_s},
               });
}

} // namespace

// The reference stays valid until the program ends, and the table is const: what changes while the
// screen runs has to live in the screen's controls, not here.
const LayoutTable &entryLayout() {
    // The lambda runs once, on the first call; C++ makes other threads wait if they arrive during
    // it.
    static const LayoutTable table = [] {
        LayoutBuilder b;
        heading(b.table);
        // Adds TableauScores, which newPostponements() then names as parent, so the container
        // comes before its children in the table.
        matches(b.table);
        newPostponements(b.table);
        standings(b);
        postponedList(b.table);
        commands(b.table);
        return b.table;
    }();
    return table;
}

} // namespace golazium::postponed
