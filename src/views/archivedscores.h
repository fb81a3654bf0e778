// The SCORES screen: a previous season's cross table of scores, the season panel and its goals.
#pragma once

#include "shell/screen.h"
#include "views/archivedscoreslayout.h"
#include "views/viewdamage.h"

namespace golazium {

class ArchivedScoresModel : public Screen {
public:
    ArchivedScoresModel(const SeasonStore &store, DesktopServices &services);

    static constexpr int kWidth = archived::kScoresWidth, kHeight = archived::kScoresHeight;
    // The earliest season of the archives ends in this year.
    static constexpr int kFirstEnd = archived::kFirstEnd;

    int goalTotal() const { return m_goals; }
    int shownEnd() const { return m_shownEnd; }
    int panelEnd() const { return m_panelEnd; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void load(int endYear);
    void setPanel(int endYear);
    void tellDamage();

    ViewDamage m_damage;
    int m_shownEnd = 0;
    int m_panelEnd = kFirstEnd;
    int m_goals = 0;
};

} // namespace golazium
