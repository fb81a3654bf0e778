// What assistive technology is told of the binder's own controls: their role (button, text or
// help line), name, description and press action, and the help line's text as it changes.
#pragma once

#include <QString>

class QWidget;

namespace golazium::access {

enum class Role {
    Button,   // a click does something: pressable, a Tab stop
    Text,     // shows something; never a Tab stop
    HelpLine, // the help line: a status bar whose changes are announced
};

// Set to true on the binder's frames that hold controls.
inline constexpr char kPanelProperty[] = "golaziumPanel";

// Registers the accessible interface of the binder's controls with Qt (once per program).
void install();

// Whether assistive technology listens now (the binder works out names only then).
bool listening();

// A caption as a screen reader says it: one spelt out letter by letter ("M E S S A G E S") is
// read as its word ("Messages"); any other is read as it stands.
QString spoken(const QString &caption);

// Tells assistive technology that the help line's text changed from before to after (its name
// change is the caption's own).
void announce(QWidget *helpLine, const QString &before, const QString &after);

} // namespace golazium::access
