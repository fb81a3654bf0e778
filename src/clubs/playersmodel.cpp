/*
 * Fills in the JOUEURS screen on top of ClubScreen, with only the nickname, coach and players to
 * show and edit. The constructor sets colours and routes, onOpen reads the files and refreshes the
 * title, and showClub refills the labels after each choice or edit.
 */
#include "clubs/playersmodel.h"

#include "clubs/clublayouts.h"
#include "clubs/clubscreenids.h"
#include "clubs/playersids.h"
#include "store/filenames.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::players;

using clubs::Field;

const LayoutTable &PlayersModel::layoutTable() {
    return clubs::playersLayout();
}

PlayersModel::PlayersModel(const SeasonStore &store, DesktopServices &services)
    : ClubScreen(store, services, screens::kPlayers, layoutTable(), clubs::kPlayersWidth,
                 clubs::kPlayersHeight, {file::ENTRAINE, file::EQUIPES, file::JOUEURS, file::SYMBOLES}) {
    // Only the background marks the chosen club here.
    setClubColours(colour::Yellow, colour::Teal, colour::Yellow, colour::Navy);
    routeShared(id::ENTRAINEUR, id::RETOURMENU, id::MINIMISER);
}

void PlayersModel::onOpen() {
    // Club 1 gets the normal colours back at the first choice, whichever club that is. It does not
    // count as selected: selectedClub stays 0 and edits do nothing until a click.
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
