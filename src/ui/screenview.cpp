#include "ui/screenview.h"

#include "shell/contrast.h"
#include "shell/services.h"
#include "ui/chartcontrol.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

using namespace Qt::StringLiterals;

namespace golazium {

using namespace controlkit;

namespace {

constexpr Rgb kWindowBack = colour::Ink;

int px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// A frame that reports the pointer entering it, so that containers can empty the help line.
class ContainerWidget : public QWidget {
public:
    ContainerWidget(const LayoutEntry &e, QWidget *parent) : QWidget(parent), m_entry(e) {
        setAutoFillBackground(false);
    }
    void setBack(OptRgb back) {
        m_back = back;
        setProperty(kBackProperty, back ? QVariant(uint(*back)) : QVariant());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        if (m_back)
            p.fillRect(rect(), toColor(*m_back));
        if (m_entry.bevel != Bevel::None) {
            const bool raised = m_entry.bevel == Bevel::Raised;
            p.setPen(raised ? Qt::white : toColor(colour::Grey));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(raised ? toColor(colour::DarkGrey) : Qt::white);
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        }
    }

private:
    LayoutEntry m_entry;
    OptRgb m_back;
};

// A text entry: Return, keypad Enter and leaving the field hand the text over.
class EntryWidget : public QLineEdit {
public:
    EntryWidget(QWidget *parent, std::function<void()> onFocus)
        : QLineEdit(parent), m_onFocus(std::move(onFocus)) {}

protected:
    void focusInEvent(QFocusEvent *e) override {
        QLineEdit::focusInEvent(e);
        if (byUser(e->reason()))
            m_onFocus();
    }

private:
    std::function<void()> m_onFocus;
};

// Rows of text: a click on a row, or Space, Return or keypad Enter on the current row, gives it.
class ListControl : public QListWidget {
public:
    ListControl(QWidget *parent, std::function<void()> onFocus, std::function<void(int row)> onActivate)
        : QListWidget(parent), m_onFocus(std::move(onFocus)), m_onActivate(std::move(onActivate)) {}

protected:
    void focusInEvent(QFocusEvent *e) override {
        QListWidget::focusInEvent(e);
        if (currentRow() < 0 && count() > 0)
            setCurrentRow(0);
        if (byUser(e->reason()))
            m_onFocus();
    }
    void keyPressEvent(QKeyEvent *e) override {
        if ((isActivationKey(e) || (e->key() == Qt::Key_Space && !e->isAutoRepeat())) && currentRow() >= 0) {
            m_onActivate(currentRow());
            return;
        }
        QListWidget::keyPressEvent(e);
    }

private:
    std::function<void()> m_onFocus;
    std::function<void(int)> m_onActivate;
};

template <class Base> class HoverButton : public Base {
public:
    HoverButton(QWidget *parent, std::function<void()> onFocus)
        : Base(parent), m_onFocus(std::move(onFocus)) {}

protected:
    void focusInEvent(QFocusEvent *e) override {
        Base::focusInEvent(e);
        if (byUser(e->reason()))
            m_onFocus();
    }
    void keyPressEvent(QKeyEvent *e) override {
        if (isActivationKey(e)) {
            Base::click();
            return;
        }
        Base::keyPressEvent(e);
    }
    // The model owns the checked state: a click is forwarded, the sync then shows the state.
    void nextCheckState() override {}

private:
    std::function<void()> m_onFocus;
};

// The keyboard's mark: a ring just outside the focused control, so that it never crosses a
// caption. Its outer band reads on what lies around the control, its inner line on the
// control's own face, each at 3:1 at least (black or white, whichever reads better).
class FocusRing : public QWidget {
public:
    static constexpr int kWidth = 3;

    explicit FocusRing(QWidget *parent) : QWidget(parent) {
        setObjectName(u"golaziumFocusRing"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    void follow(QWidget *target, QWidget *view) {
        if (!target || !target->isVisibleTo(view)) {
            hide();
            return;
        }
        const QRect r(target->mapTo(view, QPoint(0, 0)), target->size());
        // Inside the window: a control on its edge gets the ring on its other sides.
        const QRect ring = r.adjusted(-kWidth, -kWidth, kWidth, kWidth).intersected(view->rect());
        // What the ring lies on, as drawn: the neighbours count as much as the panel beneath.
        hide();
        const QImage seen = view->grab(ring).toImage();
        const QPoint origin = ring.topLeft();
        const QRect inside = r.translated(-origin);
        QHash<Rgb, int> outside, face;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) {
                const Rgb rgb = seen.pixel(x, y) & 0xFFFFFF;
                ++(inside.contains(x, y) ? face : outside)[rgb];
            }
        const Rgb outer = contrast::readableOn(mostOf(outside, backOf(target->parentWidget(), view)));
        const Rgb inner = contrast::readableOn(mostOf(face, outer));
        if (ring != geometry() || outer != m_outer || inner != m_inner || inside != m_control) {
            m_control = inside;
            m_outer = outer;
            m_inner = inner;
            setGeometry(ring);
            setMask(QRegion(rect()).subtracted(QRegion(r.translated(-origin))));
            update();
        }
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), toColor(m_outer));
        p.setPen(toColor(m_inner));
        p.drawRect(m_control.adjusted(-1, -1, 0, 0));
    }

private:
    static Rgb mostOf(const QHash<Rgb, int> &count, Rgb otherwise) {
        int most = 0;
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            if (it.value() > most) {
                most = it.value();
                otherwise = it.key();
            }
        return otherwise;
    }
    static Rgb backOf(QWidget *w, QWidget *view) {
        for (; w && w != view; w = w->parentWidget())
            if (const QVariant v = w->property(kBackProperty); v.isValid())
                return Rgb(v.toUInt());
        return kWindowBack;
    }
    Rgb m_outer = 0;
    Rgb m_inner = 0;
    QRect m_control; // the control, in the ring's own coordinates
};

} // namespace

ScreenView::ScreenView(ScreenModel &model, DesktopServices &services, QWidget *parent)
    : QWidget(parent), m_model(model), m_services(services) {
    access::install();
    setObjectName(model.screenName());
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    if (model.hasCloseBox())
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setMouseTracking(true);
    build();
    m_timer = new QTimer(this);
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &ScreenView::onTick);
    m_timer->start();
    m_ring = new FocusRing(this);
    connect(qApp, &QApplication::focusChanged, this, [this] { placeRing(); });
    const auto key = [this](const QKeySequence &keys, std::function<void()> action) {
        auto *shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    key(QKeySequence(Qt::Key_Escape), [this] { pressShortcut(Shortcut::Back); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { pressShortcut(Shortcut::Quit); });
    key(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { pressShortcut(Shortcut::Print); });
    key(QKeySequence(Qt::Key_F1), [this] { showKeysHelp(); });
    key(QKeySequence(Qt::Key_F11), [this] {
        // A screen drawn in a scaling window makes that window full screen.
        QWidget *top = window();
        if (const QGraphicsProxyWidget *proxy = graphicsProxyWidget(); proxy && proxy->scene())
            if (const QList<QGraphicsView *> views = proxy->scene()->views(); !views.isEmpty())
                top = views.first()->window();
        if (top->isFullScreen())
            top->showNormal();
        else
            top->showFullScreen();
    });
    sync();
    QAccessible::installActivationObserver(this);
}

void ScreenView::placeRing() {
    QWidget *focus = QApplication::focusWidget();
    static_cast<FocusRing *>(m_ring)->follow(focus && isAncestorOf(focus) && !m_printing ? focus : nullptr,
                                             this);
}

void ScreenView::pressShortcut(Shortcut key) {
    if (m_inHandler)
        return;
    QWidget *w = m_byKey.value(m_model.shortcut(key), nullptr);
    const int at = m_indexOf.value(w, -1);
    if (at < 0 || !shown(w) || !w->isEnabled())
        return;
    forwardClick(w, m_bound[at].entry->name, m_bound[at].entry->index);
}

void ScreenView::showKeysHelp() {
    if (m_inHandler)
        return;
    QWidget *focus = QApplication::focusWidget();
    const int at = focus && isAncestorOf(focus) ? m_indexOf.value(focus, -1) : -1;
    m_inHandler = true;
    m_model.keysHelp(at >= 0 ? m_bound[at].entry->name : QString(), at >= 0 ? m_bound[at].entry->index : 0);
    m_inHandler = false;
    sync();
}

void ScreenView::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    // Placed once the opening has filled the screen (the sync that follows it).
    if (!e->spontaneous())
        m_firstFocusDue = true;
}

void ScreenView::placeFirstFocus() {
    m_firstFocusDue = false;
    QWidget *focus = focusWidget();
    if (focus && focus != this && takesFocus(focus))
        return;
    // A screen opens with the keyboard on its first command, never on one that prints, writes or
    // minimises at the next Space; with none such, on the window itself (Tab then goes on).
    for (const Bound &b : std::as_const(m_bound))
        if (takesFocus(b.widget) && m_model.opensOn(b.entry->name, b.entry->index)) {
            b.widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    setFocus(Qt::OtherFocusReason);
}

ScreenView::~ScreenView() {
    QAccessible::removeActivationObserver(this);
    // The focus moves while the widgets below go: the ring must not follow it into a screen half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void ScreenView::build() {
    const WindowState &w = m_model.window();
    setFixedSize(px(w.widthTwips), px(w.heightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toColor(kWindowBack));
    setPalette(pal);
    setAutoFillBackground(true);

    const LayoutTable &layout = m_model.layout();
    const QString helpLine = m_model.helpLine();
    m_bound.reserve(layout.size());
    for (const LayoutEntry &e : layout) {
        QWidget *parent = this;
        if (!e.parent.isEmpty()) {
            parent = m_byKey.value(controlKey(e.parent, e.parentIndex), nullptr);
            Q_ASSERT_X(parent, "ScreenView", "a container comes before its controls");
            if (!parent)
                parent = this;
            if (const int at = m_indexOf.value(parent, -1); at >= 0)
                m_bound[at].panel = true;
        }
        const QString name = e.name;
        const int index = e.index;
        const bool clickable = m_model.clickable(name, index);
        const bool tabStop = clickable && m_model.tabStop(name, index);
        auto onFocus = [this, name, index] { focusedByUser(name, index); };
        QWidget *widget = nullptr;
        switch (e.kind) {
        case ControlKind::Container:
            widget = new ContainerWidget(e, parent);
            widget->setProperty(access::kPanelProperty, true);
            break;
        case ControlKind::Check:
        case ControlKind::Option: {
            QAbstractButton *b =
                e.kind == ControlKind::Check
                    ? static_cast<QAbstractButton *>(new HoverButton<QCheckBox>(parent, onFocus))
                    : new HoverButton<QRadioButton>(parent, onFocus);
            b->setCheckable(true);
            // Option buttons of one frame exclude each other, so that they are radio buttons to
            // assistive technology and arrows move between them; the model still owns the state.
            b->setAutoExclusive(e.kind == ControlKind::Option);
            b->setFont(fontOf(e));
            b->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
            connect(b, &QAbstractButton::clicked, this,
                    [this, b, name, index] { forwardClick(b, name, index); });
            // A click never changes the state here (nextCheckState), the sync alone does: any other
            // change is a screen reader's Toggle, which must do what a click does. The state goes
            // back for the model to decide; an option unticked by its neighbour is that one's tick.
            connect(b, &QAbstractButton::toggled, this, [this, b, name, index](bool on) {
                if (m_syncing || (b->autoExclusive() && !on))
                    return;
                {
                    const QSignalBlocker quiet(b);
                    const bool exclusive = b->autoExclusive();
                    b->setAutoExclusive(false);
                    b->setChecked(!on);
                    b->setAutoExclusive(exclusive);
                }
                forwardClick(b, name, index);
            });
            widget = b;
            break;
        }
        case ControlKind::TextEntry: {
            auto *edit = new EntryWidget(parent, onFocus);
            edit->setFont(fontOf(e));
            edit->setFrame(true);
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, edit, name, index] { forwardEdit(edit, name, index, edit->text()); });
            widget = edit;
            break;
        }
        case ControlKind::Chart:
            widget = new ChartControl(e, parent);
            break;
        case ControlKind::List: {
            auto *list = new ListControl(parent, onFocus,
                                         [this, name](int row) { forwardClick(nullptr, name, row + 1); });
            list->setFont(fontOf(e));
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // Activation comes from the keys above: a double click must not give the row twice.
            connect(list, &QListWidget::itemClicked, this, [this, list, name](QListWidgetItem *item) {
                forwardClick(nullptr, name, list->row(item) + 1);
            });
            list->viewport()->installEventFilter(this);
            list->viewport()->setMouseTracking(true);
            widget = list;
            break;
        }
        default: {
            auto *b = new ControlWidget(e, parent);
            b->setAccessRole(controlKey(name, index) == helpLine && !helpLine.isEmpty()
                                 ? access::Role::HelpLine
                             : clickable ? access::Role::Button
                                         : access::Role::Text);
            if (!tabStop)
                b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QAbstractButton::clicked, this,
                    [this, b, name, index] { forwardClick(b, name, index); });
            connect(b, &ControlWidget::focusedByUser, this, onFocus);
            connect(b, &ControlWidget::arrow, this, [this, b](int key) { moveByArrow(b, key); });
            widget = b;
            break;
        }
        }
        const QString key = controlKey(e.name, e.index);
        widget->setObjectName(key);
        widget->setGeometry(px(e.x), px(e.y), px(e.w), px(e.h));
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
        m_byKey.insert(key, widget);
        m_indexOf.insert(widget, int(m_bound.size()));
        if (key == helpLine && !helpLine.isEmpty())
            m_helpLine = int(m_bound.size());
        // Controls never move in memory once declared: resolve each one once.
        auto *checkable = qobject_cast<QAbstractButton *>(widget);
        if (checkable && !checkable->isCheckable())
            checkable = nullptr;
        m_bound.append(Bound{&e, widget, m_model.controls().find(key), Control{}, true, false,
                             widget->focusPolicy(), checkable, clickable});
    }
}

QWidget *ScreenView::control(const QString &name, int index) const {
    return m_byKey.value(controlKey(name, index), nullptr);
}

void ScreenView::sync(bool withAccessibility) {
    syncWidgets(withAccessibility, nullptr, nullptr);
}

void ScreenView::syncWidgets(bool withAccessibility, QVector<QPointer<QWidget>> *hide,
                             QVector<QPointer<QWidget>> *disable) {
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    // Names and descriptions are worked out only for assistive technology that listens; the
    // first one to come gets them all at once (accessibilityActiveChanged).
    const bool speak = withAccessibility && access::listening();
    if (withAccessibility && !speak)
        m_accessStale = true;
    bool rearranged = false;
    for (Bound &b : m_bound) {
        const Control *c = b.control;
        if (!c)
            continue;
        const LayoutEntry &e = *b.entry;
        const bool checkedOff = b.checkable && b.checkable->isChecked() != c->checked;
        if (!b.first && !checkedOff && *c == b.applied) {
            if (speak)
                syncAccess(b);
            continue;
        }
        if (b.clickable && !b.first) {
            // Whether Tab reaches it may follow its state (a count of goals at 0).
            const Qt::FocusPolicy reach = m_model.tabStop(e.name, e.index) ? Qt::StrongFocus : Qt::NoFocus;
            if (reach != b.reach) {
                b.reach = reach;
                rearranged = true;
            }
        }
        if (b.first || c->caption != b.applied.caption) {
            if (auto *cw = qobject_cast<ControlWidget *>(b.widget))
                cw->setText(c->caption);
            else if (auto *edit = qobject_cast<QLineEdit *>(b.widget)) {
                if (edit->text() != c->caption)
                    edit->setText(c->caption);
            } else if (auto *chart = dynamic_cast<ChartControl *>(b.widget)) {
                chart->setCaption(c->caption);
            } else if (auto *list = qobject_cast<QListWidget *>(b.widget)) {
                const QStringList rows = c->caption.isEmpty() ? QStringList() : c->caption.split(u'\n');
                const int current = list->currentRow();
                list->clear();
                list->addItems(rows);
                if (current >= 0 && current < list->count())
                    list->setCurrentRow(current);
            } else if (auto *ab = qobject_cast<QAbstractButton *>(b.widget))
                ab->setText(c->caption);
        }
        if (b.first || c->enabled != b.applied.enabled) {
            if (!c->enabled && disable)
                disable->append(b.widget);
            else
                b.widget->setEnabled(c->enabled);
        }
        if (checkedOff) {
            // A checked option of an exclusive frame can only be unticked outside the exclusion.
            QAbstractButton *ab = b.checkable;
            const bool exclusive = ab->autoExclusive();
            ab->setAutoExclusive(false);
            ab->setChecked(c->checked);
            ab->setAutoExclusive(exclusive);
        }
        if (b.first || c->fore != b.applied.fore || c->back != b.applied.back) {
            if (auto *cw = qobject_cast<ControlWidget *>(b.widget)) {
                cw->setColours(c->fore, c->back);
            } else if (e.kind == ControlKind::Container) {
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
            const int x = c->x >= 0 ? c->x : e.x;
            const int y = c->y >= 0 ? c->y : e.y;
            b.widget->move(px(x), px(y));
            rearranged = true;
        }
        if (b.first || c->visible != b.applied.visible) {
            rearranged = true;
            if (!c->visible && hide)
                hide->append(b.widget);
            else
                b.widget->setVisible(c->visible);
        }
        b.applied = *c;
        b.first = false;
        if (speak)
            syncAccess(b);
    }
    if (speak)
        m_accessStale = false;
    // What lies over what changes only when a control comes, goes or moves.
    if (rearranged)
        updateReach();
    syncHelpLine();
    applyWindow();
    if (m_firstFocusDue && isVisible() && !m_inHandler)
        placeFirstFocus();
    placeRing();
    m_syncing = wasSyncing;
    if (!m_syncing && m_pendingPointer && !m_inHandler) {
        const QPointF at = *m_pendingPointer;
        m_pendingPointer.reset();
        pointerAt(at);
    }
}

void ScreenView::syncAccess(const Bound &b) {
    const LayoutEntry &e = *b.entry;
    if (e.kind == ControlKind::Container || m_indexOf.value(b.widget) == m_helpLine)
        return;
    const auto *cw = qobject_cast<ControlWidget *>(b.widget);
    QString name = m_model.accessibleName(e.name, e.index);
    // Text is read as it stands; a button, an entry or a list is named for what it does.
    if (name.isEmpty() && !(cw && cw->accessRole() == access::Role::Text)) {
        const bool captionNames = cw || e.kind == ControlKind::Check || e.kind == ControlKind::Option;
        // A caption of signs alone ("<", ">") says nothing: the action word names it then.
        const QString &caption = b.control->caption;
        const bool says =
            std::any_of(caption.cbegin(), caption.cend(), [](QChar ch) { return ch.isLetterOrNumber(); });
        name = captionNames && says ? caption : e.action.isEmpty() ? caption : e.action;
    }
    if (name != b.widget->accessibleName())
        b.widget->setAccessibleName(name);
    const QString description = m_model.hoverText(e.name, e.index);
    if (description != b.widget->accessibleDescription())
        b.widget->setAccessibleDescription(description);
}

void ScreenView::accessibilityActiveChanged(bool active) {
    if (!active || !m_accessStale)
        return;
    if (m_inHandler || m_syncing) {
        // Not in the middle of a handler's sound or box: once it is over.
        QTimer::singleShot(50, this, [this] { accessibilityActiveChanged(access::listening()); });
        return;
    }
    for (const Bound &b : std::as_const(m_bound))
        if (b.control)
            syncAccess(b);
    syncHelpLine();
    m_accessStale = false;
}

void ScreenView::updateReach() {
    // A panel laid over the controls declared before it (a help page over the score board)
    // hides them from the keyboard as it hides them from the pointer.
    QVector<bool> covered(m_bound.size(), false);
    for (qsizetype i = 0; i < m_bound.size(); ++i) {
        const Bound &top = m_bound[i];
        if (!top.panel || !shown(top.widget))
            continue;
        const QRect over = top.widget->geometry();
        for (qsizetype j = 0; j < i; ++j) {
            QWidget *under = m_bound[j].widget;
            if (covered[j] || under->parentWidget() != top.widget->parentWidget() || !shown(under) ||
                !over.contains(under->geometry()))
                continue;
            for (qsizetype k = j; k < i; ++k)
                if (m_bound[k].widget == under || under->isAncestorOf(m_bound[k].widget))
                    covered[k] = true;
        }
    }
    for (qsizetype i = 0; i < m_bound.size(); ++i) {
        const Bound &b = m_bound[i];
        const Qt::FocusPolicy policy = covered[i] ? Qt::NoFocus : b.reach;
        if (b.widget->focusPolicy() != policy)
            b.widget->setFocusPolicy(policy);
    }
}

void ScreenView::syncHelpLine() {
    if (m_helpLine < 0)
        return;
    const Bound &b = m_bound[m_helpLine];
    if (!b.control)
        return;
    // Its name is its caption as spoken (the caption's own change told the name): only the text
    // change is sent here.
    const QString spoken = access::spoken(b.control->caption);
    if (b.widget->accessibleDescription().isEmpty())
        b.widget->setAccessibleDescription(m_model.hoverText(b.entry->name, b.entry->index));
    if (spoken == m_helpLineSpoken)
        return;
    access::announce(b.widget, m_helpLineSpoken, spoken);
    m_helpLineSpoken = spoken;
}

void ScreenView::applyWindow() {
    WindowState &w = m_model.window();
    if (windowTitle() != w.title)
        setWindowTitle(w.title);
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
        hide();
    }
}

void ScreenView::place(int offsetTwips) {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // The size in force now, as the display service reports it: Qt hears of a mode change only
    // later, and would centre the window on the old size.
    QSize size = m_services.screenSize();
    const qreal ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    size = size.isValid() ? QSize(qRound(size.width() / ratio), qRound(size.height() / ratio)) : area.size();
    const QSize frame =
        frameGeometry().size().isValid() && isVisible() ? frameGeometry().size() : this->size();
    const int left = area.x() + (size.width() - frame.width()) / 2;
    const int top = area.y() + (size.height() - frame.height()) / 2 + px(offsetTwips);
    move(left, top);
}

ScreenView::Before ScreenView::beforeHandler() const {
    Before before;
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        before.focus = focus;
    before.panelShown.resize(m_bound.size());
    for (qsizetype i = 0; i < m_bound.size(); ++i)
        before.panelShown[i] = m_bound[i].panel && m_bound[i].widget->isVisibleTo(this);
    return before;
}

bool ScreenView::shown(const QWidget *w) const {
    // As the model has it: during a sync the widgets may not show it yet.
    for (const QWidget *p = w; p && p != this; p = p->parentWidget()) {
        const int at = m_indexOf.value(p, -1);
        if (at >= 0 && m_bound[at].control) {
            if (!m_bound[at].control->visible)
                return false;
        } else if (p->isHidden()) {
            return false;
        }
    }
    return true;
}

bool ScreenView::takesFocus(const QWidget *w) const {
    if (!w || !(w->focusPolicy() & Qt::TabFocus) || !shown(w))
        return false;
    for (const QWidget *p = w; p && p != this; p = p->parentWidget()) {
        const int at = m_indexOf.value(p, -1);
        if (at >= 0 && m_bound[at].control ? !m_bound[at].control->enabled : !p->isEnabled())
            return false;
    }
    return true;
}

QWidget *ScreenView::firstFocusIn(QWidget *panel) const {
    // Reading order is the layout's order: a panel, then what it holds.
    for (const Bound &b : m_bound)
        if ((b.widget == panel || panel->isAncestorOf(b.widget)) && takesFocus(b.widget))
            return b.widget;
    return nullptr;
}

void ScreenView::placeFocus(const Before &before, QWidget *origin) {
    QWidget *target = nullptr;
    const auto shownBefore = [&](const QWidget *w) {
        const int at = m_indexOf.value(w, -1);
        return at >= 0 && before.panelShown.value(at);
    };

    // The focus was on a panel that went away: back to the control that opened it.
    QWidget *lost = before.focus && !takesFocus(before.focus) ? before.focus.data() : nullptr;
    for (QWidget *p = lost; p && p != this && !target; p = p->parentWidget())
        if (shownBefore(p) && !shown(p))
            if (QWidget *opener = m_openers.value(p); takesFocus(opener))
                target = opener;

    // A panel that came up takes the focus, on its first control unless the screen names one.
    for (qsizetype i = 0; i < m_bound.size(); ++i) {
        const Bound &b = m_bound[i];
        if (!b.panel || before.panelShown[i] || !shown(b.widget))
            continue;
        m_openers.insert(b.widget, origin);
        if (target)
            continue;
        QWidget *hinted = m_byKey.value(m_model.focusOnShow(b.entry->name), nullptr);
        target = takesFocus(hinted) ? hinted : firstFocusIn(b.widget);
    }

    // Still there but no longer a stop (a count back at 0): the stop before it on its panel.
    if (!target && lost && shown(lost) && lost->parentWidget() != this)
        for (qsizetype i = m_indexOf.value(lost, -1) - 1; i >= 0 && !target; --i)
            if (m_bound[i].widget->parentWidget() == lost->parentWidget() && takesFocus(m_bound[i].widget))
                target = m_bound[i].widget;

    // Nothing opened or closed, but the focused control went: the nearest panel still shown.
    for (QWidget *p = lost ? lost->parentWidget() : nullptr; p && !target; p = p->parentWidget())
        if (shown(p))
            target = firstFocusIn(p);

    if (target && target != QApplication::focusWidget())
        target->setFocus(Qt::OtherFocusReason);
}

void ScreenView::afterClick(const Before &before, QWidget *origin) {
    m_syncing = true;
    // The focus moves before anything is hidden or disabled: the toolkit would otherwise hand it
    // to the next control of the chain, and a screen reader would read that one out first.
    QVector<QPointer<QWidget>> hide, disable;
    syncWidgets(true, &hide, &disable);
    placeFocus(before, origin);
    for (QWidget *w : hide)
        if (w)
            w->setVisible(false);
    for (QWidget *w : disable)
        if (w)
            w->setEnabled(false);
    m_syncing = false;
    if (m_pendingPointer) {
        const QPointF at = *m_pendingPointer;
        m_pendingPointer.reset();
        pointerAt(at);
    }
    if (afterHandler)
        afterHandler();
}

void ScreenView::forwardClick(QWidget *from, const QString &name, int index) {
    if (m_inHandler)
        return; // a sound or a dialog of the previous handler is still running
    const Before before = beforeHandler();
    QPointer<QWidget> origin = from;
    m_inHandler = true;
    // A printed screen carries no focus mark.
    m_printing = true;
    placeRing();
    m_model.click(name, index);
    m_printing = false;
    m_inHandler = false;
    afterClick(before, origin);
}

void ScreenView::forwardEdit(QWidget *from, const QString &name, int index, const QString &text) {
    if (m_inHandler)
        return;
    const Before before = beforeHandler();
    QPointer<QWidget> origin = from;
    m_inHandler = true;
    m_model.edit(name, index, text);
    m_inHandler = false;
    afterClick(before, origin);
}

void ScreenView::forwardHover(const QString &name, int index) {
    if (m_inHandler)
        return;
    m_inHandler = true;
    m_model.hover(name, index);
    m_inHandler = false;
    sync(false);
}

void ScreenView::focusedByUser(const QString &name, int index) {
    if (m_syncing || m_inHandler)
        return;
    forwardHover(name, index);
}

void ScreenView::moveByArrow(QWidget *from, int key) {
    // Candidates: the controls of the same panel of the window (a squad, the table, a menu).
    QWidget *top = from;
    while (top->parentWidget() && top->parentWidget() != this)
        top = top->parentWidget();
    const QRect f(from->mapTo(this, QPoint(0, 0)), from->size());
    QWidget *best = nullptr;
    qreal bestCost = 0;
    for (const Bound &b : m_bound) {
        QWidget *w = b.widget;
        if (w == from || !(w == top || top->isAncestorOf(w)) || !takesFocus(w))
            continue;
        const QRect r(w->mapTo(this, QPoint(0, 0)), w->size());
        const QPointF d = QRectF(r).center() - QRectF(f).center();
        qreal along = 0, across = 0;
        switch (key) {
        case Qt::Key_Right:
            along = d.x();
            across = d.y();
            break;
        case Qt::Key_Left:
            along = -d.x();
            across = d.y();
            break;
        case Qt::Key_Down:
            along = d.y();
            across = d.x();
            break;
        default:
            along = -d.y();
            across = d.x();
            break;
        }
        if (along < 1)
            continue;
        // Straight on first: a step aside costs more than a step ahead.
        const qreal cost = along + 3 * std::abs(across);
        if (!best || cost < bestCost) {
            best = w;
            bestCost = cost;
        }
    }
    if (best)
        best->setFocus(key == Qt::Key_Left || key == Qt::Key_Up ? Qt::BacktabFocusReason
                                                                : Qt::TabFocusReason);
}

void ScreenView::pointerAt(const QPointF &global) {
    if (m_inHandler)
        return;
    if (m_syncing) {
        // Controls shown or hidden under a still pointer: its help once the screen is settled.
        m_pendingPointer = global;
        return;
    }
    // The deepest control under the pointer; the window itself when none.
    QWidget *hit = childAt(mapFromGlobal(global.toPoint()));
    int at = -1;
    while (hit && hit != this && (at = m_indexOf.value(hit, -1)) < 0)
        hit = hit->parentWidget();
    const QString key = at >= 0 ? controlKey(m_bound[at].entry->name, m_bound[at].entry->index) : QString();
    if (m_hoverKnown && key == m_hovered)
        return;
    m_hoverKnown = true;
    m_hovered = key;
    if (at >= 0)
        forwardHover(m_bound[at].entry->name, m_bound[at].entry->index);
    else
        forwardHover(QString(), 0);
}

bool ScreenView::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        pointerAt(static_cast<QSinglePointEvent *>(event)->globalPosition());
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ScreenView::enterEvent(QEnterEvent *e) {
    pointerAt(e->globalPosition());
}

void ScreenView::leaveEvent(QEvent *e) {
    // Back into the window later, the control under the pointer gives its help again.
    m_hoverKnown = false;
    QWidget::leaveEvent(e);
}

void ScreenView::mouseMoveEvent(QMouseEvent *e) {
    pointerAt(e->globalPosition());
    QWidget::mouseMoveEvent(e);
}

void ScreenView::onTick() {
    if (m_inHandler || m_services.soundPlaying())
        return;
    m_inHandler = true;
    m_model.tick(!isMinimized());
    m_inHandler = false;
    sync(false);
    if (afterHandler)
        afterHandler();
}

void ScreenView::closeEvent(QCloseEvent *e) {
    if (m_model.closeByWindowManager())
        e->accept();
    else
        e->ignore();
}

} // namespace golazium
