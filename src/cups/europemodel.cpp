/*
 * Runs the cups screen: a main panel lists six competitions, and each entry opens a panel filled
 * from the season's files. The constructor ties the buttons to handlers through the competitions()
 * table; opening reads the file, shows the panel and then reports damage, and leaving puts the
 * main panel back. The Intertoto panel is the one that changes data: decide() records a club as
 * qualified or eliminated, and a qualified club also joins the UEFA cup list. The controls
 * themselves hold the Intertoto state, so intertotoBytes() rebuilds the file from the captions and
 * ticks.
 */
#include "cups/europemodel.h"

#include "cups/europelayout.h"
#include "cups/europetexts.h"
#include "shell/layoutbuilder.h"
#include "store/filenames.h"
#include "store/layouts.h"
#include "store/seasonchange.h"

#include "cups/europeids.h"
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace golazium {

namespace id = ids::europe;

namespace {

constexpr int kUefaRows = kEuropeUefaRows, kTotoRows = kEuropeTotoRows;

// The buttons that tell how to decide an Intertoto row.
constexpr ControlId kDecisions[] = {id::QUALIFIE, id::ELIMINE, id::FlecheQualifie, id::FlecheElimine};

// Surfaces for which hoverText() gives no hint.
constexpr ControlId kBackgrounds[] = {id::FOND,        id::COMPETITION, id::califintertoto, id::COUPELIGUE,
                                      id::coupefrance, id::cdescoupe,   id::UEFAS,          id::CDCHAMPIONS};

} // namespace

// One line per competition: its entry on the main panel, its panel, its information button, the
// text that button reveals, and the button that leads back. The constructor, openCompetition() and
// leaveCompetition() work from these lines, so the order of the fields matters.
const QVector<EuropeModel::Competition> &EuropeModel::competitions() {
    static const QVector<Competition> all = {
        {id::champion, id::CDCHAMPIONS, id::INFOSCHAMPIONS, id::COUPEDESCHAMPIONS, id::CDCHAMPION},
        {id::coupe_des_coupes, id::cdescoupe, id::INFOSCDC, id::COMCDC, id::RETOURCDC},
        {id::COUPE_UEFA, id::UEFAS, id::infosuefa, id::COMMENTAIRE, id::retouruefa},
        {id::Intertoto, id::califintertoto, id::InfosToto, ControlId(u""), id::RETMENU},
        {id::france, id::coupefrance, id::INFOSFRANCE, id::infoscoupedefrance, id::CDFRANCE},
        {id::ligue, id::COUPELIGUE, id::INFOSLIGUE, id::COMLIGUE, id::RETOURLIGUE},
    };
    return all;
}

QVector<ControlId> EuropeModel::competitionPanels() {
    QVector<ControlId> panels;
    for (const Competition &k : competitions())
        panels.append(k.panel);
    return panels;
}

const LayoutTable &EuropeModel::layoutTable() {
    return europeLayout();
}

EuropeModel::EuropeModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kEurope, layoutTable(), kEuropeWidthTwips, kEuropeHeightTwips) {
    setHelpLine(id::Message);
    for (const Competition &k : competitions()) {
        // The handler keeps its own copy of the line, so it does not depend on the loop variable.
        route(k.entry, [this, k](int) { openCompetition(k); });
        route(k.back, [this, k](int) { leaveCompetition(k); });
        // Without a text there is nothing to swap with the button, so neither gets a handler in
        // this loop.
        if (k.text.view().isEmpty())
            continue;
        route(k.info, [this, k](int) {
            clickSound();
            // Button and text take turns: showing one hides the other, and a click on the text
            // reverses it.
            c(k.info).visible = false;
            c(k.text).visible = true;
        });
        route(k.text, [this, k](int) {
            clickSound();
            c(k.text).visible = false;
            c(k.info).visible = true;
        });
    }
    route(id::QUALIFIER, [this](int k) { decide(k, true); });
    route(id::ELIMINER, [this](int k) { decide(k, false); });
    // These look like the way to decide a row but only explain that the boxes do it; the decision
    // itself is made in decide().
    route({id::QUALIFIE, id::ELIMINE, id::FlecheQualifie, id::FlecheElimine}, [this](int) {
        clickSound();
        say(32, u"Cliquez sur les cases à cocher pour valider."_s, Icon::Information);
    });
    route({id::infoscoupes, id::aidescoupes, id::InfosToto}, [this](int) {
        clickSound();
        say(40, noticeText(), Icon::Information);
    });
    route(id::RETOUR_MENU, [this](int) {
        clickSound();
        openScreen(screens::kConsole, Leave::Hide);
    });
}

void EuropeModel::onOpen() {
    // Comes first because normalTitle() and the title of every message box are made from it.
    m_edition = editionTitle();
    refreshTitle();
}

QString EuropeModel::normalTitle() const {
    return u"  "_s + m_edition + u"  COUPES D'EUROPE"_s;
}

// The box title is a run of spaces followed by the edition. Callers that name a club add its
// length to the count: 42 plus a club of 8 letters gives 50 spaces.
Answer EuropeModel::say(int blanks, const QString &text, Icon icon, Buttons buttons) {
    return m_services.messageBox(QString(blanks, u' ') + m_edition, text, icon, buttons);
}

// The panel decides which file is read. The last branch takes whatever is left, which is the
// league cup today, so a competition added to the table needs a branch of its own or its panel
// would open unfilled.
void EuropeModel::openCompetition(const Competition &k) {
    clickSound();
    if (k.panel == id::CDCHAMPIONS)
        readChampions();
    else if (k.panel == id::cdescoupe)
        readCupWinners();
    else if (k.panel == id::UEFAS)
        readUefa();
    else if (k.panel == id::califintertoto)
        readIntertoto();
    else if (k.panel == id::coupefrance)
        readSingle(file::COUPEFRA, id::COFRANCE);
    else
        readSingle(file::COUPELIG, id::COLIGUE);
    // The rows are filled before the panel appears, and damage is told last, so the message comes
    // up over what could be read.
    c(k.panel).visible = true;
    c(id::COMPETITION).visible = false;
    tellDamage();
}

void EuropeModel::leaveCompetition(const Competition &k) {
    clickSound();
    // Intertoto is written each time its panel is left, even when nothing was decided. A failure
    // is reported, but the panel still closes.
    if (k.panel == id::califintertoto && !writeIntertoto())
        tellWriteFailure(file::TOTO);
    c(k.panel).visible = false;
    // Puts the button back and hides the text, so that the next opening starts with the button
    // whatever was showing on leaving.
    c(k.info).visible = true;
    if (!k.text.view().isEmpty())
        c(k.text).visible = false;
    if (k.panel == id::cdescoupe)
        for (int i = 1; i <= 2; ++i)
            c(id::COCOUPE, i).visible = false;
    c(id::COMPETITION).visible = true;
}

void EuropeModel::readChampions() {
    const QStringList names = m_season.readClubFile(file::C1, 2);
    // value() gives an empty string past the end of the list, so a short file blanks the rows it
    // does not fill instead of leaving old names there.
    for (int i = 1; i <= 2; ++i)
        c(id::COCHAMPION, i).caption = names.value(i - 1);
}

void EuropeModel::readCupWinners() {
    // A file that cannot be read is parsed as empty bytes, and the damage record is passed along
    // so that tellDamage() can report on it afterwards.
    const QStringList names = layout::parseCountedNames(m_store.readBytes(file::C2).value_or(QByteArray()), 2,
                                                        file::C2, &m_store.damage());
    for (int i = 1; i <= 2; ++i) {
        c(id::COCOUPE, i).caption = names.value(i - 1);
        c(id::COCOUPE, i).visible = i <= names.size();
    }
    // With a single club the second row is hidden and the text moves up by 330 twips. The place is
    // set on each reading, because an earlier one may have moved it.
    c(id::COMCDC).y = names.size() == 1 ? 1860 : 2190;
}

// Shared by the UEFA panel and by decide(), which reads the list afresh before adding a club to
// it.
QStringList EuropeModel::readUefaNames() {
    return layout::parseCountedNames(m_store.readBytes(file::C3).value_or(QByteArray()), kUefaRows, file::C3,
                                     &m_store.damage());
}

void EuropeModel::readUefa() {
    const QStringList names = readUefaNames();
    for (int i = 1; i <= kUefaRows; ++i)
        c(id::UEFA, i).caption = names.value(i - 1);
}

void EuropeModel::readSingle(const QString &file, ControlId row) {
    c(row).caption = m_season.readText(file);
}

void EuropeModel::readIntertoto() {
    // While this is set decide() changes nothing, so filling in the boxes cannot be taken for a
    // user's choice.
    m_reading = true;
    const QVector<IntertotoEntry> entries = layout::parseIntertoto(
        m_store.readBytes(file::TOTO).value_or(QByteArray()), file::TOTO, &m_store.damage());
    for (int k = 1; k <= kTotoRows; ++k) {
        const IntertotoEntry e = entries.value(k - 1);
        Control &qualify = c(id::QUALIFIER, k);
        Control &eliminate = c(id::ELIMINER, k);
        c(id::TOTOS, k).caption = e.club;
        qualify.checked = e.state == IntertotoState::Qualified;
        eliminate.checked = e.state == IntertotoState::Eliminated;
        // A decided row is locked; a row without a club has nothing to decide.
        const bool open = !qualify.checked && !eliminate.checked && !e.club.trimmed().isEmpty();
        qualify.enabled = open;
        eliminate.enabled = open;
    }
    // lockIfAllDecided() can only disable, so the buttons are enabled first; otherwise a lock from
    // an earlier opening would remain.
    for (const ControlId name : kDecisions)
        c(name).enabled = true;
    lockIfAllDecided();
    m_reading = false;
}

// Counts ticks in both columns. A row read from the file has at most one, so four ticks mean four
// decided rows. A blank row without a tick keeps the count at three or less, and the buttons stay
// enabled.
int EuropeModel::tickedCount() const {
    int n = 0;
    for (int k = 1; k <= kTotoRows; ++k)
        n += int(c(id::QUALIFIER, k).checked) + int(c(id::ELIMINER, k).checked);
    return n;
}

void EuropeModel::lockIfAllDecided() {
    if (tickedCount() < kTotoRows)
        return;
    for (const ControlId name : kDecisions)
        c(name).enabled = false;
}

// Handles a click on a box: tick it, check for room, ask, save, then lock the row. Every way out
// before the save takes the tick back, so a tick that stays stands for a recorded decision.
void EuropeModel::decide(int row, bool qualified) {
    if (row < 1 || row > kTotoRows)
        return;
    Control &box = c(qualified ? id::QUALIFIER : id::ELIMINER, row);
    if (m_reading)
        return;
    // The model flips the box itself. If that removes a tick there is nothing to ask or save, so
    // the method stops here.
    box.checked = !box.checked;
    if (!box.checked)
        return;
    clickSound();
    const QString club = c(id::TOTOS, row).caption;
    QStringList uefa;
    if (qualified) {
        uefa = readUefaNames();
        tellDamage();
        // The UEFA panel has eight rows. With seven clubs on file one more fits; with eight the
        // club is refused before any question is asked.
        if (uefa.size() >= kUefaRows) {
            box.checked = false;
            say(40,
                u"La coupe de L'U.E.F.A compte déjà "_s + QString::number(kUefaRows) +
                    u" clubs français : la qualification de "_s + club + u" ne peut pas y être ajoutée."_s,
                Icon::Exclamation);
            return;
        }
    }
    const QString question =
        qualified ? u"Qualification de "_s + club + u" pour l'accession en coupe de L'U.E.F.A ?"_s
                  : u"Elimination de "_s + club + u" pour l'accéssion en coupe de L'U.E.F.A ?"_s;
    if (say(int(club.size()) + 42, question, Icon::Question, Buttons::YesNo) != Answer::Yes) {
        box.checked = false;
        return;
    }
    // C3 and TOTO change together: a run cut short between the two would leave the club in C3
    // and its row open to a second qualification.
    SeasonChange change(m_store);
    if (qualified) {
        uefa.append(club);
        change.replace(file::C3, layout::formatCountedNames(uefa));
    }
    // The bytes come from the boxes, so the tick must already be set at this point for the
    // decision to be in them.
    change.replace(file::TOTO, intertotoBytes());
    if (const WriteResult r = change.commit(); !r) {
        say(40, writeFailureText(r), Icon::Exclamation);
        // A failed result may still have been applied. Then the decision stands, and the row is
        // locked as after a success; the tick is withdrawn only when nothing was applied.
        if (!r.applied) {
            box.checked = false;
            return;
        }
    }
    // Both boxes are locked, not just the ticked one, so that the row cannot be given the opposite
    // decision as well.
    c(id::QUALIFIER, row).enabled = false;
    c(id::ELIMINER, row).enabled = false;
    if (qualified)
        say(int(club.size()) + 54,
            u"Bonne chance à "_s + club + u" en espérant qu'ils aillent aussi loin que BORDEAUX !!!"_s,
            Icon::Exclamation);
    else
        say(int(club.size()) + 46,
            u"Dommage pour "_s + club + u", mais on espère les retrouver prochainement."_s, Icon::Question);
    lockIfAllDecided();
}

QByteArray EuropeModel::intertotoBytes() const {
    QVector<IntertotoEntry> entries;
    // All four rows are written, blank ones included, so that each club keeps its place and entry
    // k - 1 returns to row k on the next reading.
    for (int k = 1; k <= kTotoRows; ++k) {
        IntertotoEntry e;
        e.club = c(id::TOTOS, k).caption;
        e.state = c(id::QUALIFIER, k).checked  ? IntertotoState::Qualified
                  : c(id::ELIMINER, k).checked ? IntertotoState::Eliminated
                                               : IntertotoState::Undecided;
        entries.append(e);
    }
    return layout::formatIntertoto(entries);
}

bool EuropeModel::writeIntertoto() {
    // Used on leaving the panel, where this file changes alone; decide() needs two files to change
    // together and goes through SeasonChange instead.
    return bool(m_store.writeBytes(file::TOTO, intertotoBytes()));
}

void EuropeModel::tellDamage() {
    const QStringList fresh = m_store.damage().takeUntold();
    // Called after each reading, so the usual case of nothing new to report must not bring up a
    // box.
    if (fresh.isEmpty())
        return;
    say(40,
        (fresh.size() == 1 ? u"Le fichier "_s + fresh.first() + u" est endommagé ou absent."_s
                           : u"Les fichiers "_s + fresh.join(u", "_s) + u" sont endommagés ou absents."_s) +
            u"   Seul ce qui a pu être lu est affiché."_s,
        Icon::Exclamation);
}

// Quotes the store's last write error, so call it straight after the write that failed, before
// another one.
void EuropeModel::tellWriteFailure(const QString &file) {
    say(40, u"L'enregistrement de "_s + file + u" a échoué ("_s + m_store.lastWriteError() + u")."_s,
        Icon::Exclamation);
}

// The tests go from special to general: surfaces, fixed texts, club rows and boxes, then the table
// of buttons, and last the control's own caption.
QString EuropeModel::hoverText(const QString &name, int index) const {
    if (name.isEmpty() ||
        std::find(std::begin(kBackgrounds), std::end(kBackgrounds), name) != std::end(kBackgrounds))
        return {};
    if (europe::fixedTextPanels().contains(name))
        return u"Message"_s;
    if (name == id::Message)
        return u"Zone de messages"_s;
    if (name == id::incidence)
        return u"Liste des coupes d'europe"_s;
    if (name == id::TOTOS) {
        const QString club = c(id::TOTOS, index).caption;
        if (c(id::QUALIFIER, index).checked)
            return club + u" est qualifé"_s;
        if (c(id::ELIMINER, index).checked)
            return club + u" est éliminé"_s;
        return club;
    }
    if (name == id::QUALIFIER)
        return u"Cliquez si qualification de "_s + c(id::TOTOS, index).caption;
    if (name == id::ELIMINER)
        return u"Cliquez si élimination de "_s + c(id::TOTOS, index).caption;
    // The keys are views and own no text, which works because they refer to the constants' names,
    // and those last as long as the program. These buttons need set wording since their captions
    // are missing or padded with spaces.
    static const QHash<QStringView, QString> fixed = {
        {id::QUALIFIE, u"Bouton qualifié"_s},
        {id::FlecheQualifie, u"Bouton qualifié"_s},
        {id::ELIMINE, u"Bouton éliminé"_s},
        {id::FlecheElimine, u"Bouton éliminé"_s},
        {id::RETOUR_MENU, u"Retour Menu"_s},
        {id::CDCHAMPION, u"Retour Coupes"_s},
        {id::RETOURCDC, u"Retour Coupes"_s},
        {id::retouruefa, u"Retour Coupes"_s},
        {id::RETMENU, u"Retour Coupes"_s},
        {id::CDFRANCE, u"Retour Coupes"_s},
        {id::RETOURLIGUE, u"Retour Coupes"_s},
        {id::infoscoupes, u"infos Coupes"_s},
        {id::aidescoupes, u"Aide Coupes"_s},
        {id::INFOSCHAMPIONS, u"Infos Ligue des Champions"_s},
        {id::INFOSCDC, u"Infos Coupe des Coupes"_s},
        {id::infosuefa, u"Infos Coupe U.E.F.A"_s},
        {id::InfosToto, u"Infos Coupe InterToto"_s},
        {id::INFOSFRANCE, u"Infos Coupe de France"_s},
        {id::INFOSLIGUE, u"Infos Coupe de la ligue"_s},
    };
    if (auto it = fixed.constFind(name); it != fixed.cend())
        return it.value();
    // Entries, panel titles and club rows: their caption.
    const Control *shown = m_controls.find(name, index);
    // A name and index that match no control give an empty hint.
    return shown ? shown->caption : QString();
}

QString EuropeModel::accessibleName(const QString &name, int index) const {
    // The boxes have no caption, so the spoken name is made from the verb and the club. A blank
    // row is named by its number instead: box 3 gives "Qualifier : ligne 3, vide".
    if (name == id::QUALIFIER || name == id::ELIMINER) {
        const QString club = c(id::TOTOS, index).caption.trimmed();
        const QString verb = name == id::QUALIFIER ? u"Qualifier"_s : u"Eliminer"_s;
        return club.isEmpty() ? verb + u" : ligne "_s + QString::number(index) + u", vide"_s
                              : verb + u' ' + club;
    }
    if (name == id::FlecheQualifie)
        return u"Flèche Qualifié"_s;
    if (name == id::FlecheElimine)
        return u"Flèche Eliminé"_s;
    return {};
}

} // namespace golazium
