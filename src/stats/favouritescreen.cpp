/*
 * Runs two screens: one chooses the favourite club and stores it, the other shows a club's season
 * as a match list, a chart of its places and seven lines of figures. Each has a layout built once,
 * and its constructor ties controls to handlers. On the statistics screen onOpen loads the results
 * and the table first, because the two selected clubs are held as positions in that table; the
 * arrows change a position through step, and draw then rewrites the whole screen from it.
 */
#include "stats/favouritescreen.h"

#include "shell/layoutbuilder.h"
#include "store/favourite.h"
#include "store/filechange.h"
#include "store/filenames.h"
#include "store/layouts.h"
#include "store/seasonchange.h"

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

using namespace favouriteids;
using K = ControlKind;

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kClubColumns = 3, kClubW = 3600, kClubH = 540;
// Must match the lines drawFigures fills. Seven lines at a pitch of 205 end at 15 + 6 * 205 + 195
// = 1440, inside the container's 1470.
constexpr int kFigureLines = 7;

// Yellow on navy marks the favourite here as on the console.
constexpr Rgb kMarkBack = colour::Navy, kMarkFore = colour::Yellow;
// The two lines of the chart.
constexpr Rgb kFirstLine = colour::Yellow, kSecondLine = colour::Cyan;

void title(LayoutBuilder &b) {
    auto &t = b.add(TITRE, 0, K::Label, {}, 120, 120, 11400, 345);
    t.back = colour::Green;
    t.fore = colour::Yellow;
    t.fontPt = 9.75;
}

// The bottom edge every statistics screen has.
void bottom(LayoutBuilder &b) {
    b.label(AIDE, 0, {}, 120, 6360, 8280, 390, {}, colour::LightCyan, colour::Charcoal, 8.25).bevel =
        Bevel::Inset;
    b.label(DATES, 0, {}, 8640, 5880, 2880, 255, {}, colour::Cyan, {}, 9);
    b.label(HORLOGE, 0, {}, 8640, 6180, 2880, 285, {}, colour::Cyan, {}, 9.75);
    b.add(MENU, 0, K::Command, {}, 120, 6900, 1500, 450, u"MENU"_s);
    b.add(MINIMISER, 0, K::Command, {}, 8640, 6900, 1380, 450, u"Réduire"_s);
    b.add(IMP, 0, K::Command, {}, 10140, 6900, 1380, 450, u"Imprimer"_s);
}

// The table is a function-local static: it is built at the first call, and later calls get the
// same one.
const LayoutTable &choiceLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        title(b);
        b.label(CHAMPIONNAT, 0, {}, 120, 570, 11400, 315, {}, colour::Cyan, {}, 9.75);
        b.add(TABLEAU, 0, K::Container, {}, 120, 960, 11400, 4140).back = colour::Black;
        for (int i = 1; i <= kClubs; ++i) {
            // Clubs run left to right, then down: club 5 gives column 1 and row 1, so x is 150 +
            // 3750 = 3900 and y is 120 + 660 = 780.
            const int col = (i - 1) % kClubColumns, row = (i - 1) / kClubColumns;
            auto &c = b.add(CLUB, i, K::Panel, TABLEAU, 150 + col * 3750, 120 + row * 660, kClubW, kClubH);
            c.back = colour::Teal;
            c.fore = colour::Black;
            c.fontPt = 9.75;
        }
        b.label(CHOIX, 0, {}, 120, 5220, 11400, 345, {}, colour::Yellow, {}, 9.75);
        b.add(AUCUN, 0, K::Command, {}, 120, 5880, 2400, 345, u"Aucun favori"_s).fontPt = 8.25;
        bottom(b);
        return b.table;
    }();
    return table;
}

const LayoutTable &statsLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        title(b);
        b.add(MATCHS, 0, K::Container, {}, 120, 540, 5580, 5220).back = colour::Black;
        for (int d = 1; d <= kMatchDays; ++d) {
            // The first half of the season fills the left column and the second half the right.
            // This needs an even kMatchDays: an odd count would put the last day in a third
            // column.
            const int col = (d - 1) / (kMatchDays / 2), row = (d - 1) % (kMatchDays / 2);
            const int x = 15 + col * 2790, y = 30 + row * 300;
            auto &m = b.add(MATCH, d, K::Label, MATCHS, x, y, 2460, 285);
            m.back = colour::Teal;
            m.fore = colour::Black;
            m.fontPt = 6.75;
            m.minFontPt = 6;
            m.align = Align::Left;
            auto &r = b.add(RESULTAT, d, K::Label, MATCHS, x + 2475, y, 285, 285);
            r.back = colour::Orange;
            r.fore = colour::Black;
            r.fontPt = 8.25;
        }
        b.add(COURBE, 0, K::Chart, {}, 5820, 540, 5700, 3330).back = colour::Black;
        // Both pairs of arrows show the same signs, so the action text is what tells one pair from
        // the other.
        const auto arrow = [&b](ControlId id, int x, const QString &text, const QString &action) {
            auto &a = b.add(id, 0, K::Picture, {}, x, 3930, 360, 300, text);
            a.action = action;
            a.wrap = false;
        };
        arrow(CLUBMOINS, 5820, u"<"_s, u"Club précédent"_s);
        auto &first = b.add(CLUBNOM, 0, K::Label, {}, 6195, 3930, 2160, 300);
        first.back = kMarkBack;
        first.fore = kFirstLine;
        first.minFontPt = 6;
        arrow(CLUBPLUS, 8370, u">"_s, u"Club suivant"_s);
        arrow(AUTREMOINS, 8790, u"<"_s, u"Autre club précédent"_s);
        auto &second = b.add(AUTRENOM, 0, K::Label, {}, 9165, 3930, 1980, 300);
        second.back = colour::Charcoal;
        second.fore = kSecondLine;
        second.minFontPt = 6;
        arrow(AUTREPLUS, 11160, u">"_s, u"Autre club suivant"_s);
        b.add(CHIFFRES, 0, K::Container, {}, 5820, 4290, 5700, 1470).back = colour::Black;
        for (int i = 1; i <= kFigureLines; ++i) {
            auto &f =
                b.label(CHIFFRE, i, CHIFFRES, 60, 15 + (i - 1) * 205, 5580, 195, {}, colour::Orange, {}, 7.5);
            f.align = Align::Left;
            f.minFontPt = 6;
        }
        bottom(b);
        return b.table;
    }();
    return table;
}

QString seasonTitle(const Season &season) {
    return u" CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(50, u' ') +
           season.readText(file::SAISON);
}

// "6 (J13-J18)"
QString runText(const stats::Run &run) {
    return QString::number(run.length) + u" (J"_s + QString::number(run.fromDay) + u"-J"_s +
           QString::number(run.toDay) + u')';
}

// Zero takes the singular, as French does: 0 point, 1 point, 2 points.
QString plural(int n, const QString &one, const QString &many) {
    return QString::number(n) + u' ' + (n > 1 ? many : one);
}

// Indexed by stats::RunKind, so the order must follow that enumeration.
const char16_t *const kRunWords[stats::kRunKinds] = {u"victoires", u"sans défaite", u"sans victoire",
                                                     u"défaites",  u"avec un but",  u"sans but encaissé"};

} // namespace

// ---- FAVORI ----

FavouriteChoiceModel::FavouriteChoiceModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kFavouriteChoice, choiceLayout(), kWidth, kHeight) {
    setClock(HORLOGE);
    setHelpLine(AIDE);
    route(CLUB, [this](int i) {
        // Club indexes start at 1, and cells past the end of m_clubs have no club to choose.
        if (i >= 1 && i <= m_clubs.size()) {
            clickSound();
            choose(m_clubs[i - 1]);
        }
    });
    route(AUCUN, [this](int) {
        clickSound();
        // An empty name stands for no favourite; choose then removes the stored file.
        choose({});
    });
    route(MENU, [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Close);
    });
    route(IMP, [this](int) { print(); });
    route(MINIMISER, [this](int) { minimise(); });
    helpText(CLUB, u"Choisir ce club comme favori"_s);
    helpText(AUCUN, u"Ne plus suivre de favori"_s);
    helpText(MENU, u"Retour au menu"_s);
    helpText(IMP, u"Imprimer cet écran"_s);
    helpText(MINIMISER, u"Réduire la fenêtre"_s);
}

QString FavouriteChoiceModel::normalTitle() const {
    return seasonTitle(m_season);
}

void FavouriteChoiceModel::onOpen() {
    place();
    c(TITRE).caption = u"CHOIX DU CHAMPIONNAT  /  VOTRE FAVORI"_s;
    c(CHAMPIONNAT).caption =
        u"Championnat de France de première division  -  "_s + m_season.readText(file::SAISON);
    c(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    m_clubs = m_season.readClubFile(file::EQUIPES, kClubs);
    // Blank entries are dropped and the rest close up, so a cell's number is not always the club's
    // number in the file. If entry 5 of 18 is blank, entry 6 moves to cell 5 and cell 18 is
    // hidden.
    m_clubs.removeAll(QString());
    m_favourite = favourite::read(m_store);
    for (int i = 1; i <= kClubs; ++i) {
        c(CLUB, i).caption = m_clubs.value(i - 1);
        c(CLUB, i).visible = i <= m_clubs.size();
    }
    refreshTitle();
    // Comes after the captions are set and the favourite is read, since it compares one with the
    // other.
    mark();
    reportDamage();
}

void FavouriteChoiceModel::mark() {
    for (int i = 1; i <= kClubs; ++i) {
        // Hidden cells have empty captions, which would equal an empty favourite without the first
        // test. A favourite absent from this season's clubs marks no cell but is still named in
        // the line below.
        const bool mine = !m_favourite.isEmpty() && c(CLUB, i).caption == m_favourite;
        c(CLUB, i).back = mine ? kMarkBack : colour::Teal;
        c(CLUB, i).fore = mine ? kMarkFore : colour::Black;
    }
    c(CHOIX).caption = m_favourite.isEmpty() ? u"Aucun favori : cliquez sur un club pour le choisir"_s
                                             : u"Votre favori : "_s + m_favourite;
    c(AUCUN).enabled = !m_favourite.isEmpty();
}

void FavouriteChoiceModel::choose(const QString &club) {
    // Clicking the current favourite again writes nothing.
    if (club == m_favourite)
        return;
    SeasonChange change(m_season);
    if (club.isEmpty())
        change.remove(file::FAVORI);
    else
        change.replace(file::FAVORI, favourite::format(club));
    const WriteResult r = change.commit();
    // A failed result can still have been applied. The message is shown either way, but only a
    // change that was not applied leaves the old favourite marked.
    if (!r) {
        box(40, writeFailureText(r), Icon::Exclamation);
        if (!r.applied)
            return;
    }
    // Updated only once the change is in the store, so the screen does not show a choice that was
    // not kept.
    m_favourite = club;
    mark();
}

// ---- STATSFAVORI ----

FavouriteStatsModel::FavouriteStatsModel(const SeasonStore &store, DesktopServices &services)
    : FavouriteStatsModel(store, services, screens::kFavouriteStats, screens::kConsole) {}

// The name and the screen to go back to are parameters so that RankingsChartModel can reuse
// everything here; the back screen also decides in onOpen where the first club comes from.
FavouriteStatsModel::FavouriteStatsModel(const SeasonStore &store, DesktopServices &services, QString name,
                                         QString back)
    : Screen(store, services, std::move(name), statsLayout(), kWidth, kHeight), m_back(std::move(back)) {
    setClock(HORLOGE);
    setHelpLine(AIDE);
    // step receives the member itself by reference. The first club has to be one of the table,
    // while the second may be none.
    route(CLUBMOINS, [this](int) { step(m_club, -1, false); });
    route(CLUBPLUS, [this](int) { step(m_club, 1, false); });
    route(AUTREMOINS, [this](int) { step(m_other, -1, true); });
    route(AUTREPLUS, [this](int) { step(m_other, 1, true); });
    route(MENU, [this](int) {
        clickSound();
        openScreen(m_back, Leave::Close);
    });
    route(IMP, [this](int) { print(); });
    route(MINIMISER, [this](int) { minimise(); });
    helpText(CLUBMOINS, u"Le club précédent du classement"_s);
    helpText(CLUBPLUS, u"Le club suivant du classement"_s);
    helpText(AUTREMOINS, u"Comparer avec le club précédent"_s);
    helpText(AUTREPLUS, u"Comparer avec le club suivant"_s);
    helpText(COURBE, u"La place du club après chaque journée"_s);
    helpText(MATCH, u"Les matchs du club, journée par journée"_s);
    helpText(MENU, u"Retour au menu"_s);
    helpText(IMP, u"Imprimer cet écran"_s);
    helpText(MINIMISER, u"Réduire la fenêtre"_s);
}

QString FavouriteStatsModel::normalTitle() const {
    return seasonTitle(m_season);
}

void FavouriteStatsModel::onOpen() {
    place();
    m_results = stats::readResults(m_season);
    // m_club and m_other are positions in this table, so it has to be in place before either is
    // set.
    m_order = stats::tableOf(m_results, 1, m_results.lastDay);
    c(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    // The club GENERAL hands over, else the favourite, else the leader.
    QString mine = favourite::read(m_store);
    if (m_back == screens::kRankings) {
        // A missing file is read as empty bytes.
        const QVector<int> back = layout::parseNumbers(m_store.readBytes(file::RETOUR).value_or(QByteArray()),
                                                       4, file::RETOUR, nullptr);
        // value gives 0 for an absent number, so a short list fails these tests and the favourite
        // stays. The club number starts at 1: 7 picks entry 6 of the club file.
        if (back.value(2) == 5 && back.value(3) >= 1 && back.value(3) <= m_results.clubs.size())
            mine = m_season.readClubFile(file::EQUIPES, kClubs).value(back.value(3) - 1);
    }
    // Position 0 is the leader, and it stays when the wanted club is empty or not in the table.
    m_club = 0;
    for (int i = 0; i < m_order.size(); ++i)
        if (m_order[i].club == mine)
            m_club = i;
    // -1 means no second club, so each opening starts without a comparison.
    m_other = -1;
    refreshTitle();
    draw();
    reportDamage();
}

void FavouriteStatsModel::step(int &which, int by, bool noneAllowed) {
    clickSound();
    const int n = int(m_order.size());
    // An empty table has nothing to step through, and for the first club the remainder below would
    // divide by zero.
    if (n == 0)
        return;
    // The second line cycles through "none" too.
    const int span = noneAllowed ? n + 1 : n;
    // Shifts the second club's range from -1..n-1 to 0..n, so that none becomes position 0 of the
    // cycle.
    const int at = noneAllowed ? which + 1 : which;
    // The remainder of a negative number is negative in C++, hence the added span. With 18 clubs
    // and none selected, stepping back gives (-1 % 19 + 19) % 19 = 18, stored as 17, the last
    // club.
    const int next = ((at + by) % span + span) % span;
    which = noneAllowed ? next - 1 : next;
    draw();
}

// The chart is kept only as the text of its control; this reads back what draw encoded there.
placechart::Chart FavouriteStatsModel::chart() const {
    return placechart::decode(c(COURBE).caption);
}

// Rewrites each part of the screen from m_results and the two selected positions, so step and
// onOpen need only set those before calling it.
void FavouriteStatsModel::draw() {
    const QString mine = club();
    const QString second = other();
    const int last = m_results.lastDay;
    c(TITRE).caption = mine.isEmpty() ? u"LA SAISON DE VOTRE FAVORI"_s
                                      : u"LA SAISON DE "_s + mine + u"  -  "_s +
                                            (last == 0   ? u"aucune journée jouée"_s
                                             : last == 1 ? u"journée 1"_s
                                                         : u"journées 1 à "_s + QString::number(last));
    c(CLUBNOM).caption = mine;
    c(AUTRENOM).caption = second.isEmpty() ? u"Comparer avec..."_s : second;

    placechart::Chart chart;
    chart.days = kMatchDays;
    // At least one place, so that an empty table does not give the chart a height of zero places.
    chart.places = std::max(int(m_order.size()), 1);
    // The first club's line is added before the second's, each in the colour of its name label
    // below the chart.
    if (!mine.isEmpty())
        chart.lines.append({mine, kFirstLine, stats::placesOf(m_results, mine)});
    if (!second.isEmpty())
        chart.lines.append({second, kSecondLine, stats::placesOf(m_results, second)});
    c(COURBE).caption = placechart::encode(chart);

    drawMatches(mine);
    drawFigures(mine);
}

void FavouriteStatsModel::drawMatches(const QString &club) {
    for (int d = 1; d <= kMatchDays; ++d) {
        Control &m = c(MATCH, d);
        Control &r = c(RESULTAT, d);
        const bool damaged = m_results.damagedDays.contains(d);
        // Each row is reset before anything is looked up, so a day with no match keeps nothing of
        // the club shown before.
        m.caption = u"J"_s + QString::number(d);
        r.caption = damaged ? u"?"_s : QString();
        r.back = colour::Orange;
        // Days not yet reached show only their number, with a question mark if the day is damaged.
        if (d > m_results.lastDay)
            continue;
        const auto it =
            std::find_if(m_results.matches.cbegin(), m_results.matches.cend(), [&](const stats::Match &x) {
                return x.day == d && (x.home == club || x.away == club);
            });
        // On a damaged day the match may simply not have been readable, so its absence is shown as
        // doubtful rather than as a day without a match.
        if (it == m_results.matches.cend()) {
            m.caption += damaged ? u"  ?"_s : u"  pas de match"_s;
            continue;
        }
        // Scores are stored as home and away and shown from the club's side: an away win stored as
        // 1 and 2 reads Ext., the opponent, then 2 - 1, with a G beside it.
        const bool home = it->home == club;
        const int own = home ? it->homeGoals : it->awayGoals;
        const int theirs = home ? it->awayGoals : it->homeGoals;
        m.caption += (home ? u"  Dom.  "_s : u"  Ext.  "_s) + (home ? it->away : it->home) + u"  "_s +
                     QString::number(own) + u" - "_s + QString::number(theirs);
        // A score found on a damaged day is shown, but its result stays a question mark on orange.
        if (damaged)
            continue;
        r.caption = own > theirs ? u"G"_s : own == theirs ? u"N"_s : u"P"_s;
        r.back = own > theirs ? colour::LightGreen : own == theirs ? colour::LightYellow : colour::Red;
    }
}

void FavouriteStatsModel::drawFigures(const QString &club) {
    // Cleared first, because a club missing from the table returns early and a line without data
    // is not written below.
    for (int i = 1; i <= kFigureLines; ++i)
        c(CHIFFRE, i).caption.clear();
    const auto row =
        std::find_if(m_order.cbegin(), m_order.cend(), [&](const StandingsRow &x) { return x.club == club; });
    if (row == m_order.cend())
        return;
    // The table is sorted, so the distance from its start gives the place: the first row is 0 + 1.
    const int place = int(row - m_order.cbegin()) + 1;
    // Figures counted from a damaged day are not sure: they say so.
    const QString unsure = m_results.damagedDays.isEmpty() ? QString() : u" ?"_s;
    c(CHIFFRE, 1).caption = u"Classement : "_s + QString::number(place) + (place == 1 ? u"er"_s : u"e"_s) +
                            u"  -  "_s + plural(row->points, u"point"_s, u"points"_s) + u" en "_s +
                            plural(row->played, u"match"_s, u"matchs"_s) + unsure;
    c(CHIFFRE, 2).caption = plural(row->won, u"victoire"_s, u"victoires"_s) + u", "_s +
                            plural(row->drawn, u"nul"_s, u"nuls"_s) + u", "_s +
                            plural(row->lost, u"défaite"_s, u"défaites"_s) + unsure;
    c(CHIFFRE, 3).caption = u"Buts : "_s + QString::number(row->goalsFor) + u" marqués, "_s +
                            QString::number(row->goalsAgainst) + u" encaissés"_s + unsure;
    const QVector<stats::ClubRates> rates = stats::ratesOf(m_results);
    for (const stats::ClubRates &x : rates)
        if (x.club == club)
            c(CHIFFRE, 4).caption = u"Points : "_s + QString::number(x.venue[stats::Home].points) +
                                    u" à domicile, "_s + QString::number(x.venue[stats::Away].points) +
                                    u" à l'extérieur"_s + unsure;
    const QVector<stats::ClubRuns> runs = stats::runsOf(m_results);
    for (const stats::ClubRuns &x : runs) {
        if (x.club != club)
            continue;
        QStringList now;
        for (int k = 0; k < stats::kRunKinds; ++k)
            if (x.current[std::size_t(k)].length > 1)
                now.append(QString::number(x.current[std::size_t(k)].length) + u' ' +
                           QString::fromUtf16(kRunWords[k]));
        c(CHIFFRE, 5).caption = u"En cours : "_s + (now.isEmpty() ? u"aucune série"_s : now.join(u", "_s));
        // A run that never happened prints a plain 0, as it has no days to name; another reads
        // like 6 (J13-J18) victoires.
        const auto longest = [&](stats::RunKind k) {
            const stats::Run &run = x.longest[std::size_t(k)];
            return (run.length > 0 ? runText(run) : u"0"_s) + u' ' + QString::fromUtf16(kRunWords[k]);
        };
        c(CHIFFRE, 6).caption = u"Records : "_s + longest(stats::Wins) + u", "_s + longest(stats::Unbeaten);
        c(CHIFFRE, 7).caption =
            u"Records : "_s + longest(stats::Defeats) + u", "_s + longest(stats::WithoutWin);
    }
}

// The same screen under another name. Passing the rankings as the back screen sends MENU there and
// makes onOpen look for the club handed over in the RETOUR file.
RankingsChartModel::RankingsChartModel(const SeasonStore &store, DesktopServices &services)
    : FavouriteStatsModel(store, services, screens::kRankingsChart, screens::kRankings) {}

} // namespace golazium
