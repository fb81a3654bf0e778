#include "store/seasonstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}
} // namespace

WriteResult atomicReplace(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QByteArray dirPath = QFile::encodeName(dir);
    const QByteArray target = QFile::encodeName(dir + u'/' + name);
    const QByteArray temp = QFile::encodeName(dir + u'/' + name + QLatin1StringView(kTemporarySuffix));

    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return {false, errnoText()};
    if (!writeAll(fd, bytes) || ::fdatasync(fd) != 0) {
        const QString err = errnoText();
        ::close(fd);
        ::unlink(temp.constData());
        return {false, err};
    }
    if (::close(fd) != 0) {
        const QString err = errnoText();
        ::unlink(temp.constData());
        return {false, err};
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        const QString err = errnoText();
        ::unlink(temp.constData());
        return {false, err};
    }
    // The rename is durable only once the directory itself is synced.
    const int dfd = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

SeasonStore::SeasonStore(QString directory) : m_dir(std::move(directory)) {}

QString SeasonStore::canonicalName(const QString &name)
{
    // Wave files keep their mixed-case names; record files are upper case.
    if (name.contains(u'.'))
        return name;
    return name.toUpper();
}

QString SeasonStore::pathOf(const QString &name) const
{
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

bool SeasonStore::exists(const QString &name) const { return QFileInfo::exists(pathOf(name)); }

std::optional<QByteArray> SeasonStore::readBytes(const QString &name) const
{
    QFile f(pathOf(name));
    if (!f.open(QIODevice::ReadOnly)) {
        m_damage.add(canonicalName(name), 0, u"fichier absent"_s);
        return std::nullopt;
    }
    return f.readAll();
}

RecordReader SeasonStore::reader(const QString &name) const
{
    const auto bytes = readBytes(name);
    return RecordReader(bytes.value_or(QByteArray()), canonicalName(name), &m_damage);
}

WriteResult SeasonStore::writeBytes(const QString &name, const QByteArray &bytes) const
{
    const QString target = QFileInfo(pathOf(name)).fileName();
    WriteResult r = atomicReplace(m_dir, target, bytes);
    if (!r.ok)
        m_lastError = canonicalName(name) + u" : "_s + r.error;
    return r;
}

bool SeasonStore::remove(const QString &name) const
{
    const QString path = pathOf(name);
    if (!QFileInfo::exists(path))
        return true;
    if (!QFile::remove(path))
        return false;
    const int dfd = ::open(QFile::encodeName(m_dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

int SeasonStore::removeStaleTemporaries() const
{
    int removed = 0;
    const QStringList stale =
        QDir(m_dir).entryList({u"*"_s + QLatin1StringView(kTemporarySuffix)}, QDir::Files | QDir::Hidden);
    for (const QString &e : stale)
        if (QFile::remove(m_dir + u'/' + e))
            ++removed;
    return removed;
}

} // namespace golazium
