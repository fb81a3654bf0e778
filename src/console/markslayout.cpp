#include "console/markslayout.h"

#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using K = ControlKind;

const Rgb kPanelBack = colour::MenuBlue; // the menus' blue
const Rgb kRowBack = colour::Silver;
const Rgb kListBack = colour::Black;

constexpr int kInnerX = 120, kInnerW = 4335;
constexpr int kTitleY = 45, kTitleH = 330;
constexpr int kButtonH = 480;

void title(LayoutBuilder &b, const QString &panel, const QString &caption) {
    auto &t = b.add(panel + u"_TITRE"_s, 0, K::Label, panel, kInnerX, kTitleY, kInnerW, kTitleH, caption);
    t.fore = colour::Yellow;
    t.fontPt = 10;
}

// Two club names side by side, as the club panels of the score board show them.
void namePair(LayoutBuilder &b, const QString &panel, const QString &home, const QString &away, int y) {
    for (const auto &[name, x] : {std::pair{home, kInnerX}, std::pair{away, kInnerX + 2205}}) {
        auto &e = b.add(name, 0, K::Panel, panel, x, y, 2130, 360);
        e.back = colour::Teal;
        e.fore = colour::Yellow;
        e.fontPt = 9;
    }
}

void buttons(LayoutBuilder &b, const QString &panel, int panelH,
             const QVector<QPair<QString, QString>> &pair) {
    const int bw = kInnerW / int(pair.size());
    int x = kInnerX;
    for (const auto &[name, action] : pair) {
        b.add(name, 0, K::Picture, panel, x, panelH - 600, bw - 30, kButtonH).action = action;
        x += bw;
    }
}

void marksPanel(LayoutBuilder &b, bool advanced, int x, int y, int w, int h) {
    const QString panel = advanced ? u"MATCHS_AVANCER"_s : u"REPORTE"_s;
    b.add(panel, 0, K::Container, {}, x, y, w, h).visible = false;
    b.last().back = kPanelBack;
    b.last().bevel = Bevel::Inset;
    title(b, panel, advanced ? u"Matchs avancés"_s : u"Matchs reportés"_s);
    for (int k = 1; k <= kFixtures; ++k) {
        const int rowY = 420 + (k - 1) * 435;
        auto &row =
            b.add(advanced ? u"AVAMATCH"_s : u"REPMATCH"_s, k, K::Label, panel, kInnerX, rowY, 3870, 390);
        row.back = kRowBack;
        row.fontPt = 9;
        auto &box =
            b.add(advanced ? u"AVANCE"_s : u"REPORT"_s, k, K::Check, panel, 4095, rowY + 60, 300, 270);
        box.back = kPanelBack;
    }
    const int namesY = 420 + 9 * 435 + 15;
    namePair(b, panel, advanced ? u"AVADOM2"_s : u"REPDOM2"_s, advanced ? u"AVAEXT2"_s : u"REPEXT2"_s,
             namesY);
    auto &count = b.add(advanced ? u"LISTENMA"_s : u"LISTENMR"_s, 0, K::Label, panel, kInnerX, namesY + 420,
                        kInnerW, 330, advanced ? u"PAS DE MATCHS AVANCES"_s : u"PAS DE MATCHS REPORTES"_s);
    count.fore = colour::Orange;
    count.fontPt = 10;
    if (advanced) {
        auto &hint = b.add(u"CLIQUEZAVANCE"_s, 0, K::Label, panel, kInnerX, namesY + 795, kInnerW, 360,
                           u"Cliquez sur les matchs avancés"_s);
        hint.fore = colour::LightCyan;
        buttons(b, panel, h, {{u"OK2"_s, u"OK"_s}, {u"infosmatchsavancés"_s, u"Infos"_s}});
    } else {
        // The list state; a click shows the list.
        auto &state = b.add(u"MATCHREPORT"_s, 0, K::Panel, panel, kInnerX, namesY + 795, kInnerW, 360,
                            u"Cliquez sur les matchs reportés"_s);
        state.back = colour::LightCyan;
        buttons(b, panel, h, {{u"MODIFIERREPORT"_s, u"Retour"_s}, {u"infosReportés"_s, u"Infos"_s}});
    }
}

void reasonPanel(LayoutBuilder &b, bool advanced, int x, int y, int w, int h) {
    const QString panel = advanced ? u"raisavance"_s : u"raisreport"_s;
    b.add(panel, 0, K::Container, {}, x, y, w, h).visible = false;
    b.last().back = kPanelBack;
    b.last().bevel = Bevel::Inset;
    title(b, panel, advanced ? u"Raison du match avancé"_s : u"Raison du match reporté"_s);
    namePair(b, panel, advanced ? u"AVADOM"_s : u"REPDOM"_s, advanced ? u"AVAEXT"_s : u"REPEXT"_s, 420);
    const QStringList captions = advanced ? advancedReasons() : postponedReasons();
    for (int i = 1; i <= kReasons; ++i) {
        auto &r = b.add(advanced ? u"resava"_s : u"resrep"_s, i, K::Panel, panel, kInnerX,
                        870 + (i - 1) * 390, kInnerW, 360, captions[i - 1]);
        r.back = kRowBack;
    }
    auto &back = b.add(advanced ? u"RETSAIAVA"_s : u"retsairep"_s, 0, K::Picture, panel, kInnerX + 1100,
                       h - 600, kInnerW - 2200, kButtonH);
    back.action = u"Retour"_s;
}

} // namespace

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

void declareMarksPanels(LayoutBuilder &b, int x, int y, int w, int h) {
    marksPanel(b, true, x, y, w, h);
    marksPanel(b, false, x, y, w, h);
    reasonPanel(b, true, x, y, w, h);
    reasonPanel(b, false, x, y, w, h);
}

void declarePostponedList(LayoutBuilder &b, int x, int y, int w, int h) {
    const QString P = u"LISTE"_s;
    b.add(P, 0, K::Container, {}, x, y, w, h).visible = false;
    b.last().back = kListBack;
    b.last().bevel = Bevel::Inset;

    auto &head = b.add(u"LISTEREPORT"_s, 0, K::Label, P, kInnerX, kTitleY, kInnerW, kTitleH,
                       u"Liste des matchs reportés"_s);
    head.fore = colour::Yellow;
    head.fontPt = 10;
    // Columns: match day, match, home goals, star, away goals; the "/" covers the two goals.
    constexpr int dayX = 60, dayW = 450, matchX = 540, matchW = 2985, homeX = 3555, goalW = 390, starX = 3945,
                  starW = 180, awayX = 4125, scoreW = 960;
    auto header = [&](const QString &name, int cx, int cw, const QString &caption) {
        auto &e = b.add(name, 0, K::Label, P, cx, 420, cw, 255, caption);
        e.fore = colour::LightCyan;
        e.fontPt = 7.5;
    };
    header(u"JOURNEE"_s, dayX, dayW, u"Jour"_s);
    header(u"SCORE"_s, homeX, scoreW, u"Scores"_s);
    for (int k = 1; k <= kListRows; ++k) {
        const int rowY = 705 + (k - 1) * 225;
        constexpr int rowH = 210;
        auto &day = b.add(u"JOUR"_s, k, K::Label, P, dayX, rowY, dayW, rowH);
        day.fore = colour::Orange;
        day.fontPt = 7.5;
        // Rows without an entry stay black; the list colours the rows it fills.
        auto &match = b.add(u"MATCH"_s, k, K::Label, P, matchX, rowY, matchW, rowH);
        match.back = kListBack;
        match.fore = colour::Yellow;
        match.fontPt = 7;
        for (const auto &[m, gx] : {std::pair{2 * k - 1, homeX}, std::pair{2 * k, awayX}}) {
            auto &g = b.add(u"MARQUE"_s, m, K::Label, P, gx, rowY, goalW, rowH);
            g.back = kListBack;
            g.fontPt = 7.5;
        }
        auto &star = b.add(u"ETOILES"_s, k, K::Label, P, starX, rowY, starW, rowH, u"*"_s);
        star.fore = colour::Magenta;
        star.fontPt = 8;
        star.visible = false;
        auto &slash = b.add(u"joupas"_s, k, K::Label, P, homeX, rowY, scoreW, rowH, u"/"_s);
        slash.back = colour::Grey;
        slash.fore = colour::White;
        slash.fontPt = 7.5;
        slash.visible = false;
    }
    const int footY = 705 + kListRows * 225 + 60;
    auto &count = b.add(u"NOMBREREP"_s, 0, K::Label, P, kInnerX, footY, 3345, 300);
    count.fore = colour::Orange;
    count.fontPt = 9;
    count.align = Align::Left;
    auto &total = b.add(u"totbut"_s, 0, K::Label, P, homeX, footY, scoreW, 300);
    total.fore = colour::Orange;
    total.fontPt = 9;
    total.bevel = Bevel::Inset;
    auto &ret = b.add(u"RETLISTE"_s, 0, K::Panel, P, kInnerX, h - 600, 2100, kButtonH, u"MENU"_s);
    ret.fontPt = 7.5;
    b.add(u"InfosListeReporté"_s, 0, K::Picture, P, kInnerX + 2235, h - 600, 2100, kButtonH).action =
        u"Infos"_s;
}

} // namespace golazium
