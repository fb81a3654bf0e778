// Owns the screens and their windows: one visible at a time, hidden ones kept with their state,
// closed ones destroyed and opened afresh; carries out the requests a screen makes after a handler.
#pragma once

#include "shell/screen.h"
#include "ui/screenview.h"

#include <QObject>
#include <map>

#include <functional>
#include <memory>

namespace golazium {

class QtDesktopServices;
class ScaledWindow;

class Navigator : public QObject {
    Q_OBJECT
public:
    // windows: where printed windows and dialog parents are registered (null in tests).
    Navigator(const SeasonStore &store, DesktopServices &services, QtDesktopServices *windows = nullptr);
    ~Navigator() override;

    // Shows the screen: again as it was when it is hidden, else a new one opened afresh.
    void show(const QString &name);

    // The live instance of a screen (shown or hidden), or null.
    Screen *screen(const QString &name) const;
    ScreenView *view(const QString &name) const;
    template <class T> T *screenAs(const QString &name) const { return dynamic_cast<T *>(screen(name)); }
    QString current() const { return m_current; }
    // Screens opened from now on are shown in windows that scale them (the program's way); off,
    // each screen is its own window at its design size.
    void setScaledWindows(bool on) { m_scaled = on; }
    // The window a screen is shown in when scaled, else null.
    ScaledWindow *window(const QString &name) const;

    // After every handler of any screen (the application watches for the end of the program).
    std::function<void()> afterHandler;
    // Once a new screen's first filled frame is on the display, before the opening step that
    // waited for it; true keeps that step from running (a measure of the start-up ends there).
    std::function<bool(const QString &name)> firstFrameShown;

private:
    struct Live {
        std::unique_ptr<Screen> model;
        std::unique_ptr<ScreenView> view;
        std::unique_ptr<ScaledWindow> window; // goes before the view it holds
    };
    void handled(const QString &name);
    void opened(const QString &name, const Screen *model);
    void close(const QString &name);

    const SeasonStore &m_store;
    DesktopServices &m_services;
    QtDesktopServices *m_windows;
    std::map<QString, Live> m_live;
    QString m_current;
    bool m_scaled = false;
};

} // namespace golazium
