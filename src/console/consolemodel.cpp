#include "console/consolemodel.h"
#include "console/consoleids.h"

#include "console/consolelayout.h"
#include "shared/postponedrules.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace ids = console::ids;

ConsoleModel::ConsoleModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, screens::kConsole, consoleLayout(), kConsoleWidthTwips, kConsoleHeightTwips),
      m_context(store, services, m_controls, m_window), m_parts(m_context),
      m_grid(m_controls, GridNames{}, kClubs) {
    setClock(ids::HORLOGE);
    setHelpLine(ids::Message);
    m_context.openScreen = [this](const QString &target, Leave leave) { openScreen(target, leave); };
    m_context.whenShown = [this](std::function<void()> steps) { whenShown(std::move(steps)); };
    ConsoleParts &p = m_parts;
    route(ids::EQUIPE, [&p](int i) { p.scoreBoard.addGoal(i); });
    route(ids::BUT, [&p](int i) { p.scoreBoard.removeGoal(i); });
    route(ids::RETOURMENU, [&p](int) { p.scoreBoard.backToMenu(); });
    route(ids::InfosButs, [&p](int) { p.scoreBoard.openHelp(); });
    route({ids::RetourInfosbut, ids::FRAMEINFOSBUTS}, [&p](int) { p.scoreBoard.closeHelp(); });
    route(ids::LANCEMENT, [&p](int) { p.launchQuit.launch(); });
    route(ids::QUIT, [&p](int) { p.launchQuit.quit(); });
    route({ids::NOMJOUEUR, ids::joueurnum}, [&p](int i) { p.scorer.chooseScorer(i); });
    route(ids::Options, [&p](int i) { p.scorer.chooseKind(i); });
    route({ids::annulbuteur, ids::annulbuteur2, ids::messagebuteur}, [&p](int) { p.scorer.cancel(); });
    route({ids::NOMENTRAINEUR, ids::ENTRAINEUR}, [&p](int) { p.scorer.clickCoach(); });
    // While the scorer list is shown, print and minimise make the next goal-kind click only clear.
    route(ids::IMP, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        print();
    });
    route(ids::MINIMISER, [this](int) {
        m_context.click();
        m_parts.scorer.requestReturn();
        minimise();
    });
    route(ids::MATCH_REPORTES, [&p](int) { p.marks.openPostponed(); });
    route({ids::REPORT, ids::REPMATCH}, [&p](int i) { p.marks.clickPostponed(i); });
    route(ids::MODIFIERREPORT, [&p](int) { p.marks.leavePostponed(); });
    route(ids::AVANCER, [&p](int) { p.marks.openAdvanced(); });
    route({ids::AVANCE, ids::AVAMATCH}, [&p](int i) { p.marks.clickAdvanced(i); });
    route(ids::OK2, [&p](int) { p.marks.validateAdvanced(); });
    route({ids::resrep, ids::resava}, [&p](int) { p.marks.closeReason(false); });
    route({ids::retsairep, ids::RETSAIAVA}, [&p](int) { p.marks.closeReason(true); });
    route({ids::listedesmatchsreportes, ids::MATCHREPORT}, [&p](int) { p.list.show(); });
    route(ids::RETLISTE, [&p](int) { p.list.leave(); });
    route(ids::REPLISTE, [&p](int) { p.list.update(); });
    route(ids::NUMJOUR, [this](int) { m_context.controls(ids::Message).caption = u"Journée actuelle"_s; });
    // The league table's cells only answer with the notice (162 stops); a player is one stop.
    offTab({ids::CLUBS, ids::POINTS, ids::JOUES, ids::GAGNES, ids::NULS, ids::PERDUS, ids::POURS,
            ids::CONTRES, ids::DIFFERENCE, ids::joueurnum});
}

void ConsoleModel::onShowAgain() {
    m_parts.table.readFavourite();
    m_parts.table.markFavourite();
}

void ConsoleModel::onOpen() {
    m_parts.startUp.run();
}

QString ConsoleModel::normalTitle() const {
    return m_parts.startUp.normalTitle();
}

void ConsoleModel::onTitleRestored() {
    // The console greets its return from the task bar with a click; the kit has rebuilt the title.
    m_context.click();
}

void ConsoleModel::unrouted(const QString &name, int index) {
    if (!m_parts.conventions.click(name, index))
        m_parts.menus.click(name, index);
}

void ConsoleModel::afterHandlers() {
    if (m_endPending) {
        m_endPending = false;
        m_parts.launchQuit.endWithoutQuit();
    }
}

void ConsoleModel::hover(const QString &name, int index) {
    if (handling())
        return;
    guarded([&] { m_parts.hover.hover(name, index); });
}

QString ConsoleModel::hoverText(const QString &name, int index) const {
    return m_parts.hover.text(name, index);
}

QString ConsoleModel::accessibleName(const QString &name, int index) const {
    const ControlTable &controls = m_context.controls;
    // The names that change with every goal: the score board and the 60 player slots.
    const GoalControls &g = m_context.ctl;
    if (name == ids::BUT) {
        const QString goals = g.equipe[index].caption + u", buts : "_s + g.but[index].caption;
        return g.but[index].caption.toInt() > 0 ? goals + u", retirer un but"_s : goals;
    }
    // The count is part of the club's name: back on it after the scorer, the user hears the score.
    if (name == ids::EQUIPE)
        return g.equipe[index].caption + u", buts : "_s + g.but[index].caption + u", ajouter un but"_s;
    if (name == ids::NOMJOUEUR || name == ids::joueurnum) {
        const int shirt = (index - 1) % kPlayersPerClub + 1;
        const QString &club = (index <= kPlayersPerClub ? g.equipe1 : g.equipe2).caption;
        const QString &player = g.nomJoueur[index].caption;
        const QString who = u"joueur "_s + QString::number(shirt) + u" de "_s + club;
        return player.isEmpty() || player == u"?"_s ? who + u", inconnu"_s : player + u", "_s + who;
    }
    if (name == ids::NOMENTRAINEUR || name == ids::ENTRAINEUR) {
        const QString &club = (index == 1 ? g.equipe1 : g.equipe2).caption;
        return g.nomEntraineur[index].caption + u", entraineur de "_s + club;
    }
    if (name == ids::csc1 || name == ids::csc2)
        return u"But contre son camp"_s;
    if (name == ids::ETOILE)
        return g.equipe[2 * index].caption + u" mène à l'extérieur"_s;
    if (name == ids::NUMJOUR)
        return u"Journée n° "_s + controls(ids::NUMJOUR).caption;
    if (name == ids::BUTWAV)
        return controls(ids::BUTWAVSON).caption;
    // The boxes of the marks panels have no caption of their own: their row names the match.
    if (name == ids::REPORT)
        return u"Reporté : "_s + controls(ids::REPMATCH, index).caption;
    if (name == ids::AVANCE)
        return u"Avancé : "_s + controls(ids::AVAMATCH, index).caption;
    if (name == ids::MATCHREPORT)
        return postponed::listStateName(controls(ids::MATCHREPORT).caption);
    return m_grid.accessibleName(name, index);
}

bool ConsoleModel::clickable(const QString &name, int index) const {
    // A click on the match-day number only shows the help the pointer shows: no command of its own.
    if (name == ids::NUMJOUR)
        return false;
    // A blank reason button only closes its panel, as the return button does: no Tab stop of its own.
    if (const auto reason = console::oneOf(name, {ids::resrep, ids::resava});
        reason && m_context.controls(*reason, index).caption.isEmpty())
        return false;
    return Screen::clickable(name, index) || Menus::handles(name) || Conventions::handles(name);
}

bool ConsoleModel::tabStop(const QString &name, int index) const {
    // A count at 0 has no goal to take back.
    if (name == ids::BUT)
        return m_context.ctl.but[index].caption.toInt() > 0;
    return Screen::tabStop(name, index);
}

QString ConsoleModel::shortcut(Shortcut key) const {
    switch (key) {
    case Shortcut::Back:
        // The innermost panel first; the marks panels record what they show on the way out, so
        // Escape leaves them alone.
        return firstUsable({ids::retsairep, ids::RETSAIAVA, ids::annulbuteur2, ids::annulbuteur,
                            ids::RetourInfosbut, ids::RETLISTE, ids::RetourLisezMoi, ids::RETSTATS,
                            ids::RETOURAIDES, ids::retourinitge, ids::RETCONFIG, ids::RETOURDIVERS,
                            ids::RETMOD, ids::RETOURMENU});
    case Shortcut::Quit:
        return firstUsable({ids::FERMER, ids::QUIT});
    case Shortcut::Print:
        return firstUsable({ids::IMP});
    }
    return {};
}

QString ConsoleModel::focusOnShow(const QString &panel) const {
    // Once the scorer is named, the kind of goal comes next (the statistics panel above waits).
    if (panel == ids::Framebuteur) {
        for (int i = 1; i <= 10; ++i)
            if (m_context.ctl.options[i].enabled)
                return controlKey(ids::Options, i);
    }
    // The scorer is most often of the scoring side: its first player.
    if (panel == ids::ListeDesJoueurs) {
        const int first = m_context.state.scorerSide == 2 ? kPlayersPerClub + 1 : 1;
        for (int slot = first; slot < first + kPlayersPerClub; ++slot)
            if (m_context.ctl.nomJoueur[slot].enabled)
                return controlKey(ids::NOMJOUEUR, slot);
    }
    return {};
}

bool ConsoleModel::closeByWindowManager() {
    if (!handling() && !programEnds()) {
        // While advanced matches are selected, the close box is refused as Quit is.
        const bool guard = m_context.controls(ids::FERMER).visible;
        if (m_context.controls(guard ? ids::FERMER : ids::QUIT).enabled)
            click((guard ? ids::FERMER : ids::QUIT).toString(), 0);
    }
    return programEnds();
}

void ConsoleModel::endWithoutQuit() {
    // A handler cut in its middle would go on writing after the files were settled.
    if (handling()) {
        m_endPending = true;
        return;
    }
    m_parts.launchQuit.endWithoutQuit();
}

} // namespace golazium
