#include "console/consolemodel.h"

#include "console/consolelayout.h"

using namespace Qt::StringLiterals;

namespace golazium {

ConsoleModel::ConsoleModel(const SeasonStore &store, DesktopServices &services)
    : Screen(store, services, u"DEMARRE"_s, consoleLayout(), kConsoleWidthTwips, kConsoleHeightTwips),
      m_x(store, services, m_controls, m_window), m_parts(m_x), m_grid(m_controls, GridNames{}, kClubs)
{
    setClock(u"HORLOGE"_s);
    m_x.openScreen = [this](const QString &target, Leave leave) { openScreen(target, leave); };
    ConsoleParts &p = m_parts;
    route(u"EQUIPE"_s, [&p](int i) { p.scoreBoard.addGoal(i); });
    route(u"BUT"_s, [&p](int i) { p.scoreBoard.removeGoal(i); });
    route(u"RETOURMENU"_s, [&p](int) { p.scoreBoard.backToMenu(); });
    route(u"InfosButs"_s, [&p](int) { p.scoreBoard.openHelp(); });
    route({u"RetourInfosbut"_s, u"FRAMEINFOSBUTS"_s}, [&p](int) { p.scoreBoard.closeHelp(); });
    route(u"LANCEMENT"_s, [&p](int) { p.launchQuit.launch(); });
    route(u"QUIT"_s, [&p](int) { p.launchQuit.quit(); });
    route({u"NOMJOUEUR"_s, u"joueurnum"_s}, [&p](int i) { p.scorer.chooseScorer(i); });
    route(u"Options"_s, [&p](int i) { p.scorer.chooseKind(i); });
    route({u"annulbuteur"_s, u"annulbuteur2"_s, u"messagebuteur"_s}, [&p](int) { p.scorer.cancel(); });
    route({u"NOMENTRAINEUR"_s, u"ENTRAINEUR"_s}, [&p](int) { p.scorer.clickCoach(); });
    // While the scorer list is shown, print and minimise make the next goal-kind click only clear.
    route(u"IMP"_s, [this](int) {
        m_x.click();
        m_parts.scorer.requestReturn();
        print();
    });
    route(u"MINIMISER"_s, [this](int) {
        m_x.click();
        m_parts.scorer.requestReturn();
        minimise();
    });
    route(u"MATCH_REPORTES"_s, [&p](int) { p.marks.openPostponed(); });
    route({u"REPORT"_s, u"REPMATCH"_s}, [&p](int i) { p.marks.clickPostponed(i); });
    route(u"MODIFIERREPORT"_s, [&p](int) { p.marks.leavePostponed(); });
    route(u"AVANCER"_s, [&p](int) { p.marks.openAdvanced(); });
    route({u"AVANCE"_s, u"AVAMATCH"_s}, [&p](int i) { p.marks.clickAdvanced(i); });
    route(u"OK2"_s, [&p](int) { p.marks.validateAdvanced(); });
    route({u"resrep"_s, u"resava"_s}, [&p](int) { p.marks.closeReason(false); });
    route({u"retsairep"_s, u"RETSAIAVA"_s}, [&p](int) { p.marks.closeReason(true); });
    route({u"listedesmatchsreportes"_s, u"MATCHREPORT"_s}, [&p](int) { p.list.show(); });
    route(u"RETLISTE"_s, [&p](int) { p.list.leave(); });
    route(u"REPLISTE"_s, [&p](int) { p.list.update(); });
    route(u"NUMJOUR"_s, [this](int) { m_x.c(u"Message").caption = u"Journée actuelle"_s; });
}

void ConsoleModel::onOpen() { m_parts.startUp.run(); }

QString ConsoleModel::normalTitle() const { return m_parts.startUp.normalTitle(); }

void ConsoleModel::onTitleRestored()
{
    // The console greets its return from the task bar with a click.
    m_x.click();
    m_parts.startUp.refreshTitle();
}

void ConsoleModel::unrouted(const QString &name, int index)
{
    if (!m_parts.conventions.click(name, index))
        m_parts.menus.click(name, index);
}

void ConsoleModel::afterHandlers()
{
    if (m_endPending) {
        m_endPending = false;
        m_parts.launchQuit.endWithoutQuit();
    }
}

void ConsoleModel::hover(const QString &name, int index)
{
    if (handling())
        return;
    guarded([&] { m_parts.hover.hover(name, index); });
}

QString ConsoleModel::hoverText(const QString &name, int index) const { return m_parts.hover.text(name, index); }

QString ConsoleModel::accessibleName(const QString &name, int index) const
{
    if (name == u"BUT"_s)
        return m_x.c(u"EQUIPE", index).caption + u", buts : "_s + m_x.c(name, index).caption;
    // The boxes of the marks panels have no caption of their own: their row names the match.
    if (name == u"REPORT"_s)
        return u"Reporté : "_s + m_x.c(u"REPMATCH", index).caption;
    if (name == u"AVANCE"_s)
        return u"Avancé : "_s + m_x.c(u"AVAMATCH", index).caption;
    return m_grid.accessibleName(name, index);
}

bool ConsoleModel::closeByWindowManager()
{
    if (!handling() && !programEnds()) {
        // While advanced matches are selected, the close box is refused as Quit is.
        const bool guard = m_x.c(u"FERMER").visible;
        if (m_x.c(guard ? u"FERMER" : u"QUIT").enabled)
            click(guard ? u"FERMER"_s : u"QUIT"_s, 0);
    }
    return programEnds();
}

void ConsoleModel::endWithoutQuit()
{
    // A handler cut in its middle would go on writing after the files were settled.
    if (handling()) {
        m_endPending = true;
        return;
    }
    m_parts.launchQuit.endWithoutQuit();
}

} // namespace golazium
