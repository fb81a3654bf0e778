// The screen JOUEURS: the squads, club by club: nickname, coach and the 30 players, each edited
// through the input box; what the console's scorer entry offers.
#pragma once

#include "clubs/clubscreen.h"

namespace golazium {

class PlayersModel : public ClubScreen {
public:
    PlayersModel(const SeasonStore &store, DesktopServices &services);

    static const LayoutTable &layoutTable();

protected:
    void onOpen() override;
    QString normalTitle() const override;
    void showClub() override;
};

} // namespace golazium
