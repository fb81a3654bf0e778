/*
 * Builds the control table of the archived tables screen on the first call of tablesLayout() and
 * keeps it for later calls. table() fixes the grid's measures and leaves its cells to
 * StandingsGrid, while bottomBar() places the buttons, clock, date and season panel from left to
 * right with a running x.
 */
#include "views/archivedtableslayout.h"

#include "shell/layoutbuilder.h"
#include "shell/layoutrows.h"
#include "standings/standingsgrid.h"
#include "standings/standingsids.h"
#include "store/types.h"
#include "views/archivedtablesids.h"

using namespace Qt::StringLiterals;

namespace golazium::archived {

namespace {

namespace id = ids::archivedtables;
using K = ControlKind;

// The archived season's table under its heading.
void table(LayoutBuilder &b) {
    // The pitch of 255 leaves 15 twips between rows 240 high. Twenty clubs take 20 * 255 = 5100
    // twips under the heading, so a larger pitch soon reaches the bottom bar at 5490.
    GridGeometry g;
    g.x = 15;
    g.y = 15;
    g.placeW = 330;
    g.clubW = 1830;
    g.figureW = 415;
    g.headerH = 300;
    g.rowPitch = 255;
    g.rowH = 240;
    g.figurePt = 9;
    g.clubPt = 8.25;
    g.figureFamily = u"DejaVu Serif"_s;
    // The heading spans the place and club columns and the gap between them: 330 + 15 + 1830 =
    // 2175 twips. It repeats these numbers, so a change to placeW or clubW has to be made here
    // too.
    addRows(b.table, {{.name = ids::standings::CLASSEMENT,
                       .at = {15, 15, 330 + 15 + 1830, 300},
                       .caption = u"CLASSEMENT"_s,
                       .fore = colour::Black,
                       .back = colour::Green}});
    StandingsGrid::declare(b, {}, GridNames{}, kArchiveClubs, g, GridNames::headerNames());
}

// The bottom bar, left to right; tall enough for the clock above the date.
void bottomBar(LayoutTable &t) {
    constexpr int y = 5490, h = 1050;
    int x = 15;
    // Returns the current x and then moves it past the control and a gap of 30. Each call uses up
    // a place: MENU gets 15 and the clock 15 + 600 + 30 = 645.
    const auto next = [&x](int w) {
        const int at = x;
        x += w + 30;
        return at;
    };
    const auto picture = [&](ControlId name, int w, const QString &action) -> LayoutRow {
        return {.name = name,
                .kind = K::Picture,
                .at = {next(w), y, w, h},
                .fontPt = 6.75,
                .bold = false,
                .action = action};
    };
    // The rows are built in the order they are written: each takes its place after the one before.
    const LayoutRow menu = picture(id::MENU, 600, u"Menu"_s);
    // Clock and date share one place, so next() is called once for both; they divide the height at
    // y + 510.
    const int clockX = next(1050);
    addRows(t,
            {
                menu,
                {.name = id::HORLOGE, .at = {clockX, y + 60, 1050, 450}, .fore = colour::Cyan, .fontPt = 9},
                {.name = id::JOURDATE, .at = {clockX, y + 510, 1050, 450}, .fore = colour::Cyan},
            });
    const LayoutRow print = picture(id::IMP, 705, u"Imprimer"_s);
    const LayoutRow down = {.name = id::BAS,
                            .kind = K::Picture,
                            .at = {next(270), y, 270, h},
                            .caption = u"<"_s,
                            .action = u"Saison précédente"_s};
    const LayoutRow season = {.name = id::CLA,
                              .kind = K::Panel,
                              .at = {next(1650), y, 1650, h},
                              .caption = u"SAISON 1996 / 1997"_s,
                              .fore = colour::Yellow,
                              .back = colour::Teal,
                              .fontPt = 6.75};
    const LayoutRow up = {.name = id::HAUT,
                          .kind = K::Picture,
                          .at = {next(270), y, 270, h},
                          .caption = u">"_s,
                          .action = u"Saison suivante"_s};
    // MINIMISER takes its place last, at 4740, and ends at 5445, within the window's width of
    // 5535.
    addRows(t, {print, down, season, up, picture(id::MINIMISER, 705, u"Icônifier"_s)});
}

} // namespace

const LayoutTable &tablesLayout() {
    static const LayoutTable layout = [] {
        LayoutBuilder b;
        table(b);
        bottomBar(b.table);
        return b.table;
    }();
    return layout;
}

} // namespace golazium::archived
