// A player's name as the squads hold it: the one rule of the squads screen and of the name typed
// in the console's scorer entry.
#pragma once

#include <QString>

namespace golazium::players {

struct NameAnswer {
    bool accepted = false;
    QString value; // in capitals, when accepted
    QString why;   // one French line, when refused
};

// "?" is accepted (an empty slot); an empty answer is neither accepted nor refused (why empty).
NameAnswer settleName(const QString &answer);

} // namespace golazium::players
