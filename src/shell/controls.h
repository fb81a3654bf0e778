// What a screen model knows of its on-screen controls, and the layout table a view is built from.
#pragma once

#include "shell/rgb.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <deque>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace golazium {

enum class ControlKind {
    Container, // frame or panel holding other controls; pointer-over empties the help line
    Panel,     // 3-D panel with bevel and caption, clickable
    Command,   // 3-D command button
    Label,     // plain label (text and background colours)
    Check,     // check box
    Option,    // option button
    Picture,   // picture button without caption
    TextEntry, // one-line text the user types (caption = the text)
    List,      // rows of text, one per line of the caption; a click gives the row (1-based) as index
    Chart,     // lines of places over the match days, one per line of the caption (shell/placechart.h)
};

enum class Align { Left, Centre, Right };
enum class Bevel { None, Raised, Inset };

// A control's name as its screen declares it. Each screen lists its names once, as constants its
// layout and its handlers share (`inline constexpr ControlId LANCEMENT{u"LANCEMENT"};`), so a name
// the screen does not have fails to compile instead of throwing on the path that uses it.
class ControlId {
public:
    explicit constexpr ControlId(std::u16string_view name) : m_name(name) {}
    constexpr QStringView view() const { return QStringView(m_name.data(), qsizetype(m_name.size())); }
    QString toString() const { return view().toString(); }
    operator QStringView() const { return view(); } // NOLINT(google-explicit-constructor)

    friend bool operator==(ControlId a, ControlId b) { return a.m_name == b.m_name; }
    friend bool operator==(ControlId a, QStringView b) { return a.view() == b; }
    friend bool operator==(ControlId a, const QString &b) { return a.view() == QStringView(b); }

private:
    std::u16string_view m_name;
};

struct Control {
    QString caption;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    OptRgb fore;
    OptRgb back;
    QString tag;
    // Moves a control at run time (twips); unset keeps the layout's position.
    int x = -1;
    int y = -1;

    bool operator==(const Control &) const = default;
};

// Every member has an initialiser: layouts are written as rows naming only what they set.
struct LayoutEntry {
    QString name{};
    int index = 0; // 0 for a control that is not part of an array
    ControlKind kind = ControlKind::Label;
    QString parent{}; // container name; empty for the window itself
    int parentIndex = 0;
    int x = 0, y = 0, w = 0, h = 0; // twips, relative to the parent
    QString caption{};
    OptRgb fore{};
    OptRgb back{};
    double fontPt = 8.25;
    bool bold = true;
    Align align = Align::Centre;
    Bevel bevel = Bevel::None;
    bool visible = true;
    bool enabled = true;
    bool wrap = false;
    // The caption's runs of blanks break its lines, as in the message boxes (fixed texts of panels).
    bool blankRunLines = false;
    QString action{}; // accessible name of a picture button (a French word for what it does)
    QString fontFamily{};
    // A caption too long for its box is set smaller, but never below this size: narrower instead.
    double minFontPt = 0;
};

using LayoutTable = QVector<LayoutEntry>;

inline QString controlKey(QStringView name, int index) {
    QString key;
    key.reserve(name.size() + 4);
    key.append(name);
    if (index > 0) {
        key.append(u'(');
        key.append(QString::number(index));
        key.append(u')');
    }
    return key;
}

// Sets a caption to the decimal digits of a value, as QString::number writes them; a caption that
// already reads so is left alone (a table rewrites all its figures, most of them unchanged).
inline void setNumber(QString &caption, int value) {
    char16_t digits[12];
    qsizetype at = 12;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        digits[--at] = char16_t(u'0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        digits[--at] = u'-';
    const QStringView text(digits + at, 12 - at);
    if (caption != text)
        caption = text.toString();
}

// One control array of a screen resolved once, EQUIPE(1..18): the goal path indexes it instead
// of looking the name up at every use.
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(QVector<Control *> controls) : m_controls(std::move(controls)) {}

    // An index the layout never declared is a programming error, as for the table.
    Control &operator[](int index) const {
        Control *c = index >= 0 && index < m_controls.size() ? m_controls[index] : nullptr;
        if (!c)
            throw std::out_of_range("unknown control");
        return *c;
    }

private:
    QVector<Control *> m_controls; // by index; null where the layout declares none
};

// All controls of one screen, addressed as the screen names them: EQUIPE(3), BUTS. A control
// keeps its address for the life of the table, so views and handlers may hold it (controlArray).
class ControlTable {
public:
    ControlTable() = default;
    // Held addresses would point into the copy's source.
    ControlTable(const ControlTable &) = delete;
    ControlTable &operator=(const ControlTable &) = delete;

    void declare(const LayoutTable &layout) {
        for (const LayoutEntry &e : layout) {
            Control c;
            c.caption = e.caption;
            c.visible = e.visible;
            c.enabled = e.enabled;
            c.fore = e.fore;
            c.back = e.back;
            QVector<Control *> &entries = m_index[e.name];
            if (entries.size() <= e.index)
                entries.resize(e.index + 1);
            // Declared again: the same control takes the new state, so held addresses stay good.
            if (entries[e.index])
                *entries[e.index] = c;
            else
                entries[e.index] = &m_store.emplace_back(c);
        }
    }

    // Looked up by the screen's ids only, so a name it does not declare fails to compile; a name
    // the layout never declared is a programming error, not a silent new control.
    Control &operator()(ControlId name, int index = 0) {
        Control *c = lookup(name, index);
        if (!c)
            throw std::out_of_range("unknown control");
        return *c;
    }
    const Control &operator()(ControlId name, int index = 0) const {
        const Control *c = lookup(name, index);
        if (!c)
            throw std::out_of_range("unknown control");
        return *c;
    }
    bool contains(ControlId name, int index = 0) const { return lookup(name, index) != nullptr; }
    // A name that came from a view or a click, not from an id: null for a control never declared.
    const Control *find(QStringView name, int index) const { return lookup(name, index); }
    // By the key a widget carries as its object name: "EQUIPE(3)".
    Control *find(const QString &key) { return const_cast<Control *>(std::as_const(*this).find(key)); }
    const Control *find(const QString &key) const {
        const qsizetype open = key.indexOf(u'(');
        if (open < 0)
            return lookup(key, 0);
        const int index = QStringView(key).mid(open + 1, key.size() - open - 2).toInt();
        return lookup(QStringView(key).left(open), index);
    }
    // Every declared index of one name; an array the layout never declared is an error.
    ControlArray controlArray(ControlId name) {
        const auto it = m_index.constFind(QString::fromRawData(name.view().data(), name.view().size()));
        if (it == m_index.cend())
            throw std::out_of_range("unknown control array");
        return ControlArray(*it);
    }

private:
    Control *lookup(QStringView name, int index) const {
        // No copy of the name: literals and views are looked up in place.
        const auto it = m_index.constFind(QString::fromRawData(name.data(), name.size()));
        if (it == m_index.cend() || index < 0 || index >= it->size())
            return nullptr;
        return (*it)[index];
    }

    std::deque<Control> m_store; // grows at the end only: addresses never move
    QHash<QString, QVector<Control *>> m_index;
};

// The window as the model wants it.
struct WindowState {
    QString title;
    int widthTwips = 0;
    int heightTwips = 0;
    bool minimiseRequested = false; // the view minimises and clears it
    bool centreRequested = false;   // the view re-centres (offset added below the centre) and clears it
    int centreOffsetTwips = 120;
    bool closeRequested = false;
};

inline constexpr int kTwipsPerPixel = 15;

// Logic and control state of one screen; the view forwards events and copies the state back.
// The keys every screen answers the same way.
enum class Shortcut {
    Back,  // Escape: the open panel's cancel, else the screen's return
    Quit,  // Ctrl+Q
    Print, // Ctrl+P
};

class ScreenModel {
public:
    virtual ~ScreenModel() = default;

    ControlTable &controls() { return m_controls; }
    const ControlTable &controls() const { return m_controls; }
    WindowState &window() { return m_window; }
    const WindowState &window() const { return m_window; }

    virtual const LayoutTable &layout() const = 0;
    virtual QString screenName() const = 0;

    virtual void click(const QString &name, int index) = 0;
    // The text of an entry control was changed by the user (Return or leaving the field).
    virtual void edit(const QString &name, int index, const QString &text) {
        Q_UNUSED(name);
        Q_UNUSED(index);
        Q_UNUSED(text);
    }
    // Pointer enters a control (or a container, or the window background with an empty name).
    virtual void hover(const QString &name, int index) = 0;
    // The help text the control would show now, for assistive technology.
    virtual QString hoverText(const QString &name, int index) const = 0;
    // 50 ms timer; windowNormal is false while the window is minimised.
    virtual void tick(bool windowNormal) = 0;
    // The window manager asks to close the window; true lets it close.
    virtual bool closeByWindowManager() { return false; }
    // Screens other than the console have no close box: they are left by their back button.
    virtual bool hasCloseBox() const { return false; }
    // Accessible name of figure labels and the like; empty: caption or the layout's action word.
    virtual QString accessibleName(const QString &name, int index) const {
        Q_UNUSED(name);
        Q_UNUSED(index);
        return {};
    }
    // A click on the control does something: it is then a button and a Tab stop; any other control
    // is plain text to the keyboard and to assistive technology. By default the kind says it.
    virtual bool clickable(const QString &name, int index) const;
    // Tab reaches the control: a clickable one whose click does more than the fixed notice (or
    // nothing at all, as a count at 0). The others are still read and clicked, never tabbed to.
    virtual bool tabStop(const QString &name, int index) const { return clickable(name, index); }
    // The screen may open with the keyboard on this control: not one that prints, writes or
    // minimises the window at the next Space.
    virtual bool opensOn(const QString &name, int index) const {
        Q_UNUSED(name);
        Q_UNUSED(index);
        return true;
    }
    // The control a shortcut key presses now ("NAME(3)"); empty when the key does nothing here.
    virtual QString shortcut(Shortcut key) const {
        Q_UNUSED(key);
        return {};
    }
    // F1: the screen's help, for the control that has the keyboard (an empty name for none).
    virtual void keysHelp(const QString &name, int index) {
        Q_UNUSED(name);
        Q_UNUSED(index);
    }
    // The control that shows the help line (its changes are announced); empty when there is none.
    virtual QString helpLine() const { return {}; }
    // The control that takes the keyboard focus when the panel appears after a click ("NAME(3)");
    // empty: the panel's first control in reading order.
    virtual QString focusOnShow(const QString &panel) const {
        Q_UNUSED(panel);
        return {};
    }

protected:
    ControlTable m_controls;
    WindowState m_window;
};

inline bool ScreenModel::clickable(const QString &name, int index) const {
    for (const LayoutEntry &e : layout())
        if (e.name == name && e.index == index)
            return e.kind != ControlKind::Label && e.kind != ControlKind::Container;
    return false;
}

} // namespace golazium
