// The selection REPORTER: every postponed match of the list, which of them can be played now, the
// ticks of those played since, the forcing of the shifted matches of the last completed match day,
// and on validation the hand-over REPORTE with the list REPORT less the ticked matches.
#pragma once

#include "shell/screen.h"

namespace golazium {

class SelectionModel : public Screen {
public:
    SelectionModel(const SeasonStore &store, DesktopServices &services);

    int lastDone() const { return m_last; }
    int ticked() const;
    bool forcing() const { return m_forcing; }
    const QVector<PostponedEntry> &entries() const { return m_entries; }

    QString accessibleName(const QString &name, int index) const override;
    bool clickable(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void load();
    void setRowEnabled(int k, bool enabled);
    void flip(int k);
    void force();
    void validate();
    void showCount();

    QVector<PostponedEntry> m_entries;
    int m_last = 0;
    bool m_forcing = false;
};

} // namespace golazium
