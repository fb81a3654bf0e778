// The TABSCORES screen: the season's cross table of scores, its goals and the match days played.
#pragma once

#include "shell/screen.h"
#include "views/viewdamage.h"

namespace golazium {

class ScoresGridModel : public Screen {
public:
    ScoresGridModel(const SeasonStore &store, DesktopServices &services);

    static constexpr int kWidth = 10725, kHeight = 4890;

    int goalTotal() const { return m_goals; }

    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    void load();
    void tellDamage();

    ViewDamage m_damage;
    int m_goals = 0;
    int m_played = 0;
};

} // namespace golazium
