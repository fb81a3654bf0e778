// SAUVEGARDES (the copies of the season: save now, load one, put one in the bin) and CORBEILLE
// (what the program set aside: load a season back, empty the bin). One list, two sets of commands.
#pragma once

#include "shell/screen.h"
#include "store/backupset.h"

namespace golazium {

class CopiesScreen : public Screen {
public:
    enum class Kind { Backups, Bin };

    const QVector<backup::Entry> &entries() const { return m_entries; }
    // The entry picked in the list (0-based), -1 when none.
    int picked() const { return m_picked; }
    int page() const { return m_page; }

    // A row is one Tab stop, its name cell, named with the whole row.
    bool tabStop(const QString &name, int index) const override;
    QString accessibleName(const QString &name, int index) const override;

protected:
    CopiesScreen(const SeasonStore &store, DesktopServices &services, Kind kind);
    void onOpen() override;
    QString normalTitle() const override;

private:
    Control &at(ControlId id, int index = 0) { return controls()(id, index); }
    const Control &at(ControlId id, int index = 0) const { return controls()(id, index); }
    void read();
    void draw();
    void pick(int row);
    void turnPage(int delta);
    int pages() const;
    void saveNow();
    void load();
    void toBin();
    void emptyBin();
    const backup::Entry *pickedEntry() const;

    Kind m_kind;
    QVector<backup::Entry> m_entries;
    int m_picked = -1;
    int m_page = 1;
    bool m_launched = false; // the console hid with a match day entered: no load
};

class BackupsModel : public CopiesScreen {
public:
    BackupsModel(const SeasonStore &store, DesktopServices &services)
        : CopiesScreen(store, services, Kind::Backups) {}
};

class BinModel : public CopiesScreen {
public:
    BinModel(const SeasonStore &store, DesktopServices &services)
        : CopiesScreen(store, services, Kind::Bin) {}
};

} // namespace golazium
