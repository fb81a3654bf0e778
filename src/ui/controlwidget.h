// The widget of one control of a layout table: a 3-D panel, command button, label or picture button
// drawn in the look of the house, with what the screen view around it shares for drawing.
#pragma once

#include "shell/controls.h"
#include "ui/captionfit.h"
#include "ui/controlaccess.h"

#include <QAbstractButton>
#include <QPixmap>

#include <optional>

class QKeyEvent;
class QPainter;

namespace golazium {

namespace controlkit {
// The colour a control or panel is filled with, for the focus ring drawn over its edge.
inline constexpr char kBackProperty[] = "golaziumBack";
QColor toColor(Rgb rgb);
QFont fontOf(const LayoutEntry &e);
// A focus move the user made (Tab, Shift+Tab, a shortcut), not one the program made.
bool byUser(Qt::FocusReason reason);
bool isActivationKey(const QKeyEvent *e);
} // namespace controlkit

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

} // namespace golazium
