/*
 * Declares the controls of the two marks panels, their two reason panels and the list of postponed
 * matches as rows of a LayoutTable. One routine builds both marks panels and another both reason
 * panels, each fed by a MarksNames record with the identifiers and texts that differ. A container
 * row is added first and its children name it as parent, with positions that start at the panel's
 * own corner. Containers start hidden, which lets the four marks and reason panels share one area.
 * Most positions count down from the top, but the buttons are placed from the bottom through the
 * height of the area.
 */
#include "console/markslayout.h"

#include "console/consoleids.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

namespace id = ids::console;
using K = ControlKind;

constexpr Rgb kPanelBack = colour::MenuBlue; // the menus' blue
constexpr Rgb kRowBack = colour::Silver;
constexpr Rgb kListBack = colour::Black;

// The usable width ends at 120 + 4335 = 4455, and the name pairs and the list's second button end
// exactly there. Changing either number moves that edge, while the offsets written out further
// down stay put.
constexpr int kInnerX = 120, kInnerW = 4335;
// The title ends at 45 + 330 = 375, which leaves 45 free above the first row or header at 420.
constexpr int kTitleY = 45, kTitleH = 330;
constexpr int kButtonH = 480;

// The names of one marks panel and of its reason panel: the advanced one or the postponed one.
struct MarksNames {
    // The two records below are filled by position, and most fields share the type ControlId.
    // Reordering fields here without reordering both records would still compile and bind controls
    // to the wrong names.
    ControlId panel, title;
    QString titleCaption;
    // The names ending in 2 belong to the marks panel; home and away further down are the matching
    // captions on the reason panel. Both pairs are filled together when a reason panel opens.
    ControlId row, box, home2, away2, count;
    QString none;
    ControlId reasons, reasonsTitle;
    QString reasonsCaption;
    ControlId home, away, reason, back;
};

const MarksNames kAdvanced{id::MATCHS_AVANCER,
                           id::MATCHS_AVANCER_TITRE,
                           u"Matchs avancés"_s,
                           id::AVAMATCH,
                           id::AVANCE,
                           id::AVADOM2,
                           id::AVAEXT2,
                           id::LISTENMA,
                           u"PAS DE MATCHS AVANCES"_s,
                           id::raisavance,
                           id::raisavance_TITRE,
                           u"Raison du match avancé"_s,
                           id::AVADOM,
                           id::AVAEXT,
                           id::resava,
                           id::RETSAIAVA};
const MarksNames kPostponed{id::REPORTE,    id::REPORTE_TITRE,    u"Matchs reportés"_s,
                            id::REPMATCH,   id::REPORT,           id::REPDOM2,
                            id::REPEXT2,    id::LISTENMR,         u"PAS DE MATCHS REPORTES"_s,
                            id::raisreport, id::raisreport_TITRE, u"Raison du match reporté"_s,
                            id::REPDOM,     id::REPEXT,           id::resrep,
                            id::retsairep};

// Hidden at the start because the caller places several panels on the same area. The code that
// opens a panel has to hide the one it replaces.
LayoutRow panelRow(ControlId panel, Box area, Rgb back) {
    return {.name = panel,
            .kind = K::Container,
            .at = area,
            .back = back,
            .bevel = Bevel::Inset,
            .visible = false};
}

LayoutRow titleRow(ControlId title, ControlId panel, const QString &caption) {
    return {.name = title,
            .parent = panel,
            .at = {kInnerX, kTitleY, kInnerW, kTitleH},
            .caption = caption,
            .fore = colour::Yellow,
            .fontPt = 10};
}

// Two club names side by side, as the club panels of the score board show them.
void namePair(LayoutTable &t, ControlId panel, ControlId home, ControlId away, int y) {
    // The left caption runs from 120 to 2250 and the right one from 2325 to 4455, which leaves a
    // gap of 75 and ends on the inner right edge.
    for (const auto &[name, x] : {std::pair{home, kInnerX}, std::pair{away, kInnerX + 2205}})
        addRows(t, {{.name = name,
                     .kind = K::Panel,
                     .parent = panel,
                     .at = {x, y, 2130, 360},
                     .fore = colour::Yellow,
                     .back = colour::Teal,
                     .fontPt = 9}});
}

struct Button {
    ControlId name;
    QString action;
};

// Shares the inner width equally among the given buttons, so the list must not be empty. With two
// buttons the integer division gives 2167 each: they start at 120 and 2287 and are 2137 wide, the
// 30 taken off being the gap. At 480 high and 600 above the bottom, they leave 120 free below.
void buttons(LayoutTable &t, ControlId panel, int panelH, std::initializer_list<Button> pair) {
    const int bw = kInnerW / int(pair.size());
    int x = kInnerX;
    for (const auto &[name, action] : pair) {
        addRows(t, {{.name = name,
                     .kind = K::Picture,
                     .parent = panel,
                     .at = {x, panelH - 600, bw - 30, kButtonH},
                     .action = action}});
        x += bw;
    }
}

// Builds the advanced or the postponed panel from the same rows. The panel name in the record
// decides the lower part: the advanced panel gets a plain hint, the postponed one a control that
// carries the state of the list.
void marksPanel(LayoutTable &t, const MarksNames &n, Box area) {
    const bool advanced = n.panel == id::MATCHS_AVANCER;
    addRows(t, {panelRow(n.panel, area, kPanelBack), titleRow(n.title, n.panel, n.titleCaption)});
    for (int k = 1; k <= kFixtures; ++k) {
        // Rows are 435 apart and 390 high, so row 1 starts at 420 and row 2 at 855 with 45 between
        // them. The box is 270 high and set 60 lower, which centres it on its row.
        const int rowY = 420 + (k - 1) * 435;
        addRows(t, {
                       {.name = n.row,
                        .index = k,
                        .parent = n.panel,
                        .at = {kInnerX, rowY, 3870, 390},
                        .back = kRowBack,
                        .fontPt = 9},
                       {.name = n.box,
                        .index = k,
                        .kind = K::Check,
                        .parent = n.panel,
                        .at = {4095, rowY + 60, 300, 270},
                        .back = kPanelBack},
                   });
    }
    // The captions start below nine row steps: 420 + 3915 + 15 = 4350. The 9 is written out here
    // while the loop runs to kFixtures, so the two must be changed together.
    const int namesY = 420 + 9 * 435 + 15;
    namePair(t, n.panel, n.home2, n.away2, namesY);
    // The caption is a starting text for a day without marks; countPostponed and countAdvanced
    // replace it as boxes are ticked. The line below it ends at 4350 + 795 + 360 = 5505, so the
    // area must be at least 6105 high for the buttons to stay clear of it.
    addRows(t, {{.name = n.count,
                 .parent = n.panel,
                 .at = {kInnerX, namesY + 420, kInnerW, 330},
                 .caption = n.none,
                 .fore = colour::Orange,
                 .fontPt = 10}});
    if (advanced) {
        addRows(t, {{.name = id::CLIQUEZAVANCE,
                     .parent = n.panel,
                     .at = {kInnerX, namesY + 795, kInnerW, 360},
                     .caption = u"Cliquez sur les matchs avancés"_s,
                     .fore = colour::LightCyan}});
        buttons(t, n.panel, area.h, {{id::OK2, u"OK"_s}, {id::infosmatchsavances, u"Infos"_s}});
    } else {
        // The list state; a click shows the list.
        addRows(t, {{.name = id::MATCHREPORT,
                     .kind = K::Panel,
                     .parent = n.panel,
                     .at = {kInnerX, namesY + 795, kInnerW, 360},
                     .caption = u"Cliquez sur les matchs reportés"_s,
                     .back = colour::LightCyan}});
        // The button row uses the same position as on the advanced panel, since both panels are
        // given the same area.
        buttons(t, n.panel, area.h, {{id::MODIFIERREPORT, u"Retour"_s}, {id::infosReportes, u"Infos"_s}});
    }
}

// Builds one reason panel. The captions need at least kReasons entries because each is read by
// position, and the control index is the number of the reason: entry 0 becomes index 1.
void reasonPanel(LayoutTable &t, const MarksNames &n, Box area, const QStringList &captions) {
    addRows(t,
            {panelRow(n.reasons, area, kPanelBack), titleRow(n.reasonsTitle, n.reasons, n.reasonsCaption)});
    namePair(t, n.reasons, n.home, n.away, 420);
    // An empty caption still gets its row, so every reason keeps its place: reason 8 stands at 870
    // + 7 * 390 = 3600 on both panels.
    for (int i = 1; i <= kReasons; ++i)
        addRows(t, {{.name = n.reason,
                     .index = i,
                     .kind = K::Panel,
                     .parent = n.reasons,
                     .at = {kInnerX, 870 + (i - 1) * 390, kInnerW, 360},
                     .caption = captions[i - 1],
                     .back = kRowBack}});
    // The button is 2135 wide and runs from 1220 to 3355, which leaves 1100 on each side of the
    // inner width.
    addRows(t, {{.name = n.back,
                 .kind = K::Picture,
                 .parent = n.reasons,
                 .at = {kInnerX + 1100, area.h - 600, kInnerW - 2200, kButtonH},
                 .action = u"Retour"_s}});
}

} // namespace

// The position in this list is the reason's number, counted from 1. The marks code disables
// reasons 2, 3, 6 and 8 by that number once a day is launched, here the cup match, stadium works,
// television and other competitions. Inserting or moving an entry would disable the wrong ones,
// and the empty entries hold numbers in place.
QStringList postponedReasons() {
    return {u"Intempéries"_s,
            u"Match de coupe"_s,
            u"Travaux stade"_s,
            u"Incidents stade"_s,
            u"Pannes d'éclairages"_s,
            u"Retransmission  TV"_s,
            u"Evenements imprevus"_s,
            u"Autres épreuves sportives"_s,
            {},
            {},
            {},
            u"Autres"_s};
}

// Uses the same numbering as the postponed reasons, so the cup match is 2 and the final entry is
// 12 in both. Reasons that do not apply to a match played early are left empty and not removed,
// which would shift those after them.
QStringList advancedReasons() {
    return {{},
            u"Match de coupe"_s,
            u"Travaux stade"_s,
            {},
            {},
            u"Retransmission  TV"_s,
            {},
            u"Autres épreuves sportives"_s,
            {},
            {},
            {},
            u"Autres"_s};
}

// All four panels receive the same area and lie on top of each other. This works because each is
// declared hidden and the marks code shows one while hiding another.
void declareMarksPanels(LayoutTable &table, Box area) {
    marksPanel(table, kAdvanced, area);
    marksPanel(table, kPostponed, area);
    reasonPanel(table, kAdvanced, area, advancedReasons());
    reasonPanel(table, kPostponed, area, postponedReasons());
}

// Declares the list panel with its headings, kListRows rows of empty cells and a foot with the
// totals. Only the controls are made here; the rows get their texts when the list is filled.
void declarePostponedList(LayoutTable &table, Box area) {
    const ControlId P = id::LISTE;
    // Columns: match day, match, home goals, star, away goals; the "/" covers the two goals.
    constexpr int dayX = 60, dayW = 450, matchX = 540, matchW = 2985, homeX = 3555, goalW = 390, starX = 3945,
                  starW = 180, awayX = 4125, scoreW = 960;
    auto header = [&](ControlId name, int x, int w, const QString &caption) -> LayoutRow {
        return {.name = name,
                .parent = P,
                .at = {x, 420, w, 255},
                .caption = caption,
                .fore = colour::LightCyan,
                .fontPt = 7.5};
    };
    // The score heading spans both goals and the star: 390 + 180 + 390 = 960, from 3555 to 4515.
    // The match column has no heading of its own.
    addRows(table, {
                       panelRow(P, area, kListBack),
                       titleRow(id::LISTEREPORT, P, u"Liste des matchs reportés"_s),
                       header(id::JOURNEE, dayX, dayW, u"Jour"_s),
                       header(id::SCORE, homeX, scoreW, u"Scores"_s),
                   });
    for (int k = 1; k <= kListRows; ++k) {
        // Row 3 starts at 705 + 2 * 225 = 1155; with a height of 210 there are 15 between rows.
        // Its goals are MARQUE 5 and 6, the same pairing of odd for home and even for away that
        // the score board uses.
        const int rowY = 705 + (k - 1) * 225;
        constexpr int rowH = 210;
        addRows(table, {
                           {.name = id::JOUR,
                            .index = k,
                            .parent = P,
                            .at = {dayX, rowY, dayW, rowH},
                            .fore = colour::Orange,
                            .fontPt = 7.5},
                           // Rows without an entry stay black; the list colours the rows it fills.
                           {.name = id::MATCH,
                            .index = k,
                            .parent = P,
                            .at = {matchX, rowY, matchW, rowH},
                            .fore = colour::Yellow,
                            .back = kListBack,
                            .fontPt = 7},
                           {.name = id::MARQUE,
                            .index = 2 * k - 1,
                            .parent = P,
                            .at = {homeX, rowY, goalW, rowH},
                            .back = kListBack,
                            .fontPt = 7.5},
                           {.name = id::MARQUE,
                            .index = 2 * k,
                            .parent = P,
                            .at = {awayX, rowY, goalW, rowH},
                            .back = kListBack,
                            .fontPt = 7.5},
                           {.name = id::ETOILES,
                            .index = k,
                            .parent = P,
                            .at = {starX, rowY, starW, rowH},
                            .caption = u"*"_s,
                            .fore = colour::Magenta,
                            .fontPt = 8,
                            .visible = false},
                           {.name = id::joupas,
                            .index = k,
                            .parent = P,
                            .at = {homeX, rowY, scoreW, rowH},
                            .caption = u"/"_s,
                            .fore = colour::White,
                            .back = colour::Grey,
                            .fontPt = 7.5,
                            .visible = false},
                       });
    }
    // The foot follows the number of rows: 20 rows would put it at 705 + 4500 + 60 = 5265. It is
    // 300 high and the buttons start 600 above the bottom, so more rows need a taller area.
    const int footY = 705 + kListRows * 225 + 60;
    // The goal total takes the position and width of the score column, so it stands right under
    // the goals. The two buttons run from 120 to 2220 and from 2355 to 4455, again ending on the
    // inner right edge.
    addRows(table, {
                       {.name = id::NOMBREREP,
                        .parent = P,
                        .at = {kInnerX, footY, 3345, 300},
                        .fore = colour::Orange,
                        .fontPt = 9,
                        .align = Align::Left},
                       {.name = id::totbut,
                        .parent = P,
                        .at = {homeX, footY, scoreW, 300},
                        .fore = colour::Orange,
                        .fontPt = 9,
                        .bevel = Bevel::Inset},
                       {.name = id::RETLISTE,
                        .kind = K::Panel,
                        .parent = P,
                        .at = {kInnerX, area.h - 600, 2100, kButtonH},
                        .caption = u"MENU"_s,
                        .fontPt = 7.5},
                       {.name = id::InfosListeReporte,
                        .kind = K::Picture,
                        .parent = P,
                        .at = {kInnerX + 2235, area.h - 600, 2100, kButtonH},
                        .action = u"Infos"_s},
                   });
}

} // namespace golazium
