// The bytes of data files read once, read again only when the file changes on disk.
#pragma once

#include "store/seasonstore.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <ctime>
#include <sys/types.h>

namespace golazium {

// For files read at every goal but changed only by other screens: a look at the file's size,
// modification time and identity replaces the open, read and close. A file that cannot be read
// is never held, so it is read (and told absent) as often as without this.
class HeldFiles {
public:
    std::optional<QByteArray> bytes(const SeasonStore &store, const QString &name);

private:
    struct Held {
        QString directory;
        QByteArray nativePath; // as the system call takes it: no conversion at each goal
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        QByteArray bytes;
    };
    QHash<QString, Held> m_files; // by the name asked for
};

} // namespace golazium
