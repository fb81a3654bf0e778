// What every screen has: its controls and window, the handler guard, the routing of events to
// handlers by control name, the window conventions, the clock, the help line, the fixed notice
// and the request to open another screen.
#pragma once

#include "shell/controls.h"
#include "shell/screens.h"
#include "shell/services.h"
#include "store/season.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

namespace golazium {

// How the screen that opens another one leaves the stage (the navigator carries it out).
enum class Leave {
    Hide,  // kept with all its state, shown again as it was
    Close, // destroyed; opened afresh next time
};

struct Navigation {
    QString target; // screen name: "GENERAL", "DEMARRE"...
    Leave leave = Leave::Close;
};

class Screen : public ScreenModel {
public:
    Screen(const SeasonStore &store, DesktopServices &services, QString name, const LayoutTable &layout,
           int widthTwips, int heightTwips);

    const LayoutTable &layout() const override { return m_layout; }
    QString screenName() const override { return m_name; }

    // Called by the navigator once the window exists: the opening steps (sounds, boxes, files).
    void open();
    // Called by the navigator when a hidden screen is shown again.
    void showAgain();
    // The opening's last step waits for the window: the navigator calls shown() once the filled
    // screen has reached the display. A click or an edit that comes first runs it before itself.
    bool waitsForShown() const { return bool(m_whenShown); }
    void shown();

    void click(const QString &name, int index) final;
    void edit(const QString &name, int index, const QString &text) final;
    void hover(const QString &name, int index) override;
    QString hoverText(const QString &name, int index) const override;
    void tick(bool windowNormal) final;
    // Routed controls are the clickable ones.
    bool clickable(const QString &name, int index) const override;
    bool tabStop(const QString &name, int index) const override {
        return clickable(name, index) && !m_offTab.contains(name);
    }
    bool opensOn(const QString &name, int index) const override;
    QString helpLine() const override { return m_helpLine; }
    // Escape presses the screen's return, Ctrl+P its print command, when they are on screen.
    QString shortcut(Shortcut key) const override;
    // A box: the focused control's help, then the keys of the screen.
    void keysHelp(const QString &name, int index) override;

    // True while a handler runs (its sound or box included): nothing else is handled meanwhile.
    bool handling() const { return m_depth > 0; }

    // The screen asked to open another one; the navigator takes the request after each handler.
    std::optional<Navigation> takeNavigation();

    // The fixed notice of modules that do not exist.
    static QString noticeText();

protected:
    using Handler = std::function<void(int index)>;
    using EditHandler = std::function<void(int index, const QString &text)>;

    // A name that the layout does not declare is refused here, when the screen is built:
    // a mistyped name fails the first test, not a user.
    void route(const QString &name, const Handler &handler);
    void route(std::initializer_list<QString> names, const Handler &handler);
    void route(ControlId name, const Handler &handler) { route(name.toString(), handler); }
    void route(std::initializer_list<ControlId> names, const Handler &handler) {
        for (const ControlId n : names)
            route(n.toString(), handler);
    }
    void routeEdit(const QString &name, const EditHandler &handler);
    void routeEdit(ControlId name, const EditHandler &handler) { routeEdit(name.toString(), handler); }
    // Clicked, but never reached by Tab: a cell that only gives the notice, a number that does
    // what its name beside it does.
    void offTab(std::initializer_list<QString> names) { m_offTab.unite(QSet<QString>(names)); }
    void offTab(std::initializer_list<ControlId> names) {
        for (const ControlId n : names)
            m_offTab.insert(n.toString());
    }
    // Fixed help texts: a control and its text (any index).
    void helpText(const QString &name, const QString &text);
    void helpText(ControlId name, const QString &text) { helpText(name.toString(), text); }
    // The help line: the control whose caption shows the help of the control under the pointer.
    void setHelpLine(const QString &name) { m_helpLine = name; }
    void setHelpLine(ControlId name) { m_helpLine = name.toString(); }
    // The clock label refreshed by the 50 ms timer, and its format.
    void setClock(const QString &name, const QString &format = QStringLiteral("HH:mm:ss")) {
        m_clock = name;
        m_clockFormat = format;
    }
    void setClock(ControlId name, const QString &format = QStringLiteral("HH:mm:ss")) {
        setClock(name.toString(), format);
    }

    // Opening steps of the screen, and what it does when shown again (default: nothing).
    virtual void onOpen() {}
    virtual void onShowAgain() {}
    // The normal title, rebuilt (reading its files again) when the window is restored.
    virtual QString normalTitle() const { return m_window.title; }
    // After a restore, once the normal title is back (the console clicks).
    virtual void onTitleRestored() {}
    // Extra work of the timer after the clock (default: nothing).
    virtual void onTick() {}
    // A click with no route, or a hover text for an unknown control.
    virtual void unrouted(const QString &name, int index);
    // Runs once the outermost handler has returned (the console carries out a pending end).
    virtual void afterHandlers() {}

    // Runs one handler under the guard.
    void guarded(const std::function<void()> &handler);

    // Window conventions.
    void place(int offsetTwips = 120);
    void minimise();
    void print();
    void refreshTitle() { m_window.title = normalTitle(); }

    // Sounds, boxes, notices.
    void clickSound() { m_services.playSound(QStringLiteral("CLICK")); }
    // Opening steps that must not hold back the first frame (writes, a sound): run by shown().
    void whenShown(std::function<void()> steps) { m_whenShown = std::move(steps); }
    QString editionTitle() const;
    QString boxTitle(int blanks) const { return QString(blanks, u' ') + editionTitle(); }
    Answer box(int blanks, const MessageText &text, Icon icon, Buttons buttons = Buttons::Ok) {
        return m_services.messageBox(boxTitle(blanks), text, icon, buttons);
    }
    void notice(int blanks = 40);
    // Tells the user which files were found damaged since the last call, each once in the run.
    void reportDamage();

    void openScreen(const QString &target, Leave leave) { m_navigation = Navigation{target, leave}; }

    // Shown (with every container it lies in) and enabled, as the controls have it now.
    bool usable(const QString &name, int index = 0) const;
    bool usable(ControlId name, int index = 0) const { return usable(name.toString(), index); }
    // The first of the names that is usable now, as a control key; empty when none is.
    QString firstUsable(std::initializer_list<QStringView> names) const;

    Control &c(ControlId name, int index = 0) { return m_controls(name, index); }
    const Control &c(ControlId name, int index = 0) const { return m_controls(name, index); }
    // By the key a name was kept under ("EQUIPE(3)"); a key the layout never declared throws.
    Control &keyed(const QString &key);

    const SeasonStore &m_store;
    Season m_season;
    DesktopServices &m_services;
    bool m_minimisedTitleShown = false;

private:
    QString m_name;
    const LayoutTable &m_layout;
    QHash<QString, Handler> m_routes;
    QHash<QString, EditHandler> m_editRoutes;
    QHash<QString, QString> m_helpTexts;
    QSet<QString> m_offTab;
    QString m_helpLine;
    QString m_clock;
    QString m_clockFormat;
    std::optional<Navigation> m_navigation;
    QSet<QString> m_declared;
    std::function<void()> m_whenShown;
    int m_depth = 0;
};

} // namespace golazium
