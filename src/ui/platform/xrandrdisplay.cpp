/*
 * Reads and changes the pixel size of one monitor through the X RandR extension, and can add a
 * mode its output does not list. The work runs from openSession through fetchResources and
 * findTarget to chooseMode, and switchMode then resizes the screen and the CRTC in an order the
 * server accepts. Many X requests return no answer, so failures show only when Connection::clean
 * waits for the server and looks at the shared error count. Size queries and changes use a
 * connection per call, while a ModeOffer keeps one for its lifetime.
 */
#include "ui/platform/xrandrdisplay.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include <unistd.h>

// Last of all: Xlib defines None, Bool, Status and friends, which Qt headers also use.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace golazium::xrandr {

namespace {

// Global because an Xlib error handler gets no user data. A Connection that opens sets it to zero,
// also for another one still alive.
int g_errors = 0;

int countError(Display *, XErrorEvent *) {
    ++g_errors;
    return 0;
}

// A connection of our own, so no toolkit internals are needed; X errors are counted
// instead of ending the process, which Xlib's default handler would do.
class Connection {
public:
    Connection() : m_display(XOpenDisplay(nullptr)) {
        // Without a display the process-wide handler is left as it was, and the destructor has
        // nothing to restore.
        if (m_display) {
            g_errors = 0;
            m_previous = XSetErrorHandler(countError);
        }
    }
    ~Connection() {
        if (m_display) {
            XSync(m_display, False);
            XCloseDisplay(m_display);
            // Restored last, so that errors from requests still under way at closing are counted
            // and do not reach the previous handler.
            XSetErrorHandler(m_previous);
        }
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Display *display() const { return m_display; }
    // Waits for the server to have handled everything sent so far.
    bool clean() const {
        // The count is not cleared here: after one error, later calls on the same connection also
        // return false.
        XSync(m_display, False);
        return g_errors == 0;
    }

private:
    Display *m_display;
    XErrorHandler m_previous = nullptr;
};

// Xrandr allocates these replies and wants each kind freed by its own function. unique_ptr skips
// the deleter for null, so a failed request needs no special care.
struct FreeResources {
    void operator()(XRRScreenResources *r) const { XRRFreeScreenResources(r); }
};
struct FreeOutput {
    void operator()(XRROutputInfo *o) const { XRRFreeOutputInfo(o); }
};
struct FreeCrtc {
    void operator()(XRRCrtcInfo *c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutput>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtc>;

struct Session {
    Window root = 0;
    bool hasPrimary = false; // RandR 1.3
};

std::optional<Session> openSession(Display *display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(display, &eventBase, &errorBase) || !XRRQueryVersion(display, &major, &minor))
        return std::nullopt;
    // Version 1.1 is refused, 1.2 gives hasPrimary false, and 1.3 or 2.0 give it true.
    if (major < 1 || (major == 1 && minor < 2)) // outputs and CRTCs came with 1.2
        return std::nullopt;
    return Session{DefaultRootWindow(display), major > 1 || minor >= 3};
}

Resources fetchResources(Display *display, const Session &session, bool probe) {
    // The "current" request answers at once; a probe asks the hardware again and may take a while.
    if (session.hasPrimary && !probe)
        return Resources(XRRGetScreenResourcesCurrent(display, session.root));
    return Resources(XRRGetScreenResources(display, session.root));
}

// A snapshot from the moment of the search; it does not follow later changes on the server.
struct Target {
    RRCrtc crtcId = 0;
    OutputInfo output;
    CrtcInfo crtc;
};

std::optional<Target> tryOutput(Display *display, XRRScreenResources *res, RROutput id) {
    // The server reports 0 as primary when none is set, which sends findTarget on to its loop.
    if (id == 0)
        return std::nullopt;
    OutputInfo output(XRRGetOutputInfo(display, res, id));
    // A connected output without a CRTC is switched off, so it has no size to read or change.
    if (!output || output->connection != RR_Connected || output->crtc == 0)
        return std::nullopt;
    CrtcInfo crtc(XRRGetCrtcInfo(display, res, output->crtc));
    if (!crtc || crtc->mode == None)
        return std::nullopt;
    // Read before output is moved from, which leaves it null.
    const RRCrtc crtcId = output->crtc;
    return Target{crtcId, std::move(output), std::move(crtc)};
}

// The primary output, else the first connected output that is driving a CRTC.
std::optional<Target> findTarget(Display *display, const Session &session, XRRScreenResources *res) {
    if (session.hasPrimary) {
        if (auto t = tryOutput(display, res, XRRGetOutputPrimary(display, session.root)))
            return t;
    }
    for (int i = 0; i < res->noutput; ++i) {
        if (auto t = tryOutput(display, res, res->outputs[i]))
            return t;
    }
    return std::nullopt;
}

// The result points into res and is valid only as long as res is.
const XRRModeInfo *findMode(const XRRScreenResources *res, RRMode id) {
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id)
            return &res->modes[i];
    }
    return nullptr;
}

// Pixels per second over pixels per frame: a 148,500,000 Hz clock with totals of 2200 by 1125
// gives 60. An interlaced mode counts fields, so half that clock with the same totals also gives
// 60. Zero totals give 0 instead of a division by zero.
double refreshRate(const XRRModeInfo &m) {
    double lines = m.vTotal;
    if (m.modeFlags & RR_DoubleScan)
        lines *= 2;
    if (m.modeFlags & RR_Interlace)
        lines /= 2;
    return (m.hTotal && lines > 0) ? double(m.dotClock) / (double(m.hTotal) * lines) : 0.0;
}

// Modes are listed unrotated: under a quarter turn, 1920x1080 is seen, and asked for, as
// 1080x1920.
QSize shownSize(const XRRModeInfo &m, Rotation rotation) {
    if (rotation & (RR_Rotate_90 | RR_Rotate_270))
        return QSize(int(m.height), int(m.width));
    return QSize(int(m.width), int(m.height));
}

// Among the output's modes of that size, the one closest to the refresh rate in use;
// the first listed wins a tie.
const XRRModeInfo *chooseMode(const XRRScreenResources *res, const Target &t, QSize wanted) {
    const XRRModeInfo *current = findMode(res, t.crtc->mode);
    // If the current mode is not in the list, the rate counts as 0 and the slowest matching mode
    // is preferred.
    const double currentRate = current ? refreshRate(*current) : 0.0;
    const XRRModeInfo *best = nullptr;
    for (int i = 0; i < t.output->nmode; ++i) {
        const XRRModeInfo *m = findMode(res, t.output->modes[i]);
        if (!m || shownSize(*m, t.crtc->rotation) != wanted)
            continue;
        // A later mode must be closer by more than 0.01 Hz. With 60.00 in use, 60.00 replaces
        // 59.94 but not 59.995.
        if (!best ||
            std::abs(refreshRate(*m) - currentRate) + 0.01 < std::abs(refreshRate(*best) - currentRate))
            best = m;
    }
    return best;
}

// NoSuchMode is kept apart from Failed because it alone makes setOutputSize probe the hardware and
// try again.
enum class Outcome { Done, NoSuchMode, Failed };

Outcome switchMode(const Connection &c, const Session &session, XRRScreenResources *res, QSize wanted) {
    Display *display = c.display();
    const std::optional<Target> target = findTarget(display, session, res);
    if (!target)
        return Outcome::Failed;
    const XRRModeInfo *mode = chooseMode(res, *target, wanted);
    if (!mode)
        return Outcome::NoSuchMode;
    const XRRCrtcInfo &crtc = *target->crtc;
    if (mode->id == crtc.mode)
        return Outcome::Done;

    // The screen must still hold every active CRTC once this one has its new size.
    int needW = crtc.x + wanted.width();
    int needH = crtc.y + wanted.height();
    // The target's own CRTC is skipped, as it still reports its old size. With a 1280 wide monitor
    // at x 1920, shrinking the left one to 1024 still needs a width of 3200.
    for (int i = 0; i < res->ncrtc; ++i) {
        if (res->crtcs[i] == target->crtcId)
            continue;
        CrtcInfo other(XRRGetCrtcInfo(display, res, res->crtcs[i]));
        if (other && other->mode != None) {
            needW = std::max(needW, other->x + int(other->width));
            needH = std::max(needH, other->y + int(other->height));
        }
    }
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    // A size beyond the server's limits is refused before anything has changed. If the limits
    // cannot be had, the server's own answer decides.
    if (XRRGetScreenSizeRange(display, session.root, &minW, &minH, &maxW, &maxH)) {
        if (needW > maxW || needH > maxH)
            return Outcome::Failed;
        needW = std::max(needW, minW);
        needH = std::max(needH, minH);
    }

    // Xlib answers these from what it learned when the connection opened, so they keep describing
    // the screen before the change, as the step back below needs.
    const int screen = DefaultScreen(display);
    const int curW = DisplayWidth(display, screen);
    const int curH = DisplayHeight(display, screen);
    const int curMmW = DisplayWidthMM(display, screen);
    const int curMmH = DisplayHeightMM(display, screen);
    // Keep the reported dots per millimetre: the millimetres follow the pixels.
    const auto mm = [](int px, int curPx, int curMm) {
        // 1920 pixels on 508 mm become 271 mm at 1024 pixels. An unknown size of 0 mm is passed on
        // unchanged.
        return curPx > 0 && curMm > 0 ? std::max(1, int(std::lround(double(curMm) * px / curPx))) : curMm;
    };
    const auto setScreen = [&](int w, int h) {
        XRRSetScreenSize(display, session.root, w, h, mm(w, curW, curMmW), mm(h, curH, curMmH));
    };

    // Other clients are held off until the ungrab, so none acts on a half-changed layout. There
    // must be no return in between.
    XGrabServer(display);
    bool ok = true;
    // Grow first so the new mode fits, shrink once the CRTC has its new size.
    const int growW = std::max(curW, needW);
    const int growH = std::max(curH, needH);
    const bool grows = growW != curW || growH != curH;
    // From 1024x768 to 1920x1080 the screen grows here and needs no shrinking; the other way round
    // only the shrink happens.
    if (grows) {
        setScreen(growW, growH);
        ok = c.clean();
    }
    if (ok) {
        // Position, rotation and outputs are passed back as they were, so only the mode changes.
        const Status status = XRRSetCrtcConfig(display, res, target->crtcId, CurrentTime, crtc.x, crtc.y,
                                               mode->id, crtc.rotation, crtc.outputs, crtc.noutput);
        // The status is the server's reply; clean also catches protocol errors, which do not show
        // in it.
        ok = status == RRSetConfigSuccess && c.clean();
    }
    if (ok && (needW != growW || needH != growH)) {
        setScreen(needW, needH);
        ok = c.clean();
    } else if (!ok && grows) {
        // The CRTC did not take the new mode, so the enlarged screen goes back to its old size.
        // The result is already Failed, hence a plain sync.
        setScreen(curW, curH);
        XSync(display, False);
    }
    XUngrabServer(display);
    // Pushes the ungrab out of Xlib's buffer; until it is sent, the other clients stay blocked.
    XSync(display, False);
    return ok ? Outcome::Done : Outcome::Failed;
}

} // namespace

std::optional<QSize> currentOutputSize() {
    Connection c;
    if (!c.display())
        return std::nullopt;
    const std::optional<Session> session = openSession(c.display());
    if (!session)
        return std::nullopt;
    Resources res = fetchResources(c.display(), *session, false);
    if (!res)
        return std::nullopt;
    const std::optional<Target> target = findTarget(c.display(), *session, res.get());
    if (!target || !c.clean())
        return std::nullopt;
    // The CRTC's size already includes rotation, so it compares directly with what setOutputSize
    // is given.
    return QSize(int(target->crtc->width), int(target->crtc->height));
}

bool setOutputSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return false;
    Connection c;
    if (!c.display())
        return false;
    const std::optional<Session> session = openSession(c.display());
    if (!session)
        return false;
    const QSize wanted(width, height);
    Resources res = fetchResources(c.display(), *session, false);
    if (!res || !c.clean())
        return false;
    Outcome outcome = switchMode(c, *session, res.get(), wanted);
    // Before RandR 1.3 the first fetch was already a full probe, so asking again would bring
    // nothing new.
    if (outcome == Outcome::NoSuchMode && session->hasPrimary) {
        // The quick answer may list only the modes seen so far; ask the outputs once.
        res = fetchResources(c.display(), *session, true);
        if (!res || !c.clean())
            return false;
        // NoSuchMode comes back before any change is made, so the second attempt starts from the
        // same screen. It looks for the target afresh in the new resources.
        outcome = switchMode(c, *session, res.get(), wanted);
    }
    return outcome == Outcome::Done && c.clean();
}

void endAtOnceOnLostServer() {
    // Xlib ends the process itself if this handler returns. _exit skips exit handlers and static
    // destructors, which might still try to use the lost display.
    XSetIOErrorHandler([](Display *) -> int { ::_exit(1); });
}

// Repeated add calls share this connection and its error count, so an error in one makes the next
// ones fail too.
struct ModeOffer::Held {
    Connection c;
};

ModeOffer::ModeOffer() : m_held(std::make_unique<Held>()) {}
ModeOffer::~ModeOffer() = default;

bool ModeOffer::add(int width, int height) {
    const Connection &c = m_held->c;
    if (!c.display() || width <= 0 || height <= 0)
        return false;
    const std::optional<Session> session = openSession(c.display());
    if (!session)
        return false;
    Resources res = fetchResources(c.display(), *session, false);
    if (!res)
        return false;
    std::optional<Target> target = findTarget(c.display(), *session, res.get());
    if (!target)
        return false;
    // A size that is already listed needs no new mode, and add then succeeds without changing
    // anything.
    if (!chooseMode(res.get(), *target, QSize(width, height))) {
        QByteArray name = QByteArray::number(width) + 'x' + QByteArray::number(height);
        XRRModeInfo mode = {};
        mode.width = unsigned(width);
        mode.height = unsigned(height);
        // 60 Hz with blanking of about a quarter.
        mode.hTotal = unsigned(width + width / 4);
        mode.vTotal = unsigned(height + height / 20);
        // 800x600 gets totals of 1000 by 630 and a clock of 37,800,000, which refreshRate turns
        // back into 60.
        mode.dotClock = 60UL * mode.hTotal * mode.vTotal;
        // Points into name, which must therefore stay alive and unchanged until XRRCreateMode has
        // sent it.
        mode.name = name.data();
        mode.nameLength = unsigned(name.size());
        const RRMode id = XRRCreateMode(c.display(), session->root, &mode);
        XRRAddOutputMode(c.display(), target->crtc->outputs[0], id);
        // Adding a mode to an output has no reply, so a refusal is noticed only here.
        if (!c.clean())
            return false;
        // The earlier snapshot does not know the new mode. Success is reported only if the output
        // now lists it; add never switches to it.
        res = fetchResources(c.display(), *session, false);
        target = res ? findTarget(c.display(), *session, res.get()) : std::nullopt;
    }
    return target && chooseMode(res.get(), *target, QSize(width, height)) && c.clean();
}

} // namespace golazium::xrandr
