/*
 * Gives the screens their common window behaviour by writing into the WindowState and flag the
 * caller passes in, without touching a window itself. A minimise sets the caller's flag, and
 * restoreTitle uses that flag on later ticks to bring the full title back once. Printing goes
 * straight to the desktop services.
 */
#include "shell/windowconventions.h"

#include "shell/screens.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium::windowconventions {

// The table is built at the first call and kept; a name it does not hold yields an empty string,
// the default of QHash::value.
QString minimisedTitle(QStringView screenName) {
    static const QHash<QString, QString> titles = {
        {screens::kConsole, u" G    O    L    A     Z    I    U    M"_s},
        {screens::kArchivedTables, u"   C  L  A  S  S  E  M  E  N  T  S"_s},
        {screens::kRankings, u"     G    E    N    E    R    A    L    "_s},
        {screens::kScoresGrid, u"     S     C     O     R     E     S     "_s},
        {screens::kArchivedScores, u"     S     C     O     R     E     S     "_s},
        {screens::kMatchDays, u"C   A   L   E   N   D   R   I   E   R"_s},
        {screens::kCorrections, u"   M O D I F S  -  S C O R E S  "_s},
        {screens::kLateEntry, u"  R    E    P    O    R    T    E    S"_s},
        {screens::kPostponedSelection, u" S A I S I E S    R E P O R T S "_s},
        {screens::kCalendar, u"S A I S I E S     J O U R N E E S"_s},
        {screens::kClubInfos, u"  S A I S I E S     I  N  F  O  S  "_s},
        {screens::kPlayers, u"  S A I S I E S     J O U E U R S  "_s},
    };
    return titles.value(screenName.toString());
}

void place(WindowState &window, int offsetTwips) {
    window.centreRequested = true;
    window.centreOffsetTwips = offsetTwips;
}

void minimise(WindowState &window, bool &minimisedTitleShown, const QString &title) {
    window.minimiseRequested = true;
    minimisedTitleShown = true;
    window.title = title;
}

bool restoreTitle(bool &minimisedTitleShown, bool windowNormal, const std::function<void()> &rebuildTitle) {
    if (!windowNormal || !minimisedTitleShown)
        return false;
    // The flag drops before the callback runs, so a tick arriving during the rebuild does not
    // start a second one. An empty callback still counts as a restore.
    minimisedTitleShown = false;
    if (rebuildTitle)
        rebuildTitle();
    return true;
}

void print(DesktopServices &services, const QString &screenName) {
    services.setBusyPointer(true);
    services.printWindow(screenName);
    services.setBusyPointer(false);
}

QString damageNotice(const QStringList &files) {
    // Exactly one name takes the singular and any other count the plural, so the sentence needs at
    // least one name to read properly.
    const QString list = files.join(u", "_s);
    return (files.size() == 1 ? u"Le fichier "_s + list + u" est endommagé ou absent."_s
                              : u"Les fichiers "_s + list + u" sont endommagés ou absents."_s) +
           u"   Les valeurs manquantes ont été lues comme 0 ou vides."_s;
}

} // namespace golazium::windowconventions
