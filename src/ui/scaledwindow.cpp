#include "ui/scaledwindow.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace golazium {

ScaledWindow::ScaledWindow(QWidget *screen) : m_screen(screen) {
    setObjectName(screen->objectName() + QStringLiteral("-fenetre"));
    setWindowFlags(screen->windowFlags());
    setWindowTitle(screen->windowTitle());
    setWindowIcon(screen->windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(screen->palette().color(QPalette::Window));
    setAlignment(Qt::AlignCenter);
    // The screens repaint small parts often (the clock, the help line): only those are drawn again.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    auto *scene = new QGraphicsScene(this);
    m_proxy = scene->addWidget(screen, Qt::Widget);
    setScene(scene);
    screen->installEventFilter(this);
    connect(m_proxy, &QGraphicsWidget::geometryChanged, this, [this] { fit(); });
    // Shown and hidden with its screen (the proxy follows the screen's own show and hide).
    connect(m_proxy, &QGraphicsObject::visibleChanged, this, [this] { setVisible(m_proxy->isVisible()); });

    // F11 is the screen's own key (ScreenView), which finds this window.

    // At its design size where the desktop has room, else as large as it allows.
    QSize size = screen->size();
    if (const QScreen *display = QGuiApplication::primaryScreen()) {
        const QSize room = display->availableGeometry().size();
        if (size.width() > room.width() || size.height() > room.height())
            size = size.scaled(room, Qt::KeepAspectRatio);
    }
    resize(size);
    setMinimumSize(screen->size() / 4);
    fit();
    if (screen->isVisible())
        show();
}

ScaledWindow::~ScaledWindow() {
    // The screen goes back to its owner, out of the scene.
    if (m_screen) {
        m_screen->removeEventFilter(this);
        m_proxy->setWidget(nullptr);
    }
}

void ScaledWindow::bringUp() {
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void ScaledWindow::fit() {
    if (!m_proxy)
        return;
    const QRectF design = m_proxy->geometry();
    scene()->setSceneRect(design);
    const QSize room = viewport()->size();
    if (design.isEmpty() || room.isEmpty())
        return;
    m_scale = std::min(room.width() / design.width(), room.height() / design.height());
    setTransform(QTransform::fromScale(m_scale, m_scale));
    centerOn(design.center());
}

void ScaledWindow::resizeEvent(QResizeEvent *e) {
    QGraphicsView::resizeEvent(e);
    fit();
}

void ScaledWindow::closeEvent(QCloseEvent *e) {
    // The screen decides, as it would for its own window.
    if (!m_screen) {
        e->accept();
        return;
    }
    QCloseEvent ask;
    QCoreApplication::sendEvent(m_screen, &ask);
    e->setAccepted(ask.isAccepted());
}

void ScaledWindow::changeEvent(QEvent *e) {
    QGraphicsView::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !m_screen || m_mirroring)
        return;
    // The screen learns it is back in its normal state (its minimised title is taken back then).
    const bool minimised = isMinimized();
    if (m_screen->isMinimized() != minimised) {
        m_mirroring = true;
        m_screen->setWindowState(minimised ? (m_screen->windowState() | Qt::WindowMinimized)
                                           : (m_screen->windowState() & ~Qt::WindowMinimized));
        m_mirroring = false;
    }
}

void ScaledWindow::followPlace() {
    // The screen centres itself at its design size: the window keeps that centre.
    const QPoint centre = m_screen->pos() + QPoint(m_screen->width() / 2, m_screen->height() / 2);
    move(centre - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

bool ScaledWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_screen)
        return QGraphicsView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::WindowTitleChange:
        setWindowTitle(m_screen->windowTitle());
        break;
    case QEvent::WindowIconChange:
        setWindowIcon(m_screen->windowIcon());
        break;
    case QEvent::Move:
        if (!isMaximized() && !isFullScreen())
            followPlace();
        // The screen stays where the scene has it.
        break;
    case QEvent::Resize:
        if (!isMaximized() && !isFullScreen()) {
            const QSize design = m_screen->size();
            resize(QSize(qRound(design.width() * m_scale), qRound(design.height() * m_scale)));
        }
        break;
    case QEvent::WindowStateChange:
        if (!m_mirroring && m_screen->isMinimized() && !isMinimized()) {
            m_mirroring = true;
            showMinimized();
            m_mirroring = false;
        }
        break;
    default:
        break;
    }
    return QGraphicsView::eventFilter(watched, event);
}

} // namespace golazium
