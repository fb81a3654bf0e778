// Builds a screen's widgets from its layout table, forwards clicks and pointer-enter events to the
// model, and copies the model's control states back onto the widgets after every handler.
#pragma once

#include "shell/controls.h"

#include <QAbstractButton>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QTimer;

namespace golazium {

class DesktopServices;

// A 3-D panel, command button, label or picture button: to assistive technology a button
// with a press action, whatever it looks like.
class ControlWidget : public QAbstractButton {
    Q_OBJECT
public:
    ControlWidget(const LayoutEntry &entry, QWidget *parent);

    void setColours(OptRgb fore, OptRgb back);
    const LayoutEntry &entry() const { return m_entry; }

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    // Keyboard users get the help line too: focus counts as the pointer arriving.
    void focusInEvent(QFocusEvent *) override;

private:
    LayoutEntry m_entry;
    OptRgb m_fore;
    OptRgb m_back;
};

class ScreenView : public QWidget {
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
    void closeEvent(QCloseEvent *) override;

private:
    void build();
    void forwardClick(const QString &name, int index);
    void forwardHover(const QString &name, int index);
    void forwardEdit(const QString &name, int index, const QString &text);
    void onTick();
    void applyWindow();

    struct Bound {
        const LayoutEntry *entry;
        QWidget *widget;
        const Control *control;
        Control applied;
        bool first = true;
    };

    ScreenModel &m_model;
    DesktopServices &m_services;
    QVector<Bound> m_bound;
    QHash<QString, QWidget *> m_byKey;
    QTimer *m_timer = nullptr;
    bool m_inHandler = false;
};

} // namespace golazium
