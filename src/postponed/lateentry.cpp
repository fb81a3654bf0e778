#include "postponed/lateentry.h"

#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr int kWidth = 10740, kHeight = 8040;
constexpr int kLeftX = 15, kLeftW = 4575;
constexpr int kRowsY = 1275, kRowsH = 6660;
constexpr int kRowY = 345, kRowPitch = 590, kRowH = 480;
constexpr int kRightX = 4620, kRightW = 6045;
constexpr int kTableY = 645, kTableH = 7290;
constexpr int kListPitch = 300, kListRowH = 285;

constexpr Rgb kScoresBack = colour::DeepGreen;
constexpr Rgb kFrameBack = colour::MenuBlue;

const LayoutTable &entryLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        using K = ControlKind;

        // Caption, dates and clock.
        const QString H = u"ENTETE"_s;
        b.add(H, 0, K::Container, {}, kLeftX, 15, kLeftW, 1230, {}).back = colour::Midnight;
        b.last().bevel = Bevel::Inset;
        b.label(u"comrepjour"_s, 0, H, 60, 45, 4455, 405, u"SAISIES DE MATCHS REPORTES"_s, colour::Yellow, {},
                11);
        b.label(u"DATEREPORT"_s, 0, H, 60, 465, 2880, 330, {}, colour::Red, {}, 10);
        b.label(u"HORLOGE"_s, 0, H, 2940, 465, 1575, 330, {}, colour::LightGreen, {}, 10);
        b.label(u"JOURNEEREPORTE"_s, 0, H, 60, 825, 2160, 345, {}, colour::Yellow, {}, 10).visible = false;
        b.label(u"VRAISDATES"_s, 0, H, 2220, 825, 2295, 345, {}, colour::White, {}, 9).visible = false;

        // The selected matches.
        const QString S = u"TableauScores"_s;
        b.add(S, 0, K::Container, {}, kLeftX, kRowsY, kLeftW, kRowsH).back = kScoresBack;
        b.last().bevel = Bevel::Inset;
        b.label(u"JOURNEES"_s, 0, S, 45, 60, 510, 255, u"Jour"_s, colour::Yellow, {}, 8.25);
        for (int k = 1; k <= kFixtures; ++k) {
            const int y = kRowY + (k - 1) * kRowPitch;
            auto &day = b.label(u"JOUR"_s, k, S, 45, y, 480, kRowH, {}, colour::Yellow, colour::Navy, 11);
            day.bevel = Bevel::Inset;
            auto &home = b.add(u"EQUIPE"_s, 2 * k - 1, K::Panel, S, 555, y, 1440, kRowH);
            home.back = colour::Teal;
            home.fore = colour::Yellow;
            b.label(u"BUT"_s, 2 * k - 1, S, 2025, y, 390, kRowH, u"0"_s, colour::Black, colour::Orange, 14)
                .bevel = Bevel::Inset;
            b.label(u"ETOILE"_s, k, S, 2415, y, 150, kRowH, u"*"_s, colour::Purple, {}, 12).visible = false;
            b.label(u"BUT"_s, 2 * k, S, 2565, y, 390, kRowH, u"0"_s, colour::Black, colour::Orange, 14)
                .bevel = Bevel::Inset;
            auto &away = b.add(u"EQUIPE"_s, 2 * k, K::Panel, S, 2985, y, 1440, kRowH);
            away.back = colour::Teal;
            away.fore = colour::Yellow;
            auto &remis = b.add(u"REMIS"_s, k, K::Panel, S, 2025, y, 930, kRowH, u"REMIS"_s);
            remis.back = colour::Red;
            remis.fore = colour::White;
            remis.visible = false;
        }

        // New postponements, over the matches.
        const QString N = u"LISTEREPORT"_s;
        b.add(N, 0, K::Container, S, 0, 0, kLeftW, 5700).back = kFrameBack;
        b.last().visible = false;
        b.label(u"TITRENOUVEAUX"_s, 0, N, 120, 60, 4335, 330, u"MATCH ARRETE : NOUVEAU REPORT"_s,
                colour::Yellow, {}, 10);
        for (int k = 1; k <= kFixtures; ++k) {
            const int y = 480 + (k - 1) * 450;
            auto &m = b.add(u"REPMATCH"_s, k, K::Panel, N, 120, y, 3780, 420);
            m.back = colour::Silver;
            m.fontPt = 8.25;
            b.add(u"REPORT"_s, k, K::Check, N, 4020, y + 90, 300, 240);
        }
        b.label(u"LISTENMR"_s, 0, N, 120, 4650, 3060, 330, {}, colour::Yellow, colour::Black).bevel =
            Bevel::Inset;
        auto &state = b.add(u"MATCHREPORT"_s, 0, K::Panel, N, 120, 5040, 3060, 420);
        state.back = colour::Teal;
        state.fore = colour::White;
        b.add(u"MODIFIERREPORT"_s, 0, K::Command, N, 3300, 4650, 1155, 810, u"Retour"_s);

        {
            const int y = 5895;
            auto &total =
                b.label(u"BUTS"_s, 0, S, 45, y, 900, 660, u"0"_s, colour::Orange, colour::Black, 16);
            total.bevel = Bevel::Inset;
            auto &again =
                b.add(u"NOUVEAUREPORT"_s, 0, K::Panel, S, 1005, y, 1710, 660, u"NOUVEAUX REPORTS"_s);
            again.back = colour::Navy;
            again.fore = colour::Yellow;
            again.wrap = true;
            auto &list = b.add(u"VOIRLISTE"_s, 0, K::Panel, S, 2775, y, 1650, 660, u"LISTE REPORTS"_s);
            list.back = colour::Navy;
            list.fore = colour::Yellow;
            list.wrap = true;
        }

        // The general table.
        const QString T = u"TableauClassement"_s;
        b.add(T, 0, K::Container, {}, kRightX, kTableY, kRightW, kTableH).back = colour::Black;
        b.label(u"CLASSEMENT"_s, 0, T, 0, 0, 2205, 360, u"CLASSEMENT"_s, colour::Black, colour::Green);
        StandingsGrid::declare(b, T, GridNames{}, kClubs, GridGeometry{}, GridNames::headerNames());

        // The list of postponed matches, over the table.
        const QString F = u"LISTE"_s;
        b.add(F, 0, K::Container, {}, kRightX, kTableY, kRightW, kTableH).back = colour::Black;
        b.last().visible = false;
        b.label(u"TITRELISTE"_s, 0, F, 0, 0, kRightW, 360, u"Liste des matchs reportés"_s, colour::Black,
                colour::Green, 10);
        b.label(u"TITREJOURS"_s, 0, F, 30, 420, 900, 285, u"Journées"_s, colour::Yellow);
        b.label(u"TITRESCORES"_s, 0, F, 4650, 420, 1320, 285, u"Scores"_s, colour::Yellow);
        for (int k = 1; k <= kPostponedCapacity; ++k) {
            const int y = 750 + (k - 1) * kListPitch;
            b.label(u"JOURLISTE"_s, k, F, 30, y, 900, kListRowH, {}, colour::Yellow, colour::Navy);
            auto &m = b.label(u"MATCH"_s, k, F, 960, y, 3660, kListRowH, {}, colour::Black, colour::Teal);
            m.align = Align::Left;
            b.label(u"MARQUE"_s, 2 * k - 1, F, 4650, y, 480, kListRowH, {}, colour::Black, colour::Orange, 9);
            b.label(u"ETOILES"_s, k, F, 5130, y, 360, kListRowH, u"*"_s, colour::Magenta, {}, 10).visible =
                false;
            b.label(u"MARQUE"_s, 2 * k, F, 5490, y, 480, kListRowH, {}, colour::Black, colour::Orange, 9);
            b.label(u"joupas"_s, k, F, 4650, y, 1320, kListRowH, u"/"_s, colour::White, colour::Grey, 9)
                .visible = false;
        }
        b.label(u"NOMBREREP"_s, 0, F, 30, 6870, 3270, 345, {}, colour::Yellow, {}, 9.75).align = Align::Left;
        b.label(u"totbut"_s, 0, F, 3330, 6870, 900, 345, {}, colour::Orange, colour::Black, 9.75);
        b.add(u"retliste"_s, 0, K::Command, F, 4650, 6840, 1320, 405, u"Retour"_s);

        // Buttons above the table.
        const int bw = 1950;
        b.add(u"QUITTER"_s, 0, K::Command, {}, kRightX, 60, bw, 510, u"Fin de la mise à jour"_s).wrap = true;
        b.add(u"MINIMISER"_s, 0, K::Command, {}, kRightX + bw + 97, 60, bw, 510, u"Réduire"_s);
        b.add(u"IMP"_s, 0, K::Command, {}, kRightX + 2 * (bw + 97), 60, bw, 510, u"Imprimer"_s);
        return b.table;
    }();
    return table;
}

QString newCountText(int n) {
    if (n == 0)
        return u"PAS DE NOUVEAUX REPORTS"_s;
    if (n == 1)
        return u"1 NOUVEAU REPORT"_s;
    return QString::number(n) + u" NOUVEAUX REPORTS"_s;
}

// A selection the entry can trust: one to nine whole matches of played match days.
bool wellFormed(const PostponedSelection &s, const DamageLog &log) {
    if (!log.isEmpty() || s.matches.isEmpty())
        return false;
    return std::all_of(s.matches.cbegin(), s.matches.cend(), [](const SelectedMatch &m) {
        return m.matchDay >= 1 && m.matchDay <= kMatchDays && !m.homeClub.trimmed().isEmpty() &&
               !m.awayClub.trimmed().isEmpty() && m.homeClub != m.awayClub;
    });
}

} // namespace

LateEntryModel::LateEntryModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"REPJOUR"_s, entryLayout(), kWidth, kHeight),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(u"HORLOGE"_s);
    route(u"EQUIPE"_s, [this](int j) { goal(j, +1); });
    route(u"BUT"_s, [this](int j) { goal(j, -1); });
    route({u"REPORT"_s, u"REPMATCH"_s}, [this](int k) { flipRepostponed(k); });
    route(u"NOUVEAUREPORT"_s, [this](int) { openNewFrame(); });
    route(u"MODIFIERREPORT"_s, [this](int) { closeNewFrame(); });
    route({u"VOIRLISTE"_s, u"MATCHREPORT"_s}, [this](int) { showList(); });
    route(u"retliste"_s, [this](int) { leaveList(); });
    route(u"QUITTER"_s, [this](int) { finish(); });
    route(u"MINIMISER"_s, [this](int) { minimise(); });
    route(u"IMP"_s, [this](int) { print(); });
}

QString LateEntryModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION"_s + QString(26, u' ') +
           m_season.readText(file::SAISON) + QString(20, u' ') + u"SAISIES DES MATCHS REPORTES"_s;
}

bool LateEntryModel::refuse(const QString &text) {
    box(40, text, Icon::Exclamation);
    openScreen(u"DEMARRE"_s, Leave::Close);
    return false;
}

void LateEntryModel::onOpen() {
    refreshTitle();
    c(u"DATEREPORT"_s).caption = dateLabel(m_services.now().date());

    // Nothing is written unless both the selection and the table can be trusted. The hand-over
    // stays until the finish's change removes it: a run that ends before leaves it to the next
    // start, which gives its matches back to the list.
    const StoredTable stored = m_season.readStandings();
    m_last = std::min(stored.matchDay, kMatchDays);
    PostponedSelection selection;
    DamageLog selectionDamage;
    const bool present = m_store.exists(file::REPORTE);
    if (present)
        selection = layout::parsePostponedSelection(m_store.readBytes(file::REPORTE).value_or(QByteArray()),
                                                    file::REPORTE, &selectionDamage);
    if (!present) {
        refuse(
            u"Aucun match reporté n'a été sélectionné pour la saisie.   Choisissez d'abord les matchs joués "
            u"avec la mise à jour des matchs reportés."_s);
        return;
    }
    if (!wellFormed(selection, selectionDamage)) {
        refuse(u"La sélection des matchs reportés (fichier REPORTE) est endommagée.   Rien n'a été modifié : "
               u"refaites la sélection avec la mise à jour des matchs reportés."_s);
        return;
    }
    const bool tableWhole =
        stored.rows.size() == kClubs && std::none_of(stored.rows.cbegin(), stored.rows.cend(),
                                                     [](const StandingsRow &r) { return r.club.isEmpty(); });
    if (!tableWhole) {
        refuse(
            u"Le classement enregistré (fichier CLASSE) est endommagé.   Les matchs reportés ne peuvent pas "
            u"être saisis."_s);
        return;
    }

    for (const SelectedMatch &s : selection.matches)
        m_matches.append(LateMatch{s.matchDay, s.homeClub, s.awayClub, s.homeGoals, s.awayGoals, false});

    const int n = int(m_matches.size());
    for (int k = 1; k <= kFixtures; ++k) {
        const bool used = k <= n;
        for (const QString &name : {u"JOUR"_s, u"REPORT"_s, u"REPMATCH"_s}) {
            c(name, k).visible = used;
            c(name, k).enabled = used;
        }
        for (int j : {2 * k - 1, 2 * k}) {
            c(u"EQUIPE"_s, j).visible = used;
            c(u"BUT"_s, j).visible = used;
        }
        c(u"ETOILE"_s, k).visible = false;
        if (!used)
            continue;
        const LateMatch &m = m_matches[k - 1];
        c(u"JOUR"_s, k).caption = QString::number(m.matchDay);
        c(u"EQUIPE"_s, 2 * k - 1).caption = m.homeClub;
        c(u"EQUIPE"_s, 2 * k).caption = m.awayClub;
        c(u"BUT"_s, 2 * k - 1).caption = QString::number(m.homeGoals);
        c(u"BUT"_s, 2 * k).caption = QString::number(m.awayGoals);
        c(u"REPMATCH"_s, k).caption = m.homeClub + u"  -  "_s + m.awayClub;
        c(u"ETOILE"_s, k).visible = m.awayGoals > m.homeGoals;
    }
    c(u"BUTS"_s).caption = QString::number(goalsShown());

    for (const StandingsRow &r : stored.rows)
        m_table.lines.append(TableLine{r, r});
    for (const LateMatch &m : m_matches)
        standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    sortAndShow();
    showNewCount();
    reportDamage();
}

int LateEntryModel::goalsShown() const {
    int total = 0;
    for (const LateMatch &m : m_matches)
        if (!m.repostponed)
            total += m.homeGoals + m.awayGoals;
    return total;
}

void LateEntryModel::sortAndShow() {
    standings::sortTable(m_table);
    m_grid.showAndColour(m_table.currentRows(), m_last);
    m_grid.colourPlaceZones(16);
}

void LateEntryModel::goal(int slot, int delta) {
    const int k = (slot + 1) / 2;
    if (m_finishing || k < 1 || k > int(m_matches.size()))
        return;
    LateMatch &m = m_matches[k - 1];
    if (m.repostponed)
        return;
    int &goals = slot % 2 ? m.homeGoals : m.awayGoals;
    const int next = goals + delta;
    if (next < 0 || next > 9)
        return;
    clickSound();
    goals = next;
    c(u"BUT"_s, slot).caption = QString::number(next);
    c(u"BUTS"_s).caption = QString::number(goalsShown());
    standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    c(u"ETOILE"_s, k).visible = m.awayGoals > m.homeGoals;
    sortAndShow();
}

bool LateEntryModel::writeList(const PostponedList &list) {
    PostponedList sorted = list;
    postponed::sortByMatchDay(sorted.entries);
    const WriteResult r = m_season.writePostponedList(sorted);
    if (!r.ok && !r.applied)
        box(40, u"La liste des matchs reportés n'a pas pu être enregistrée ("_s + r.error + u")."_s,
            Icon::Exclamation);
    else if (!r.ok)
        box(40, writeFailureText(r), Icon::Exclamation);
    // Made, even when not completed: the screen follows the list.
    return r.ok || r.applied;
}

void LateEntryModel::flipRepostponed(int k) {
    if (m_finishing || k < 1 || k > int(m_matches.size()))
        return;
    clickSound();
    LateMatch &m = m_matches[k - 1];
    PostponedList list = m_season.readPostponedList();
    if (!m.repostponed) {
        // The match came out of the list when it was selected: no capacity to check.
        list.entries.append(PostponedEntry{m.matchDay, PostponementKind::DuringPlay, m.homeClub, m.homeGoals,
                                           m.awayClub, m.awayGoals});
    } else {
        const auto it = std::find_if(list.entries.begin(), list.entries.end(), [&m](const PostponedEntry &e) {
            return e.matchDay == m.matchDay && e.homeClub == m.homeClub;
        });
        if (it != list.entries.end())
            list.entries.erase(it);
    }
    // The list on disk first: the screen changes only once it holds the change.
    if (!writeList(list))
        return;
    m.repostponed = !m.repostponed;
    const bool again = m.repostponed;
    c(u"REPORT"_s, k).checked = again;
    c(u"JOUR"_s, k).enabled = !again;
    for (int j : {2 * k - 1, 2 * k}) {
        c(u"EQUIPE"_s, j).enabled = !again;
        c(u"BUT"_s, j).visible = !again;
    }
    c(u"REMIS"_s, k).visible = again;
    c(u"ETOILE"_s, k).visible = !again && m.awayGoals > m.homeGoals;
    c(u"BUTS"_s).caption = QString::number(goalsShown());
    if (again) {
        for (const QString &club : {m.homeClub, m.awayClub})
            if (const int i = m_table.indexOf(club); i >= 0)
                standings::restoreRow(m_table.lines[i]);
    } else {
        standings::applyScore(m_table, m.homeClub, m.awayClub, m.homeGoals, m.awayGoals);
    }
    sortAndShow();
    showNewCount();
}

void LateEntryModel::showNewCount() {
    const int n = int(std::count_if(m_matches.cbegin(), m_matches.cend(),
                                    [](const LateMatch &m) { return m.repostponed; }));
    c(u"LISTENMR"_s).caption = newCountText(n);
    c(u"MATCHREPORT"_s).caption = m_season.readPostponedList().stateText();
}

void LateEntryModel::openNewFrame() {
    clickSound();
    c(u"NOUVEAUREPORT"_s).visible = false;
    c(u"VOIRLISTE"_s).visible = false;
    showNewCount();
    c(u"LISTEREPORT"_s).visible = true;
    c(u"QUITTER"_s).visible = false;
}

void LateEntryModel::closeNewFrame() {
    clickSound();
    c(u"LISTEREPORT"_s).visible = false;
    c(u"NOUVEAUREPORT"_s).visible = true;
    c(u"VOIRLISTE"_s).visible = true;
    c(u"QUITTER"_s).visible = !c(u"LISTE"_s).visible;
}

void LateEntryModel::showList() {
    clickSound();
    const PostponedList list = m_season.readPostponedList();
    if (list.entries.isEmpty()) {
        box(40, QString(28, u' ') + u"LA LISTE DES MATCHS REPORTES EST VIDE."_s + QString(40, u' '),
            Icon::Information);
        return;
    }
    const int n = int(list.entries.size());
    // Rows after the last entry stay blank.
    for (int k = 1; k <= kPostponedCapacity; ++k)
        for (const QString &name : {u"JOURLISTE"_s, u"MATCH"_s})
            c(name, k).visible = k <= n;
    c(u"NOMBREREP"_s).caption = n == 1 ? u"1 MATCH REPORTE"_s : QString::number(n) + u" MATCHS REPORTES"_s;
    int total = 0;
    for (int k = 1; k <= n; ++k) {
        const PostponedEntry &e = list.entries[k - 1];
        c(u"JOURLISTE"_s, k).caption = QString::number(e.matchDay);
        c(u"MATCH"_s, k).caption = e.homeClub + u"  -  "_s + e.awayClub;
        c(u"MARQUE"_s, 2 * k - 1).caption = QString::number(e.homeGoals);
        c(u"MARQUE"_s, 2 * k).caption = QString::number(e.awayGoals);
        total += e.homeGoals + e.awayGoals;
        const bool slash = e.kind != PostponementKind::DuringPlay;
        c(u"MARQUE"_s, 2 * k - 1).visible = !slash;
        c(u"MARQUE"_s, 2 * k).visible = !slash;
        c(u"joupas"_s, k).visible = slash;
        c(u"ETOILES"_s, k).visible = !slash && e.awayGoals > e.homeGoals;
    }
    for (int k = n + 1; k <= kPostponedCapacity; ++k)
        for (int j : {2 * k - 1, 2 * k})
            c(u"MARQUE"_s, j).visible = false;
    c(u"totbut"_s).caption = QString::number(total);
    c(u"LISTE"_s).visible = true;
    c(u"QUITTER"_s).visible = false;
    c(u"MINIMISER"_s).visible = false;
}

void LateEntryModel::leaveList() {
    clickSound();
    c(u"LISTE"_s).visible = false;
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        c(u"ETOILES"_s, k).visible = false;
        c(u"joupas"_s, k).visible = false;
        c(u"JOURLISTE"_s, k).caption.clear();
        c(u"MATCH"_s, k).caption.clear();
        for (int j : {2 * k - 1, 2 * k}) {
            c(u"MARQUE"_s, j).caption.clear();
            c(u"MARQUE"_s, j).visible = true;
        }
    }
    c(u"QUITTER"_s).visible = !c(u"LISTEREPORT"_s).visible;
    c(u"MINIMISER"_s).visible = true;
}

SeasonChange LateEntryModel::finishChange(QString *missing) const {
    const StoredTable general{m_last, m_table.currentRows()};
    SeasonChange change(m_store);
    change.writeStandings(general);
    change.writePostponedTable(general);

    // Each match-day file once: every status comes from the score the file held before this
    // finish, however many selected matches share the match day.
    QVector<int> days;
    for (const LateMatch &m : m_matches)
        if (!days.contains(m.matchDay))
            days.append(m.matchDay);
    for (const int d : days) {
        const QString name = layout::matchDayFileName(d);
        const std::optional<QByteArray> bytes = m_store.exists(name) ? m_store.readBytes(name) : std::nullopt;
        if (!bytes) {
            if (missing)
                *missing = name;
            return SeasonChange(m_store);
        }
        MatchDay day = layout::parseMatchDay(*bytes, d, name, nullptr, false);
        const std::array<Fixture, kFixtures> held = day.fixtures;
        for (const LateMatch &m : m_matches) {
            if (m.matchDay != d)
                continue;
            for (int i = 0; i < kFixtures; ++i) {
                if (held[i].homeClub != m.homeClub || held[i].awayClub != m.awayClub)
                    continue;
                Fixture &f = day.fixtures[i];
                f.status = m.repostponed
                               ? FixtureStatus::Postponed
                               : postponed::lateStatus(d, m_last, held[i].homeGoals, held[i].awayGoals);
                f.homeGoals = m.homeGoals;
                f.awayGoals = m.awayGoals;
            }
        }
        QByteArray out;
        if (d == m_last) {
            day.table = general.rows;
            out = layout::formatMatchDay(day, FigureForm::Bare);
        } else {
            // The table of an older match day stays as it was stored, byte for byte.
            out = layout::formatMatchDay(day, FigureForm::Bare) + postponed::tailFromLine(*bytes, 47);
        }
        change.replace(name, out);
    }
    change.remove(file::REPORTE);
    return change;
}

void LateEntryModel::finish() {
    if (m_finishing)
        return;
    clickSound();
    if (box(21, u"Fin de la mise à jour ?"_s, Icon::Question, Buttons::YesNo) != Answer::Yes)
        return;
    c(u"JOURNEES"_s).visible = false;
    c(u"QUITTER"_s).visible = false;
    const auto stay = [this](const QString &text) {
        box(40, text, Icon::Exclamation);
        c(u"JOURNEES"_s).visible = true;
        c(u"QUITTER"_s).visible = true;
    };
    QString missing;
    SeasonChange change = finishChange(&missing);
    if (!missing.isEmpty()) {
        stay(u"Le fichier "_s + missing +
             u" est absent.   La mise à jour est impossible : rien n'a été modifié."_s);
        return;
    }
    // CLASSE, CLASREP, the match-day files and the removal of the hand-over are one change: all
    // of them new, or none.
    const WriteResult r = change.commit();
    if (!r.ok && !r.applied) {
        stay(u"La mise à jour n'a pas pu être enregistrée ("_s + r.file + u" : "_s + r.error +
             u").   Les fichiers sont restés tels qu'ils étaient."_s);
        return;
    }
    // Past its point of no return the change is made: the finish goes on, on what it wrote.
    if (!r.ok)
        box(40, u"La mise à jour est faite.   "_s + writeFailureText(r), Icon::Exclamation);
    m_written.clear();
    for (const QString &name : change.names())
        if (const std::optional<QByteArray> bytes = change.bytesOf(name))
            m_written.insert(name, *bytes);
    c(u"NOUVEAUREPORT"_s).visible = false;
    c(u"VOIRLISTE"_s).visible = false;
    m_finishing = true;
    m_toTell = 0;
    m_dayShown = false;
}

void LateEntryModel::onTick() {
    if (!m_finishing || m_toTell >= int(m_matches.size()))
        return;
    if (!m_dayShown) {
        showDay(m_toTell);
        m_dayShown = true;
        return;
    }
    tellDay(m_toTell);
    m_dayShown = false;
    if (++m_toTell == int(m_matches.size()))
        openScreen(u"DEMARRE"_s, Leave::Close);
}

void LateEntryModel::showDay(int index) {
    const int d = m_matches[index].matchDay;
    // As the finish wrote it: the disk may not hold it yet when the change was left to complete.
    const QString name = layout::matchDayFileName(d);
    const MatchDay day = layout::parseMatchDay(m_written.value(name), d, name, nullptr);
    c(u"VRAISDATES"_s).caption = day.dateLabel;
    c(u"VRAISDATES"_s).visible = true;
    c(u"JOURNEEREPORTE"_s).caption = u"JOURNEE N ° "_s + QString::number(d);
    c(u"JOURNEEREPORTE"_s).visible = true;
    for (int k = 1; k <= kFixtures; ++k) {
        const Fixture &f = day.fixtures[k - 1];
        c(u"JOUR"_s, k).visible = false;
        const bool postponedAgain = f.kind() == FixtureKind::Postponed;
        Rgb fore = colour::Black, back = colour::Orange;
        switch (f.kind()) {
        case FixtureKind::EnteredAfterLaterDay:
            fore = colour::DarkOrange, back = colour::Black;
            break;
        case FixtureKind::EnteredAfterOwnDay:
            fore = colour::White, back = colour::Black;
            break;
        case FixtureKind::Advanced:
            fore = colour::Blue, back = colour::Black;
            break;
        default:
            break;
        }
        for (int j : {2 * k - 1, 2 * k}) {
            c(u"EQUIPE"_s, j).visible = true;
            c(u"EQUIPE"_s, j).enabled = true;
            c(u"EQUIPE"_s, j).caption = day.clubAt(j);
            Control &goals = c(u"BUT"_s, j);
            goals.caption = QString::number(day.goalsAt(j));
            goals.visible = !postponedAgain;
            goals.fore = fore;
            goals.back = back;
        }
        c(u"REMIS"_s, k).visible = postponedAgain;
        c(u"ETOILE"_s, k).visible = !postponedAgain && f.awayGoals > f.homeGoals;
        c(u"ETOILE"_s, k).fore = colour::Purple;
    }
    m_grid.showAndColour(day.table.value_or(QVector<StandingsRow>{}), d);
}

void LateEntryModel::tellDay(int index) {
    const LateMatch &m = m_matches[index];
    const QString line = postponed::matchLine(m.homeClub, m.homeGoals, m.awayClub, m.awayGoals);
    const QString d = QString::number(m.matchDay);
    if (m.repostponed) {
        box(28,
            u"MATCH ARRETE : NOUVEAU REPORT\r\r"_s + line + u"\r\r"_s + QString(11, u' ') + u"JOURNEE N° "_s +
                d,
            Icon::Information);
    } else if (m.matchDay != m_last) {
        box(40,
            QString(27, u' ') + u"MATCH REPORTE DE LA JOURNEE N ° "_s + d + u"\r"_s + QString(17, u' ') +
                u"Le calendrier et le classement général sont mis à jour.\r"_s + QString(9, u' ') +
                u"Le classement de cette journée ne tiens pas compte de ce match.\r"_s + QString(175, u' ') +
                line.rightJustified(39, u' '),
            Icon::Information);
    } else {
        box(40,
            QString(25, u' ') + u"MATCH EN RETARD DE LA JOURNEE N ° "_s + d + u"\r"_s + QString(24, u' ') +
                u"Le calendrier et le classement sont mis à jour.\r"_s + QString(173, u' ') +
                line.rightJustified(39, u' '),
            Icon::Information);
    }
}

QString LateEntryModel::accessibleName(const QString &name, int index) const {
    if (const QString n = m_grid.accessibleName(name, index); !n.isEmpty())
        return n;
    if (name == u"BUT"_s)
        return c(u"EQUIPE"_s, index).caption + u", buts : "_s + c(name, index).caption;
    if (name == u"EQUIPE"_s)
        return c(name, index).caption + u", ajouter un but"_s;
    if (name == u"REPORT"_s || name == u"REPMATCH"_s) {
        if (index < 1 || index > int(m_matches.size()))
            return postponed::emptyRowName(index);
        const LateMatch &m = m_matches[index - 1];
        const QString match = m.homeClub + u" - "_s + m.awayClub;
        return name == u"REPORT"_s ? u"Reporté : "_s + match : match;
    }
    if (name == u"MATCHREPORT"_s)
        return postponed::listStateName(c(name).caption);
    return {};
}

} // namespace golazium
