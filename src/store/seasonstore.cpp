#include "store/seasonstore.h"

#include "store/filesystem.h"
#include "store/seasonchange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    QFile f;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return f.readAll();
}

std::optional<QByteArray> SeasonStore::readBytes(const QString &name) const {
    const std::optional<QByteArray> bytes = readPath(pathOf(name));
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
