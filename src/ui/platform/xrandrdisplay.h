// The display mode of an X11 session through XRandR; no X11 header leaks from here.
#pragma once

#include <QSize>

#include <memory>
#include <optional>

namespace golazium::xrandr {

// Size of the primary output's current mode as the server has it now (rotation applied);
// nullopt when there is no X display or no active output.
std::optional<QSize> currentOutputSize();

// Switches the primary output to a mode of exactly width x height, keeping its position,
// rotation and refresh rate where the output allows. False when the output has no such mode
// or anything fails; the server is left as it was then.
bool setOutputSize(int width, int height);

// For a process forked from the running program: a server that goes away ends it at once, without
// the exit handlers of the program it was copied from (the toolkit's handler would run them, and
// they wait for threads the copy does not have).
void endAtOnceOnLostServer();

// Offers modes on the primary output, as a virtual server (Xvfb) has only its own. The server
// drops them when this connection goes: keep the offer while they are needed, and end it before
// the server.
class ModeOffer {
public:
    ModeOffer();
    ~ModeOffer();
    ModeOffer(const ModeOffer &) = delete;
    ModeOffer &operator=(const ModeOffer &) = delete;
    // A mode of exactly width x height; true when the output lists it afterwards.
    bool add(int width, int height);

private:
    struct Held;
    std::unique_ptr<Held> m_held;
};

} // namespace golazium::xrandr
