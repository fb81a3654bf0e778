/*
 * Fills in the INFOS screen on top of ClubScreen: which files to read, which label edits which
 * field, and how each value is captioned. The constructor sets colours and routes, onOpen sets the
 * date and time and reads the files, and from then on each choice or edit comes back through
 * showClub.
 */
#include "clubs/infosmodel.h"

#include "clubs/clublayouts.h"
#include "clubs/clubscreenids.h"
#include "clubs/infosids.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::infos;

using clubs::Field;

// Static because the constructor passes its result to the base class, before any part of this
// object is built.
const LayoutTable &InfosModel::layoutTable() {
    return clubs::infosLayout();
}

InfosModel::InfosModel(const SeasonStore &store, DesktopServices &services)
    : ClubScreen(store, services, screens::kClubInfos, layoutTable(), clubs::kInfosWidth, clubs::kInfosHeight,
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
    // The wording before the value exists only in the caption. The input box starts from value(),
    // so the prefix never gets into the file.
    c(id::DATEFONDATION).caption = u"Date fondation  "_s + value(Field::Foundation, i);
    c(id::Stade).caption = u"Stade   "_s + value(Field::Stadium, i);
    c(id::Telephone).caption = u"Téléphone   "_s + value(Field::Phone, i);
    c(id::FAXEQUIPE).caption = u"Fax "_s + value(Field::Fax, i);
    c(ids::clubscreen::equipe).caption = value(Field::Nickname, i);
    c(ids::clubscreen::NomEntraineur).caption = value(Field::Coach, i);
    showPlayers();
}

} // namespace golazium
