/*
 * Shows the score table of one past season, read from its archive, with the total of goals. Two
 * years are kept apart: the one named on the panel, which the HAUT and BAS handlers step through,
 * and the one whose scores are in the table, which changes only when load runs. Opening the screen
 * sets both; afterwards the SCO handler loads the year the panel names. Both paths report damaged
 * files once the reading is done.
 */
#include "views/archivedscores.h"

#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "store/seasonyears.h"
#include "views/archivedscoresids.h"
#include "views/archivedscoreslayout.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::archivedscores;

namespace {

// Goals of a cell: its first and its last character, a character that is not a digit counting 0.
int cellGoals(const QString &text) {
    // front() and back() need at least one character, so an empty cell counts 0 here. A cell "2-1"
    // gives 2 + 1 = 3.
    if (text.isEmpty())
        return 0;
    auto digit = [](QChar ch) { return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0; };
    return digit(text.front()) + digit(text.back());
}

} // namespace

ArchivedScoresModel::ArchivedScoresModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kArchivedScores, archived::scoresLayout(), kWidth, kHeight),
      m_damage(store) {
    setClock(id::HORLOGE);
    route(id::MENU, [this](int) {
        clickSound();
        openScreen(screens::kScoresGrid, Leave::Close);
    });
    // With a clock in 2024, the panel goes from 2022 to 2023 and stops there, since 2024 is not
    // below 2024.
    route(id::HAUT, [this](int) {
        clickSound();
        // Archives exist only for seasons already over.
        if (m_panelEnd + 1 < m_services.now().date().year())
            setPanel(m_panelEnd + 1);
    });
    route(id::BAS, [this](int) {
        clickSound();
        if (m_panelEnd - 1 >= kFirstEnd)
            setPanel(m_panelEnd - 1);
    });
    route(id::SCO, [this](int) {
        clickSound();
        load(m_panelEnd);
        tellDamage();
    });
    route(id::IMP, [this](int) { print(); });
    route(id::MINIMISER, [this](int) { minimise(); });
}

void ArchivedScoresModel::onOpen() {
    m_damage.forgetOthers();
    c(ids::crosstable::JOURDATE).caption = dateLabel(m_services.now().date());
    const QString label = m_season.readText(u"SAISON"_s);
    const SeasonYears current = seasonYears(label);
    // A current season ending in 2024 opens the archive ending in 2023. An end of 0 would give -1
    // here, which the branch below replaces.
    int end = current.end - 1;
    if (current.end == 0) {
        // Without the current season, the earliest one is shown.
        if (m_damage.firstBadLine(file::SAISON) == ViewDamage::kWhole)
            m_damage.note(file::SAISON, 1, u"saison illisible"_s);
        end = kFirstEnd;
    }
    // The panel names the season shown, as on the final tables.
    setPanel(end);
    load(end);
    tellDamage();
}

void ArchivedScoresModel::setPanel(int endYear) {
    m_panelEnd = endYear;
    c(id::SCO).caption = archived::seasonCaption(endYear);
}

void ArchivedScoresModel::load(int endYear) {
    const int start = endYear - 1;
    // The remainders keep the century turn right: an end year of 2000 gives 99 and 0.
    const QString file = layout::archiveFileName(file::SCO, start % 100, endYear % 100);
    const ScoreArchive archive = m_season.readScoreArchive(file);
    const int firstBad = m_damage.firstBadLine(file);
    for (int i = 1; i <= kArchiveClubs; ++i) {
        const QString name = i < firstBad ? archive.clubs.value(i - 1) : unreadable();
        c(ids::crosstable::club, i).caption = name;
        c(ids::crosstable::EQUIPE, i).caption = name;
    }
    crosstable::reset(m_controls, kArchiveClubs, {});
    m_goals = 0;
    for (int i = 1; i <= kArchiveClubs * kArchiveClubs; ++i) {
        // Lines count from 1, club names first, so cell 1 sits on the line after the last club.
        // From the first bad line on, each entry shows the unreadable text.
        const int line = kArchiveClubs + i;
        const QString text = line < firstBad ? archive.cells.value(i - 1) : unreadable();
        c(ids::crosstable::SCORE, i).caption = text;
        m_goals += cellGoals(text);
    }
    c(id::BUTS).caption = QString::number(m_goals);
    // Set before the title is refreshed, because normalTitle builds the season from it.
    m_shownEnd = endYear;
    refreshTitle();
}

QString ArchivedScoresModel::accessibleName(const QString &name, int index) const {
    return crosstable::accessibleName(m_controls, kArchiveClubs, name, index);
}

QString ArchivedScoresModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(35, u' ') +
           u"TABLEAU DES SCORES"_s + QString(36, u' ') + archived::seasonCaption(m_shownEnd);
}

void ArchivedScoresModel::tellDamage() {
    const QStringList files = m_damage.takeNew();
    if (!files.isEmpty())
        box(40, ViewDamage::notice(files), Icon::Exclamation);
}

} // namespace golazium
