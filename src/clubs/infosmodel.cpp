#include "clubs/infosmodel.h"

#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

using clubs::Field;

namespace {

constexpr int kWidth = 11400, kHeight = 8460;
constexpr Rgb kFieldBack = colour::Charcoal;

// Labels that have no function: shown disabled.
const QStringList kDisabled = {u"Palmarès"_s,           u"Calendrier"_s,
                               u"Records à battre"_s,   u"les dix dernières saisons"_s,
                               u"La saison dernière"_s, u"Bilan général"_s};

LayoutTable build() {
    LayoutBuilder b;
    using K = ControlKind;
    b.add(u"FOND"_s, 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;
    const QString P = u"FOND"_s;

    auto &date = b.add(u"jourdate"_s, 0, K::Label, P, 120, 60, 3000, 360);
    date.fore = colour::White;
    date.fontPt = 10;
    date.align = Align::Left;
    auto &clock = b.add(u"HORLOGE"_s, 0, K::Label, P, kWidth - 1500, 60, 1380, 360);
    clock.fore = colour::LightGreen;
    clock.fontPt = 10;

    // The clubs, down the left side.
    for (int i = 1; i <= kClubs; ++i) {
        auto &e = b.add(u"club"_s, i, K::Panel, P, 120, 480 + (i - 1) * 345, 2400, 315);
        e.fore = colour::Yellow;
        e.back = colour::Teal;
        e.fontPt = 9;
    }
    b.add(u"RETOURMENU"_s, 0, K::Picture, P, 120, 6840, 1170, 600).action = u"Retour au menu"_s;
    b.add(u"MINIMISER"_s, 0, K::Picture, P, 1350, 6840, 1170, 600).action = u"Réduire"_s;

    // The club's card in the middle.
    constexpr int kX = 2700, kW = 4440;
    auto &nick = b.add(u"equipe"_s, 0, K::Panel, P, kX, 480, kW, 480);
    nick.fore = colour::Yellow;
    nick.back = colour::Navy;
    nick.fontPt = 12;
    auto field = [&](const QString &name, int y, int h, const QString &caption) -> LayoutEntry & {
        auto &e = b.add(name, 0, K::Panel, P, kX, y, kW, h, caption);
        e.fore = colour::White;
        e.back = kFieldBack;
        e.fontPt = 9;
        e.align = Align::Left;
        e.bevel = Bevel::Inset;
        return e;
    };
    field(u"INFOSIEGE"_s, 1080, 660, u"Siège"_s).wrap = true;
    field(u"DATEFONDATION"_s, 1800, 360, u"Date fondation"_s);
    field(u"Stade"_s, 2220, 360, u"Stade"_s);
    field(u"Téléphone"_s, 2640, 360, u"Téléphone"_s);
    field(u"FAXEQUIPE"_s, 3060, 360, u"Fax"_s);
    auto &head = b.add(u"ENTRAINEUREQUIPE"_s, 0, K::Panel, P, kX, 3540, kW, 300, u"ENTRAINEUR"_s);
    head.fore = colour::Yellow;
    head.back = colour::Teal;
    head.fontPt = 8;
    auto &coach = b.add(u"NomEntraineur"_s, 0, K::Panel, P, kX, 3840, kW, 360);
    coach.fore = colour::White;
    coach.back = colour::Navy;
    coach.fontPt = 9;

    // What the club's history would hold: no function yet.
    for (int k = 0; k < kDisabled.size(); ++k) {
        auto &e = b.add(kDisabled[k], 0, K::Panel, P, kX + (k % 2) * (kW / 2 + 15), 4380 + (k / 2) * 420,
                        kW / 2 - 15, 390, kDisabled[k]);
        e.back = colour::Silver;
        e.fontPt = 7.5;
        e.bold = false;
        e.wrap = true;
        e.enabled = false;
    }
    auto &history = b.add(u"HISTORIQUE"_s, 0, K::Panel, P, kX, 5700, kW, 1740);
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
    : ClubScreen(store, services, u"INFOS"_s, layoutTable(), kWidth, kHeight,
                 {file::SIEGES, file::DATES, file::STADES, file::TELEPHON, file::FAXS, file::ENTRAINE,
                  file::EQUIPES, file::JOUEURS, file::SYMBOLES}) {
    setClock(u"HORLOGE"_s);
    setClubColours(colour::Yellow, colour::Teal, colour::White, colour::Navy);
    m_window.title = title();
    route(u"club"_s, [this](int i) { selectClub(i); });
    route(u"INFOSIEGE"_s, [this](int) { editField(Field::HeadOffice); });
    route(u"DATEFONDATION"_s, [this](int) { editField(Field::Foundation); });
    route(u"Stade"_s, [this](int) { editField(Field::Stadium); });
    route(u"Téléphone"_s, [this](int) { editField(Field::Phone); });
    route(u"FAXEQUIPE"_s, [this](int) { editField(Field::Fax); });
    route(u"equipe"_s, [this](int) { editField(Field::Nickname); });
    route({u"ENTRAINEUREQUIPE"_s, u"NomEntraineur"_s}, [this](int) { editField(Field::Coach); });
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

void InfosModel::onOpen() {
    c(u"jourdate"_s).caption = dateLabel(m_services.now().date());
    c(u"HORLOGE"_s).caption = m_services.now().time().toString(u"HH:mm:ss"_s);
    readFiles();
}

void InfosModel::showClub() {
    const int i = selectedClub();
    c(u"INFOSIEGE"_s).caption = value(Field::HeadOffice, i);
    c(u"DATEFONDATION"_s).caption = u"Date fondation  "_s + value(Field::Foundation, i);
    c(u"Stade"_s).caption = u"Stade   "_s + value(Field::Stadium, i);
    c(u"Téléphone"_s).caption = u"Téléphone   "_s + value(Field::Phone, i);
    c(u"FAXEQUIPE"_s).caption = u"Fax "_s + value(Field::Fax, i);
    c(u"equipe"_s).caption = value(Field::Nickname, i);
    c(u"NomEntraineur"_s).caption = value(Field::Coach, i);
    showPlayers();
}

} // namespace golazium
