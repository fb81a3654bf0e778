// The user's favourite club, kept in FAVORI (docs/favori.md): one text line, the club's name as
// the match-day files write it. No file, or an empty line: no favourite.
#pragma once

#include "store/seasonstore.h"

#include <QByteArray>
#include <QString>

namespace golazium::favourite {

// The club's name; empty when there is none. A damaged file is noted and read as none.
QString read(const SeasonStore &store);
// The file's bytes for that club (an empty name clears the choice).
QByteArray format(const QString &club);

} // namespace golazium::favourite
