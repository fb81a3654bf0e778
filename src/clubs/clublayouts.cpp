/*
 * Builds the control tables of two club screens, one with a club's details and one with its
 * players. Both start from a black container that is the parent of the other controls, then share
 * the same helpers for the club list, the nickname, the coach and the player slots, differing only
 * in positions and sizes. The coordinates are fixed numbers that fit together from block to block,
 * so a changed height or pitch has to be checked against what lies below it. Each table is built
 * once, on first use, and handed out by reference.
 */
#include "clubs/clublayouts.h"

#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "clubs/playersids.h"
#include "shell/layoutrows.h"
#include "store/types.h"

#include <iterator>

using namespace Qt::StringLiterals;

namespace golazium::clubs {

namespace {

using K = ControlKind;
namespace screen = ids::clubscreen;

constexpr Rgb kFieldBack = colour::Charcoal;

// Labels of INFOS that have no function: shown disabled.
constexpr ControlId kDisabled[] = {ids::infos::Palmares,           ids::infos::Calendrier,
                                   ids::infos::Records_a_battre,   ids::infos::les_dix_dernieres_saisons,
                                   ids::infos::La_saison_derniere, ids::infos::Bilan_general};

// The black background every control lies on.
void background(LayoutTable &t, ControlId name, int w, int h) {
    addRows(t, {{.name = name, .kind = K::Container, .at = {0, 0, w, h}, .back = colour::Black}});
}

// The clubs down the left side from top, then the two buttons at buttonsY.
void clubList(LayoutTable &t, ControlId parent, int top, int buttonsY, ControlId back, ControlId minimise) {
    // A pitch of 345 with a height of 315 leaves 30 between clubs. From top 480 the eighteenth
    // club ends at 480 + 17 * 345 + 315 = 6660, above the buttons at 6840; from top 120 it ends at
    // 6300, above 6480.
    for (int i = 1; i <= kClubs; ++i)
        addRows(t, {{.name = screen::club,
                     .index = i,
                     .kind = K::Panel,
                     .parent = parent,
                     .at = {120, top + (i - 1) * 345, 2400, 315},
                     .fore = colour::Yellow,
                     .back = colour::Teal,
                     .fontPt = 9}});
    // The two buttons together are as wide as the club list: 1350 + 1170 = 2520, the same right
    // edge as 120 + 2400.
    addRows(t, {
                   {.name = back,
                    .kind = K::Picture,
                    .parent = parent,
                    .at = {120, buttonsY, 1170, 600},
                    .action = u"Retour au menu"_s},
                   {.name = minimise,
                    .kind = K::Picture,
                    .parent = parent,
                    .at = {1350, buttonsY, 1170, 600},
                    .action = u"Réduire"_s},
               });
}

LayoutRow nickname(ControlId parent, int x, int y, int w) {
    return {.name = screen::equipe,
            .kind = K::Panel,
            .parent = parent,
            .at = {x, y, w, 480},
            .fore = colour::Yellow,
            .back = colour::Navy,
            .fontPt = 12};
}

// The coach's heading and his name under it.
void coach(LayoutTable &t, ControlId heading, ControlId parent, int x, int y, int w) {
    // Takes 660 in height, 300 for the heading and 360 for the name. The heading's id comes from
    // the caller because it differs between the screens, while the name's id is shared.
    addRows(t, {
                   {.name = heading,
                    .kind = K::Panel,
                    .parent = parent,
                    .at = {x, y, w, 300},
                    .caption = u"ENTRAINEUR"_s,
                    .fore = colour::Yellow,
                    .back = colour::Teal,
                    .fontPt = 8},
                   {.name = screen::NomEntraineur,
                    .kind = K::Panel,
                    .parent = parent,
                    .at = {x, y + 300, w, 360},
                    .fore = colour::White,
                    .back = colour::Navy,
                    .fontPt = 9},
               });
}

// One player slot: its shirt number, then the name beside it.
void playerSlot(LayoutTable &t, ControlId parent, int slot, int x, int y, int numberW, int nameW, int h,
                double fontPt) {
    // The name starts 30 after the number, so a slot is numberW + 30 + nameW wide in all; callers
    // subtract that 30 when they work out nameW.
    addRows(t, {
                   {.name = screen::joueurnum,
                    .index = slot,
                    .parent = parent,
                    .at = {x, y, numberW, h},
                    .caption = QString::number(slot),
                    .fore = colour::White,
                    .back = colour::Green,
                    .fontPt = fontPt},
                   {.name = screen::NOMJOUEUR,
                    .index = slot,
                    .parent = parent,
                    .at = {x + numberW + 30, y, nameW, h},
                    .back = colour::Salmon,
                    .fontPt = fontPt,
                    .bold = false,
                    .align = Align::Left},
               });
}

// The club's card in the middle of INFOS: its fields, its coach and its history to come.
void infosCard(LayoutTable &t, ControlId parent) {
    namespace id = ids::infos;
    constexpr int kX = 2700, kW = 4440;
    const auto field = [&](ControlId name, int y, int h, const QString &caption,
                           bool wrap = false) -> LayoutRow {
        return {.name = name,
                .kind = K::Panel,
                .parent = parent,
                .at = {kX, y, kW, h},
                .caption = caption,
                .fore = colour::White,
                .back = kFieldBack,
                .fontPt = 9,
                .align = Align::Left,
                .bevel = Bevel::Inset,
                .wrap = wrap};
    };
    // The blocks are stacked by hand with 60 between fields: the first, taller because its text
    // wraps, ends at 1080 + 660 = 1740 and the next starts at 1800. The last ends at 3420, above
    // the coach at 3540.
    addRows(t, {
                   nickname(parent, kX, 480, kW),
                   field(id::INFOSIEGE, 1080, 660, u"Siège"_s, true),
                   field(id::DATEFONDATION, 1800, 360, u"Date fondation"_s),
                   field(id::Stade, 2220, 360, u"Stade"_s),
                   field(id::Telephone, 2640, 360, u"Téléphone"_s),
                   field(id::FAXEQUIPE, 3060, 360, u"Fax"_s),
               });
    coach(t, id::ENTRAINEUREQUIPE, parent, kX, 3540, kW);
    // Fills two columns row by row, so the order of kDisabled is the order on screen. Entry 5 goes
    // to column 1, row 2: x = 2700 + 2235 = 4935 and y = 4380 + 840 = 5220. Its right edge, 4935 +
    // 2205 = 7140, is that of the fields above, and it ends at 5610, clear of the block at 5700.
    // The caption is the id's own text.
    for (int k = 0; k < int(std::size(kDisabled)); ++k)
        addRows(t, {{.name = kDisabled[k],
                     .kind = K::Panel,
                     .parent = parent,
                     .at = {kX + (k % 2) * (kW / 2 + 15), 4380 + (k / 2) * 420, kW / 2 - 15, 390},
                     .caption = kDisabled[k].toString(),
                     .back = colour::Silver,
                     .fontPt = 7.5,
                     .bold = false,
                     .enabled = false,
                     .wrap = true}});
    addRows(t, {{.name = id::HISTORIQUE,
                 .kind = K::Panel,
                 .parent = parent,
                 .at = {kX, 5700, kW, 1740},
                 .back = kFieldBack,
                 .bevel = Bevel::Inset,
                 .enabled = false}});
}

LayoutTable buildInfos() {
    namespace id = ids::infos;
    LayoutTable t;
    const ControlId P = id::FOND;
    background(t, P, kInfosWidth, kInfosHeight);
    addRows(t, {
                   {.name = id::jourdate,
                    .parent = P,
                    .at = {120, 60, 3000, 360},
                    .fore = colour::White,
                    .fontPt = 10,
                    .align = Align::Left},
                   {.name = id::HORLOGE,
                    .parent = P,
                    .at = {kInfosWidth - 1500, 60, 1380, 360},
                    .fore = colour::LightGreen,
                    .fontPt = 10},
               });
    clubList(t, P, 480, 6840, id::RETOURMENU, id::MINIMISER);
    infosCard(t, P);

    // The 30 players, down the right side.
    constexpr int kPX = 7320, kNumW = 390, kRowH = 240, kPitch = 255, kTop = 480;
    // The name takes what is left after the number and the gap, up to a margin of 120 at the right
    // edge. Thirty rows at a pitch of 255 run from 480 to 480 + 29 * 255 + 240 = 8115.
    for (int s = 1; s <= kPlayersPerClub; ++s)
        playerSlot(t, P, s, kPX, kTop + (s - 1) * kPitch, kNumW, kInfosWidth - 120 - kPX - kNumW - 30, kRowH,
                   7.5);
    return t;
}

LayoutTable buildPlayers() {
    namespace id = ids::players;
    LayoutTable t;
    const ControlId P = id::FOND;
    background(t, P, kPlayersWidth, kPlayersHeight);
    clubList(t, P, 120, 6480, id::RETOURMENU, id::MINIMISER);

    constexpr int kX = 2700, kW = kPlayersWidth - 120 - kX;
    addRows(t, {nickname(P, kX, 120, kW)});
    coach(t, id::ENTRAINEUR, P, kX, 720, kW);

    // Two columns of fifteen players.
    constexpr int kTop = 1560, kPitch = 345, kRowH = 315, kNumW = 390, kGap = 120;
    constexpr int colW = (kW - kGap) / 2;
    // The integer division must come before the multiplication, since it picks the column: slot 15
    // gives 14 / 15 = 0 and row 14, slot 16 gives 15 / 15 = 1 and row 0, at the top of the second
    // column.
    for (int s = 1; s <= kPlayersPerClub; ++s)
        playerSlot(t, P, s, kX + (s - 1) / 15 * (colW + kGap), kTop + (s - 1) % 15 * kPitch, kNumW,
                   colW - kNumW - 30, kRowH, 8);
    return t;
}

} // namespace

const LayoutTable &infosLayout() {
    // A function-local static is initialised on the first call only, so the reference stays valid
    // and later calls build nothing.
    static const LayoutTable table = buildInfos();
    return table;
}

const LayoutTable &playersLayout() {
    static const LayoutTable table = buildPlayers();
    return table;
}

} // namespace golazium::clubs
