// The reader of the club directory files: "?" for what is missing, damage noted for a file that
// is short, holds an empty value or more values than its layout; a whole file reads back as written.
#include "store/layouts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

TEST(DirectoryFile, MissingValuesAreQuestionMarksAndTheDamageIsNoted) {
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList values;
        bool damaged;
    };
    const Case cases[] = {
        {"whole", "A\r\nB\r\nC\r\n", {u"A"_s, u"B"_s, u"C"_s}, false},
        {"blank lines at the end", "A\r\nB\r\nC\r\n\r\n  \r\n", {u"A"_s, u"B"_s, u"C"_s}, false},
        {"no line end at the end", "A\r\nB\r\nC", {u"A"_s, u"B"_s, u"C"_s}, false},
        {"quoted comma", "\"A, B\"\r\nB\r\nC\r\n", {u"A, B"_s, u"B"_s, u"C"_s}, false},
        {"short", "A\r\n", {u"A"_s, u"?"_s, u"?"_s}, true},
        {"missing", "", {u"?"_s, u"?"_s, u"?"_s}, true},
        {"empty value", "A\r\n\r\nC\r\n", {u"A"_s, u"?"_s, u"C"_s}, true},
        {"one too many", "A\r\nB\r\nC\r\nD\r\n", {u"A"_s, u"B"_s, u"C"_s}, true},
        {"a bare comma makes two values", "A,B\r\nC\r\nD\r\n", {u"A"_s, u"B"_s, u"C"_s}, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        DamageLog log;
        EXPECT_EQ(layout::parseDirectoryFile(k.bytes, 3, u"STADES"_s, &log), k.values);
        EXPECT_EQ(log.takeFiles(), k.damaged ? QStringList{u"STADES"_s} : QStringList());
    }
}

TEST(DirectoryFile, AWholeFileReadsBackByteForByte) {
    const QByteArray bytes = "STADE ABBE-DESCHAMPS\r\n\"24, RUE \"\"X\"\"\"\r\n?\r\nPARC L\xe9SCURE\r\n";
    DamageLog log;
    EXPECT_EQ(layout::formatTexts(layout::parseDirectoryFile(bytes, 4, u"STADES"_s, &log)), bytes);
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
} // namespace golazium
