/*
 * Runs a screen's events one at a time. Clicks, edits, hovers and timer ticks are dropped while a
 * handler is under way; otherwise they run inside guarded(), which counts the nesting and calls
 * afterHandlers() once the outermost handler is done. Clicks and edits first run the steps left by
 * whenShown(), then look up their handler by control name. A handler asks for another screen by
 * leaving a request, which takeNavigation() hands over later, so no screen is changed from inside
 * the handler itself.
 */
#include "shell/screen.h"

#include "shell/windowconventions.h"
#include "store/filenames.h"

#include <QSet>

#include <algorithm>

#include <stdexcept>
#include <utility>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
QSet<QString> declaredNames(const LayoutTable &layout) {
    QSet<QString> names;
    for (const LayoutEntry &e : layout)
        names.insert(e.name);
    return names;
}
} // namespace

// The store, the services and the layout are held by reference, so all three must outlive the
// screen.
Screen::Screen(const SeasonStore &store, DesktopServices &services, QString name, const LayoutTable &layout,
               int widthTwips, int heightTwips)
    : m_store(store), m_season(store), m_services(services), m_name(std::move(name)), m_layout(layout),
      m_declared(declaredNames(layout)) {
    m_controls.declare(layout);
    m_window.widthTwips = widthTwips;
    m_window.heightTwips = heightTwips;
}

QString Screen::noticeText() {
    return u"Travaux en cours : Ce module serra disponible dans une prochaine version."_s;
}

// Routes are kept by name alone: one handler serves every index of a control array and is told
// which one. Routing a name again replaces its handler.
void Screen::route(const QString &name, const Handler &handler) {
    if (!m_declared.contains(name))
        throw std::invalid_argument("route to a control the layout does not declare: " + name.toStdString());
    m_routes.insert(name, handler);
}

void Screen::route(std::initializer_list<QString> names, const Handler &handler) {
    for (const QString &n : names)
        route(n, handler);
}

void Screen::routeEdit(const QString &name, const EditHandler &handler) {
    if (!m_declared.contains(name))
        throw std::invalid_argument("edit route to a control the layout does not declare: " +
                                    name.toStdString());
    m_editRoutes.insert(name, handler);
}

void Screen::helpText(const QString &name, const QString &text) {
    m_helpTexts.insert(name, text);
}

// The inner block ends before the test, so the depth is already lowered when it is read and
// afterHandlers() runs with handling() false. Nested calls see a depth above 0 and leave that hook
// to the outermost one. The destructor lowers the depth even when the handler throws; otherwise
// the screen would ignore events from then on. In that case afterHandlers() is not reached.
void Screen::guarded(const std::function<void()> &handler) {
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        Depth depth(m_depth);
        handler();
    }
    if (m_depth == 0)
        afterHandlers();
}

void Screen::open() {
    guarded([this] {
        place();
        onOpen();
    });
}

void Screen::showAgain() {
    guarded([this] { onShowAgain(); });
}

void Screen::shown() {
    if (handling() || !m_whenShown)
        return;
    // The steps are taken out before they run, so they run once, and a call to shown() from within
    // them finds nothing pending. When a handler is busy they stay stored for a later call.
    const std::function<void()> steps = std::exchange(m_whenShown, nullptr);
    guarded(steps);
}

void Screen::click(const QString &name, int index) {
    // The opening comes first, its last steps included.
    shown();
    // A click that arrives while a sound or a box of another handler is under way is dropped.
    if (handling())
        return;
    // Nor is a click on a disabled control acted on, whoever sends it.
    if (const Control *control = m_controls.find(name, index); control && !control->enabled)
        return;
    guarded([&] {
        if (auto it = m_routes.constFind(name); it != m_routes.cend())
            it.value()(index);
        else
            unrouted(name, index);
    });
}

void Screen::edit(const QString &name, int index, const QString &text) {
    shown();
    if (handling())
        return;
    guarded([&] {
        if (auto it = m_editRoutes.constFind(name); it != m_editRoutes.cend())
            it.value()(index, text);
    });
}

bool Screen::clickable(const QString &name, int index) const {
    Q_UNUSED(index);
    return m_routes.contains(name) || m_editRoutes.contains(name);
}

void Screen::unrouted(const QString &name, int index) {
    Q_UNUSED(name);
    Q_UNUSED(index);
}

Control &Screen::keyed(const QString &key) {
    Control *control = m_controls.find(key);
    if (!control)
        throw std::out_of_range("unknown control");
    return *control;
}

void Screen::hover(const QString &name, int index) {
    if (handling() || m_helpLine.isEmpty())
        return;
    // A control without help text gives an empty caption, which clears the text left by the
    // previous one.
    guarded([&] { keyed(m_helpLine).caption = hoverText(name, index); });
}

QString Screen::hoverText(const QString &name, int index) const {
    Q_UNUSED(index);
    return m_helpTexts.value(name);
}

// A tick that falls during a handler is lost, not queued; the next one sets the clock from the
// current time, so nothing has to be caught up. The clock comes before the title and onTick(),
// which therefore sees both already refreshed.
void Screen::tick(bool windowNormal) {
    if (handling())
        return;
    guarded([&] {
        if (!m_clock.isEmpty())
            keyed(m_clock).caption = m_services.now().time().toString(m_clockFormat);
        if (windowconventions::restoreTitle(m_minimisedTitleShown, windowNormal, [this] { refreshTitle(); }))
            onTitleRestored();
        onTick();
    });
}

// The swap empties the stored request, so each one is handed over once and a second call returns
// nothing.
std::optional<Navigation> Screen::takeNavigation() {
    std::optional<Navigation> n;
    n.swap(m_navigation);
    return n;
}

void Screen::place(int offsetTwips) {
    windowconventions::place(m_window, offsetTwips);
}

void Screen::minimise() {
    windowconventions::minimise(m_window, m_minimisedTitleShown, windowconventions::minimisedTitle(m_name));
}

void Screen::print() {
    windowconventions::print(m_services, m_name);
}

QString Screen::editionTitle() const {
    return m_season.readText(file::VERSION);
}

void Screen::notice(int blanks) {
    clickSound();
    box(blanks, noticeText(), Icon::Information);
}

void Screen::reportDamage() {
    const QStringList files = m_store.damage().takeUntold();
    if (files.isEmpty())
        return;
    box(40, windowconventions::damageNotice(files), Icon::Exclamation);
}

// Climbs from the control to the window, testing each level. A visible button in a hidden panel
// passes the first round and fails the second, when n and i name the panel. State comes from the
// live controls, parents from the layout, so both must know each level. An empty parent is the
// window and ends the climb; the limit of 16 ends it if parents form a loop.
bool Screen::usable(const QString &name, int index) const {
    QString n = name;
    int i = index;
    for (int depth = 0; !n.isEmpty() && depth < 16; ++depth) {
        const Control *control = m_controls.find(n, i);
        if (!control || !control->visible || !control->enabled)
            return false;
        const auto entry = std::find_if(m_layout.cbegin(), m_layout.cend(),
                                        [&](const LayoutEntry &e) { return e.name == n && e.index == i; });
        if (entry == m_layout.cend())
            return false;
        n = entry->parent;
        i = entry->parentIndex;
    }
    return true;
}

QString Screen::firstUsable(std::initializer_list<QStringView> names) const {
    for (QStringView n : names)
        if (usable(n.toString()))
            return controlKey(n.toString(), 0);
    return {};
}

bool Screen::opensOn(const QString &name, int index) const {
    Q_UNUSED(index);
    // Print, minimise, and the commands that record and leave.
    return name != u"IMP"_s && name != u"MINIMISER"_s && name != u"QUITTER"_s && name != u"FORCER"_s;
}

// Quit has no control here, so a screen that wants it must override this. keysHelp() lists a key
// only when this returns a control for it, so the help follows what is usable at that moment.
QString Screen::shortcut(Shortcut key) const {
    switch (key) {
    case Shortcut::Back:
        return firstUsable({u"MENU", u"RETOURMENU", u"RETOUR_MENU"});
    case Shortcut::Print:
        return firstUsable({u"IMP"});
    case Shortcut::Quit:
        break;
    }
    return {};
}

// The box opens under the guard, so clicks arriving meanwhile are dropped. Joining with line
// breaks makes messageLines() split at those breaks alone, and the empty entry after the control's
// help survives as a blank line between it and the keys.
void Screen::keysHelp(const QString &name, int index) {
    if (handling())
        return;
    guarded([&] {
        QStringList lines;
        const QString help = name.isEmpty() ? QString() : hoverText(name, index).trimmed();
        if (!help.isEmpty())
            lines << help << QString();
        lines << u"Touches de l'écran :"_s;
        lines << u"Tab, Maj+Tab : commande suivante, précédente"_s;
        lines << u"Flèches : commande voisine"_s;
        lines << u"Espace, Entrée : appuyer sur la commande"_s;
        if (!shortcut(Shortcut::Back).isEmpty())
            lines << u"Échap : retour"_s;
        if (!shortcut(Shortcut::Quit).isEmpty())
            lines << u"Ctrl+Q : quitter"_s;
        if (!shortcut(Shortcut::Print).isEmpty())
            lines << u"Ctrl+P : imprimer l'écran"_s;
        lines << u"F1 : cette aide"_s;
        lines << u"F11 : plein écran"_s;
        box(40, MessageText(lines.join(u'\n')), Icon::Information);
    });
}

} // namespace golazium
