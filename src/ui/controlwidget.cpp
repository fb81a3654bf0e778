/*
 * Draws one layout control with its face, bevel and caption, and turns keys and focus moves into
 * clicks and signals. Colours, role and button state feed paintEvent, which draws a see-through
 * control directly and an opaque one by way of a Look, the record of what it shows. Looks that
 * recur are kept as pixmaps in Qt's global cache under a text key, so controls with equal keys
 * share one picture. drawFace does the real drawing for the screen and for those pixmaps alike,
 * and takes its font and flags from fittedCaption.
 */
#include "ui/controlwidget.h"

#include "shell/messagelayout.h"

#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSet>
#include <cmath>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr Rgb kButtonFace = colour::Silver;

} // namespace

namespace controlkit {

// Rgb carries no alpha, so the top byte is set to opaque: 0x808080 becomes 0xFF808080.
QColor toColor(Rgb rgb) {
    return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

QFont fontOf(const LayoutEntry &e) {
    QFont f(e.fontFamily.isEmpty() ? u"DejaVu Sans"_s : e.fontFamily);
    f.setPointSizeF(e.fontPt);
    f.setBold(e.bold);
    return f;
}

bool byUser(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

// Auto-repeat is refused, so holding Return down does not count as a string of presses.
bool isActivationKey(const QKeyEvent *e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat();
}

} // namespace controlkit

using namespace controlkit;

ControlWidget::ControlWidget(const LayoutEntry &entry, QWidget *parent)
    : QAbstractButton(parent), m_entry(entry) {
    setFont(fontOf(entry));
    setFocusPolicy(Qt::NoFocus);
    m_fore = entry.fore;
    m_back = entry.back;
    const OptRgb f = face();
    // An invalid QVariant removes the dynamic property, so a see-through control has no back
    // colour to read.
    setProperty(kBackProperty, f ? QVariant(uint(*f)) : QVariant());
}

// The role decides more than what is announced: it sets the Tab stop here, lets Return press the
// control in keyPressEvent, and allows the pressed bevel in drawFace.
void ControlWidget::setAccessRole(access::Role role) {
    m_role = role;
    setFocusPolicy(role == access::Role::Button ? Qt::StrongFocus : Qt::NoFocus);
}

FittedCaption ControlWidget::fittedCaption() const {
    QString caption = text();
    if (caption.isEmpty() && m_entry.kind == ControlKind::Picture)
        caption = m_entry.action;
    // The same inset as the text rectangle in drawFace; if the two differ, the caption is fitted
    // to one box and drawn in another.
    const QRect box = rect().adjusted(2, 1, -2, -1);
    // Measuring is most of a paint: a caption is fitted again only when it or its box changed.
    if (m_fit && m_fit->caption == caption && m_fit->box == box && m_fit->font == font())
        return m_fit->fitted;
    int flags = Qt::AlignVCenter | Qt::TextWordWrap;
    switch (m_entry.align) {
    case Align::Left:
        flags |= Qt::AlignLeft;
        break;
    case Align::Centre:
        flags |= Qt::AlignHCenter;
        break;
    case Align::Right:
        flags |= Qt::AlignRight;
        break;
    }
    if (!m_entry.wrap)
        flags &= ~Qt::TextWordWrap;
    // A minimum size of zero or less in the layout means none was given, and the general smallest
    // size applies.
    const FittedCaption fitted = fitCaption(caption, box, font(), flags,
                                            m_entry.minFontPt > 0 ? m_entry.minFontPt : kSmallestCaptionPt);
    m_fit = Fit{caption, box, font(), fitted};
    return fitted;
}

void ControlWidget::keyPressEvent(QKeyEvent *e) {
    if (m_role == access::Role::Button && isActivationKey(e)) {
        click();
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Keypad arrows arrive with KeypadModifier and count as plain ones; with Shift, Ctrl or
        // Alt held, the key goes to the base class instead.
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            emit arrow(e->key());
            return;
        }
        break;
    default:
        break;
    }
    QAbstractButton::keyPressEvent(e);
}

void ControlWidget::setColours(OptRgb fore, OptRgb back) {
    if (fore == m_fore && back == m_back)
        return;
    m_fore = fore;
    m_back = back;
    const OptRgb f = face();
    setProperty(kBackProperty, f ? QVariant(uint(*f)) : QVariant());
    update();
}

// Notes the return for the next paint, which uses the flag up when the control is opaque.
void ControlWidget::showEvent(QShowEvent *e) {
    m_cameBack = true;
    QAbstractButton::showEvent(e);
}

void ControlWidget::focusInEvent(QFocusEvent *e) {
    QAbstractButton::focusInEvent(e);
    // A focus move made by the program (a panel swap, the window coming up) is not the user pointing.
    if (byUser(e->reason()))
        emit focusedByUser();
}

// An explicit back colour wins; without one, framed kinds get the button face and the others get
// none, which paintEvent takes as see-through.
OptRgb ControlWidget::face() const {
    const bool framed = m_entry.kind == ControlKind::Panel || m_entry.kind == ControlKind::Command ||
                        m_entry.kind == ControlKind::Picture;
    return m_back ? m_back : (framed ? OptRgb(kButtonFace) : OptRgb());
}

QString ControlWidget::shownCaption() const {
    QString caption = text();
    if (m_entry.blankRunLines)
        caption = messageLines(caption).join(u'\n');
    if (caption.isEmpty() && m_entry.kind == ControlKind::Picture)
        caption = m_entry.action;
    return caption;
}

void ControlWidget::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const OptRgb back = face();
    if (!back) {
        drawFace(p, back);
        return;
    }
    // A squad's names and numbers come up together at every goal: a look that an opaque control
    // shows again (it came back, or its caption went and returned) is kept and copied after, in
    // whichever control shows it. The opening window, drawn once, keeps no copies.
    const bool cameBack = std::exchange(m_cameBack, false);
    const Look now{text(), m_fore, *back, isEnabled(), isDown(), size(), devicePixelRatioF()};
    // Drawn larger than the screen has it (a scaled window, paper): no copy at the screen's size.
    if (const QTransform t = p.deviceTransform(); p.paintEngine()->type() != QPaintEngine::Raster ||
                                                  std::abs(std::hypot(t.m11(), t.m12()) - now.ratio) > 1e-3) {
        // At a ratio of 1, a view scaled by 1.5 gives a hypot of 1.5 and ends here, leaving the
        // kept look untouched for the next ordinary paint.
        drawFace(p, back);
        return;
    }
    // On the first paint m_lookOf is empty, so the look counts as changed.
    const bool changed = m_lookOf != now;
    if (!changed && !m_look.isNull()) {
        p.drawPixmap(0, 0, m_look);
        return;
    }
    m_lookOf = now;
    m_look = QPixmap();
    const QString key = lookKey(now);
    if (QPixmapCache::find(key, &m_look)) {
        p.drawPixmap(0, 0, m_look);
        return;
    }
    // Shared by all controls: a look's first drawing only leaves its key here, and a later one may
    // make the copy. Changing a caption from A to B and back to A copies A on its second showing.
    static QSet<QString> seenOnce;
    if (!seenOnce.contains(key)) {
        // Forgetting the keys costs only one more direct drawing before a look is copied.
        if (seenOnce.size() > 4096)
            seenOnce.clear();
        seenOnce.insert(key);
        drawFace(p, back);
        return;
    }
    if (!cameBack && !changed) {
        drawFace(p, back); // the same look exposed again
        return;
    }
    // The key has done its work; should the cache drop the pixmap, the count starts again from a
    // first sighting.
    seenOnce.remove(key);
    // Sized in device pixels: 100 x 30 at ratio 2 makes a 200 x 60 pixmap. Its content starts
    // undefined, and drawFace covers it whole because back is set here.
    m_look = QPixmap(now.size * now.ratio);
    m_look.setDevicePixelRatio(now.ratio);
    QPainter onLook(&m_look);
    drawFace(onLook, back);
    onLook.end();
    QPixmapCache::insert(key, m_look);
    p.drawPixmap(0, 0, m_look);
}

QString ControlWidget::lookKey(const Look &l) {
    if (m_styleKey.isEmpty() || m_styleSize != l.size || m_styleRatio != l.ratio) {
        // What the look owes to the layout, worked out once: formatting a font is slow.
        m_styleSize = l.size;
        m_styleRatio = l.ratio;
        m_styleKey = u"golazium:"_s + QString::number(l.size.width()) + u'x' +
                     QString::number(l.size.height()) + u'|' + font().key() + u'|' +
                     QString::number(int(m_entry.kind)) + QString::number(int(m_entry.bevel)) +
                     QString::number(int(m_entry.align)) + QString::number(int(m_entry.wrap)) +
                     QString::number(int(m_entry.blankRunLines)) + u'|' + QString::number(m_entry.minFontPt) +
                     u'|' + QString::number(l.ratio) + u'|' + m_entry.action + u'|';
    }
    QString key = m_styleKey;
    key += QString::number(l.back, 16);
    key += u'|';
    // No fore colour leaves this field empty, which keeps it apart from black, written as 0.
    if (l.fore)
        key += QString::number(*l.fore, 16);
    key += l.enabled ? u"|e"_s : u"|d"_s;
    key += l.down ? u"v|"_s : u"-|"_s;
    // The caption is free text and may hold the separator itself, so it goes last.
    key += l.caption;
    return key;
}

void ControlWidget::drawFace(QPainter &p, OptRgb back) {
    const bool framed = m_entry.kind == ControlKind::Panel || m_entry.kind == ControlKind::Command ||
                        m_entry.kind == ControlKind::Picture;
    if (back)
        p.fillRect(rect(), toColor(*back));

    Bevel bevel = m_entry.bevel;
    if (framed && bevel == Bevel::None)
        bevel = Bevel::Raised;
    // Only a Button sinks when held down; Text keeps its raised edge.
    if (isDown() && bevel == Bevel::Raised && m_role == access::Role::Button)
        bevel = Bevel::Inset;
    if (bevel != Bevel::None) {
        const bool raised = bevel == Bevel::Raised;
        const QColor light = Qt::white, dark(0x40, 0x40, 0x40), mid(0x80, 0x80, 0x80);
        p.setPen(raised ? light : dark);
        p.drawLine(0, 0, width() - 2, 0);
        p.drawLine(0, 0, 0, height() - 2);
        // Drawn second and to the full length, so the bottom and right edges own the shared
        // corners: at width 100 the top line stops at x 98 and the bottom one runs to 99.
        p.setPen(raised ? dark : light);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.setPen(mid);
        if (raised) {
            p.drawLine(1, height() - 2, width() - 2, height() - 2);
            p.drawLine(width() - 2, 1, width() - 2, height() - 2);
        }
    }
    const QString caption = shownCaption();
    if (caption.isEmpty())
        return;
    QColor fore = m_fore ? toColor(*m_fore) : QColor(Qt::black);
    // Being disabled overrides the control's own fore colour.
    if (!isEnabled())
        fore = toColor(colour::Grey);
    p.setPen(fore);
    // A caption too long for its box is set smaller, or on two lines, rather than cut.
    const FittedCaption fitted = fittedCaption();
    p.setFont(fitted.font);
    p.drawText(rect().adjusted(2, 1, -2, -1), fitted.flags, caption);
}

} // namespace golazium
