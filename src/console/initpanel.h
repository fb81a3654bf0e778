// The console's Initialisation panel: which commands it offers, the general and partial
// re-initialisations, the cancellation of the match day in progress, and the calendar creation entry.
#pragma once

#include "console/consolestate.h"
#include "shared/reinit.h"

namespace golazium {

class ConsoleParts;

class InitPanel {
public:
    InitPanel(ConsoleContext &sharedContext, ConsoleParts &allParts)
        : context(sharedContext), parts(allParts) {}
    // Opens the panel from CONFIGURATION.
    void open();
    // True when the click was one of the panel's commands.
    bool click(const QString &name);

    // The match day on screen, as the operations take it.
    ConsoleDay consoleDay() const;
    bool launched() const;

private:
    void general();
    void partial();
    void cancel();
    // Runs the command under the busy pointer, given the files the console's close removes; the
    // console then starts afresh, unless refused or not made.
    void carryOut(const std::function<ReinitOutcome(const QStringList &)> &command);

    ConsoleContext &context;
    ConsoleParts &parts;
};

} // namespace golazium
