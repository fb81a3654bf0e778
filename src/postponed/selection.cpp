#include "postponed/selection.h"

#include "postponed/rules.h"
#include "shell/datelabel.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/seasonchange.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr int kWidth = 10800, kHeight = 7770;
constexpr int kListW = 6600, kListH = 6630;
constexpr int kRowY = 615, kRowPitch = 300, kRowH = 285;
constexpr int kRightX = 6840, kRightW = 3840;
constexpr int kSmallPitch = 255, kSmallH = 240, kSmallHeaderH = 345;

const QString kForce = u"Forcer la mise à jour des matchs décalés"_s;
const QString kCancelForce = u"Annuler la mise à jour des matchs décalés"_s;

const LayoutTable &selectionLayout() {
    static const LayoutTable table = [] {
        LayoutBuilder b;
        using K = ControlKind;
        const QString L = u"CADRELISTE"_s;
        b.add(L, 0, K::Container, {}, 120, 120, kListW, kListH).back = colour::Black;
        b.label(u"LISTE"_s, 0, L, 0, 0, kListW, 330, u"LISTE DES REPORTS"_s, colour::Yellow, colour::Green,
                10);
        b.label(u"TITREJOURNEE"_s, 0, L, 0, 345, 1005, 255, u"JOURNEE"_s, colour::Black, colour::Green);
        b.label(u"TITREMATCHS"_s, 0, L, 1020, 345, 4380, 255, u"MATCHS"_s, colour::Black, colour::Green);
        b.label(u"TITRESCORES"_s, 0, L, 5415, 345, 1185, 255, u"SCORES"_s, colour::Black, colour::Green);
        for (int k = 1; k <= kPostponedCapacity; ++k) {
            const int y = kRowY + (k - 1) * kRowPitch;
            auto &box = b.add(u"REPORT"_s, k, K::Check, L, 150, y, 855, kRowH);
            box.fore = colour::Yellow;
            box.fontPt = 8.25;
            b.add(u"VIDE"_s, k, K::Panel, L, 1020, y, 180, kRowH).back = colour::DarkGrey;
            auto &m = b.label(u"MATCH"_s, k, L, 1215, y, 4185, kRowH, {}, colour::Yellow, colour::Teal);
            m.align = Align::Left;
            b.label(u"BUT"_s, 2 * k - 1, L, 5430, y, 450, kRowH, {}, colour::Black, colour::Orange, 9);
            b.label(u"ETOILE"_s, k, L, 5880, y, 225, kRowH, u"*"_s, colour::Magenta, {}, 10).visible = false;
            b.label(u"BUT"_s, 2 * k, L, 6105, y, 450, kRowH, {}, colour::Black, colour::Orange, 9);
            b.label(u"joupas"_s, k, L, 5430, y, 1125, kRowH, u"/"_s, colour::White, colour::Grey, 9).visible =
                false;
        }

        // The small table of the stored standings: one header band, so that the eighteen rows
        // fit above the counters.
        const QString T = u"CADRECLASSEMENT"_s;
        b.add(T, 0, K::Container, {}, kRightX, 120, kRightW, 4950).back = colour::Black;
        b.label(u"CLASSEMENT"_s, 0, T, 0, 0, 2640, kSmallHeaderH, u"CLASSEMENT"_s, colour::Black,
                colour::Green, 10);
        b.label(u"PT"_s, 0, T, 2655, 0, 555, kSmallHeaderH, u"Pts"_s, colour::Black, colour::Green);
        b.label(u"JO"_s, 0, T, 3225, 0, 555, kSmallHeaderH, u"J"_s, colour::Black, colour::Green);
        for (int r = 1; r <= kClubs; ++r) {
            const int y = kSmallHeaderH + 15 + (r - 1) * kSmallPitch;
            b.label(u"CLUBS"_s, r, T, 0, y, 2640, kSmallH, {}, colour::Black, colour::Teal);
            b.label(u"POINTS"_s, r, T, 2670, y, 525, kSmallH, u"0"_s, colour::Black, colour::Orange);
            b.label(u"JOUES"_s, r, T, 3240, y, 525, kSmallH, u"0"_s, colour::Black, colour::Orange);
        }

        // Counters.
        int y = 5115;
        for (const auto &[caption, libName, name] :
             {std::tuple{u"TOTAL"_s, u"LIBTOTAL"_s, u"NMR"_s},
              std::tuple{u"JOUABLES"_s, u"LIBJOUABLES"_s, u"JOU"_s},
              std::tuple{u"NON JOUABLES"_s, u"LIBNONJOUABLES"_s, u"NONJOU"_s}}) {
            b.label(libName, 0, {}, kRightX, y, 2640, 255, caption, colour::Cyan).align = Align::Left;
            b.label(name, 0, {}, kRightX + 2655, y, 1185, 255, u"0"_s, colour::Orange, colour::Black, 9);
            y += 270;
        }
        auto &lib = b.label(u"LIBNOMBRE"_s, 0, {}, kRightX, 5955, 2640, 570,
                            u"               MATCHS                        SELECTIONNES"_s, colour::Yellow);
        lib.wrap = true;
        auto &nombre = b.label(u"NOMBRE"_s, 0, {}, kRightX + 2655, 5955, 1185, 570, u"0"_s, colour::Orange,
                               colour::Black, 14);
        nombre.bevel = Bevel::Inset;
        b.label(u"datereport"_s, 0, {}, kRightX, 6585, kRightW, 285, {}, colour::Red, {}, 9);
        b.label(u"HORLOGE"_s, 0, {}, kRightX, 6870, kRightW, 285, {}, colour::Cyan, {}, 9.75);

        // Instruction, forcing and the buttons.
        auto &com = b.label(
            u"COM1"_s, 0, {}, 120, 6840, 3540, 810,
            u"CLIQUEZ SUR LES MATCHS                                            POUR SAISIR LES SCORES"
            u"                                                  ET METTRE  A JOUR                     "
            u"                                      LE CALENDRIER."_s,
            colour::LightCyan, {}, 7.5);
        com.wrap = true;
        auto &force = b.add(u"FORCER"_s, 0, K::Command, {}, 3780, 6900, 2940, 690, kForce);
        force.wrap = true;
        force.fontPt = 8.25;
        force.enabled = false;
        const int by = 7200, bw = 1230;
        b.add(u"QUITTER"_s, 0, K::Command, {}, kRightX, by, bw, 450, u"Valider"_s);
        b.add(u"MINIMISER"_s, 0, K::Command, {}, kRightX + bw + 75, by, bw, 450, u"Réduire"_s);
        b.add(u"IMP"_s, 0, K::Command, {}, kRightX + 2 * (bw + 75), by, bw, 450, u"Imprimer"_s);
        return b.table;
    }();
    return table;
}

} // namespace

SelectionModel::SelectionModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"REPORTER"_s, selectionLayout(), kWidth, kHeight) {
    setClock(u"HORLOGE"_s);
    route({u"REPORT"_s, u"MATCH"_s, u"VIDE"_s}, [this](int k) { flip(k); });
    route(u"FORCER"_s, [this](int) { force(); });
    route(u"QUITTER"_s, [this](int) { validate(); });
    route(u"MINIMISER"_s, [this](int) { minimise(); });
    route(u"IMP"_s, [this](int) { print(); });
}

QString SelectionModel::normalTitle() const {
    return u"CHAMPIONNAT  DE  FRANCE  DE  FOOTBALL  DE  PREMIERE  DIVISION      "_s +
           m_season.readText(file::SAISON) + u"    SAISIES DES MATCHS REPORTES "_s;
}

void SelectionModel::onOpen() {
    load();
    reportDamage();
}

int SelectionModel::ticked() const {
    int n = 0;
    for (int k = 1; k <= int(m_entries.size()); ++k)
        if (c(u"REPORT"_s, k).checked)
            ++n;
    return n;
}

void SelectionModel::setRowEnabled(int k, bool enabled) {
    for (const QString &name : {u"REPORT"_s, u"VIDE"_s, u"MATCH"_s, u"ETOILE"_s, u"joupas"_s})
        c(name, k).enabled = enabled;
    c(u"BUT"_s, 2 * k - 1).enabled = enabled;
    c(u"BUT"_s, 2 * k).enabled = enabled;
}

void SelectionModel::load() {
    m_entries = m_season.readPostponedList().entries;
    const int n = int(m_entries.size());
    c(u"NMR"_s).caption = QString::number(n);
    for (int k = 1; k <= kPostponedCapacity; ++k) {
        c(u"REPORT"_s, k).checked = false;
        if (k > n) {
            for (const QString &name : {u"REPORT"_s, u"MATCH"_s})
                c(name, k).caption.clear();
            c(u"BUT"_s, 2 * k - 1).caption.clear();
            c(u"BUT"_s, 2 * k).caption.clear();
            c(u"joupas"_s, k).visible = false;
            c(u"ETOILE"_s, k).visible = false;
            for (const QString &name : {u"VIDE"_s, u"MATCH"_s})
                c(name, k).visible = false;
            c(u"BUT"_s, 2 * k - 1).visible = false;
            c(u"BUT"_s, 2 * k).visible = false;
            setRowEnabled(k, false);
            continue;
        }
        const PostponedEntry &e = m_entries[k - 1];
        c(u"REPORT"_s, k).caption = QString::number(e.matchDay);
        c(u"MATCH"_s, k).caption = e.homeClub + u"   -   "_s + e.awayClub;
        c(u"BUT"_s, 2 * k - 1).caption = QString::number(e.homeGoals);
        c(u"BUT"_s, 2 * k).caption = QString::number(e.awayGoals);
        const bool star = e.awayGoals > e.homeGoals;
        // "/" in place of a score that is still 0 - 0 of a match postponed before it began.
        const bool slash = e.kind != PostponementKind::DuringPlay && e.homeGoals + e.awayGoals == 0;
        c(u"ETOILE"_s, k).visible = star;
        c(u"joupas"_s, k).visible = slash;
        c(u"BUT"_s, 2 * k - 1).visible = !slash;
        c(u"BUT"_s, 2 * k).visible = !slash;
        c(u"VIDE"_s, k).visible = true;
        c(u"MATCH"_s, k).visible = true;
        setRowEnabled(k, true);
    }

    m_last = m_season.readStandingsDay();
    const QVector<bool> open = postponed::playable(m_entries, m_last);
    int playable = 0;
    for (int k = 1; k <= n; ++k) {
        setRowEnabled(k, open[k - 1]);
        playable += open[k - 1] ? 1 : 0;
    }
    c(u"JOU"_s).caption = QString::number(playable);
    c(u"NONJOU"_s).caption = QString::number(n - playable);

    QVector<StandingsRow> rows = m_season.readStandings().rows;
    rows.resize(std::min<qsizetype>(rows.size(), kClubs));
    const QVector<postponed::SmallTableColours> colours = postponed::smallTableColours(rows);
    for (int r = 1; r <= kClubs; ++r) {
        const bool present = r <= rows.size();
        c(u"CLUBS"_s, r).caption = present ? rows[r - 1].club : QString();
        c(u"POINTS"_s, r).caption = present ? QString::number(rows[r - 1].points) : QString();
        c(u"JOUES"_s, r).caption = present ? QString::number(rows[r - 1].played) : QString();
        if (present) {
            c(u"POINTS"_s, r).back = colours[r - 1].points;
            c(u"JOUES"_s, r).back = colours[r - 1].played;
        }
    }
    refreshTitle();
    c(u"datereport"_s).caption = dateLabel(m_services.now().date());
    c(u"FORCER"_s).enabled = std::any_of(m_entries.cbegin(), m_entries.cend(),
                                         [this](const PostponedEntry &e) { return e.matchDay == m_last; });
    showCount();
}

void SelectionModel::showCount() {
    c(u"NOMBRE"_s).caption = QString::number(ticked());
}

void SelectionModel::flip(int k) {
    if (k < 1 || k > int(m_entries.size()))
        return;
    clickSound();
    Control &box = c(u"REPORT"_s, k);
    box.checked = !box.checked;
    showCount();
}

void SelectionModel::force() {
    clickSound();
    if (m_forcing) {
        m_forcing = false;
        c(u"FORCER"_s).caption = kForce;
        load();
        return;
    }
    int playable = 0, other = 0;
    for (int k = 1; k <= int(m_entries.size()); ++k) {
        const bool shifted = m_entries[k - 1].matchDay == m_last;
        c(u"REPORT"_s, k).checked = shifted;
        setRowEnabled(k, shifted);
        ++(shifted ? playable : other);
    }
    c(u"JOU"_s).caption = QString::number(playable);
    c(u"NONJOU"_s).caption = QString::number(other);
    c(u"FORCER"_s).caption = kCancelForce;
    m_forcing = true;
    // Validation reads the count: the forced ticks are ticks.
    showCount();
}

void SelectionModel::validate() {
    clickSound();
    const int n = ticked();
    if (n == 0) {
        if (box(32, u"Sans sélections, il n' y a pas de mise à jour."_s, Icon::Question, Buttons::OkCancel) ==
            Answer::Ok)
            openScreen(u"DEMARRE"_s, Leave::Close);
        return;
    }
    const QString count = n == 1 ? u"1 match sélectionné"_s : QString::number(n) + u" matchs sélectionnés"_s;
    if (box(45, count + u" : Voulez-vous lancer la mise à jour ?"_s, Icon::Question, Buttons::YesNo) !=
        Answer::Yes)
        return;

    PostponedSelection selection;
    PostponedList rest;
    for (int k = 1; k <= int(m_entries.size()); ++k) {
        const PostponedEntry &e = m_entries[k - 1];
        if (c(u"REPORT"_s, k).checked)
            selection.matches.append(
                SelectedMatch{e.matchDay, e.homeClub, e.homeGoals, e.awayClub, e.awayGoals});
        else
            rest.entries.append(e);
    }
    SeasonChange change(m_store);
    change.writePostponedSelection(selection);
    change.writePostponedList(rest);
    const WriteResult r = change.commit();
    if (!r.ok && !r.applied) {
        box(40,
            u"La sélection n'a pas pu être enregistrée ("_s + r.file + u" : "_s + r.error +
                u").   Rien n'a été modifié."_s,
            Icon::Exclamation);
        return;
    }
    if (!r.ok)
        box(40, writeFailureText(r), Icon::Exclamation);
    // Made but left for the next start to complete (only the directory's sync failed otherwise):
    // the console's start completes it, then gives the selected matches back to the list, where
    // they can be selected again.
    openScreen(r.ok || r.directory ? u"REPJOUR"_s : u"DEMARRE"_s, Leave::Close);
}

QString SelectionModel::accessibleName(const QString &name, int index) const {
    if (name == u"POINTS"_s || name == u"JOUES"_s)
        return c(u"CLUBS"_s, index).caption +
               (name == u"POINTS"_s ? u", points : "_s : u", matchs joués : "_s) + c(name, index).caption;
    if (name == u"BUT"_s) {
        const int k = (index + 1) / 2;
        return c(u"MATCH"_s, k).caption +
               (index % 2 ? u", buts à domicile : "_s : u", buts à l'extérieur : "_s) +
               c(name, index).caption;
    }
    if (name == u"REPORT"_s || name == u"MATCH"_s) {
        if (index < 1 || index > int(m_entries.size()))
            return postponed::emptyRowName(index);
        const PostponedEntry &e = m_entries[index - 1];
        const QString match = e.homeClub + u" - "_s + e.awayClub;
        return name == u"REPORT"_s ? u"Journée "_s + QString::number(e.matchDay) + u", "_s + match
                                   : u"Sélectionner le match "_s + match;
    }
    return {};
}

bool SelectionModel::clickable(const QString &name, int index) const {
    // The grey cell before a match answers the pointer as its row does, but the row's box is the
    // keyboard's way to tick it.
    if (name == u"VIDE"_s)
        return false;
    return Screen::clickable(name, index);
}

} // namespace golazium
