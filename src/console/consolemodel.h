// The console DEMARRE: owns its controls, its state and its concerns, and routes events to them.
#pragma once

#include "console/consoleparts.h"

namespace golazium {

class ConsoleModel : public ScreenModel {
public:
    ConsoleModel(const SeasonStore &store, DesktopServices &services);

    // The start-up sequence; run once the view exists (it plays sounds and may show boxes).
    void start();

    const LayoutTable &layout() const override;
    QString screenName() const override { return QStringLiteral("DEMARRE"); }
    void click(const QString &name, int index) override;
    void hover(const QString &name, int index) override;
    QString hoverText(const QString &name, int index) const override;
    void tick(bool windowNormal) override;
    QString accessibleName(const QString &name, int index) const override;
    bool closeByWindowManager() override;

    // The program should end now (Quit answered OK, or an end by signal was handled).
    bool programEnds() const { return m_x.s.programEnds; }
    // Ends without Quit: the window manager, a signal, a logout. Asked for while a handler
    // runs (during its sound or its box), it waits for the handler's end.
    void endWithoutQuit();

    ConsoleContext &context() { return m_x; }
    ConsoleParts &parts() { return m_parts; }

private:
    // Runs one handler; an end asked for meanwhile is carried out once it returns.
    template <class Handler> void handle(Handler &&handler);
    void dispatchClick(const QString &name, int index);

    ConsoleContext m_x;
    ConsoleParts m_parts;
    int m_handlerDepth = 0;
    bool m_endPending = false;
};

} // namespace golazium
