/*
 * Builds the control table of the archived scores screen on the first call of scoresLayout() and
 * returns that same table on later calls. The shared cross table code declares the background, the
 * date and the grid for kArchiveClubs; rightColumn() then stacks the remaining controls in the
 * strip to the right of the grid. seasonCaption() also gives the season panel its first text.
 */
#include "views/archivedscoreslayout.h"

#include "shared/crosstable.h"
#include "shell/layoutbuilder.h"
#include "shell/layoutrows.h"
#include "store/types.h"
#include "views/archivedscoresids.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace golazium::archived {

namespace {

namespace id = ids::archivedscores;
using K = ControlKind;

// The column starts 60 twips after the grid and stops 15 short of the window's width, so more
// clubs or a wider grid leave it narrower.
constexpr int kRightX = crosstable::rightEdge(kArchiveClubs) + 60;
constexpr int kRightW = kScoresWidth - kRightX - 15;

// The right column from the top down, 45 twips apart: the buttons, the season panel and its goals.
void rightColumn(LayoutTable &t) {
    // Each row is given its height and takes its place under the one before.
    std::vector<LayoutRow> rows = {
        {.name = id::IMP, .kind = K::Picture, .at = {.h = 390}, .action = u"Imprimer"_s},
        {.name = id::MINIMISER, .kind = K::Picture, .at = {.h = 390}, .action = u"Réduire"_s},
        {.name = id::MENU, .kind = K::Picture, .at = {.h = 390}, .action = u"Menu"_s},
        {.name = id::BAS,
         .kind = K::Picture,
         .at = {.h = 360},
         .fontPt = 6.5,
         .action = u"Saison précédente"_s},
        {.name = id::SCO,
         .kind = K::Panel,
         .at = {.h = 450},
         .caption = seasonCaption(kFirstEnd),
         .fore = colour::Yellow,
         .back = colour::Navy,
         .fontPt = 7,
         .wrap = true,
         .fontFamily = u"DejaVu Sans Condensed"_s},
        {.name = id::HAUT,
         .kind = K::Picture,
         .at = {.h = 360},
         .fontPt = 6.5,
         .action = u"Saison suivante"_s},
        {.name = id::JOUR,
         .at = {.h = 420},
         .caption = u"38 Journées"_s,
         .fore = colour::Yellow,
         .wrap = true},
        {.name = id::BUTS, .at = {.h = 390}, .caption = u"0"_s, .fore = colour::Orange, .fontPt = 14},
        {.name = id::NBUTS, .at = {.h = 240}, .caption = u" BUTS"_s, .fore = colour::Orange},
        {.name = id::HORLOGE, .at = {.h = 300}, .fore = colour::LightGreen},
    };
    int y = crosstable::kTop;
    for (LayoutRow &row : rows) {
        // The list supplies only the height. IMP sits at kTop and MINIMISER at kTop + 390 + 45 =
        // kTop + 435, so inserting a row moves those below it down.
        row.at = {kRightX, y, kRightW, row.at.h};
        y += row.at.h + 45;
        t.append(layoutEntry(row));
    }
}

} // namespace

QString seasonCaption(int endYear) {
    // The argument is the year the season ends in; the seasonCaption() of ArchivedTablesModel
    // takes the start year, so the two are not interchangeable.
    return u"SAISON "_s + QString::number(endYear - 1) + u" / "_s + QString::number(endYear);
}

const LayoutTable &scoresLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        crosstable::declareBackground(b, kScoresWidth, kScoresHeight);
        crosstable::declareDate(b);
        crosstable::declare(b, kArchiveClubs);
        rightColumn(b.table);
        return b.table;
    }();
    return table;
}

} // namespace golazium::archived
