/*
 * Shows the season copies, or the bin's contents, in pages of kRows rows and runs the commands on
 * the row picked. One layout function and one constructor serve both kinds; m_kind then decides
 * which entries are read, the texts and the buttons. read() refills m_entries, and draw() turns
 * m_entries, m_picked and m_page into cells and enabled buttons. A command that changes the copies
 * therefore calls read(), then draw(), and writes the status line ETAT last. Failures are told in
 * a box.
 */
#include "backups/backupsscreen.h"

#include "backups/backupsids.h"
#include "shell/layoutbuilder.h"
#include "shell/screens.h"
#include "shell/windowconventions.h"
#include "store/filechange.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace ids::backups;

namespace {

constexpr int kWidth = 11640, kHeight = 7485;
constexpr int kListW = 11400, kTitleH = 330, kHeadH = 255;
// Rows start at 330 + 255 + 30 = 615 below the top of the list. A pitch of 285 with a height of
// 270 leaves 15 free between two rows.
constexpr int kRowTop = kTitleH + kHeadH + 30;
constexpr int kRowPitch = 285, kRowH = 270;

// One column of the list: its control name, its left edge and width inside LISTE, and how its
// cells are aligned.
struct Column {
    ControlId id;
    int x, w;
    Align align;
};
// The copy's name, its match day, its date, why it was made or set aside.
const std::array<Column, 4> &columns() {
    // The order counts: headings(), the ENTETE indexes, the texts in draw() and accessibleName()
    // all go by position, so a column moved here must move there too. Each column starts 15 after
    // the one before ends: 15 + 4740 + 15 = 4770.
    static const std::array<Column, 4> all = {{
        {NOM, 15, 4740, Align::Left},
        {JOURNEE, 4770, 1050, Align::Centre},
        {DATE, 5835, 2250, Align::Centre},
        {RAISON, 8100, 3285, Align::Left},
    }};
    return all;
}

// Used by both build() and draw(), so a row that loses the highlight gets back the colours it was
// laid out with.
Rgb backOf(ControlId column) {
    return column == NOM ? colour::Teal : colour::Charcoal;
}

Rgb foreOf(ControlId column) {
    return column == NOM ? colour::White : column == RAISON ? colour::LightCyan : colour::Orange;
}

// Must give four texts in the order of columns(); build() indexes them without checking the count.
QStringList headings(CopiesScreen::Kind kind) {
    if (kind == CopiesScreen::Kind::Backups)
        return {u"Sauvegarde"_s, u"Journée"_s, u"Faite le"_s, u"Origine"_s};
    return {u"Mis de côté"_s, u"Journée"_s, u"Le"_s, u"Pourquoi"_s};
}

QString id(ControlId c) {
    return c.toString();
}

// Offsets follow from the block above: with 14 rows listH is 615 + 3990 + 15 = 4620, which puts
// the paging line at 4830 and the commands at 5310. The bottom line is counted from kHeight
// instead, so extra rows push the commands down towards it.
LayoutTable build(CopiesScreen::Kind kind) {
    const bool backups = kind == CopiesScreen::Kind::Backups;
    LayoutBuilder b;
    using K = ControlKind;
    b.add(id(FOND), 0, K::Container, {}, 0, 0, kWidth, kHeight).back = colour::Black;

    const int listH = kRowTop + kRows * kRowPitch + 15;
    b.add(id(LISTE), 0, K::Container, id(FOND), 120, 120, kListW, listH).back = colour::Black;
    b.label(id(TITRE), 0, id(LISTE), 0, 0, kListW, kTitleH,
            backups ? u"SAUVEGARDES / CHARGEMENTS"_s : u"CORBEILLE"_s, colour::Yellow, colour::Green, 9.75);
    const QStringList heads = headings(kind);
    for (int i = 0; i < 4; ++i) {
        const Column &col = columns()[size_t(i)];
        b.label(id(ENTETE), i + 1, id(LISTE), col.x, kTitleH + 15, col.w, kHeadH, heads[i], colour::LightCyan,
                {}, 8.25);
    }
    for (int r = 1; r <= kRows; ++r) {
        const int y = kRowTop + (r - 1) * kRowPitch;
        for (const Column &col : columns()) {
            auto &e = b.add(id(col.id), r, K::Panel, id(LISTE), col.x, y, col.w, kRowH);
            e.align = col.align;
            // Hidden until draw() finds an entry for the row.
            e.visible = false;
            e.bevel = Bevel::None;
            e.back = backOf(col.id);
            e.fore = foreOf(col.id);
            e.fontPt = 8.25;
            e.minFontPt = 7.5;
        }
    }

    const int y = 120 + listH + 90;
    b.add(id(PAGEPREC), 0, K::Picture, id(FOND), 120, y, 690, 345).action = u"Page précédente"_s;
    b.last().caption = u"<"_s;
    b.label(id(PAGE), 0, id(FOND), 840, y, 1800, 345, u"Page 1 / 1"_s, colour::Yellow, {}, 9);
    b.add(id(PAGESUIV), 0, K::Picture, id(FOND), 2670, y, 690, 345).action = u"Page suivante"_s;
    b.last().caption = u">"_s;
    {
        auto &e = b.label(id(ETAT), 0, id(FOND), 3480, y, 8040, 345, {}, colour::White, {}, 9);
        e.align = Align::Left;
        e.minFontPt = 7.5;
    }

    const int cy = y + 480;
    // Each table has only its own kind's commands, so the constructor and draw() must make the
    // same distinction before they name one of these buttons.
    if (backups) {
        b.add(id(SAUVER), 0, K::Command, id(FOND), 120, cy, 3240, 450, u"Sauvegarder maintenant"_s);
        b.add(id(CHARGER), 0, K::Command, id(FOND), 3480, cy, 3240, 450, u"Charger la sauvegarde"_s);
        b.add(id(SUPPRIMER), 0, K::Command, id(FOND), 6840, cy, 3240, 450, u"Mettre à la corbeille"_s);
    } else {
        b.add(id(RESTAURER), 0, K::Command, id(FOND), 120, cy, 3240, 450, u"Charger cette saison"_s);
        b.add(id(VIDER), 0, K::Command, id(FOND), 3480, cy, 3240, 450, u"Vider la corbeille"_s);
    }
    b.label(id(DATES), 0, id(FOND), 10200, cy, 1320, 225, {}, colour::Cyan, {}, 8.25);
    b.label(id(HORLOGE), 0, id(FOND), 10200, cy + 225, 1320, 225, {}, colour::Cyan, {}, 8.25);

    const int by = kHeight - 570;
    b.add(id(RETOUR), 0, K::Command, id(FOND), 120, by, 1500, 450, u"Retour"_s);
    {
        auto &m = b.add(id(MESSAGE), 0, K::Panel, id(FOND), 1740, by, 6780, 450, u"M E S S A G E S"_s);
        m.fore = colour::Yellow;
        m.back = colour::MenuBlue;
        m.bevel = Bevel::Inset;
        m.wrap = true;
    }
    b.add(id(MINIMISER), 0, K::Command, id(FOND), 8640, by, 1380, 450, u"Réduire"_s);
    b.add(id(IMP), 0, K::Command, id(FOND), 10140, by, 1380, 450, u"Imprimer"_s);
    return b.table;
}

// The first call builds both tables, whichever kind asks. They are static, so the reference given
// to Screen outlives the screen.
const LayoutTable &layoutOf(CopiesScreen::Kind kind) {
    static const LayoutTable backups = build(CopiesScreen::Kind::Backups);
    static const LayoutTable bin = build(CopiesScreen::Kind::Bin);
    return kind == CopiesScreen::Kind::Backups ? backups : bin;
}

// An invalid time shows as "?" rather than as an empty cell.
QString when(const QDateTime &t) {
    return t.isValid() ? t.toString(u"dd/MM/yyyy HH:mm"_s) : u"?"_s;
}

// A damaged file gets an empty cell, which accessibleName() then leaves out; another entry whose
// match day is negative, meaning unknown, gets "?".
QString dayText(const backup::Entry &e) {
    if (e.kind == backup::Entry::Kind::DamagedFile)
        return {};
    return e.matchDay < 0 ? u"?"_s : QString::number(e.matchDay);
}

// Singular for exactly 1, as in "1 élément" and "3 éléments". Callers deal with 0 themselves,
// since it has its own sentence or nothing to ask.
QString counted(qsizetype n, const QString &one, const QString &many) {
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

} // namespace

// The base class is built before m_kind is set, so the title and the layout are chosen from the
// parameter.
CopiesScreen::CopiesScreen(const SeasonStore &store, DesktopServices &services, Kind kind)
    : Screen(store, services, kind == Kind::Backups ? QString(screens::kBackups) : QString(screens::kBin),
             layoutOf(kind), kWidth, kHeight),
      m_kind(kind) {
    setClock(id(HORLOGE));
    setHelpLine(id(MESSAGE));
    // The control index that route() hands over is the row on the page, 1 to kRows; pick() turns
    // it into a list position.
    for (const Column &col : columns())
        route(col.id, [this](int r) { pick(r); });
    route(PAGEPREC, [this](int) { turnPage(-1); });
    route(PAGESUIV, [this](int) { turnPage(+1); });
    route(RETOUR, [this](int) { openScreen(screens::kConsole, Leave::Close); });
    route(IMP, [this](int) { print(); });
    const QString minimised = kind == Kind::Backups ? u"   S  A  U  V  E  G  A  R  D  E  S   "_s
                                                    : u"   C  O  R  B  E  I  L  L  E   "_s;
    route(MINIMISER, [this, minimised](int) {
        windowconventions::minimise(m_window, m_minimisedTitleShown, minimised);
    });
    if (kind == Kind::Backups) {
        route(SAUVER, [this](int) { saveNow(); });
        route(CHARGER, [this](int) { load(); });
        route(SUPPRIMER, [this](int) { toBin(); });
        helpText(SAUVER, u"Copier maintenant toute la saison"_s);
        helpText(CHARGER, u"Remplacer la saison par la sauvegarde choisie"_s);
        helpText(SUPPRIMER, u"Mettre la sauvegarde choisie à la corbeille"_s);
        for (const Column &col : columns())
            helpText(col.id, u"Choisir cette sauvegarde"_s);
    } else {
        route(RESTAURER, [this](int) { load(); });
        route(VIDER, [this](int) { emptyBin(); });
        helpText(RESTAURER, u"Remplacer la saison par celle choisie"_s);
        helpText(VIDER, u"Effacer définitivement tout le contenu de la corbeille"_s);
        for (const Column &col : columns())
            helpText(col.id, u"Choisir cet élément"_s);
    }
    helpText(PAGEPREC, u"Page précédente de la liste"_s);
    helpText(PAGESUIV, u"Page suivante de la liste"_s);
    helpText(RETOUR, u"Retour"_s);
    helpText(IMP, u"Imprimer cet écran"_s);
    helpText(MINIMISER, u"Réduire la fenêtre"_s);
}

bool CopiesScreen::tabStop(const QString &name, int index) const {
    if (name == JOURNEE || name == DATE || name == RAISON)
        return false;
    // The name cell stands for its row, and only while the row is filled, so Tab does not stop on
    // the blank rows of a short page.
    if (name == NOM)
        return at(NOM, index).visible && Screen::tabStop(name, index);
    return Screen::tabStop(name, index);
}

QString CopiesScreen::accessibleName(const QString &name, int index) const {
    if (name == NOM && index >= 1) {
        if (!at(NOM, index).visible)
            return {};
        QStringList parts;
        // Joins the row's cells, each after the first led by its heading: a name, then "Journée :
        // 12", and so on. ENTETE counts from 1, hence c + 1. Empty cells are dropped so that no
        // heading is read without a value.
        for (size_t c = 0; c < 4; ++c) {
            const QString text = at(columns()[c].id, index).caption;
            if (!text.isEmpty())
                parts.append(c == 0 ? text : at(ENTETE, int(c) + 1).caption + u" : "_s + text);
        }
        return parts.join(u", "_s);
    }
    return Screen::accessibleName(name, index);
}

QString CopiesScreen::normalTitle() const {
    return u"  "_s + editionTitle() +
           (m_kind == Kind::Backups ? u"  SAUVEGARDES ET CHARGEMENTS"_s : u"  CORBEILLE"_s);
}

// m_launched has to be known before draw(), which uses it to disable loading. draw() leaves ETAT
// alone, so the count written below stays until a command replaces it.
void CopiesScreen::onOpen() {
    place();
    // The console says in SUITE whether it hid with a match day entered.
    m_launched = m_season.readNumber(file::SUITE) == 1;
    m_store.damage().clear();
    at(DATES).caption = m_services.now().date().toString(u"dd/MM/yyyy"_s);
    refreshTitle();
    read();
    draw();
    const qsizetype n = m_entries.size();
    if (m_kind == Kind::Backups)
        at(ETAT).caption =
            n == 0 ? u"Aucune sauvegarde."_s : counted(n, u"sauvegarde"_s, u"sauvegardes"_s) + u'.';
    else
        at(ETAT).caption = n == 0 ? u"La corbeille est vide."_s
                                  : counted(n, u"élément"_s, u"éléments"_s) + u" dans la corbeille."_s;
    if (m_launched)
        at(ETAT).caption += u"   Une journée est en cours de saisie : pas de chargement avant sa fin."_s;
}

// Keeps the picked position within the new list, not the copy it stood for. A caller that wants a
// particular copy, or none, sets m_picked itself, as saveNow(), toBin() and emptyBin() do.
void CopiesScreen::read() {
    m_entries =
        m_kind == Kind::Backups ? backup::list(backup::backupsFolder(m_store)) : backup::binContents(m_store);
    m_picked = m_entries.isEmpty() ? -1 : std::clamp(m_picked, -1, int(m_entries.size()) - 1);
}

// Rounds up, and an empty list still counts as one page: 0 and 14 entries give 1, 15 entries give
// (15 + 13) / 14 = 2.
int CopiesScreen::pages() const {
    return std::max(1, int((m_entries.size() + kRows - 1) / kRows));
}

// Points into m_entries, so it is good only until the next read(). Commands copy what they need
// from it before they refresh the list.
const backup::Entry *CopiesScreen::pickedEntry() const {
    return m_picked >= 0 && m_picked < m_entries.size() ? &m_entries[m_picked] : nullptr;
}

void CopiesScreen::draw() {
    // The list may have shrunk since the last drawing, so the page is brought back into range
    // before any row is computed from it.
    m_page = std::clamp(m_page, 1, pages());
    for (int r = 1; r <= kRows; ++r) {
        // Position in the whole list, from 0: row 1 of page 2 is 1 * 14 + 1 - 1 = 14.
        const int i = (m_page - 1) * kRows + r - 1;
        const bool shown = i < m_entries.size();
        // A row past the end gets a blank entry, so m_entries is not indexed out of range; its
        // cells are hidden and emptied below.
        const backup::Entry e = shown ? m_entries[i] : backup::Entry{};
        const QString why = m_kind == Kind::Backups ? backup::whyText(e.why) : e.reason;
        const QString texts[4] = {e.label, dayText(e), when(e.made), why};
        for (size_t c = 0; c < 4; ++c) {
            Control &cell = at(columns()[c].id, r);
            cell.visible = shown;
            cell.caption = shown ? texts[c] : QString();
            const bool isPicked = shown && i == m_picked;
            // The picked row in the list's highlight; the others as laid out.
            cell.back = isPicked ? colour::Yellow : backOf(columns()[c].id);
            cell.fore = isPicked ? colour::Black : foreOf(columns()[c].id);
        }
    }
    at(PAGE).caption = u"Page "_s + QString::number(m_page) + u" / "_s + QString::number(pages());
    at(PAGEPREC).enabled = m_page > 1;
    at(PAGESUIV).enabled = m_page < pages();
    // The pick may lie on another page, and the commands still act on it. Loading is also shut off
    // while a match day is being entered, and the bin can hold damaged files that cannot be
    // loaded.
    const backup::Entry *p = pickedEntry();
    if (m_kind == Kind::Backups) {
        at(CHARGER).enabled = p != nullptr && !m_launched;
        at(SUPPRIMER).enabled = p != nullptr;
    } else {
        at(RESTAURER).enabled = p != nullptr && p->loadable() && !m_launched;
        at(VIDER).enabled = !m_entries.isEmpty();
    }
}

void CopiesScreen::pick(int row) {
    // With 15 entries, row 2 of page 2 gives 15, past the last position 14, and the click is
    // ignored without a sound.
    const int i = (m_page - 1) * kRows + row - 1;
    if (i < 0 || i >= m_entries.size())
        return;
    clickSound();
    m_picked = i;
    draw();
}

void CopiesScreen::turnPage(int delta) {
    clickSound();
    // Changes the page only; the picked entry stays picked even when its row goes out of view.
    m_page = std::clamp(m_page + delta, 1, pages());
    draw();
}

void CopiesScreen::saveNow() {
    clickSound();
    const backup::Made made =
        backup::save(m_store, backup::backupsFolder(m_store), backup::Why::Asked, m_services.now());
    // Nothing is re-read after a failed save, so the list, the pick and the page stay as they
    // were.
    if (!made.written) {
        box(40, u"La sauvegarde n'est pas faite.   "_s + writeFailureText(made.written), Icon::Exclamation);
        return;
    }
    read();
    const QString name = QFileInfo(made.path).fileName();
    // Finds the new copy by its path, as its place in the list is not assumed, then turns to its
    // page: position 14 gives 14 / 14 + 1 = page 2. If it is not listed, nothing is picked and
    // page 1 is shown.
    const auto it = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                 [&](const backup::Entry &e) { return e.path == made.path; });
    m_picked = it == m_entries.cend() ? -1 : int(it - m_entries.cbegin());
    m_page = m_picked < 0 ? 1 : m_picked / kRows + 1;
    draw();
    at(ETAT).caption = u"Saison sauvegardée dans « "_s + name + u" »."_s;
}

// Checks the pick, asks for confirmation, loads, then refreshes the list. The checks for a pick
// and for a damaged file are made here as well as in draw(), so the command does not depend on the
// button being disabled.
void CopiesScreen::load() {
    clickSound();
    const backup::Entry *p = pickedEntry();
    if (!p) {
        box(40, u"Choisissez d'abord dans la liste la saison à charger."_s, Icon::Information);
        return;
    }
    if (!p->loadable()) {
        box(40, u"Un fichier endommagé ne se charge pas : il reste dans la corbeille pour être examiné."_s,
            Icon::Information);
        return;
    }
    // A copy, because read() replaces the list that p points into while the label is still needed
    // for the last message.
    const backup::Entry chosen = *p;
    // The question is skipped when a match day is being entered; backup::load() receives the flag,
    // and a refusal it returns is shown instead.
    if (!m_launched) {
        const QString day = chosen.matchDay < 0 ? u"?"_s : QString::number(chosen.matchDay);
        const QString text = u"La saison en cours sera remplacée par « "_s + chosen.label +
                             u" » (journée "_s + day + u", "_s + when(chosen.made) +
                             u").   Elle est d'abord gardée dans la corbeille.   Charger cette saison ?"_s;
        if (box(40, text, Icon::Question, Buttons::OkCancel) != Answer::Ok)
            return;
    }
    m_services.setBusyPointer(true);
    const backup::Loaded loaded = backup::load(m_store, chosen.path, m_launched);
    // Put back before any box opens, so the user does not answer under a busy pointer.
    m_services.setBusyPointer(false);
    if (!loaded.refusal.isEmpty()) {
        box(40, loaded.refusal, Icon::Exclamation);
        return;
    }
    read();
    draw();
    // Two outcomes are told apart: a write that was applied but not fully finished gets a notice
    // and still reaches the status line, while one not applied stops here, so the screen does not
    // claim the season is loaded.
    if (!loaded.written) {
        box(40,
            loaded.written.applied ? madeLaterText(loaded.written, u"La saison est chargée."_s)
                                   : writeFailureText(loaded.written),
            Icon::Exclamation);
        if (!loaded.written.applied)
            return;
    }
    at(ETAT).caption =
        u"« "_s + chosen.label + u" » est chargée ; la saison remplacée est dans la corbeille."_s;
}

void CopiesScreen::toBin() {
    clickSound();
    const backup::Entry *p = pickedEntry();
    if (!p) {
        box(40, u"Choisissez d'abord dans la liste la sauvegarde à mettre à la corbeille."_s,
            Icon::Information);
        return;
    }
    // Kept before read() makes p invalid.
    const QString label = p->label;
    const WriteResult r = backup::moveToBin(m_store, p->path);
    // Only a move that did not happen at all stops here. One that was applied with an error goes
    // on to refresh the list, and its error is shown at the end.
    if (!r && !r.applied) {
        box(40, u"La sauvegarde reste où elle est.   "_s + writeFailureText(r), Icon::Exclamation);
        return;
    }
    // Without this, the copy that slides into the freed position would become the picked one, and
    // a second click would send it to the bin too.
    m_picked = -1;
    read();
    draw();
    at(ETAT).caption = u"« "_s + label + u" » est dans la corbeille."_s;
    if (!r)
        box(40, writeFailureText(r), Icon::Exclamation);
}

void CopiesScreen::emptyBin() {
    clickSound();
    if (m_entries.isEmpty())
        return;
    const QString text = u"Tout ce que contient la corbeille ("_s +
                         counted(m_entries.size(), u"élément"_s, u"éléments"_s) +
                         u") sera effacé définitivement.   Vider la corbeille ?"_s;
    if (box(40, text, Icon::Question, Buttons::OkCancel) != Answer::Ok)
        return;
    const WriteResult r = backup::emptyBin(m_store);
    // The list is read again even after a failure, since part of the bin may already be gone; the
    // box then names the file that could not be removed.
    m_picked = -1;
    read();
    draw();
    if (!r) {
        box(40, u"La corbeille n'a pas pu être vidée entièrement : "_s + r.file + u" ("_s + r.error + u")."_s,
            Icon::Exclamation);
        return;
    }
    at(ETAT).caption = u"La corbeille est vide."_s;
}

} // namespace golazium
