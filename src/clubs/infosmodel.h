// The screen INFOS: the club directory, club by club: head office, foundation year, stadium,
// telephone, fax, nickname, coach and the 30 players, each edited through the input box.
#pragma once

#include "clubs/clubscreen.h"

namespace golazium {

class InfosModel : public ClubScreen {
public:
    InfosModel(const SeasonStore &store, DesktopServices &services);

    static const LayoutTable &layoutTable();
    static QString title() { return QStringLiteral("  SAISIES DES INFOS CLUBS"); }

protected:
    void onOpen() override;
    QString normalTitle() const override { return title(); }
    void showClub() override;
};

} // namespace golazium
