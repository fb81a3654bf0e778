// The window a screen is shown in: the screen keeps its own design size, and is drawn scaled
// uniformly to whatever size the user gives the window (resized, maximised, full screen with F11),
// centred on the screen's own dark background. Clicks, the pointer and what assistive technology
// is told of positions go through the same scale.
#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

namespace golazium {

class ScaledWindow : public QGraphicsView {
    Q_OBJECT
public:
    // Takes the screen's top-level widget into the window; the widget stays owned by the caller,
    // who must destroy the window first.
    explicit ScaledWindow(QWidget *screen);
    ~ScaledWindow() override;

    QWidget *screenWidget() const { return m_screen; }
    // The screen's size over its design size now.
    double scale() const { return m_scale; }
    // Shows the window as the screen asked to be shown (normal, raised, active).
    void bringUp();

protected:
    void resizeEvent(QResizeEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void changeEvent(QEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();
    void followPlace();

    QPointer<QWidget> m_screen;
    QGraphicsProxyWidget *m_proxy = nullptr;
    double m_scale = 1.0;
    bool m_mirroring = false; // a state change the window passes on to the screen, or back
};

} // namespace golazium
