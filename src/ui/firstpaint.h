// Owns nothing but a one-shot watch: runs an action once a window's next frame is on the display.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace golazium {

// The window paints its own background before its children; the whole frame goes to the window
// system once every widget of it has painted, so the action runs from the event loop after that.
// Dies with the window: an action whose window went never runs.
class AfterNextPaint : public QObject {
public:
    static void watch(QWidget *window, std::function<void()> action) {
        auto *watch = new AfterNextPaint(window, std::move(action));
        window->installEventFilter(watch);
        // A window already on the display paints again; one not yet exposed paints when it is.
        window->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == parent() && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> action = std::move(m_action);
                    parent()->removeEventFilter(this);
                    deleteLater();
                    action();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    AfterNextPaint(QWidget *window, std::function<void()> action)
        : QObject(window), m_action(std::move(action)) {}

    std::function<void()> m_action;
    bool m_painted = false;
};

} // namespace golazium
