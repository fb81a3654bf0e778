// What the two club directory screens share: the directory files read when the screen opens, the
// selected club, and the edits through the input box, each written at once to its whole file.
#pragma once

#include "clubs/clubrules.h"
#include "shell/screen.h"
#include "store/filenames.h"

#include <QHash>
#include <QStringList>

namespace golazium {

class ClubScreen : public Screen {
public:
    // The club whose values the labels show and the edits change; 0 before the first choice.
    int selectedClub() const { return m_selected; }
    // The value held for a club (1..18) and, for players, a slot (1..30).
    QString value(clubs::Field field, int club, int slot = 0) const;

    // The editable labels named for what they hold, whose they are and what a click edits.
    QString accessibleName(const QString &name, int index) const override;

protected:
    // files: the directory files the screen reads when it opens, EQUIPES included.
    ClubScreen(const SeasonStore &store, DesktopServices &services, const QString &name,
               const LayoutTable &layout, int widthTwips, int heightTwips, QStringList files);

    // Reads every file whole and fills the club labels; a damaged file is told once.
    void readFiles();
    // Colours of the club labels: normal and selected.
    void setClubColours(OptRgb fore, Rgb back, OptRgb selectedFore, Rgb selectedBack);
    void selectClub(int club);
    // The club whose colours the first choice resets, as if it had been chosen before.
    void assumePrevious(int club) { m_previous = club; }
    // The input box of the field for the selected club; nothing without one.
    void editField(clubs::Field field, int slot = 0);
    // Shows the selected club's values on the labels.
    virtual void showClub() = 0;
    // What a click does on what both screens show: a club, the nickname, the coach (its own label
    // and the name), a player, the return to the console and minimise.
    void routeShared(ControlId coach, ControlId back, ControlId minimiseButton);

    QString clubName(int club) const { return m_values.value(file::EQUIPES).value(club - 1); }
    void showPlayers();

private:
    QStringList &valuesOf(const QString &file) { return m_values[file]; }
    static int countOf(const QString &file);
    static int lineOf(clubs::Field field, int club, int slot);
    QString titleOf(clubs::Field field, int slot) const;
    QString promptOf(clubs::Field field, const QString &current) const;

    QStringList m_files;
    QHash<QString, QStringList> m_values;
    int m_selected = 0;
    int m_previous = 0; // whose colours the next choice resets
    OptRgb m_fore, m_selectedFore;
    Rgb m_back = 0, m_selectedBack = 0;
};

} // namespace golazium
