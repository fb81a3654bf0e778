#include "console/consolemodel.h"

#include "console/consolelayout.h"

using namespace Qt::StringLiterals;

namespace golazium {

ConsoleModel::ConsoleModel(const SeasonStore &store, DesktopServices &services)
    : m_x(store, services, m_controls, m_window), m_parts(m_x)
{
    m_controls.declare(consoleLayout());
    m_window.widthTwips = kConsoleWidthTwips;
    m_window.heightTwips = kConsoleHeightTwips;
}

const LayoutTable &ConsoleModel::layout() const { return consoleLayout(); }

template <class Handler> void ConsoleModel::handle(Handler &&handler)
{
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_handlerDepth);
        handler();
    }
    if (m_handlerDepth == 0 && m_endPending) {
        m_endPending = false;
        m_parts.launchQuit.endWithoutQuit();
    }
}

void ConsoleModel::start()
{
    handle([this] { m_parts.startUp.run(); });
}

void ConsoleModel::click(const QString &name, int index)
{
    handle([&] { dispatchClick(name, index); });
}

void ConsoleModel::dispatchClick(const QString &name, int index)
{
    ConsoleParts &p = m_parts;
    if (name == u"EQUIPE"_s)
        p.scoreBoard.addGoal(index);
    else if (name == u"BUT"_s)
        p.scoreBoard.removeGoal(index);
    else if (name == u"RETOURMENU"_s)
        p.scoreBoard.backToMenu();
    else if (name == u"InfosButs"_s)
        p.scoreBoard.openHelp();
    else if (name == u"RetourInfosbut"_s || name == u"FRAMEINFOSBUTS"_s)
        p.scoreBoard.closeHelp();
    else if (name == u"LANCEMENT"_s)
        p.launchQuit.launch();
    else if (name == u"QUIT"_s)
        p.launchQuit.quit();
    else if (name == u"NOMJOUEUR"_s || name == u"joueurnum"_s)
        p.scorer.chooseScorer(index);
    else if (name == u"Options"_s)
        p.scorer.chooseKind(index);
    else if (name == u"annulbuteur"_s || name == u"annulbuteur2"_s || name == u"messagebuteur"_s)
        p.scorer.cancel();
    else if (name == u"NOMENTRAINEUR"_s || name == u"ENTRAINEUR"_s)
        p.scorer.clickCoach();
    else if (name == u"NUMJOUR"_s)
        m_x.c(u"Message").caption = u"Journée actuelle"_s;
    else if (!p.conventions.click(name, index))
        p.menus.click(name, index);
}

void ConsoleModel::hover(const QString &name, int index)
{
    handle([&] { m_parts.hover.hover(name, index); });
}

QString ConsoleModel::hoverText(const QString &name, int index) const { return m_parts.hover.text(name, index); }

void ConsoleModel::tick(bool windowNormal)
{
    handle([&] { m_parts.startUp.tick(windowNormal); });
}

QString ConsoleModel::accessibleName(const QString &name, int index) const
{
    static const QStringList columns = figureColumns();
    static const QStringList words = {u"points"_s, u"matchs joués"_s, u"victoires"_s, u"nuls"_s,
                                      u"défaites"_s, u"buts pour"_s, u"buts contre"_s, u"différence de buts"_s};
    const qsizetype col = columns.indexOf(name);
    if (col >= 0)
        return m_x.c(u"CLUBS", index).caption + u", "_s + words[col] + u" : "_s + m_x.c(name, index).caption;
    if (name == u"BUT"_s)
        return m_x.c(u"EQUIPE", index).caption + u", buts : "_s + m_x.c(name, index).caption;
    if (name == u"PLACE"_s)
        return u"Place "_s + QString::number(index);
    return {};
}

bool ConsoleModel::closeByWindowManager()
{
    endWithoutQuit();
    return true;
}

void ConsoleModel::endWithoutQuit()
{
    // A handler cut in its middle would go on writing after the files were settled.
    if (m_handlerDepth > 0) {
        m_endPending = true;
        return;
    }
    m_parts.launchQuit.endWithoutQuit();
}

} // namespace golazium
