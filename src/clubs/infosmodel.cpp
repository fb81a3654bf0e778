#include "clubs/infosmodel.h"

#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::infos;

using clubs::Field;

namespace {

constexpr int kWidth = 11400, kHeight = 8460;
constexpr Rgb kFieldBack = colour::Charcoal;

// Labels that have no function: shown disabled.
constexpr ControlId kDisabled[] = {id::Palmares,           id::Calendrier,
                                   id::Records_a_battre,   id::les_dix_dernieres_saisons,
                                   id::La_saison_derniere, id::Bilan_general};

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(id::FOND, 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;
    const ControlId P = id::FOND;

    auto &date = b.add(id::jourdate, 0, K::Label, P, 120, 60, 3000, 360);
    date.fore = colour::White;
    date.fontPt = 10;
    date.align = Align::Left;
    auto &clock = b.add(id::HORLOGE, 0, K::Label, P, kWidth - 1500, 60, 1380, 360);
    clock.fore = colour::LightGreen;
    clock.fontPt = 10;

    // The clubs, down the left side.
    for (int i = 1; i <= kClubs; ++i) {
        auto &e = b.add(ids::clubscreen::club, i, K::Panel, P, 120, 480 + (i - 1) * 345, 2400, 315);
        e.fore = colour::Yellow;
        e.back = colour::Teal;
        e.fontPt = 9;
    }
    b.add(id::RETOURMENU, 0, K::Picture, P, 120, 6840, 1170, 600).action = u"Retour au menu"_s;
    b.add(id::MINIMISER, 0, K::Picture, P, 1350, 6840, 1170, 600).action = u"Réduire"_s;

    // The club's card in the middle.
    constexpr int kX = 2700, kW = 4440;
    auto &nick = b.add(ids::clubscreen::equipe, 0, K::Panel, P, kX, 480, kW, 480);
    nick.fore = colour::Yellow;
    nick.back = colour::Navy;
    nick.fontPt = 12;
    auto field = [&](ControlId name, int y, int h, const QString &caption) -> LayoutEntry & {
        auto &e = b.add(name, 0, K::Panel, P, kX, y, kW, h, caption);
        e.fore = colour::White;
        e.back = kFieldBack;
        e.fontPt = 9;
        e.align = Align::Left;
        e.bevel = Bevel::Inset;
        return e;
    };
    field(id::INFOSIEGE, 1080, 660, u"Siège"_s).wrap = true;
    field(id::DATEFONDATION, 1800, 360, u"Date fondation"_s);
    field(id::Stade, 2220, 360, u"Stade"_s);
    field(id::Telephone, 2640, 360, u"Téléphone"_s);
    field(id::FAXEQUIPE, 3060, 360, u"Fax"_s);
    auto &head = b.add(id::ENTRAINEUREQUIPE, 0, K::Panel, P, kX, 3540, kW, 300, u"ENTRAINEUR"_s);
    head.fore = colour::Yellow;
    head.back = colour::Teal;
    head.fontPt = 8;
    auto &coach = b.add(ids::clubscreen::NomEntraineur, 0, K::Panel, P, kX, 3840, kW, 360);
    coach.fore = colour::White;
    coach.back = colour::Navy;
    coach.fontPt = 9;

    // What the club's history would hold: no function yet.
    for (int k = 0; k < int(std::size(kDisabled)); ++k) {
        auto &e = b.add(kDisabled[k], 0, K::Panel, P, kX + (k % 2) * (kW / 2 + 15), 4380 + (k / 2) * 420,
                        kW / 2 - 15, 390, kDisabled[k].toString());
        e.back = colour::Silver;
        e.fontPt = 7.5;
        e.bold = false;
        e.wrap = true;
        e.enabled = false;
    }
    auto &history = b.add(id::HISTORIQUE, 0, K::Panel, P, kX, 5700, kW, 1740);
    history.back = kFieldBack;
    history.bevel = Bevel::Inset;
    history.enabled = false;

    // The 30 players, down the right side.
    constexpr int kPX = 7320, kNumW = 390, kRowH = 240, kPitch = 255, kTop = 480;
    for (int s = 1; s <= kPlayersPerClub; ++s) {
        const int y = kTop + (s - 1) * kPitch;
        ClubScreen::declarePlayerSlot(b, P, s, kPX, y, kNumW, kWidth - 120 - kPX - kNumW - 30, kRowH, 7.5);
    }
    return b.table;
}

} // namespace

const LayoutTable &InfosModel::layoutTable() {
    static const LayoutTable table = build();
    return table;
}

InfosModel::InfosModel(const SeasonStore &store, DesktopServices &services)
    : ClubScreen(store, services, screens::kClubInfos, layoutTable(), kWidth, kHeight,
                 {file::SIEGES, file::DATES, file::STADES, file::TELEPHON, file::FAXS, file::ENTRAINE,
                  file::EQUIPES, file::JOUEURS, file::SYMBOLES}) {
    setClock(id::HORLOGE);
    setClubColours(colour::Yellow, colour::Teal, colour::White, colour::Navy);
    m_window.title = title();
    routeShared(id::ENTRAINEUREQUIPE, id::RETOURMENU, id::MINIMISER);
    route(id::INFOSIEGE, [this](int) { editField(Field::HeadOffice); });
    route(id::DATEFONDATION, [this](int) { editField(Field::Foundation); });
    route(id::Stade, [this](int) { editField(Field::Stadium); });
    route(id::Telephone, [this](int) { editField(Field::Phone); });
    route(id::FAXEQUIPE, [this](int) { editField(Field::Fax); });
}

void InfosModel::onOpen() {
    c(id::jourdate).caption = dateLabel(m_services.now().date());
    c(id::HORLOGE).caption = m_services.now().time().toString(u"HH:mm:ss"_s);
    readFiles();
}

void InfosModel::showClub() {
    const int i = selectedClub();
    c(id::INFOSIEGE).caption = value(Field::HeadOffice, i);
    c(id::DATEFONDATION).caption = u"Date fondation  "_s + value(Field::Foundation, i);
    c(id::Stade).caption = u"Stade   "_s + value(Field::Stadium, i);
    c(id::Telephone).caption = u"Téléphone   "_s + value(Field::Phone, i);
    c(id::FAXEQUIPE).caption = u"Fax "_s + value(Field::Fax, i);
    c(ids::clubscreen::equipe).caption = value(Field::Nickname, i);
    c(ids::clubscreen::NomEntraineur).caption = value(Field::Coach, i);
    showPlayers();
}

} // namespace golazium
