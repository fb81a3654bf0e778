/*
 * Turns the entry log into lines and back, and adds a line to a season change. A line is seven
 * values in a fixed order, which parseJournal and formatJournalLine have to keep alike. Adding a
 * line means building the day's whole log again, from what the change already holds or else from
 * the store, and handing the result to the change.
 */
#include "store/journalfile.h"

#include "store/filenames.h"
#include "store/seasonchange.h"
#include "store/seasonstore.h"
#include "store/types.h"

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
// Serves both writing and reading: with another pattern the times in existing logs would no longer
// parse, and parseJournal would report those logs as damaged.
const QString kTimeFormat = u"yyyy-MM-dd HH:mm:ss"_s;
} // namespace

namespace layout {

QString journalFileName(int day) {
    return day <= 0 ? file::JOURNAL : file::JOURNAL + QString::number(day);
}

// Damage is collected in a local log first, so that out.damaged is set even when the caller passes
// no log. The lines before the first bad one are kept.
JournalFile parseJournal(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    JournalFile out;
    DamageLog local;
    RecordReader r(bytes, fileName, &local);
    while (!r.damaged() && !r.nothingLeft()) {
        const int at = r.lineNumber();
        JournalLine line;
        line.time = QDateTime::fromString(r.readText(), kTimeFormat);
        line.screen = r.readText();
        const int kind = r.readNumber();
        // Cast ahead of the range check below, which tests the plain number; a line whose kind
        // lies outside the range is never appended.
        line.kind = JournalKind(kind);
        line.day = r.readNumber();
        line.fixture = r.readNumber();
        line.before = r.readText();
        line.after = r.readText();
        if (r.damaged())
            break;
        if (!line.time.isValid() || kind < 1 || kind > kJournalKinds || line.day < 0 ||
            line.day > kMatchDays || line.fixture < 0 || line.fixture > kFixtures) {
            local.add(fileName, at, u"ligne du journal illisible"_s);
            break;
        }
        out.lines.append(line);
    }
    if (!local.isEmpty()) {
        out.damaged = true;
        if (log)
            for (const Damage &d : local.entries())
                log->add(d.file, d.line, d.what);
    }
    return out;
}

QByteArray formatJournalLine(const JournalLine &line) {
    RecordWriter w;
    w.writeText(line.time.toString(kTimeFormat));
    w.writeText(line.screen);
    w.writeNumber(int(line.kind));
    w.writeNumber(line.day);
    w.writeNumber(line.fixture);
    w.writeText(line.before);
    w.writeText(line.after);
    return w.bytes();
}

} // namespace layout

namespace journal {

JournalFile read(const SeasonStore &store, int day) {
    const QString name = layout::journalFileName(day);
    if (!store.exists(name))
        return {};
    const std::optional<QByteArray> bytes = store.readBytes(name);
    return layout::parseJournal(bytes.value_or(QByteArray()), name, &store.damage());
}

// For example 20:45:12.730 becomes 20:45:12.000; a valid time given by the caller is otherwise
// kept.
JournalLine stamped(JournalLine line) {
    if (!line.time.isValid())
        line.time = QDateTime::currentDateTime();
    // The file keeps whole seconds: a line read back equals the one written.
    line.time = line.time.addMSecs(-line.time.time().msec());
    return line;
}

void append(SeasonChange &change, const JournalLine &line) {
    const QString name = layout::journalFileName(line.day);
    QByteArray bytes;
    if (const std::optional<QByteArray> staged = change.bytesOf(name)) {
        bytes = *staged; // a second line of the same change
    } else if (const SeasonStore &store = change.store(); store.exists(name)) {
        const std::optional<QByteArray> held = store.readBytes(name);
        // A damaged log is noted (the change keeps its bytes aside) and a new one begun.
        if (held && !layout::parseJournal(*held, name, &store.damage()).damaged)
            bytes = *held;
    }
    change.replace(name, bytes + layout::formatJournalLine(stamped(line)));
}

} // namespace journal

} // namespace golazium
