// The screen EUROPE: the French clubs in the European cups and the national cup winners, read
// from the cup files, and the Intertoto panel where each club's qualification is decided once.
#pragma once

#include "shell/screen.h"

#include <QSet>

namespace golazium {

class EuropeModel : public Screen {
public:
    EuropeModel(const SeasonStore &store, DesktopServices &services);

    static const LayoutTable &layoutTable();
    // The six competition panels, in the order of the main panel's entries.
    static QVector<ControlId> competitionPanels();

    QString hoverText(const QString &name, int index) const override;
    QString accessibleName(const QString &name, int index) const override;

protected:
    void onOpen() override;
    QString normalTitle() const override;

private:
    struct Competition {
        ControlId entry, panel, info, text, back; // text: empty for a panel without one
    };
    static const QVector<Competition> &competitions();

    void openCompetition(const Competition &k);
    void leaveCompetition(const Competition &k);
    void readChampions();
    void readCupWinners();
    void readUefa();
    void readIntertoto();
    void readSingle(const QString &file, ControlId row);
    void decide(int row, bool qualified);
    QStringList readUefaNames();
    QByteArray intertotoBytes() const;
    bool writeIntertoto();
    void lockIfAllDecided();
    int tickedCount() const;
    void tellDamage();
    void tellWriteFailure(const QString &file);
    Answer say(int blanks, const QString &text, Icon icon, Buttons buttons = Buttons::Ok);

    QString m_edition;
    bool m_reading = false;
};

} // namespace golazium
