// Builds a screen's widgets from its layout table, forwards clicks, edits and the pointer's moves to
// the model, copies the model's control states back onto the widgets after every handler, and
// keeps the keyboard focus where the user expects it.
#pragma once

#include "shell/controls.h"
#include "ui/captionfit.h"
#include "ui/controlaccess.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPainter;
class QTimer;

namespace golazium {

class DesktopServices;

// A 3-D panel, command button, label or picture button. A control whose click does something is a
// button with a press action and a Tab stop (Space, Return and keypad Enter press it); any other is
// text that assistive technology reads, out of the keyboard's way.
class ControlWidget : public QAbstractButton {
    Q_OBJECT
public:
    ControlWidget(const LayoutEntry &entry, QWidget *parent);

    void setColours(OptRgb fore, OptRgb back);
    const LayoutEntry &entry() const { return m_entry; }

    void setAccessRole(access::Role role);
    access::Role accessRole() const { return m_role; }
    // The font and flags the caption is drawn with now: its own, or smaller or wrapped to fit.
    FittedCaption fittedCaption() const;

signals:
    // The user moved the keyboard focus here (Tab, Shift+Tab, an arrow): the help line follows.
    void focusedByUser();
    // An arrow key: the view moves the focus to the nearest control that way.
    void arrow(int key);

protected:
    void paintEvent(QPaintEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    OptRgb face() const;
    QString shownCaption() const;
    void drawFace(QPainter &p, OptRgb back);

    LayoutEntry m_entry;
    OptRgb m_fore;
    OptRgb m_back;
    access::Role m_role = access::Role::Text;
    struct Fit {
        QString caption;
        QRect box;
        QFont font;
        FittedCaption fitted;
    };
    mutable std::optional<Fit> m_fit;
    // What an opaque control shows; the same look is drawn once for every control.
    struct Look {
        QString caption;
        OptRgb fore;
        Rgb back = 0;
        bool enabled = true;
        bool down = false;
        QSize size;
        qreal ratio = 1;
        bool operator==(const Look &) const = default;
    };
    QString lookKey(const Look &l);
    std::optional<Look> m_lookOf; // what m_look shows
    bool m_cameBack = false;      // shown since its last paint
    QPixmap m_look;
    QString m_styleKey; // the part of a look's cache key that only the layout and size set
    QSize m_styleSize;
    qreal m_styleRatio = 0;
};

class ScreenView : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    ScreenView(ScreenModel &model, DesktopServices &services, QWidget *parent = nullptr);
    ~ScreenView() override;

    // The widget of a control, as the object name says: "EQUIPE(3)".
    QWidget *control(const QString &name, int index = 0) const;
    ScreenModel &model() { return m_model; }

    // Copies every control state onto its widget; withAccessibility also refreshes descriptions.
    void sync(bool withAccessibility = true);
    // Centres the window by the house rule: horizontally, offsetTwips below the vertical centre.
    void place(int offsetTwips);

    // Called after every handler the view forwarded (the navigator watches it for screen changes).
    std::function<void()> afterHandler;

protected:
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void closeEvent(QCloseEvent *) override;
    void showEvent(QShowEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Bound;
    void build();
    // from: the control clicked, where the focus goes back when what it opened closes (a row of a
    // list opens nothing of its own).
    void forwardClick(QWidget *from, const QString &name, int index);
    void forwardHover(const QString &name, int index);
    void forwardEdit(QWidget *from, const QString &name, int index, const QString &text);
    void onTick();
    void applyWindow();
    void syncHelpLine();
    void updateReach();
    // The focus ring follows the keyboard's control (hidden while a click is handled: it may print).
    void placeRing();
    void pressShortcut(Shortcut key);
    void placeFirstFocus();
    void showKeysHelp();

    // The pointer is at this global position: the control under it (or the background) gets the help.
    void pointerAt(const QPointF &global);
    // Keyboard focus moved by the user onto a control.
    void focusedByUser(const QString &name, int index);
    // Arrow keys: the nearest control that takes the focus in that direction, on the same panel.
    void moveByArrow(QWidget *from, int key);
    void syncWidgets(bool withAccessibility, QVector<QPointer<QWidget>> *hide,
                     QVector<QPointer<QWidget>> *disable);
    void accessibilityActiveChanged(bool active) override;
    // Shown, and able to take the focus, as the model has it now.
    bool shown(const QWidget *w) const;
    bool takesFocus(const QWidget *w) const;
    QWidget *firstFocusIn(QWidget *panel) const;

    // What a click changes on the screen, for the focus to follow: panels shown before it.
    struct Before {
        QPointer<QWidget> focus;
        QVector<bool> panelShown;
    };
    Before beforeHandler() const;
    void afterClick(const Before &before, QWidget *origin);
    void placeFocus(const Before &before, QWidget *origin);

    struct Bound {
        const LayoutEntry *entry;
        QWidget *widget;
        const Control *control;
        Control applied;
        bool first = true;
        bool panel = false;                   // holds other controls
        Qt::FocusPolicy reach = Qt::NoFocus;  // its focus policy when no panel lies over it
        QAbstractButton *checkable = nullptr; // a check box or option: its ticked state is synced too
        bool clickable = false;
    };
    // Its accessible name and description, as the model has them now.
    void syncAccess(const Bound &b);

    ScreenModel &m_model;
    DesktopServices &m_services;
    QVector<Bound> m_bound;
    QHash<QString, QWidget *> m_byKey;
    QHash<const QWidget *, int> m_indexOf; // widget -> index into m_bound
    // The control whose click showed each panel: the focus returns to it when the panel goes.
    QHash<const QWidget *, QPointer<QWidget>> m_openers;
    int m_helpLine = -1;
    QString m_helpLineSpoken;
    QString m_hovered; // key of the control last under the pointer ("" for the background)
    bool m_hoverKnown = false;
    QTimer *m_timer = nullptr;
    bool m_inHandler = false;
    bool m_syncing = false;     // focus moves while the view itself rearranges are not the user's
    bool m_accessStale = false; // names and descriptions left behind while nobody listened
    std::optional<QPointF> m_pendingPointer;
    QWidget *m_ring = nullptr;
    bool m_printing = false;
    bool m_firstFocusDue = false;
};

} // namespace golazium
