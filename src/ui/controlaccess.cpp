#include "ui/controlaccess.h"

#include "ui/screenview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace golazium::access {

namespace {

// A control drawn by the binder: a button only when a click does something, else text that
// assistive technology can read (the help line as a status bar, the way such lines are read).
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ControlAccessible(ControlWidget *w) : QAccessibleWidget(w) {}

    ControlWidget *control() const { return static_cast<ControlWidget *>(widget()); }

    // Both corners through the window's scale, where a scaling window shows the screen.
    QRect rect() const override {
        const QWidget *w = widget();
        if (!w->isVisible())
            return {};
        return QRect(w->mapToGlobal(QPoint(0, 0)),
                     w->mapToGlobal(QPoint(w->width(), w->height())) - QPoint(1, 1));
    }
    Role kind() const { return control()->accessRole(); }

    QAccessible::Role role() const override {
        switch (kind()) {
        case Role::Button:
            return QAccessible::Button;
        case Role::HelpLine:
            return QAccessible::StatusBar;
        case Role::Text:
            break;
        }
        return QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // The help line is named by what it says now, so that its caption's change is the one
            // name change a screen reader hears.
            if (kind() == Role::HelpLine)
                return spoken(control()->text());
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? control()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (kind() == Role::Button) {
            s.pressed = control()->isDown();
        } else {
            s.focusable = false;
            s.readOnly = true;
        }
        return s;
    }

    QStringList actionNames() const override {
        if (kind() != Role::Button)
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override {
        if (kind() == Role::Button && action == pressAction() && control()->isEnabled())
            control()->click();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override {
        if (kind() == Role::Button && action == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    void *interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface && kind() != Role::Button)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text of a label or of the help line, read-only: no selection, no caret.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = control()->text();
        if (start < 0 || end < start)
            return {};
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(control()->text().size()); }
    QRect characterRect(int offset) const override {
        const QString all = control()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics fm(control()->font());
        const int x = fm.horizontalAdvance(all.left(offset));
        const QPoint origin = control()->mapToGlobal(QPoint(0, 0));
        return QRect(origin.x() + x, origin.y(), fm.horizontalAdvance(all.at(offset)), control()->height());
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return {};
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String(ControlWidget::staticMetaObject.className()))
        if (auto *w = qobject_cast<ControlWidget *>(object))
            return new ControlAccessible(w);
    // A frame that holds controls: a panel to assistive technology, not a bare client area.
    if (className == QLatin1String("QWidget") && object && object->property(kPanelProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    return nullptr;
}

// Whether assistive technology listens, as the platform last said: Qt itself answers false on
// a platform without a bridge, even when a client made itself heard through setActive.
class Listening : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { on = active; }
    bool on = false;
};

Listening &listeningState() {
    static Listening state;
    return state;
}

} // namespace

void install() {
    static const bool done = [] {
        QAccessible::installFactory(factory);
        listeningState().on = QAccessible::isActive();
        QAccessible::installActivationObserver(&listeningState());
        return true;
    }();
    Q_UNUSED(done);
}

bool listening() {
    return listeningState().on || QAccessible::isActive();
}

QString spoken(const QString &caption) {
    const QString t = caption.trimmed();
    const QStringList letters = t.split(u' ');
    const bool spelt = letters.size() >= 3 &&
                       std::all_of(letters.cbegin(), letters.cend(),
                                   [](const QString &l) { return l.size() == 1 && l.at(0).isLetter(); });
    if (!spelt)
        return caption;
    const QString word = letters.join(QString());
    return word.left(1).toUpper() + word.mid(1).toLower();
}

void announce(QWidget *helpLine, const QString &before, const QString &after) {
    if (before == after)
        return;
    QAccessibleTextUpdateEvent update(helpLine, 0, before, after);
    QAccessible::updateAccessibility(&update);
}

} // namespace golazium::access
