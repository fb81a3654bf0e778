// Builds a screen's widgets from its layout table, forwards clicks, edits and the pointer's moves to
// the model, copies the model's control states back onto the widgets after every handler, and
// keeps the keyboard focus where the user expects it.
#pragma once

#include "shell/controls.h"
#include "ui/controlwidget.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace golazium {

class DesktopServices;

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
    // The widget of one control, under its parent's (built already).
    void makeWidget(int at);
    // Builds what a panel left for later holds (a panel hidden inside it waits again); made gets
    // the new controls in layout order, each placed in the Tab chain where it would have been.
    void expand(int at, QVector<int> *made);
    // Builds what the control at this place needs to exist with its contents, and brings the new
    // controls to their state.
    void reveal(int at);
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
    // Copies one control's state onto its widget; true when it came, went or moved.
    bool syncBound(Bound &b, bool speak, QVector<QPointer<QWidget>> *hide,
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
        QWidget *widget = nullptr; // null while the panel holding it waits to be shown
        const Control *control;
        Control applied;
        bool first = true;
        bool panel = false;                   // holds other controls
        bool waits = false;                   // a hidden panel whose controls are not built yet
        int parentAt = -1;                    // its container's place in m_bound; -1 for the window
        Qt::FocusPolicy reach = Qt::NoFocus;  // its focus policy when no panel lies over it
        QAbstractButton *checkable = nullptr; // a check box or option: its ticked state is synced too
        bool clickable = false;
    };
    // Its accessible name and description, as the model has them now.
    void syncAccess(const Bound &b);

    ScreenModel &m_model;
    DesktopServices &m_services;
    QVector<Bound> m_bound;
    QHash<QString, QWidget *> m_byKey;     // the widgets built
    QHash<QString, int> m_atKey;           // every control's place in m_bound
    bool m_late = false;                   // hidden panels are built when first shown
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
    int m_ringPlaced = 0; // times the ring was placed, for a click to place it once
    bool m_printing = false;
    bool m_firstFocusDue = false;
};

} // namespace golazium
