#include "ui/navigator.h"

#include "screens/registry.h"
#include "ui/firstpaint.h"
#include "ui/platform/qtservices.h"
#include "ui/scaledwindow.h"

#include <QTimer>

namespace golazium {

Navigator::Navigator(const SeasonStore &store, DesktopServices &services, QtDesktopServices *windows)
    : m_store(store), m_services(services), m_windows(windows) {}

Navigator::~Navigator() {
    if (m_windows)
        for (auto &[name, live] : m_live)
            m_windows->unregisterWindow(name);
}

Screen *Navigator::screen(const QString &name) const {
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second.model.get();
}

ScreenView *Navigator::view(const QString &name) const {
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second.view.get();
}

ScaledWindow *Navigator::window(const QString &name) const {
    auto it = m_live.find(name);
    return it == m_live.end() ? nullptr : it->second.window.get();
}

void Navigator::show(const QString &name) {
    m_current = name;
    if (auto it = m_live.find(name); it != m_live.end()) {
        ScreenView &shown = *it->second.view;
        shown.showNormal();
        shown.raise();
        shown.activateWindow();
        if (ScaledWindow *window = it->second.window.get())
            window->bringUp();
        it->second.model->showAgain();
        shown.sync();
        handled(name);
        return;
    }
    Live live;
    live.model = screens::make(name, m_store, m_services);
    if (!live.model) {
        // A screen the program does not have: never leave the user without a window.
        if (name != screens::kConsole)
            show(screens::kConsole);
        return;
    }
    live.view = std::make_unique<ScreenView>(*live.model, m_services);
    live.view->afterHandler = [this, name] { handled(name); };
    ScreenView *view = live.view.get();
    Screen *model = live.model.get();
    if (m_scaled)
        live.window = std::make_unique<ScaledWindow>(view);
    if (m_windows)
        m_windows->registerWindow(name, view);
    m_live.emplace(name, std::move(live));
    // Where it will stand before it shows: the boxes of its opening centre on it.
    view->place(model->window().centreOffsetTwips);
    view->show();
    // The opening steps may show boxes: once the window is on screen.
    model->open();
    view->sync();
    if (!model->waitsForShown()) {
        handled(name);
        return;
    }
    // What the opening keeps for last (the console's first save and applause) waits for the
    // filled frame.
    AfterNextPaint::watch(view, [this, name, model] { opened(name, model); });
}

void Navigator::opened(const QString &name, const Screen *model) {
    Screen *live = screen(name);
    // Closed meanwhile, or its step already run by a click that came first.
    if (live != model || !live->waitsForShown())
        return;
    if (firstFrameShown && firstFrameShown(name))
        return;
    live->shown();
    view(name)->sync();
    handled(name);
}

void Navigator::handled(const QString &name) {
    Screen *model = screen(name);
    if (!model)
        return;
    if (std::optional<Navigation> nav = model->takeNavigation()) {
        if (nav->leave == Leave::Hide)
            view(name)->hide();
        else
            close(name);
        // Shown from the event loop: the handler that asked is still on the stack.
        QTimer::singleShot(0, this, [this, target = nav->target] { show(target); });
    }
    if (afterHandler)
        afterHandler();
}

void Navigator::close(const QString &name) {
    auto it = m_live.find(name);
    if (it == m_live.end())
        return;
    Live live = std::move(it->second);
    m_live.erase(it);
    if (m_windows)
        m_windows->unregisterWindow(name);
    live.view->hide();
    // The window's own handler is still running: both go once it has returned.
    ScaledWindow *window = live.window.release();
    ScreenView *view = live.view.release();
    Screen *model = live.model.release();
    QTimer::singleShot(0, this, [window, view, model] {
        delete window;
        delete view;
        delete model;
    });
}

} // namespace golazium
