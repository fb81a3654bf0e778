/*
 * Shows one archived final table at a time and keeps the season on the panel apart from the season
 * shown. The arrows only rewrite the CLA caption, which is itself the store of the chosen season;
 * a click on it reads the year back and calls load(), which sets m_start, fills the grid and
 * reports damage. load() works with start years, the arrows with end years.
 */
#include "views/archivedtables.h"

#include "shell/windowconventions.h"
#include "store/filenames.h"
#include "store/seasonyears.h"
#include "views/archivedtablesids.h"
#include "views/archivedtableslayout.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::archivedtables;

namespace {

constexpr int kEarliestEnd = 1997; // "SAISON 1996 / 1997" is the earliest season

} // namespace

ArchivedTablesModel::ArchivedTablesModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kArchivedTables, archived::tablesLayout(), archived::kTablesWidth,
             archived::kTablesHeight),
      m_grid(m_controls, GridNames{}, kArchiveClubs) {
    setClock(id::HORLOGE);
    route(id::HAUT, [this](int) { haut(); });
    route(id::BAS, [this](int) { bas(); });
    route(id::CLA, [this](int) { load(panelEndYear() - 1); });
    route(id::IMP, [this](int) { print(); });
    route(id::MENU, [this](int) { openScreen(screens::kRankings, Leave::Close); });
    route(id::MINIMISER, [this](int) { minimise(); });
}

QString ArchivedTablesModel::seasonCaption(int start) {
    return u"SAISON "_s + QString::number(start) + u" / "_s + QString::number(start + 1);
}

int ArchivedTablesModel::panelEndYear() const {
    // "SAISON 1996 / 1997" gives 1997, so the caption has to keep ending in the four-digit year.
    return c(id::CLA).caption.right(4).toInt();
}

void ArchivedTablesModel::onOpen() {
    c(id::JOURDATE).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    // The season before the current one; its years by the program's one century rule.
    const SeasonYears current = seasonYears(m_season.readText(file::SAISON));
    // A current season starting in 2004 opens 2003 / 2004; without a positive start year the
    // screen opens 1996 / 1997.
    const int start = current.start > 0 ? current.start - 1 : kEarliestEnd - 1;
    c(id::CLA).caption = seasonCaption(start);
    load(start);
}

void ArchivedTablesModel::load(int startYear) {
    m_start = startYear;
    // The file name takes two-digit years: a start year of 1999 passes 99 and 2000 % 100 = 0.
    const QString file = layout::archiveFileName(file::CLA, startYear % 100, (startYear + 1) % 100);
    const bool present = m_store.exists(file);
    ArchivedTable t = m_season.readArchivedTable(file);
    QVector<StandingsRow> rows = present ? t.rows : QVector<StandingsRow>{};
    refreshTitle();
    standings::sortRows(rows);
    m_grid.showAndColour(rows, t.matchDayCount);
    m_grid.colourPlaceZones(17);
    // A missing or short archive: the user is told which file, the table is shown as read.
    QStringList damaged = m_store.damage().takeFiles();
    // removeAll() has to run before the test of present: with the operands swapped, an absent file
    // would stay in the list and could be reported a second time among the others.
    const bool archiveDamaged = damaged.removeAll(file) > 0 || !present;
    if (const QStringList others = m_store.damage().tell(damaged); !others.isEmpty())
        box(40, windowconventions::damageNotice(others), Icon::Exclamation);
    if (archiveDamaged)
        box(40,
            present ? u"Le fichier "_s + file +
                          u" est endommagé ou incomplet.   Les valeurs manquantes sont affichées à 0."_s
                    : u"Le classement de la "_s + seasonCaption(startYear).toLower() +
                          u" n'est pas disponible ("_s + file + u" absent)."_s,
            Icon::Exclamation);
}

QString ArchivedTablesModel::normalTitle() const {
    return QString(14, u' ') + editionTitle() + QString(25, u' ') + seasonCaption(m_start);
}

void ArchivedTablesModel::haut() {
    // The comparison is strict: in 2024 a panel ending in 2022 moves to 2023 and then stays there.
    const int e = panelEndYear() + 1;
    // No season beyond the year we are in.
    if (e < m_services.now().date().year())
        c(id::CLA).caption = seasonCaption(e - 1);
}

void ArchivedTablesModel::bas() {
    // From 1997 / 1998 the end year becomes 1997 and is accepted; one more step gives 1996 and
    // leaves the panel alone.
    const int e = panelEndYear() - 1;
    if (e > kEarliestEnd - 1)
        c(id::CLA).caption = seasonCaption(e - 1);
}

QString ArchivedTablesModel::accessibleName(const QString &name, int index) const {
    return m_grid.accessibleName(name, index);
}

} // namespace golazium
