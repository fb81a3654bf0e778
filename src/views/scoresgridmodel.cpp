/*
 * Fills a home-by-away grid with the season's scores and shows beside it the match days played and
 * the goals. Opening the screen clears the damage log, loads, then tells the user which files
 * could not be read whole. The load runs in a fixed order: club names first, since they give each
 * fixture its cell, then the match days, then the labels and the title. Clubs that cannot be read,
 * and their cells, show a mark instead of a value.
 */
#include "views/scoresgridmodel.h"

#include "shared/crosstable.h"
#include "shared/crosstableids.h"
#include "shared/seasonend.h"
#include "shell/datelabel.h"
#include "store/filenames.h"
#include "views/scoresgridids.h"
#include "views/viewdamage.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::scoresgrid;

namespace {

using K = ControlKind;

// The side column starts 60 twips past the table's right edge and takes what is left of the width
// less a margin of 15, so it narrows when the table widens.
constexpr int kRightX = crosstable::rightEdge(kClubs) + 60;
constexpr int kRightW = ScoresGridModel::kWidth - kRightX - 15;

const LayoutTable &layoutOf() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        crosstable::declareBackground(b, ScoresGridModel::kWidth, ScoresGridModel::kHeight);
        crosstable::declareDate(b);
        crosstable::declare(b, kClubs);

        int y = crosstable::kTop;
        // Advances y itself, by 420 of height and a gap of 60. The controls added after the
        // buttons must move y by hand.
        auto button = [&](QStringView name, const QString &action) {
            b.add(name, 0, K::Picture, {}, kRightX, y, kRightW, 420).action = action;
            y += 480;
        };
        button(id::IMP, u"Imprimer"_s);
        button(id::MINIMISER, u"Réduire"_s);
        button(id::MENU, u"Menu"_s);
        auto &days = b.add(id::JOUR, 0, K::Label, {}, kRightX, y, kRightW, 420);
        days.fore = colour::Yellow;
        days.wrap = true;
        y += 450;
        auto &goals = b.add(id::BUTS, 0, K::Label, {}, kRightX, y, kRightW, 420, u"0"_s);
        goals.fore = colour::Orange;
        goals.fontPt = 14;
        y += 420;
        auto &word = b.add(id::NBUTS, 0, K::Label, {}, kRightX, y, kRightW, 240, u" BUTS"_s);
        word.fore = colour::Orange;
        y += 300;
        auto &earlier =
            b.add(id::Precedentes, 0, K::Panel, {}, kRightX, y, kRightW, 720, u"Voir  saisons précédentes"_s);
        earlier.fore = colour::Yellow;
        earlier.back = colour::Navy;
        earlier.fontPt = 7;
        earlier.fontFamily = u"DejaVu Sans Condensed"_s;
        earlier.wrap = true;
        y += 780;
        auto &clock = b.add(id::HORLOGE, 0, K::Label, {}, kRightX, y, kRightW, 300);
        clock.fore = colour::LightGreen;
        return b.table;
    }();
    return table;
}

// "12 Journées", "1 Journée", "0 Journée".
QString daysText(int played) {
    return QString::number(played) + (played > 1 ? u" Journées"_s : u" Journée"_s);
}

} // namespace

ScoresGridModel::ScoresGridModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kScoresGrid, layoutOf(), kWidth, kHeight), m_damage(store) {
    setClock(id::HORLOGE);
    route(id::MENU, [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(id::Precedentes, [this](int) {
        clickSound();
        openScreen(screens::kArchivedScores, Leave::Close);
    });
    route(id::IMP, [this](int) { print(); });
    route(id::MINIMISER, [this](int) { minimise(); });
}

QString ScoresGridModel::accessibleName(const QString &name, int index) const {
    return crosstable::accessibleName(m_controls, kClubs, name, index);
}

QString ScoresGridModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(25, u' ') +
           u"TABLEAU DES SCORES"_s + QString(26, u' ') + m_season.readText(file::SAISON);
}

// The log is shared with other screens: it is emptied before the load so that tellDamage names
// only what this load met.
void ScoresGridModel::onOpen() {
    m_damage.forgetOthers();
    load();
    tellDamage();
}

void ScoresGridModel::load() {
    const QString clubsFile = file::EQUIPES;
    const QStringList clubs = m_season.readClubFile(clubsFile, kClubs);
    const bool clubsWhole = m_damage.firstBadLine(clubsFile) == ViewDamage::kWhole;
    QHash<QString, int> indexOf;
    for (int i = 1; i <= kClubs; ++i) {
        // Line i of the file holds club i, at position i - 1 of the list. An empty name counts as
        // unknown too.
        const bool known = m_damage.readable(clubsFile, i) && !clubs[i - 1].isEmpty();
        c(ids::crosstable::club, i).caption = known ? clubs[i - 1] : unreadable();
        c(ids::crosstable::EQUIPE, i).caption = known ? clubs[i - 1] : unreadable();
        // When two lines hold the same name the first keeps it, and the fixtures of that name go
        // to its cells.
        if (known && !indexOf.contains(clubs[i - 1]))
            indexOf.insert(clubs[i - 1], i);
    }
    crosstable::reset(m_controls, kClubs, u"/"_s);
    // The cells of a club the directory does not name cannot be known.
    for (int i = 1; i <= kClubs; ++i) {
        // Tells an unknown club by the mark set above; its whole row and column then get the mark,
        // the diagonal aside.
        if (c(ids::crosstable::club, i).caption != unreadable())
            continue;
        for (int j = 1; j <= kClubs; ++j)
            if (i != j) {
                c(ids::crosstable::SCORE, crosstable::cellIndex(i, j)).caption = unreadable();
                c(ids::crosstable::SCORE, crosstable::cellIndex(j, i)).caption = unreadable();
            }
    }

    const QVector<int> shown = m_season.readNumbers(file::ENCOUR, kFixtures);
    const int inProgress = m_season.readNumber(file::SUITE);
    const int current = std::clamp(m_season.readStandingsDay(), 0, kMatchDays);
    // Each match day read once: the check of the season's end counts them too.
    QVector<MatchDay> days;
    days.reserve(current);
    for (int m = 1; m <= current; ++m)
        days.append(m_season.readMatchDay(m, false));
    // After the last match day nothing waits for the console: day 34 is shown as played.
    const bool seasonOver = lastMatchDayClosed(m_season, days);
    // With 12 as the current day, 12 count as played if it is in progress or the season is over,
    // otherwise 11; a current day of 0 gives 0, not -1.
    m_played = std::max(0, inProgress == 1 || seasonOver ? current : current - 1);

    m_goals = 0;
    for (int m = 1; m <= current; ++m) {
        const MatchDay &day = days[m - 1];
        const QString file = layout::matchDayFileName(m);
        // Taken before the fixtures are walked: a note added below for an unknown club can lower
        // the file's first bad line, and asking again after it would drop good fixtures of the
        // same day.
        const int firstBad = m_damage.firstBadLine(file);
        for (const Fixture &f : day.fixtures) {
            const int k = f.number;
            const int homeLine = matchdaylines::place(2 * k - 1);
            const int awayLine = matchdaylines::place(2 * k);
            const int lastLine = std::max(awayLine + 1, matchdaylines::status(k));
            if (lastLine >= firstBad)
                continue; // a fixture the file does not hold whole is not placed
            // Added before the clubs are looked up, so a fixture without a cell still counts; a
            // postponed one has its goals taken off again below.
            m_goals += f.homeGoals + f.awayGoals;
            const int r = indexOf.value(f.homeClub, 0);
            const int x = indexOf.value(f.awayClub, 0);
            if (r == 0 || x == 0 || r == x) {
                // Blames the match-day file only when the club file was read whole; otherwise the
                // name may be unknown because of the club file's own damage.
                if (clubsWhole)
                    m_damage.note(file, r == 0 ? homeLine : awayLine, u"club inconnu"_s);
                continue;
            }
            Control &cell = c(ids::crosstable::SCORE, crosstable::cellIndex(r, x));
            const FixtureKind kind = f.kind();
            if (kind == FixtureKind::Postponed) {
                cell.caption = u"REMIS"_s;
                cell.fore = colour::Red;
                m_goals -= f.homeGoals + f.awayGoals;
                continue;
            }
            // Scores of the current match day wait for the console's leave to show them.
            if (m != current || seasonOver || (k <= shown.size() && shown[k - 1] == 1))
                cell.caption = QString::number(f.homeGoals) + u" - "_s + QString::number(f.awayGoals);
            // The colour is set even when the score is still held back; the default case keeps the
            // one left by the reset.
            switch (kind) {
            case FixtureKind::EnteredAfterLaterDay:
                cell.fore = colour::Red;
                break;
            case FixtureKind::EnteredAfterOwnDay:
                cell.fore = colour::White;
                break;
            case FixtureKind::Advanced:
                cell.fore = colour::Blue;
                break;
            default:
                break;
            }
        }
    }

    c(id::JOUR).caption = daysText(m_played);
    c(ids::crosstable::JOURDATE).caption = dateLabel(m_services.now().date());
    c(id::BUTS).caption = QString::number(m_goals);
    c(id::NBUTS).caption = m_goals > 1 ? u"BUTS"_s : u" BUTS"_s;
    refreshTitle();
}

void ScoresGridModel::tellDamage() {
    const QStringList files = m_damage.takeNew();
    if (!files.isEmpty())
        box(40, ViewDamage::notice(files), Icon::Exclamation);
}

} // namespace golazium
