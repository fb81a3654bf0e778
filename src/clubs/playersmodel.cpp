#include "clubs/playersmodel.h"

#include "clubs/clubscreenids.h"
#include "clubs/playersids.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::players;

using clubs::Field;

namespace {

constexpr int kWidth = 9240, kHeight = 7800;

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(id::FOND, 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;
    const ControlId P = id::FOND;

    for (int i = 1; i <= kClubs; ++i) {
        auto &e = b.add(ids::clubscreen::club, i, K::Panel, P, 120, 120 + (i - 1) * 345, 2400, 315);
        e.fore = colour::Yellow;
        e.back = colour::Teal;
        e.fontPt = 9;
    }
    b.add(id::RETOURMENU, 0, K::Picture, P, 120, 6480, 1170, 600).action = u"Retour au menu"_s;
    b.add(id::MINIMISER, 0, K::Picture, P, 1350, 6480, 1170, 600).action = u"Réduire"_s;

    constexpr int kX = 2700, kW = kWidth - 120 - kX;
    auto &nick = b.add(ids::clubscreen::equipe, 0, K::Panel, P, kX, 120, kW, 480);
    nick.fore = colour::Yellow;
    nick.back = colour::Navy;
    nick.fontPt = 12;
    auto &head = b.add(id::ENTRAINEUR, 0, K::Panel, P, kX, 720, kW, 300, u"ENTRAINEUR"_s);
    head.fore = colour::Yellow;
    head.back = colour::Teal;
    head.fontPt = 8;
    auto &coach = b.add(ids::clubscreen::NomEntraineur, 0, K::Panel, P, kX, 1020, kW, 360);
    coach.fore = colour::White;
    coach.back = colour::Navy;
    coach.fontPt = 9;

    // Two columns of fifteen players.
    constexpr int kTop = 1560, kPitch = 345, kRowH = 315, kNumW = 390, kGap = 120;
    const int colW = (kW - kGap) / 2;
    for (int s = 1; s <= kPlayersPerClub; ++s) {
        const int x = kX + (s - 1) / 15 * (colW + kGap);
        const int y = kTop + (s - 1) % 15 * kPitch;
        ClubScreen::declarePlayerSlot(b, P, s, x, y, kNumW, colW - kNumW - 30, kRowH, 8);
    }
    return b.table;
}

} // namespace

const LayoutTable &PlayersModel::layoutTable() {
    static const LayoutTable table = build();
    return table;
}

PlayersModel::PlayersModel(const SeasonStore &store, DesktopServices &services)
    : ClubScreen(store, services, screens::kPlayers, layoutTable(), kWidth, kHeight,
                 {file::ENTRAINE, file::EQUIPES, file::JOUEURS, file::SYMBOLES}) {
    // Only the background marks the chosen club here.
    setClubColours(colour::Yellow, colour::Teal, colour::Yellow, colour::Navy);
    routeShared(id::ENTRAINEUR, id::RETOURMENU, id::MINIMISER);
}

void PlayersModel::onOpen() {
    assumePrevious(1);
    readFiles();
    refreshTitle();
}

QString PlayersModel::normalTitle() const {
    return u"  "_s + editionTitle() + u"  SAISIES DES JOUEURS DE LA "_s + m_season.readText(file::SAISON);
}

void PlayersModel::showClub() {
    const int i = selectedClub();
    c(ids::clubscreen::equipe).caption = value(Field::Nickname, i);
    c(ids::clubscreen::NomEntraineur).caption = value(Field::Coach, i);
    showPlayers();
}

} // namespace golazium
