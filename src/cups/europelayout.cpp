/*
 * Builds the table that places the controls of the cups screen. Small helpers each fill one kind
 * of entry with shared sizes and colours, and build() calls them panel by panel, adding the
 * repeated rows in loops. The main panel and the six competition panels cover the same rectangle
 * inside FOND, so only the main one starts visible and the model swaps them. Positions count from
 * the parent's corner, and a parent is listed before its children. The table is built on the first
 * call of europeLayout() and shared from then on.
 */
#include "cups/europelayout.h"

#include "cups/europeids.h"
#include "cups/europetexts.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::europe;

namespace {

using K = ControlKind;

constexpr int kWidth = kEuropeWidthTwips, kHeight = kEuropeHeightTwips;
// The panel leaves 120 twips on the left and on the right: 120 + 8760 + 120 = 9000, the screen's
// width. It ends at 6420, which leaves the room below for the message bar.
constexpr int kPanelX = 120, kPanelY = 120, kPanelW = 8760, kPanelH = 6300;
// Rows are centred in the panel: 2280 + 4200 + 2280 = 8760. Changing one of the two values means
// changing the other.
constexpr int kRowX = 2280, kRowW = 4200, kRowH = 360;
constexpr int kButtonY = 5640, kButtonW = 1800, kButtonH = 480;
constexpr int kTextX = 840, kTextW = 7080;
// Three button places, with 240 twips kept free at either edge: 240, 3480 and 6720.
constexpr int kLeftButton = 240, kMiddleButton = (kPanelW - kButtonW) / 2,
              kRightButton = kPanelW - 240 - kButtonW;
constexpr Rgb kPanelBack = colour::Black;
constexpr Rgb kRowBack = colour::Silver;
constexpr Rgb kTextBack = colour::Midnight;

// The Intertoto rows: a check box either side of the club, the arrows and buttons under them.
constexpr int kBoxW = 300;
constexpr int kArrowW = 540, kBigW = 1800, kBigY = 4140, kBigH = 600;
// Centres the arrow under its column of boxes. The boxes start at 2280 - 120 - 300 = 1860, so
// their middle is 2010; the arrow starts at 1740 and is 540 wide, so its middle is 2010 too.
constexpr int kQualifyArrowX = kRowX - 120 - kBoxW / 2 - kArrowW / 2;
// The same sum on the other side: the boxes start at 6660 with their middle at 6810, so the arrow
// starts at 6540.
constexpr int kEliminateArrowX = kRowX + kRowW + 180 + kBoxW / 2 - kArrowW / 2;

QString n(ControlId name) {
    return name.toString();
}

// Rows of the UEFA cup panel: the legend's colours.
Rgb uefaColour(int row) {
    // Rows count from 1: row 1 is red, row 2 light yellow, rows 3 to 5 light green and the rest, 6
    // to 8, cyan. The tests run in rising order, so the third one needs no lower bound.
    if (row == 1)
        return colour::Red;
    if (row == 2)
        return colour::LightYellow;
    if (row <= 5)
        return colour::LightGreen;
    return colour::Cyan;
}

// Every panel gets the same place and size, so two visible at once would cover each other.
LayoutEntry panel(ControlId name, bool visible) {
    return {.name = n(name),
            .kind = K::Container,
            .parent = n(id::FOND),
            .x = kPanelX,
            .y = kPanelY,
            .w = kPanelW,
            .h = kPanelH,
            .back = kPanelBack,
            .bevel = Bevel::Inset,
            .visible = visible};
}

LayoutEntry title(ControlId parent, ControlId name, const QString &caption) {
    return {.name = n(name),
            .kind = K::Label,
            .parent = n(parent),
            .x = 240,
            .y = 240,
            .w = kPanelW - 480,
            .h = 480,
            .caption = caption,
            .fore = colour::Yellow,
            .back = colour::Navy,
            .fontPt = 14};
}

// The index tells apart rows that share a name. The caption stays empty here because the model
// fills it from the season's files.
LayoutEntry row(ControlId parent, ControlId name, int index, int y, Rgb back, int h = kRowH) {
    return {.name = n(name),
            .index = index,
            .kind = K::Label,
            .parent = n(parent),
            .x = kRowX,
            .y = y,
            .w = kRowW,
            .h = h,
            .back = back,
            .fontPt = 10};
}

// The wording goes into the action and not the caption, so code that reads the caption of such a
// button finds none.
LayoutEntry picture(ControlId parent, ControlId name, int x, const QString &action) {
    return {.name = n(name),
            .kind = K::Picture,
            .parent = n(parent),
            .x = x,
            .y = kButtonY,
            .w = kButtonW,
            .h = kButtonH,
            .bevel = Bevel::Raised,
            .wrap = true,
            .action = action};
}

// A panel's fixed text, shown in the place of its information button.
LayoutEntry text(ControlId parent, ControlId name, int y, int h) {
    // Starts hidden: the model shows it when the information button is pressed and hides that
    // button meanwhile. The wording is looked up by the control's name, so renaming the control
    // also changes the key of that lookup.
    return {.name = n(name),
            .kind = K::Panel,
            .parent = n(parent),
            .x = kTextX,
            .y = y,
            .w = kTextW,
            .h = h,
            .caption = europe::fixedText(n(name)),
            .fore = colour::White,
            .back = kTextBack,
            .bevel = Bevel::Inset,
            .visible = false,
            .wrap = true,
            .blankRunLines = true};
}

LayoutEntry entry(ControlId name, int y, const QString &caption) {
    return {.name = n(name),
            .kind = K::Panel,
            .parent = n(id::COMPETITION),
            .x = kRowX,
            .y = y,
            .w = kRowW,
            .h = 480,
            .caption = caption,
            .back = kRowBack,
            .fontPt = 10,
            .bevel = Bevel::Raised};
}

LayoutEntry arrow(ControlId name, int x) {
    return {.name = n(name),
            .kind = K::Picture,
            .parent = n(id::califintertoto),
            .x = x,
            .y = kBigY,
            .w = kArrowW,
            .h = kBigH,
            .caption = u"▲"_s,
            .fore = colour::Yellow,
            .back = colour::Navy,
            .fontPt = 14,
            .bevel = Bevel::Raised,
            .wrap = true};
}

LayoutEntry big(ControlId name, int x, const QString &caption, Align align) {
    return {.name = n(name),
            .kind = K::Panel,
            .parent = n(id::califintertoto),
            .x = x,
            .y = kBigY,
            .w = kBigW,
            .h = kBigH,
            .caption = caption,
            .fore = colour::Yellow,
            .back = colour::Navy,
            .fontPt = 12,
            .align = align,
            .bevel = Bevel::Raised};
}

// A box is 300 high and a row 360, so the 30 added to y centres the box on its row.
LayoutEntry check(ControlId name, int index, int x, int y) {
    return {.name = n(name),
            .index = index,
            .kind = K::Check,
            .parent = n(id::califintertoto),
            .x = x,
            .y = y + 30,
            .w = kBoxW,
            .h = 300};
}

// Entries that need a loop or a later change split the list into several parts. The order stays
// panel first, then its title, rows, text and buttons.
LayoutTable build() {
    LayoutTable t = {
        {.name = n(id::FOND), .kind = K::Container, .w = kWidth, .h = kHeight, .back = colour::Black},

        // ---- the main panel ----
        panel(id::COMPETITION, true),
        {.name = n(id::incidence),
         .kind = K::Label,
         .parent = n(id::COMPETITION),
         .x = 240,
         .y = 240,
         .w = kPanelW - 480,
         .h = 720,
         .caption = u"Compétitions annexes au championnat ayant une incidence sur la participation aux "
                    u"coupes européennes"_s,
         .fore = colour::Yellow,
         .fontPt = 11,
         .wrap = true},
        entry(id::champion, 1200, u"Ligue des Champions"_s),
        entry(id::coupe_des_coupes, 1860, u"Coupe des  Coupes"_s),
        entry(id::COUPE_UEFA, 2520, u"Coupe de L'UEFA"_s),
        entry(id::Intertoto, 3180, u"Coupe Intertoto"_s),
        entry(id::france, 3840, u"Coupe de France"_s),
        entry(id::ligue, 4500, u"Coupe de la Ligue"_s),
        picture(id::COMPETITION, id::RETOUR_MENU, kLeftButton, u"Retour Menu"_s),
        picture(id::COMPETITION, id::infoscoupes, kMiddleButton, u"Infos"_s),
        picture(id::COMPETITION, id::aidescoupes, kRightButton, u"Aide"_s),

        // ---- Ligue des Champions ----
        panel(id::CDCHAMPIONS, false),
        title(id::CDCHAMPIONS, id::COMCDCH, u"LIGUE DES CHAMPIONS"_s),
        row(id::CDCHAMPIONS, id::COCHAMPION, 1, 1080, kRowBack),
        row(id::CDCHAMPIONS, id::COCHAMPION, 2, 1500, kRowBack),
        text(id::CDCHAMPIONS, id::COUPEDESCHAMPIONS, 1980, 3360),
        picture(id::CDCHAMPIONS, id::INFOSCHAMPIONS, kLeftButton, u"Infos"_s),
        picture(id::CDCHAMPIONS, id::CDCHAMPION, kRightButton, u"Retour"_s),

        // ---- Coupe des Coupes: rows shown for the clubs present ----
        panel(id::cdescoupe, false),
        title(id::cdescoupe, id::VCOUPE, u"COUPE DES VAINQUEURS DE COUPES"_s),
    };
    // Rows start at 1080 and 1500. Both are hidden until readCupWinners() knows how many clubs
    // there are; the text at 2190 leaves room for two, and moves up when there is one.
    for (int k = 1; k <= 2; ++k) {
        t.append(row(id::cdescoupe, id::COCOUPE, k, 1080 + (k - 1) * 420, kRowBack));
        t.last().visible = false;
    }
    t += {
        text(id::cdescoupe, id::COMCDC, 2190, 3240),
        picture(id::cdescoupe, id::INFOSCDC, kLeftButton, u"Infos"_s),
        picture(id::cdescoupe, id::RETOURCDC, kRightButton, u"Retour"_s),

        // ---- Coupe de l'UEFA: eight rows in the legend's colours ----
        panel(id::UEFAS, false),
        title(id::UEFAS, id::coupeuefa, u"COUPE DE L'U E F A"_s),
    };
    // Eight rows of 315 at steps of 345 run from 960 to 3375 and end at 3690, just above the text
    // at 3840. A ninth would end at 4035 and run into it.
    for (int k = 1; k <= kEuropeUefaRows; ++k)
        t.append(row(id::UEFAS, id::UEFA, k, 960 + (k - 1) * 345, uefaColour(k), 315));
    t += {
        text(id::UEFAS, id::COMMENTAIRE, 3840, 1680),
        picture(id::UEFAS, id::infosuefa, kLeftButton, u"Infos"_s),
        picture(id::UEFAS, id::retouruefa, kRightButton, u"Retour"_s),

        // ---- Coupe Intertoto ----
        panel(id::califintertoto, false),
        title(id::califintertoto, id::coupetoto, u"COUPE INTERTOTO"_s),
        {.name = n(id::comtoto),
         .kind = K::Panel,
         .parent = n(id::califintertoto),
         .x = 240,
         .y = 840,
         .w = kPanelW - 480,
         .h = 1140,
         .caption = europe::fixedText(n(id::comtoto)),
         .fore = colour::White,
         .back = kTextBack,
         .bevel = Bevel::Inset,
         .wrap = true,
         .blankRunLines = true},
    };
    for (int k = 1; k <= kEuropeTotoRows; ++k) {
        // Rows fall at 2220, 2670, 3120 and 3570; the last ends at 3930, above the arrows and
        // buttons at 4140. The same k indexes the row and both of its boxes, which is how the
        // model pairs them.
        const int y = 2220 + (k - 1) * 450;
        t += {
            check(id::QUALIFIER, k, kRowX - 120 - kBoxW, y),
            row(id::califintertoto, id::TOTOS, k, y, colour::Cyan),
            check(id::ELIMINER, k, kRowX + kRowW + 180, y),
        };
    }
    // Each button lies on the inner side of its arrow, 60 twips away: QUALIFIE covers 2340 to 4140
    // and ELIMINE 4680 to 6480, so they do not meet.
    t += {
        arrow(id::FlecheQualifie, kQualifyArrowX),
        big(id::QUALIFIE, kQualifyArrowX + kArrowW + 60, u"    Qualifié"_s, Align::Left),
        arrow(id::FlecheElimine, kEliminateArrowX),
        big(id::ELIMINE, kEliminateArrowX - 60 - kBigW, u"Eliminé   "_s, Align::Right),
        picture(id::califintertoto, id::InfosToto, kLeftButton, u"Infos"_s),
        picture(id::califintertoto, id::RETMENU, kRightButton, u"Retour"_s),

        // ---- the two national cups ----
        panel(id::coupefrance, false),
        title(id::coupefrance, id::CFRANCE, u"COUPE DE FRANCE"_s),
        row(id::coupefrance, id::COFRANCE, 0, 1080, kRowBack),
        text(id::coupefrance, id::infoscoupedefrance, 1620, 3360),
        picture(id::coupefrance, id::INFOSFRANCE, kLeftButton, u"Infos"_s),
        picture(id::coupefrance, id::CDFRANCE, kRightButton, u"Retour"_s),

        panel(id::COUPELIGUE, false),
        title(id::COUPELIGUE, id::CLIGUE, u"COUPE DE LA LIGUE"_s),
        row(id::COUPELIGUE, id::COLIGUE, 0, 1080, kRowBack),
        text(id::COUPELIGUE, id::COMLIGUE, 1620, 2160),
        picture(id::COUPELIGUE, id::INFOSLIGUE, kLeftButton, u"Infos"_s),
        picture(id::COUPELIGUE, id::RETOURLIGUE, kRightButton, u"Retour"_s),

        {.name = n(id::Message),
         .kind = K::Panel,
         .parent = n(id::FOND),
         .x = kPanelX,
         .y = kPanelY + kPanelH + 60,
         .w = kPanelW,
         .h = 540,
         .caption = u"M E S S A G E S"_s,
         .fore = colour::Yellow,
         .back = colour::MenuBlue,
         .fontPt = 10,
         .bevel = Bevel::Inset},
    };
    return t;
}

} // namespace

const LayoutTable &europeLayout() {
    // A local static is built once, even if several threads make the first call, and lives until
    // the program ends, so callers may keep the reference.
    static const LayoutTable table = build();
    return table;
}

} // namespace golazium
