// Reads any bytes as a record file, mixing text and number reads, and checks what a reader
// promises: it always ends, notes a damaged file once, and every text it yields is written back
// in a form that reads back.
#include "store/record.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace golazium;
using namespace Qt::StringLiterals;

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_record: %s\n", what);
        std::abort();
    }
}

QString withoutLeadingBlanks(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    return text.mid(i);
}

void checkTextRoundTrip(const QString &value) {
    RecordWriter w;
    w.writeText(value);
    DamageLog log;
    RecordReader back(w.bytes(), u"BACK"_s, &log);
    const QString read = back.readText();
    // Leading blanks are lost on reading, as for any text of a file; the rest comes back whole.
    const QString expected = withoutLeadingBlanks(value);
    check(read == expected, "text does not read back");
    check(back.atEnd(), "text written on more than one line");
    check(log.isEmpty(), "text written reads as damaged");
}

void checkNumberRoundTrip(int value) {
    RecordWriter w;
    w.writeNumber(value);
    w.writeBare(value);
    DamageLog log;
    RecordReader back(w.bytes(), u"BACK"_s, &log);
    check(back.readNumber() == value && back.readNumber() == value, "number does not read back");
    check(log.isEmpty() && back.atEnd(), "number written reads as damaged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The first byte is the read pattern: bit k set makes read k (modulo 8) a number read.
    const uint8_t pattern = size > 0 ? data[0] : 0;
    const QByteArray bytes =
        size > 0 ? QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)) : QByteArray();

    const QString decoded = cp1252::decode(bytes);
    check(decoded.size() == bytes.size(), "decode changes the length");
    check(cp1252::encode(decoded) == bytes, "code page does not round-trip");
    check(cp1252::firstUnencodable(decoded) == -1, "decoded text not encodable");

    DamageLog log;
    RecordReader r(bytes, u"FUZZ"_s, &log);
    size_t reads = 0;
    int lastLine = r.lineNumber();
    // Three reads past the end show that a reader keeps yielding empty values quietly.
    int pastEnd = 3;
    while (!r.atEnd() || pastEnd-- > 0) {
        const bool wasAtEnd = r.atEnd();
        if (pattern & (1u << (reads % 8))) {
            const int n = r.readNumber();
            check(n >= -32768 && n <= 32767, "number outside 16 bits");
            if (wasAtEnd)
                check(n == 0, "number past the end");
        } else {
            const QString t = r.readText();
            if (wasAtEnd)
                check(t.isEmpty(), "text past the end");
            else
                checkTextRoundTrip(t);
            bool ok = false;
            const int n = record::parseNumber(t, &ok);
            if (ok)
                checkNumberRoundTrip(n);
            else
                check(n >= -32768 && n <= 32767, "parsed number outside 16 bits");
        }
        ++reads;
        check(r.lineNumber() >= lastLine, "reader went back");
        lastLine = r.lineNumber();
        // Every read consumes a line or a comma: no more reads than bytes.
        check(reads <= size + 4, "reader does not advance");
    }
    check(log.entries().size() <= 1, "more than one note for one file");
    check(r.damaged() == !log.isEmpty(), "damage flag and log disagree");
    return 0;
}
