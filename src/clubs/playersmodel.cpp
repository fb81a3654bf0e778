#include "clubs/playersmodel.h"

#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

using clubs::Field;

namespace {

constexpr int kWidth = 9240, kHeight = 7800;

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(u"FOND"_s, 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;
    const QString P = u"FOND"_s;

    for (int i = 1; i <= kClubs; ++i) {
        auto &e = b.add(u"club"_s, i, K::Panel, P, 120, 120 + (i - 1) * 345, 2400, 315);
        e.fore = colour::Yellow;
        e.back = colour::Teal;
        e.fontPt = 9;
    }
    b.add(u"RETOURMENU"_s, 0, K::Picture, P, 120, 6480, 1170, 600).action = u"Retour au menu"_s;
    b.add(u"MINIMISER"_s, 0, K::Picture, P, 1350, 6480, 1170, 600).action = u"Réduire"_s;

    constexpr int kX = 2700, kW = kWidth - 120 - kX;
    auto &nick = b.add(u"equipe"_s, 0, K::Panel, P, kX, 120, kW, 480);
    nick.fore = colour::Yellow;
    nick.back = colour::Navy;
    nick.fontPt = 12;
    auto &head = b.add(u"ENTRAINEUR"_s, 0, K::Panel, P, kX, 720, kW, 300, u"ENTRAINEUR"_s);
    head.fore = colour::Yellow;
    head.back = colour::Teal;
    head.fontPt = 8;
    auto &coach = b.add(u"NomEntraineur"_s, 0, K::Panel, P, kX, 1020, kW, 360);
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
    : ClubScreen(store, services, u"JOUEURS"_s, layoutTable(), kWidth, kHeight,
                 {file::ENTRAINE, file::EQUIPES, file::JOUEURS, file::SYMBOLES}) {
    // Only the background marks the chosen club here.
    setClubColours(colour::Yellow, colour::Teal, colour::Yellow, colour::Navy);
    route(u"club"_s, [this](int i) { selectClub(i); });
    route(u"equipe"_s, [this](int) { editField(Field::Nickname); });
    route({u"ENTRAINEUR"_s, u"NomEntraineur"_s}, [this](int) { editField(Field::Coach); });
    route({u"NOMJOUEUR"_s, u"joueurnum"_s}, [this](int s) { editField(Field::Player, s); });
    offTab({u"joueurnum"_s}); // a player is one stop: the number edits what the name does
    route(u"RETOURMENU"_s, [this](int) {
        clickSound();
        openScreen(u"DEMARRE"_s, Leave::Close);
    });
    route(u"MINIMISER"_s, [this](int) {
        clickSound();
        minimise();
    });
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
    c(u"equipe"_s).caption = value(Field::Nickname, i);
    c(u"NomEntraineur"_s).caption = value(Field::Coach, i);
    showPlayers();
}

} // namespace golazium
