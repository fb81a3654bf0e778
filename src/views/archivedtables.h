// The final tables of previous seasons CLASSE: one archived season of 20 clubs at a time, the
// season panel moved by the arrows and loaded by a click on it.
#pragma once

#include "shell/screen.h"
#include "standings/standingsgrid.h"

namespace golazium {

class ArchivedTablesModel : public Screen {
public:
    ArchivedTablesModel(const SeasonStore &store, DesktopServices &services);

    int shownStart() const { return m_start; }
    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void load(int startYear);
    void haut();
    void bas();
    int panelEndYear() const;
    static QString seasonCaption(int start);

    StandingsGrid m_grid;
    int m_start = 0; // the season shown: start year, four digits
};

} // namespace golazium
