// The record encoding shared by every file of the data directory: one value a line,
// Windows-1252 bytes, CR LF, numbers with their blanks, texts bare.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace golazium {

// What a reader found wrong with a file; a screen tells the user once, naming the file.
struct Damage {
    QString file;
    int line = 0; // 1-based; 0 for the whole file (missing)
    QString what; // French, short
    friend bool operator==(const Damage &, const Damage &) = default;
};

class DamageLog {
public:
    void add(const QString &file, int line, const QString &what);
    bool isEmpty() const { return m_entries.isEmpty(); }
    const QVector<Damage> &entries() const { return m_entries; }
    // Files named in the log since the last call, each once; clears the log.
    QStringList takeFiles();
    // A file is told to the user once in a run: of these files, those not told yet, now told.
    QStringList tell(const QStringList &files);
    // takeFiles, less the files told already; those given are told.
    QStringList takeUntold() { return tell(takeFiles()); }
    void clear() { m_entries.clear(); }
    // Whether the file was ever noted, told or not: a write over it first keeps its bytes.
    bool wasNoted(const QString &file) const { return m_noted.contains(file); }
    QStringList notedFiles() const { return m_noted; }

private:
    QVector<Damage> m_entries;
    QStringList m_noted;
    QStringList m_told;
};

namespace cp1252 {
// Every byte maps to one character and back; the five bytes the code page leaves
// undefined map to the C1 controls of the same value so that a file round-trips whole.
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);
// The bytes of the text added at the end of out, then room more bytes left for the caller to fill.
void appendEncoded(QByteArray &out, QStringView text, qsizetype room = 0);
// First character the code page cannot hold, or -1.
qsizetype firstUnencodable(const QString &text);
bool canEncode(const QString &text);
// First byte no text file of ours holds (NUL and the other controls but CR, LF and TAB, DEL,
// the five bytes the code page leaves undefined), or -1: the file is binary noise or damaged.
qsizetype firstForeignByte(const QByteArray &bytes);
bool isForeign(char byte);
} // namespace cp1252

// Reads values in order from the bytes of one file. Past the end, or on a line that holds
// no number where one is wanted, it yields 0 / empty and notes the damage once per file.
class RecordReader {
public:
    RecordReader(const QByteArray &bytes, const QString &fileName, DamageLog *log = nullptr);

    QString readText();
    int readNumber();
    // Passes over values without building them (a reader that wants one club's lines).
    void skip(int count);
    // True when every value of the file has been consumed.
    bool atEnd() const;
    // True when nothing but blanks and line ends is left: a file holds no value past this point.
    bool nothingLeft() const;
    // Line the next value comes from (1-based).
    int lineNumber() const { return m_line + 1; }
    bool damaged() const { return m_damaged; }

private:
    // value may be null: the value is passed over.
    bool nextRaw(QString *value, bool *quoted);
    void damage(const QString &what);

    // The current line, found lazily: readers often stop long before the end of a file.
    QStringView currentLine() const;
    void nextLine();

    QString m_text;
    qsizetype m_pos = 0; // start of the current line in m_text
    int m_line = 0;      // index of the current line
    int m_column = 0;    // where the next value of the current line starts
    QString m_file;
    DamageLog *m_log;
    bool m_damaged = false;
};

// Writes values one a line; the result is the whole new content of the file.
class RecordWriter {
public:
    RecordWriter();
    void writeText(const QString &text);
    // A blank in place of the sign for values not negative, and a trailing blank.
    void writeNumber(int value);
    // Figures of tables held as display texts: bare digits, minus sign when negative.
    void writeBare(int value);
    // A list as the files count it: its size on a line, then each entry written by writeEntry.
    template <class List, class WriteEntry> void writeCounted(const List &entries, WriteEntry writeEntry) {
        writeNumber(int(entries.size()));
        for (const auto &e : entries)
            writeEntry(e);
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

namespace record {
// Text as written: plain unless it holds a comma or starts with a double quote (after
// blanks), in which case it is quoted and inner quotes doubled, so that it reads back whole.
QString storedForm(const QString &text);
// Empty when the text can be stored; otherwise the French message an entry screen shows to
// refuse it (a character the code page cannot hold would be lost on disk).
QString unstorableReason(const QString &text);
// Numeric value of a text with blanks skipped; ok false when it holds no number.
int parseNumber(const QString &text, bool *ok);
} // namespace record

} // namespace golazium
