// The console DEMARRE: owns its state and its concerns, and routes events to them.
#pragma once

#include "console/consoleparts.h"
#include "shell/screen.h"

namespace golazium {

class ConsoleModel : public Screen {
public:
    ConsoleModel(const SeasonStore &store, DesktopServices &services);

    // The whole start-up for a caller without a window: the navigator's open, then at once the
    // writes and the applause that the navigator keeps for the first painted frame. It may show boxes.
    void start() {
        open();
        shown();
    }

    void hover(const QString &name, int index) override;
    QString hoverText(const QString &name, int index) const override;
    QString accessibleName(const QString &name, int index) const override;
    bool clickable(const QString &name, int index) const override;
    QString focusOnShow(const QString &panel) const override;
    bool tabStop(const QString &name, int index) const override;
    QString shortcut(Shortcut key) const override;
    // The close box does what Quit does: the quit box, with its Cancel.
    bool closeByWindowManager() override;
    bool hasCloseBox() const override { return true; }

    // The program should end now (Quit answered OK, or an end by signal was handled).
    bool programEnds() const { return m_context.state.programEnds; }
    // Ends without Quit: the window manager, a signal, a logout. Asked for while a handler
    // runs (during its sound or its box), it waits for the handler's end.
    void endWithoutQuit();

    ConsoleContext &context() { return m_context; }
    ConsoleParts &parts() { return m_parts; }

protected:
    void onOpen() override;
    // The favourite may have changed meanwhile (Votre favori).
    void onShowAgain() override;
    QString normalTitle() const override;
    void onTitleRestored() override;
    void unrouted(const QString &name, int index) override;
    void afterHandlers() override;

private:
    ConsoleContext m_context;
    ConsoleParts m_parts;
    StandingsGrid m_grid;
    bool m_endPending = false;
};

} // namespace golazium
