/*
 * Builds the fixed table that describes the selection of postponed matches: which controls exist,
 * where they sit and how they look at first. Four helpers append to one table, for the list, the
 * standings, the counters and the commands, and selectionLayout() runs them once and hands out the
 * same table from then on. Controls with a parent are placed from their container's corner, the
 * others from the window's.
 */
#include "postponed/selectionlayout.h"

#include "postponed/selectionids.h"
#include "shell/layoutrows.h"
#include "store/types.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace golazium::postponed {

namespace {

namespace id = ids::selection;
using K = ControlKind;

// The list starts at 120, so its right edge is at 6720 and the right column follows after another
// 120. That column ends at 6840 + 3840 = 10680, which leaves the same margin inside
// kSelectionWidth.
constexpr int kListW = 6600, kListH = 6630;
// The first row starts 15 below the header cells, which end at 345 + 255 = 600. Twenty rows end at
// 615 + 19 * 300 + 285 = 6600, just inside the height of 6630. A twenty-first would cross it, so a
// larger kPostponedCapacity needs other sizes here.
constexpr int kRowY = 615, kRowPitch = 300, kRowH = 285;
constexpr int kRightX = 6840, kRightW = 3840;
constexpr int kSmallPitch = 255, kSmallH = 240, kSmallHeaderH = 345;

// The postponed matches, one row each: its box, its number, the match and its score.
void matches(LayoutTable &t) {
    const ControlId L = id::CADRELISTE;
    // Fields may be left out but not reordered: designated initialisers must follow the order in
    // which the members are declared.
    addRows(t, {
                   {.name = L, .kind = K::Container, .at = {120, 120, kListW, kListH}, .back = colour::Black},
                   {.name = id::LISTE,
                    .parent = L,
                    .at = {0, 0, kListW, 330},
                    .caption = u"LISTE DES REPORTS"_s,
                    .fore = colour::Yellow,
                    .back = colour::Green,
                    .fontPt = 10},
                   {.name = id::TITREJOURNEE,
                    .parent = L,
                    .at = {0, 345, 1005, 255},
                    .caption = u"JOURNEE"_s,
                    .fore = colour::Black,
                    .back = colour::Green},
                   {.name = id::TITREMATCHS,
                    .parent = L,
                    .at = {1020, 345, 4380, 255},
                    .caption = u"MATCHS"_s,
                    .fore = colour::Black,
                    .back = colour::Green},
                   {.name = id::TITRESCORES,
                    .parent = L,
                    .at = {5415, 345, 1185, 255},
                    .caption = u"SCORES"_s,
                    .fore = colour::Black,
                    .back = colour::Green},
               });
    // Indexes run from 1, so the offset uses k - 1: row 3 sits at 615 + 2 * 300 = 1215.
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        const int y = kRowY + (k - 1) * kRowPitch;
        // The score area, from 5430 to 6555, serves two states. The goal cells take 450 at each
        // end, odd index on the left and even on the right, with ETOILE in the 225 between them,
        // while joupas spans the full 1125 over the same place. ETOILE and joupas start hidden, so
        // code that shows joupas must reckon with the cells that share its place.
        addRows(t, {
                       {.name = id::REPORT,
                        .index = k,
                        .kind = K::Check,
                        .parent = L,
                        .at = {150, y, 855, kRowH},
                        .fore = colour::Yellow},
                       {.name = id::VIDE,
                        .index = k,
                        .kind = K::Panel,
                        .parent = L,
                        .at = {1020, y, 180, kRowH},
                        .back = colour::DarkGrey},
                       {.name = id::MATCH,
                        .index = k,
                        .parent = L,
                        .at = {1215, y, 4185, kRowH},
                        .fore = colour::Yellow,
                        .back = colour::Teal,
                        .align = Align::Left},
                       {.name = id::BUT,
                        .index = 2 * k - 1,
                        .parent = L,
                        .at = {5430, y, 450, kRowH},
                        .fore = colour::Black,
                        .back = colour::Orange,
                        .fontPt = 9},
                       {.name = id::ETOILE,
                        .index = k,
                        .parent = L,
                        .at = {5880, y, 225, kRowH},
                        .caption = u"*"_s,
                        .fore = colour::Magenta,
                        .fontPt = 10,
                        .visible = false},
                       {.name = id::BUT,
                        .index = 2 * k,
                        .parent = L,
                        .at = {6105, y, 450, kRowH},
                        .fore = colour::Black,
                        .back = colour::Orange,
                        .fontPt = 9},
                       {.name = id::joupas,
                        .index = k,
                        .parent = L,
                        .at = {5430, y, 1125, kRowH},
                        .caption = u"/"_s,
                        .fore = colour::White,
                        .back = colour::Grey,
                        .fontPt = 9,
                        .visible = false},
                   });
    }
}

// The small table of the stored standings: one header band, so that the eighteen rows fit above
// the counters.
void standings(LayoutTable &t) {
    const ControlId T = id::CADRECLASSEMENT;
    addRows(t,
            {
                {.name = T, .kind = K::Container, .at = {kRightX, 120, kRightW, 4950}, .back = colour::Black},
                {.name = id::CLASSEMENT,
                 .parent = T,
                 .at = {0, 0, 2640, kSmallHeaderH},
                 .caption = u"CLASSEMENT"_s,
                 .fore = colour::Black,
                 .back = colour::Green,
                 .fontPt = 10},
                {.name = id::PT,
                 .parent = T,
                 .at = {2655, 0, 555, kSmallHeaderH},
                 .caption = u"Pts"_s,
                 .fore = colour::Black,
                 .back = colour::Green},
                {.name = id::JO,
                 .parent = T,
                 .at = {3225, 0, 555, kSmallHeaderH},
                 .caption = u"J"_s,
                 .fore = colour::Black,
                 .back = colour::Green},
            });
    // Eighteen rows end at 360 + 17 * 255 + 240 = 4935, inside the container's 4950. With 15 to
    // spare, a taller header or a larger pitch would push the last club out.
    for (int r = 1; r <= kClubs; ++r) {
        const int y = kSmallHeaderH + 15 + (r - 1) * kSmallPitch;
        addRows(t, {
                       {.name = id::CLUBS,
                        .index = r,
                        .parent = T,
                        .at = {0, y, 2640, kSmallH},
                        .fore = colour::Black,
                        .back = colour::Teal},
                       {.name = id::POINTS,
                        .index = r,
                        .parent = T,
                        .at = {2670, y, 525, kSmallH},
                        .caption = u"0"_s,
                        .fore = colour::Black,
                        .back = colour::Orange},
                       {.name = id::JOUES,
                        .index = r,
                        .parent = T,
                        .at = {3240, y, 525, kSmallH},
                        .caption = u"0"_s,
                        .fore = colour::Black,
                        .back = colour::Orange},
                   });
    }
}

// The counters, the date and the clock under the table.
void counters(LayoutTable &t) {
    // This is 45 below the standings, whose frame ends at 120 + 4950 = 5070. The three lines fall
    // at 5115, 5385 and 5655, and the last ends at 5910. A fourth would run into LIBNOMBRE at
    // 5955.
    int y = 5115;
    // A loop over a braced list needs elements of exactly one type, so each tuple has to hold a
    // QString caption and two ControlId values, the label first and the counter second.
    for (const auto &[caption, libName, name] :
         {std::tuple{u"TOTAL"_s, id::LIBTOTAL, id::NMR}, std::tuple{u"JOUABLES"_s, id::LIBJOUABLES, id::JOU},
          std::tuple{u"NON JOUABLES"_s, id::LIBNONJOUABLES, id::NONJOU}}) {
        addRows(t, {
                       {.name = libName,
                        .at = {kRightX, y, 2640, 255},
                        .caption = caption,
                        .fore = colour::Cyan,
                        .align = Align::Left},
                       {.name = name,
                        .at = {kRightX + 2655, y, 1185, 255},
                        .caption = u"0"_s,
                        .fore = colour::Orange,
                        .back = colour::Black,
                        .fontPt = 9},
                   });
        y += 270;
    }
    // These positions are fixed and do not follow y. The date ends at 6585 + 285 = 6870, exactly
    // where the clock begins, and the clock ends at 7155, before the buttons at 7200.
    addRows(
        t,
        {
            {.name = id::LIBNOMBRE,
             .at = {kRightX, 5955, 2640, 570},
             .caption = u"               MATCHS                        SELECTIONNES"_s,
             .fore = colour::Yellow,
             .wrap = true},
            {.name = id::NOMBRE,
             .at = {kRightX + 2655, 5955, 1185, 570},
             .caption = u"0"_s,
             .fore = colour::Orange,
             .back = colour::Black,
             .fontPt = 14,
             .bevel = Bevel::Inset},
            {.name = id::datereport, .at = {kRightX, 6585, kRightW, 285}, .fore = colour::Red, .fontPt = 9},
            {.name = id::HORLOGE, .at = {kRightX, 6870, kRightW, 285}, .fore = colour::Cyan, .fontPt = 9.75},
        });
}

// The instruction, the forcing and the buttons.
void commands(LayoutTable &t) {
    // Three buttons of 1230 with two gaps of 75 fill the right column exactly: 3690 + 150 = 3840.
    // They end at 7200 + 450 = 7650, level with the bottom of COM1 at 6840 + 810.
    constexpr int by = 7200, bw = 1230;
    // FORCER starts disabled. Its caption comes from the constant in the header, so that code
    // changing it while matches are forced can put back the very same text.
    addRows(
        t,
        {
            {.name = id::COM1,
             .at = {120, 6840, 3540, 810},
             .caption = u"CLIQUEZ SUR LES MATCHS                                            POUR SAISIR LES "
                        u"SCORES                                                  ET METTRE  A JOUR         "
                        u"                                                  LE CALENDRIER."_s,
             .fore = colour::LightCyan,
             .fontPt = 7.5,
             .wrap = true},
            {.name = id::FORCER,
             .kind = K::Command,
             .at = {3780, 6900, 2940, 690},
             .caption = kForceCaption,
             .enabled = false,
             .wrap = true},
            {.name = id::QUITTER, .kind = K::Command, .at = {kRightX, by, bw, 450}, .caption = u"Valider"_s},
            {.name = id::MINIMISER,
             .kind = K::Command,
             .at = {kRightX + bw + 75, by, bw, 450},
             .caption = u"Réduire"_s},
            {.name = id::IMP,
             .kind = K::Command,
             .at = {kRightX + 2 * (bw + 75), by, bw, 450},
             .caption = u"Imprimer"_s},
        });
}

} // namespace

const LayoutTable &selectionLayout() {
    // The lambda runs on the first call, and the static local then lives until the program ends,
    // so callers may keep the reference. The order of the four calls is the order of the rows in
    // the table.
    static const LayoutTable table = [] {
        LayoutTable t;
        matches(t);
        standings(t);
        counters(t);
        commands(t);
        return t;
    }();
    return table;
}

} // namespace golazium::postponed
