#include "store/heldfiles.h"

#include <QFile>

#include <sys/stat.h>

namespace golazium {

namespace {

constexpr time_t kSettledSeconds = 3;

bool sameFile(const struct stat &st, dev_t device, ino_t inode, off_t size, const timespec &modified) {
    return st.st_dev == device && st.st_ino == inode && st.st_size == size &&
           st.st_mtim.tv_sec == modified.tv_sec && st.st_mtim.tv_nsec == modified.tv_nsec;
}

} // namespace

std::optional<QByteArray> HeldFiles::bytes(const SeasonStore &store, const QString &name) {
    struct stat st {};
    auto it = m_files.find(name);
    if (it != m_files.end() && it->directory == store.directory() &&
        ::stat(it->nativePath.constData(), &st) == 0 &&
        sameFile(st, it->device, it->inode, it->size, it->modified))
        return it->bytes;
    m_files.remove(name);

    // Read through an open descriptor, so that what is held is what was read.
    const QString path = store.pathOf(name);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || ::fstat(f.handle(), &st) != 0)
        return store.readBytes(name);
    const QByteArray bytes = f.readAll();
    // A change within the same time stamp would go unseen (file systems stamp by the tick, some
    // by two seconds): a file changed in the last seconds is not held, nor one that changed
    // size while read.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    if (!S_ISREG(st.st_mode) || st.st_size != bytes.size() ||
        now.tv_sec - st.st_mtim.tv_sec <= kSettledSeconds)
        return bytes;
    m_files.insert(name, Held{store.directory(), QFile::encodeName(path), st.st_dev, st.st_ino, st.st_size,
                              st.st_mtim, bytes});
    return bytes;
}

} // namespace golazium
