/*
 * Turns a layout table into live widgets and keeps them in step with a ScreenModel. build() makes
 * one widget per layout entry and pairs it with the model's state for that control. Clicks, edits,
 * pointer moves and timer ticks each call the model and then sync(), which writes the differences
 * to the widgets and ends in applyWindow() for title, size and window requests. These event paths
 * share m_inHandler: while one handler runs, events from the others are dropped, not queued.
 */
#include "ui/binder.h"

#include "shell/messagelayout.h"
#include "shell/services.h"

#include <QAccessible>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {

constexpr Rgb kButtonFace = 0xC0C0C0;
constexpr Rgb kWindowBack = 0x000020;

// Adds half a pixel before dividing, so a length rounds to the nearest pixel: at 15 twips to the
// pixel, 22 gives 1 and 23 gives 2.
int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// QRgb keeps alpha in its top byte, which an Rgb such as 0xC0C0C0 leaves at zero; it is filled
// here for an opaque colour.
QColor toColor(Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

QFont fontOf(const LayoutEntry &e)
{
    QFont f(e.fontFamily.isEmpty() ? u"DejaVu Sans"_s : e.fontFamily);
    f.setPointSizeF(e.fontPt);
    f.setBold(e.bold);
    return f;
}

// A frame that reports the pointer entering it, so that containers can empty the help line.
class ContainerWidget : public QWidget {
public:
    ContainerWidget(const LayoutEntry &e, QWidget *parent, std::function<void()> onEnter)
        : QWidget(parent), m_entry(e), m_onEnter(std::move(onEnter))
    {
        // paintEvent does its own filling, and without a back colour the parent must show through.
        setAutoFillBackground(false);
    }
    // An empty value makes the frame transparent again; the repaint is needed because paintEvent
    // reads m_back.
    void setBack(OptRgb back)
    {
        m_back = back;
        update();
    }

protected:
    void enterEvent(QEnterEvent *) override { m_onEnter(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (m_back)
            p.fillRect(rect(), toColor(*m_back));
        // Light from the top left: raised has white top and left edges and dark others, inset has
        // grey ones there and white opposite. Bottom and right are drawn last and so own the
        // corners they share.
        if (m_entry.bevel != Bevel::None) {
            const bool raised = m_entry.bevel == Bevel::Raised;
            p.setPen(raised ? Qt::white : QColor(0x80, 0x80, 0x80));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(raised ? QColor(0x40, 0x40, 0x40) : Qt::white);
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        }
    }

private:
    LayoutEntry m_entry;
    std::function<void()> m_onEnter;
    OptRgb m_back;
};

// Adds the enter callback to a stock Qt widget. The base handler runs first, so the widget's own
// hover handling is kept.
template <class Base> class HoverWidget : public Base {
public:
    HoverWidget(QWidget *parent, std::function<void()> onEnter) : Base(parent), m_onEnter(std::move(onEnter)) {}

protected:
    void enterEvent(QEnterEvent *e) override
    {
        Base::enterEvent(e);
        m_onEnter();
    }

private:
    std::function<void()> m_onEnter;
};

// Separate from HoverWidget because nextCheckState exists only in QAbstractButton's descendants;
// line edits and lists have nothing to override.
template <class Base> class HoverButton : public Base {
public:
    HoverButton(QWidget *parent, std::function<void()> onEnter) : Base(parent), m_onEnter(std::move(onEnter)) {}

protected:
    void enterEvent(QEnterEvent *e) override
    {
        Base::enterEvent(e);
        m_onEnter();
    }
    // The model owns the checked state: a click is forwarded, the sync then shows the state.
    void nextCheckState() override {}

private:
    std::function<void()> m_onEnter;
};

} // namespace

// Keeps its own copy of the entry, which paintEvent reads on each repaint. The entry's colours
// hold until setColours replaces them.
ControlWidget::ControlWidget(const LayoutEntry &entry, QWidget *parent) : QAbstractButton(parent), m_entry(entry)
{
    setFont(fontOf(entry));
    // TabFocus, not StrongFocus: a mouse click presses the control without taking the keyboard
    // focus from where it was.
    setFocusPolicy(entry.kind == ControlKind::Label ? Qt::NoFocus : Qt::TabFocus);
    m_fore = entry.fore;
    m_back = entry.back;
}

void ControlWidget::setColours(OptRgb fore, OptRgb back)
{
    // sync() may pass unchanged colours, for example on its first run; returning here spares a
    // repaint.
    if (fore == m_fore && back == m_back)
        return;
    m_fore = fore;
    m_back = back;
    update();
}

void ControlWidget::enterEvent(QEnterEvent *e)
{
    QAbstractButton::enterEvent(e);
    emit entered();
}

// Reaching a control by keyboard emits the same signal as the pointer does, so both lead to the
// model's hover handler.
void ControlWidget::focusInEvent(QFocusEvent *e)
{
    QAbstractButton::focusInEvent(e);
    emit entered();
}

// Paints in layers: background, bevel, focus frame, caption. Later layers lie over earlier ones,
// so the order matters.
void ControlWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool framed = m_entry.kind == ControlKind::Panel || m_entry.kind == ControlKind::Command ||
                        m_entry.kind == ControlKind::Picture;
    // An explicit colour wins, then the grey face for framed kinds; any other control paints no
    // background and its parent shows through.
    const OptRgb back = m_back ? m_back : (framed ? OptRgb(kButtonFace) : OptRgb());
    if (back)
        p.fillRect(rect(), toColor(*back));

    Bevel bevel = m_entry.bevel;
    // Framed kinds always get an edge, and pressing one flips it: a Command with Bevel::None is
    // drawn raised, and inset while held down. A control set to inset in the layout looks the same
    // in both states.
    if (framed && bevel == Bevel::None)
        bevel = Bevel::Raised;
    if (isDown() && bevel == Bevel::Raised)
        bevel = Bevel::Inset;
    if (bevel != Bevel::None) {
        const bool raised = bevel == Bevel::Raised;
        const QColor light = Qt::white, dark(0x40, 0x40, 0x40), mid(0x80, 0x80, 0x80);
        p.setPen(raised ? light : dark);
        // The top and left lines stop one pixel short because the corners belong to the right and
        // bottom edges: at width 100 the top runs from x 0 to 98 and the right edge stands at 99.
        p.drawLine(0, 0, width() - 2, 0);
        p.drawLine(0, 0, 0, height() - 2);
        p.setPen(raised ? dark : light);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.setPen(mid);
        if (raised) {
            p.drawLine(1, height() - 2, width() - 2, height() - 2);
            p.drawLine(width() - 2, 1, width() - 2, height() - 2);
        }
    }
    if (hasFocus() && m_entry.kind != ControlKind::Label) {
        QPen pen(Qt::DotLine);
        pen.setColor(QColor(0x20, 0x20, 0x20));
        p.setPen(pen);
        // drawRect's outline reaches one pixel past the rectangle's width and height, hence -4
        // against 3: in a 100 pixel box it runs from 3 to 96, three pixels clear on both sides.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }

    QString caption = text();
    if (m_entry.blankRunLines)
        caption = messageLines(caption).join(u'\n');
    // A picture button without a caption shows its action text, so that it isn't a blank face.
    if (caption.isEmpty() && m_entry.kind == ControlKind::Picture)
        caption = m_entry.action;
    if (caption.isEmpty())
        return;
    QColor fore = m_fore ? toColor(*m_fore) : QColor(Qt::black);
    // Grey overrides even a colour set by the model, so a disabled control can be told apart.
    if (!isEnabled())
        fore = QColor(0x80, 0x80, 0x80);
    p.setPen(fore);
    p.setFont(font());
    int flags = Qt::AlignVCenter | Qt::TextWordWrap;
    switch (m_entry.align) {
    case Align::Left: flags |= Qt::AlignLeft; break;
    case Align::Centre: flags |= Qt::AlignHCenter; break;
    case Align::Right: flags |= Qt::AlignRight; break;
    }
    // Only automatic wrapping is switched off; line breaks already in the caption, such as those
    // joined in above, still start new lines.
    if (!m_entry.wrap)
        flags &= ~Qt::TextWordWrap;
    p.drawText(rect().adjusted(2, 1, -2, -1), flags, caption);
}

// The order counts: build() must fill m_bound before a tick or sync() can use it, and the closing
// sync() gives the widgets their first state before the window is shown.
ScreenView::ScreenView(ScreenModel &model, DesktopServices &services, QWidget *parent)
    : QWidget(parent), m_model(model), m_services(services)
{
    setObjectName(model.screenName());
    // CustomizeWindowHint drops the default title bar buttons, so the close button appears only
    // when the model asks for one.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    if (model.hasCloseBox())
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    build();
    m_timer = new QTimer(this);
    // At most 20 ticks a second; onTick skips those that fall inside a handler or a playing sound.
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &ScreenView::onTick);
    m_timer->start();
    sync();
}

ScreenView::~ScreenView() = default;

// Walks the table in order, since a container must be in m_byKey before its children look it up.
// Bound keeps pointers to the entries, so the model's layout table must neither move nor change
// while the view lives.
void ScreenView::build()
{
    const WindowState &w = m_model.window();
    setFixedSize(px(w.widthTwips), px(w.heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toColor(kWindowBack));
    setPalette(pal);
    setAutoFillBackground(true);

    const LayoutTable &layout = m_model.layout();
    m_bound.reserve(layout.size());
    for (const LayoutEntry &e : layout) {
        QWidget *parent = this;
        if (!e.parent.isEmpty()) {
            parent = m_byKey.value(controlKey(e.parent, e.parentIndex), nullptr);
            Q_ASSERT_X(parent, "ScreenView", "a container comes before its controls");
            // Where asserts are compiled out, a control with an unknown container lands directly
            // on the window instead of having no parent.
            if (!parent)
                parent = this;
        }
        // Copied so that the lambdas hold their own values and don't depend on the loop's
        // reference.
        const QString name = e.name;
        const int index = e.index;
        auto onEnter = [this, name, index] { forwardHover(name, index); };
        QWidget *widget = nullptr;
        switch (e.kind) {
        case ControlKind::Container:
            widget = new ContainerWidget(e, parent, onEnter);
            break;
        case ControlKind::Check:
        case ControlKind::Option: {
            // The cast gives both branches of the conditional one common type; the two button
            // classes are unrelated below QAbstractButton.
            QAbstractButton *b = e.kind == ControlKind::Check
                                     ? static_cast<QAbstractButton *>(new HoverButton<QCheckBox>(parent, onEnter))
                                     : new HoverButton<QRadioButton>(parent, onEnter);
            b->setCheckable(true);
            // Radio buttons are exclusive among siblings by default and would untick each other on
            // their own; here only sync() changes the ticks.
            b->setAutoExclusive(false);
            b->setFont(fontOf(e));
            connect(b, &QAbstractButton::clicked, this, [this, name, index] { forwardClick(name, index); });
            widget = b;
            break;
        }
        case ControlKind::TextEntry: {
            auto *edit = new HoverWidget<QLineEdit>(parent, onEnter);
            edit->setFont(fontOf(e));
            edit->setFrame(true);
            // Fires on Return or when the field loses focus, so the model gets the finished text
            // and not each keystroke.
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, edit, name, index] { forwardEdit(name, index, edit->text()); });
            widget = edit;
            break;
        }
        case ControlKind::List: {
            auto *list = new HoverWidget<QListWidget>(parent, onEnter);
            list->setFont(fontOf(e));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // Rows go to the model counted from 1, in place of the control's index: a click on the
            // first row, Qt's row 0, arrives as 1.
            connect(list, &QListWidget::itemClicked, this, [this, list, name](QListWidgetItem *item) {
                forwardClick(name, list->row(item) + 1);
            });
            // Activation lets the keyboard choose a row as well, with the same row number.
            connect(list, &QListWidget::itemActivated, this, [this, list, name](QListWidgetItem *item) {
                forwardClick(name, list->row(item) + 1);
            });
            widget = list;
            break;
        }
        default: {
            auto *b = new ControlWidget(e, parent);
            connect(b, &QAbstractButton::clicked, this, [this, name, index] { forwardClick(name, index); });
            connect(b, &ControlWidget::entered, this, [this, name, index] { forwardHover(name, index); });
            widget = b;
            break;
        }
        }
        const QString key = controlKey(e.name, e.index);
        widget->setObjectName(key);
        // Positions are relative to the parent, so an entry inside a container counts from that
        // container's corner.
        widget->setGeometry(px(e.x), px(e.y), px(e.w), px(e.h));
        m_byKey.insert(key, widget);
        // Controls never move in memory once declared: resolve each one once.
        m_bound.append(Bound{&e, widget, m_model.controls().find(key), Control{}, true});
    }
}

// Returns null when the layout has no such name and index.
QWidget *ScreenView::control(const QString &name, int index) const
{
    return m_byKey.value(controlKey(name, index), nullptr);
}

// Compares each control with the copy applied last time and touches only what differs; `first`
// forces every property through once. Entries without a model control are skipped and keep the
// look build() gave them.
void ScreenView::sync(bool withAccessibility)
{
    for (Bound &b : m_bound) {
        const Control *c = b.control;
        if (!c)
            continue;
        const LayoutEntry &e = *b.entry;
        if (b.first || c->caption != b.applied.caption) {
            // ControlWidget is tested before QAbstractButton, its base class, which at the end of
            // the chain catches check boxes and options.
            if (auto *cw = qobject_cast<ControlWidget *>(b.widget))
                cw->setText(c->caption);
            else if (auto *edit = qobject_cast<QLineEdit *>(b.widget)) {
                // After an edit the field often holds this text already, and setText would move
                // the cursor for nothing.
                if (edit->text() != c->caption)
                    edit->setText(c->caption);
            } else if (auto *list = qobject_cast<QListWidget *>(b.widget)) {
                // One row per line: "A\nB" gives two rows. Splitting an empty string would give
                // one blank row, so that case is taken apart.
                const QStringList rows = c->caption.isEmpty() ? QStringList() : c->caption.split(u'\n');
                list->clear();
                list->addItems(rows);
            }
            else if (auto *ab = qobject_cast<QAbstractButton *>(b.widget))
                ab->setText(c->caption);
        }
        if (b.first || c->enabled != b.applied.enabled)
            b.widget->setEnabled(c->enabled);
        if (b.first || c->checked != b.applied.checked)
            if (auto *ab = qobject_cast<QAbstractButton *>(b.widget); ab && ab->isCheckable())
                ab->setChecked(c->checked);
        if (b.first || c->fore != b.applied.fore || c->back != b.applied.back) {
            if (auto *cw = qobject_cast<ControlWidget *>(b.widget)) {
                cw->setColours(c->fore, c->back);
            } else if (e.kind == ControlKind::Container) {
                // ContainerWidget has no Q_OBJECT and qobject_cast can't recognise it; the entry's
                // kind, from which build() chose the class, makes the static_cast valid.
                static_cast<ContainerWidget *>(b.widget)->setBack(c->back);
            } else {
                // Active and inactive groups only: a disabled box must still look disabled.
                QPalette pal = b.widget->palette();
                for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                    if (c->fore) {
                        pal.setColor(g, QPalette::WindowText, toColor(*c->fore));
                        pal.setColor(g, QPalette::ButtonText, toColor(*c->fore));
                    }
                    if (c->back) {
                        pal.setColor(g, QPalette::Window, toColor(*c->back));
                        pal.setColor(g, QPalette::Button, toColor(*c->back));
                    }
                }
                if (c->back)
                    b.widget->setAutoFillBackground(true);
                b.widget->setPalette(pal);
            }
        }
        if (b.first || c->x != b.applied.x || c->y != b.applied.y) {
            // A negative coordinate means the model sets no position, and the layout's is used:
            // with c->x at -1 and e.x at 300, the widget goes to px(300). Each axis falls back by
            // itself.
            const int x = c->x >= 0 ? c->x : e.x;
            const int y = c->y >= 0 ? c->y : e.y;
            b.widget->move(px(x), px(y));
        }
        if (b.first || c->visible != b.applied.visible)
            b.widget->setVisible(c->visible);
        // Hover and tick pass false, so names and descriptions are refreshed after clicks and
        // edits, not twenty times a second.
        if (withAccessibility && e.kind != ControlKind::Container) {
            QString name = m_model.accessibleName(e.name, e.index);
            // The model's own name comes first, then the caption, then the action text.
            if (name.isEmpty())
                name = c->caption.isEmpty() ? e.action : c->caption;
            if (name != b.widget->accessibleName())
                b.widget->setAccessibleName(name);
            const QString description = m_model.hoverText(e.name, e.index);
            if (description != b.widget->accessibleDescription())
                b.widget->setAccessibleDescription(description);
        }
        // Stored last, because the comparisons above need the previous state.
        b.applied = *c;
        b.first = false;
    }
    applyWindow();
}

// The requests are one-shot flags in the model. Each is cleared before it is carried out, so it
// runs once even if the action leads back here.
void ScreenView::applyWindow()
{
    WindowState &w = m_model.window();
    if (windowTitle() != w.title)
        setWindowTitle(w.title);
    // Resized before any centring, since place() works from the current size.
    const QSize size(px(w.widthTwips), px(w.heightTwips));
    if (size != this->size())
        setFixedSize(size);
    if (w.centreRequested) {
        w.centreRequested = false;
        place(w.centreOffsetTwips);
    }
    if (w.minimiseRequested) {
        w.minimiseRequested = false;
        showMinimized();
    }
    if (w.closeRequested) {
        w.closeRequested = false;
        // Hides without closing: closeEvent isn't involved and the view object stays alive.
        hide();
    }
}

void ScreenView::place(int offsetTwips)
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The size in force now, as the display service reports it: Qt hears of a mode change only
    // later, and would centre the window on the old size.
    QSize size = m_services.screenSize();
    // The service's size is divided by the pixel ratio to match Qt's coordinates: 1920 at ratio
    // 1.5 becomes 1280. An invalid size falls back to Qt's own screen size.
    const qreal ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    size = size.isValid() ? QSize(qRound(size.width() / ratio), qRound(size.height() / ratio)) : area.size();
    // The frame with its title bar counts only once the window is visible; before that the bare
    // window size is used.
    const QSize frame = frameGeometry().size().isValid() && isVisible() ? frameGeometry().size() : this->size();
    const int left = area.x() + (size.width() - frame.width()) / 2;
    const int top = area.y() + (size.height() - frame.height()) / 2 + px(offsetTwips);
    move(left, top);
}

// Runs the model's click handler to its end, then syncs, and calls afterHandler last, so that the
// callback finds widgets that already show the new state.
void ScreenView::forwardClick(const QString &name, int index)
{
    if (m_inHandler)
        return; // a sound or a dialog of the previous handler is still running
    m_inHandler = true;
    m_model.click(name, index);
    // Cleared before sync(), so that events raised from there on are handled again.
    m_inHandler = false;
    sync();
    if (afterHandler)
        afterHandler();
}

// Same sequence as forwardClick, with the field's text passed along.
void ScreenView::forwardEdit(const QString &name, int index, const QString &text)
{
    if (m_inHandler)
        return;
    m_inHandler = true;
    m_model.edit(name, index, text);
    m_inHandler = false;
    sync();
    if (afterHandler)
        afterHandler();
}

// Unlike a click or an edit, a hover doesn't call afterHandler, so a screen change made here would
// wait for the next tick to be noticed.
void ScreenView::forwardHover(const QString &name, int index)
{
    if (m_inHandler)
        return;
    m_inHandler = true;
    m_model.hover(name, index);
    m_inHandler = false;
    sync(false);
}

// The window's own background counts as an empty name with index 0.
void ScreenView::enterEvent(QEnterEvent *) { forwardHover(QString(), 0); }

// Drives the model's timed work and tells it whether the window is minimised. afterHandler runs
// here too, so changes the model makes without user input are noticed.
void ScreenView::onTick()
{
    if (m_inHandler || m_services.soundPlaying())
        return;
    m_inHandler = true;
    m_model.tick(!isMinimized());
    m_inHandler = false;
    sync(false);
    if (afterHandler)
        afterHandler();
}

// The model decides: a refusal ignores the event and the window stays open.
void ScreenView::closeEvent(QCloseEvent *e)
{
    if (m_model.closeByWindowManager())
        e->accept();
    else
        e->ignore();
}

} // namespace golazium
