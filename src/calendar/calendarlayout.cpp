/*
 * Builds the calendar screen's table of controls once and hands out the same table afterwards.
 * Positions are written in pixels and turned into twips by t(), either at the call or inside
 * label(). The left part holds the fixtures, the club palette and the match-day list, the middle
 * the dates of both legs, and the right a grid of days whose columns and cell numbers come from
 * datelabel. Captions that depend on the season are left empty here.
 */
#include "calendar/calendarlayout.h"

#include "calendar/calendarids.h"
#include "calendar/daygrid.h"
#include "shell/layoutbuilder.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::calendar;

namespace {

using K = ControlKind;

// The screen was drawn in pixels of the 800 x 600 display.
constexpr int t(int pixels) {
    // Pixels to twips. label() applies it to its own arguments, so pass it plain pixels; b.add()
    // takes twips and needs t() around each value.
    return pixels * kTwipsPerPixel;
}

constexpr Rgb kSlotBack = colour::Teal;

// Returns the new entry so that the caller can set its background, bevel or parent index.
LayoutEntry &label(LayoutBuilder &b, QStringView name, int index, QStringView parent, int x, int y, int w,
                   int h, const QString &caption, Rgb fore, double pt) {
    LayoutEntry &e = b.add(name, index, K::Label, parent, t(x), t(y), t(w), t(h), caption);
    e.fore = fore;
    e.fontPt = pt;
    return e;
}

LayoutTable build() {
    LayoutBuilder b;

    // ---- the match day on screen ----
    label(b, id::JOURNEE, 0, {}, 8, 6, 220, 26, u"JOURNEE N ° "_s, colour::Yellow, 14);
    label(b, id::ALLERRETOUR, 0, {}, 232, 6, 164, 26, u"MATCHS  ALLER"_s, colour::PaleGreen, 12);
    label(b, id::dates, 0, {}, 8, 34, 220, 22, {}, colour::White, 11);
    label(b, id::lemoi, 0, {}, 232, 34, 164, 22, {}, colour::LightCyan, 10);
    label(b, id::jourdate, 0, {}, 402, 6, 132, 22, {}, colour::White, 8);
    label(b, id::HORLOGE, 0, {}, 402, 30, 132, 26, {}, colour::LightGreen, 11);
    b.add(id::MOINS, 0, K::Picture, {}, t(8), t(64), t(96), t(22)).action = u"Précédente"_s;
    b.add(id::PLUS, 0, K::Picture, {}, t(300), t(64), t(96), t(22)).action = u"Suivante"_s;

    // ---- the nine fixtures: slot 2k-1 receives slot 2k ----
    for (int i = 1; i <= kClubs; ++i) {
        // Two slots share a row: 1 and 2 give row 0, 17 and 18 give row 8, at 92 + 8 * 24 = 284.
        const int row = (i - 1) / 2;
        LayoutEntry &e =
            label(b, id::EQUIPE, i, {}, i % 2 ? 8 : 206, 92 + row * 24, 190, 21, {}, colour::Yellow, 10);
        e.back = kSlotBack;
        e.bevel = Bevel::Raised;
    }

    // ---- the club palette ----
    b.add(id::ListeClubs, 0, K::Container, {}, t(8), t(314), t(388), t(140)).bevel = Bevel::Inset;
    for (int i = 1; i <= kClubs; ++i) {
        // Fills downwards, six clubs to a column: club 8 is in column 1, row 1, at 132, 28 inside
        // the palette.
        const int col = (i - 1) / 6, row = (i - 1) % 6;
        LayoutEntry &e = label(b, id::club, i, id::ListeClubs, 4 + col * 128, 6 + row * 22, 124, 20, {},
                               colour::Yellow, 8.5);
        e.back = kSlotBack;
        e.bevel = Bevel::Raised;
        // Palette entries start disabled.
        e.enabled = false;
    }

    // ---- the match-day list ----
    b.add(id::LISTE, 0, K::Container, {}, t(8), t(460), t(388), t(62)).bevel = Bevel::Inset;
    label(b, id::LISTEJOURNEE, 0, id::LISTE, 0, 2, 388, 16, u"JOURNEES"_s, colour::Yellow, 8);
    for (int i = 1; i <= kMatchDays; ++i) {
        // Seventeen days to a line, so each leg has its own: day 18 opens the second line.
        const int row = (i - 1) / 17, col = (i - 1) % 17;
        LayoutEntry &e = label(b, id::jour, i, id::LISTE, 7 + col * 22, 20 + row * 20, 21, 18,
                               QString::number(i), colour::Black, 8);
        e.back = colour::Orange;
        e.bevel = Bevel::Raised;
    }

    // ---- buttons ----
    b.add(id::ANNULER, 0, K::Command, {}, t(8), t(530), t(86), t(24), u"Annuler"_s).visible = false;
    b.add(id::IMP, 0, K::Picture, {}, t(98), t(530), t(70), t(24)).action = u"Imprimer"_s;
    b.add(id::MINIMISER, 0, K::Picture, {}, t(172), t(530), t(76), t(24)).action = u"Réduire"_s;
    b.add(id::RETOURMENU, 0, K::Command, {}, t(252), t(530), t(144), t(24), u"Retour au menu"_s);

    // ---- the date lines of both legs ----
    for (int leg = 1; leg <= 2; ++leg) {
        b.add(id::journesdates, leg, K::Container, {}, t(402), t(leg == 1 ? 64 : 310), t(132), t(240)).bevel =
            Bevel::Inset;
        LayoutEntry &title = label(b, leg == 1 ? id::ALLER : id::RETOUR, 0, id::journesdates, 0, 2, 132, 16,
                                   leg == 1 ? u"MATCHS ALLER"_s : u"MATCHS RETOUR"_s,
                                   leg == 1 ? colour::PaleGreen : colour::Cyan, 8);
        // Both leg frames share one name, so the index is what puts the heading and the date lines
        // in the right one.
        title.parentIndex = leg;
        for (int k = 1; k <= 17; ++k) {
            // The second leg carries on the numbering: leg 2, k = 1 is day 18.
            const int day = (leg - 1) * 17 + k;
            LayoutEntry &e = label(b, id::DATESJOURNEES, day, id::journesdates, 3, 20 + (k - 1) * 13, 126, 13,
                                   {}, colour::Black, 7);
            e.parentIndex = leg;
            e.back = leg == 1 ? colour::PaleGreen : colour::Cyan;
        }
    }

    // ---- the day grid: July to December under the start year, January to May under the end year ----
    label(b, id::DEBUT, 0, {}, 540, 40, 126, 18, {}, colour::White, 9);
    label(b, id::FIN, 0, {}, 672, 40, 105, 18, {}, colour::White, 9);
    b.add(id::F1, 0, K::Container, {}, t(540), t(60), t(126), t(484));
    b.add(id::F2, 0, K::Container, {}, t(672), t(60), t(105), t(484));
    // Counts month columns across both frames, so it must not restart at January.
    int col = 0;
    for (const datelabel::MonthColumn &m : datelabel::columns()) {
        const bool second = m.month < 7;
        const ControlId frame = second ? id::F2 : id::F1;
        // Each frame counts from its own left edge: with July first, January is column 6 and lands
        // at (6 - 6) * 21 = 0 in the second frame.
        const int x = (second ? col - 6 : col) * 21;
        label(b, id::MOI, m.month, frame, x, 0, 21, 16, m.header, colour::Yellow, 9);
        for (int d = 1; d <= m.days; ++d) {
            // Cells are numbered from the month's firstCell, so the 3rd of a month is firstCell +
            // 2.
            const int cell = m.firstCell + d - 1;
            LayoutEntry &e = label(b, id::JOURS, cell, frame, x, 17 + (d - 1) * 15, 21, 15,
                                   QString::number(d), colour::Black, 7);
            e.back = colour::Orange;
            // Days closed for good are disabled from the start, whatever the season.
            e.enabled = !datelabel::closedForGood(cell);
        }
        ++col;
    }
    return b.table;
}

} // namespace

const LayoutTable &calendarLayout() {
    static const LayoutTable table = build();
    return table;
}

} // namespace golazium
