#include "store/record.h"

#include <QHash>

#include <array>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace golazium {

void DamageLog::add(const QString &file, int line, const QString &what) {
    m_entries.append(Damage{file, line, what});
    if (!m_noted.contains(file))
        m_noted.append(file);
}

QStringList DamageLog::takeFiles() {
    QStringList files;
    for (const Damage &d : std::as_const(m_entries))
        if (!files.contains(d.file))
            files.append(d.file);
    m_entries.clear();
    return files;
}

QStringList DamageLog::tell(const QStringList &files) {
    QStringList fresh;
    for (const QString &f : files)
        if (!m_told.contains(f)) {
            m_told.append(f);
            fresh.append(f);
        }
    return fresh;
}

namespace cp1252 {

namespace {
// Bytes no season file holds: controls other than CR, LF and tab, DEL, and the five that
// Windows-1252 leaves undefined. One look-up a byte: every file read goes through it.
constexpr std::array<bool, 256> kForeign = [] {
    std::array<bool, 256> t{};
    for (int b = 0; b < 0x20; ++b)
        t[b] = b != '\r' && b != '\n' && b != '\t';
    for (int b : {0x7F, 0x81, 0x8D, 0x8F, 0x90, 0x9D})
        t[b] = true;
    return t;
}();
} // namespace

bool isForeign(char byte) {
    return kForeign[static_cast<unsigned char>(byte)];
}

qsizetype firstForeignByte(const QByteArray &bytes) {
    const auto *d = reinterpret_cast<const unsigned char *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (kForeign[d[i]])
            return i;
    return -1;
}
namespace {
// 0x80..0x9F; the undefined ones (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their C1 value.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteFor(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}
} // namespace

QString decode(const QByteArray &bytes) {
    QString out;
    out.resize(bytes.size());
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

QByteArray encode(const QString &text) {
    QByteArray out;
    appendEncoded(out, text);
    return out;
}

void appendEncoded(QByteArray &out, QStringView text, qsizetype room) {
    const qsizetype at = out.size();
    out.resize(at + text.size() + room);
    char *d = out.data() + at;
    for (QChar c : text) {
        const int b = byteFor(c.unicode());
        *d++ = char(b < 0 ? '?' : b);
    }
}

qsizetype firstUnencodable(const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (byteFor(text[i].unicode()) < 0)
            return i;
    return -1;
}

bool canEncode(const QString &text) {
    return firstUnencodable(text) < 0;
}
} // namespace cp1252

namespace record {

QString storedForm(const QString &text) {
    qsizetype first = 0;
    // The reader skips tabs as well as blanks before it looks for a quote.
    while (first < text.size() && (text[first] == u' ' || text[first] == u'\t'))
        ++first;
    const bool needsQuotes = text.contains(u',') || (first < text.size() && text[first] == u'"');
    if (!needsQuotes)
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

QString unstorableReason(const QString &text) {
    const qsizetype at = cp1252::firstUnencodable(text);
    if (at < 0)
        return {};
    return u"Le caractère « "_s + text.mid(at, text[at].isHighSurrogate() ? 2 : 1) +
           u" » ne peut pas être enregistré : modifiez la saisie."_s;
}

int parseNumber(const QString &text, bool *ok) {
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = t[i] == u'-';
        ++i;
    }
    const qsizetype digitsStart = i;
    long long value = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        value = value * 10 + (t[i].unicode() - u'0');
        if (value > 100000)
            value = 100000; // keeps overflow out; range is checked below
        ++i;
    }
    const bool digits = i > digitsStart;
    if (negative)
        value = -value;
    const bool inRange =
        value >= std::numeric_limits<qint16>::min() && value <= std::numeric_limits<qint16>::max();
    *ok = digits && i == t.size() && inRange;
    if (!digits || !inRange)
        return 0;
    return int(value);
}

} // namespace record

RecordReader::RecordReader(const QByteArray &bytes, const QString &fileName, DamageLog *log)
    : m_text(cp1252::decode(bytes)), m_file(fileName), m_log(log) {
    const qsizetype bad = cp1252::firstForeignByte(bytes);
    if (bad < 0)
        return;
    m_damaged = true;
    if (log)
        log->add(fileName, int(bytes.left(bad).count('\n')) + 1, u"caractères illisibles"_s);
    // Such bytes would go back to disk with the values read: they read as question marks (the
    // file's own bytes are kept aside before it is written over).
    for (qsizetype i = bad; i < bytes.size(); ++i)
        if (cp1252::isForeign(bytes[i]))
            m_text[i] = u'?';
}

bool RecordReader::atEnd() const {
    return m_pos >= m_text.size();
}

bool RecordReader::nothingLeft() const {
    for (qsizetype i = m_pos + m_column; i < m_text.size(); ++i)
        if (!m_text.at(i).isSpace())
            return false;
    return true;
}

QStringView RecordReader::currentLine() const {
    qsizetype end = m_text.indexOf(u'\n', m_pos);
    if (end < 0)
        end = m_text.size();
    QStringView line = QStringView(m_text).mid(m_pos, end - m_pos);
    if (line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

void RecordReader::nextLine() {
    const qsizetype end = m_text.indexOf(u'\n', m_pos);
    m_pos = end < 0 ? m_text.size() : end + 1;
    m_column = 0;
    ++m_line;
}

void RecordReader::damage(const QString &what) {
    if (m_damaged)
        return; // one note per file is enough for the user
    m_damaged = true;
    if (m_log)
        m_log->add(m_file, m_line + 1, what);
}

bool RecordReader::nextRaw(QString *value, bool *quoted) {
    *quoted = false;
    if (atEnd()) {
        damage(u"fin de fichier prématurée"_s);
        if (value)
            value->clear();
        return false;
    }
    const QStringView line = currentLine();
    qsizetype i = m_column;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    if (i < line.size() && line[i] == u'"') {
        // Quoted form: a doubled quote stands for one; the value ends at the lone closing quote.
        *quoted = true;
        QString out;
        ++i;
        bool closed = false;
        while (i < line.size()) {
            if (line[i] == u'"') {
                if (i + 1 < line.size() && line[i + 1] == u'"') {
                    out.append(u'"');
                    i += 2;
                    continue;
                }
                closed = true;
                ++i;
                break;
            }
            if (value)
                out.append(line[i]);
            ++i;
        }
        if (!closed)
            damage(u"guillemet non fermé"_s);
        // Leading blanks never survive a read, quoted or not, so a rewrite is stable.
        qsizetype lead = 0;
        while (lead < out.size() && (out[lead] == u' ' || out[lead] == u'\t'))
            ++lead;
        if (value)
            *value = out.mid(lead);
        // Whatever follows the closing quote up to a comma belongs to nothing.
        const qsizetype comma = line.indexOf(u',', i);
        if (comma >= 0)
            m_column = int(comma + 1);
        else
            nextLine();
        return true;
    }
    const qsizetype comma = line.indexOf(u',', i);
    if (comma >= 0) {
        if (value)
            *value = line.mid(i, comma - i).toString();
        m_column = int(comma + 1);
    } else {
        if (value)
            *value = line.mid(i).toString();
        nextLine();
    }
    return true;
}

void RecordReader::skip(int count) {
    bool quoted = false;
    for (int i = 0; i < count && nextRaw(nullptr, &quoted); ++i) {
    }
}

QString RecordReader::readText() {
    QString v;
    bool quoted = false;
    nextRaw(&v, &quoted);
    return v;
}

int RecordReader::readNumber() {
    QString v;
    bool quoted = false;
    const int line = m_line + 1;
    if (!nextRaw(&v, &quoted))
        return 0;
    bool ok = false;
    const int n = record::parseNumber(v, &ok);
    if (!ok && !m_damaged) {
        m_damaged = true;
        if (m_log)
            m_log->add(m_file, line, u"nombre illisible"_s);
    }
    return n;
}

RecordWriter::RecordWriter() {
    m_bytes.reserve(4096);
}

void RecordWriter::writeText(const QString &text) {
    const QString stored = record::storedForm(text);
    // The text and its line end in one piece.
    cp1252::appendEncoded(m_bytes, stored, 2);
    char *end = m_bytes.data() + m_bytes.size() - 2;
    end[0] = '\r';
    end[1] = '\n';
}

namespace {
// The line of a number: an optional lead, the digits with their sign, the line's end. Built whole
// and added in one piece: the writers run after every goal.
void appendNumberLine(QByteArray &out, int value, bool blankForSign, const char *end, int endSize) {
    char line[20];
    int at = 12;
    unsigned v = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        line[--at] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        line[--at] = '-';
    else if (blankForSign)
        line[--at] = ' ';
    std::memcpy(line + 12, end, size_t(endSize));
    const int tail = 12 - at + endSize;
    const qsizetype size = out.size();
    out.resize(size + tail);
    std::memcpy(out.data() + size, line + at, size_t(tail));
}
} // namespace

void RecordWriter::writeNumber(int value) {
    appendNumberLine(m_bytes, value, true, " \r\n", 3);
}

void RecordWriter::writeBare(int value) {
    appendNumberLine(m_bytes, value, false, "\r\n", 2);
}

} // namespace golazium
