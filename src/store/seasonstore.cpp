#include "store/seasonstore.h"

#include "store/filesystem.h"
#include "store/seasonchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {

WriteResult atomicReplace(const QString &dir, const QString &name, const QByteArray &bytes) {
    const SeasonStore store(dir);
    SeasonChange change(store);
    change.replace(name, bytes, SeasonChange::Naming::Exact);
    return change.commit();
}

SeasonStore::SeasonStore(QString directory) : m_dir(std::move(directory)) {}

FileSystem &SeasonStore::fileSystem() const {
    return m_fs ? *m_fs : FileSystem::system();
}

QString SeasonStore::canonicalName(const QString &name) {
    // Wave files keep their mixed-case names; record files are upper case.
    if (name.contains(u'.'))
        return name;
    return name.toUpper();
}

QString SeasonStore::pathOf(const QString &name) const {
    const QString canonical = canonicalName(name);
    const QString path = m_dir + u'/' + canonical;
    if (QFileInfo::exists(path))
        return path;
    // A season prepared elsewhere may carry other cases; take the one file that matches.
    const QStringList entries = QDir(m_dir).entryList(QDir::Files);
    for (const QString &e : entries)
        if (e.compare(canonical, Qt::CaseInsensitive) == 0)
            return m_dir + u'/' + e;
    return path;
}

bool SeasonStore::exists(const QString &name) const {
    return QFileInfo::exists(pathOf(name));
}

std::optional<QByteArray> SeasonStore::readPath(const QString &path) const {
    const int fd = fileSystem().openForReading(QFile::encodeName(path).constData());
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // One read of the size the file has; one more byte of room so that the end shows at once.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(have + 4096); // it grew meanwhile
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += n;
    }
    ::close(fd);
    bytes.truncate(have);
    return bytes;
}

std::optional<QByteArray> SeasonStore::readBytes(const QString &name) const {
    // The file under its own name first: the look for another case is for a file not found so.
    const QString direct = m_dir + u'/' + canonicalName(name);
    std::optional<QByteArray> bytes = readPath(direct);
    if (!bytes) {
        if (const QString other = pathOf(name); other != direct)
            bytes = readPath(other);
    }
    if (!bytes) {
        m_damage.add(canonicalName(name), 0, u"fichier absent"_s);
        return std::nullopt;
    }
    return bytes;
}

RecordReader SeasonStore::reader(const QString &name) const {
    const auto bytes = readBytes(name);
    return RecordReader(bytes.value_or(QByteArray()), canonicalName(name), &m_damage);
}

WriteResult SeasonStore::writeBytes(const QString &name, const QByteArray &bytes) const {
    SeasonChange change(*this);
    change.replace(name, bytes);
    return change.commit();
}

bool SeasonStore::remove(const QString &name) const {
    if (!QFileInfo::exists(pathOf(name)))
        return true;
    SeasonChange change(*this);
    change.remove(name);
    return change.commit().ok;
}

int SeasonStore::removeStaleTemporaries() const {
    // The staged files of a complete intent are the change itself: it is carried out first, and
    // an intent that cannot be keeps them.
    if (!completeIntent())
        return 0;
    int removed = 0;
    const QStringList stale =
        QDir(m_dir).entryList({u"*"_s + QLatin1StringView(kTemporarySuffix)}, QDir::Files | QDir::Hidden);
    for (const QString &e : stale)
        if (QFile::remove(m_dir + u'/' + e))
            ++removed;
    return removed;
}

} // namespace golazium
