/*
 * Checks the text format of the season's record files at the level of bytes, in both directions.
 * RecordWriter turns numbers and texts into lines, RecordReader takes the same bytes apart value
 * by value, and the cp1252 functions convert between characters and single bytes. A reader moves
 * forward through its bytes with each read, so the order of the read calls in a test is part of
 * what is checked. What cannot be read cleanly still gives a value, and the note of it goes to a
 * DamageLog that the test owns and inspects after reading. The last tests write a file through the
 * season store and ask for the refusal of texts that cannot be stored.
 */
#include "store/record.h"
#include "support/seasonfixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace golazium {
namespace {

// Each call uses a fresh writer, so the result is one complete line with its line end and several
// results can be joined into a longer file.
QByteArray numberBytes(int value) {
    RecordWriter w;
    w.writeNumber(value);
    return w.bytes();
}

// Reads up to the end of the bytes, so a surplus or missing value shows as a list of the wrong
// length. A final line end adds no empty value.
QStringList readAllTexts(const QByteArray &bytes, DamageLog *log = nullptr) {
    RecordReader r(bytes, u"TEST"_s, log);
    QStringList values;
    while (!r.atEnd())
        values.append(r.readText());
    return values;
}

// --- Numbers ---

TEST(RecordNumbers, WrittenWithTheBlankOfTheSignAndATrailingBlank) {
    // The blank in front stands where a negative number has its minus. 32767 and -32768 are the
    // ends of the range that readNumber accepts.
    const struct {
        int value;
        QByteArray bytes;
    } cases[] = {
        {0, " 0 \r\n"},  {4, " 4 \r\n"},         {12, " 12 \r\n"},
        {-3, "-3 \r\n"}, {32767, " 32767 \r\n"}, {-32768, "-32768 \r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(numberBytes(c.value), c.bytes);
        DamageLog log;
        RecordReader r(c.bytes, u"TEST"_s, &log);
        EXPECT_EQ(r.readNumber(), c.value);
        EXPECT_TRUE(r.atEnd());
        EXPECT_TRUE(log.isEmpty());
    }
}

// A number starts with a blank, but readText skips leading blanks: 21200 is stored as " 21200 "
// and its first character read is the 2.
TEST(RecordNumbers, ZeroReadAsTextGivesTheStatusDigitFirst) {
    // The status line of a fixture is read as text and judged by its first character.
    RecordReader r(numberBytes(0) + numberBytes(21200), u"JOUR1"_s);
    const QString zero = r.readText();
    const QString postponed = r.readText();
    // Stops the test here on an empty text, where at(0) would be out of range.
    ASSERT_FALSE(zero.isEmpty());
    EXPECT_EQ(zero.at(0), u'0');
    EXPECT_EQ(postponed.at(0), u'2');
}

// Numbers without the sign's blank, with extra blanks, a tab, a plus or leading zeros are accepted
// without a note.
TEST(RecordNumbers, BareDisplayTextsReadLikeNumbers) {
    const struct {
        QByteArray line;
        int value;
    } cases[] = {
        {" 12 \r\n", 12}, {"12\r\n", 12}, {"   12\r\n", 12}, {"12   \r\n", 12}, {"-3\r\n", -3},
        {"-3 \r\n", -3},  {"+7\r\n", 7},  {"\t5\r\n", 5},    {"007\r\n", 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        DamageLog log;
        RecordReader r(c.line, u"CLASSE"_s, &log);
        EXPECT_EQ(r.readNumber(), c.value);
        EXPECT_TRUE(log.isEmpty());
    }
    // writeBare adds no blanks around the number, where writeNumber would give " 0 " for zero.
    RecordWriter w;
    w.writeBare(-3);
    w.writeBare(0);
    EXPECT_EQ(w.bytes(), QByteArray("-3\r\n0\r\n"));
}

// The writer goes beyond the range the reader accepts: it writes all ten digits of 2147483647,
// while 40000 already reads as damaged.
TEST(RecordNumbers, EveryDigitWrittenAtTheExtremesAndBetweenTexts) {
    RecordWriter w;
    w.writeNumber(2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    w.writeBare(-2147483647 - 1);
    w.writeText(u"Sète, FC"_s);
    w.writeBare(10);
    w.writeText(QString());
    w.writeNumber(-10);
    EXPECT_EQ(w.bytes(), QByteArray(" 2147483647 \r\n-2147483648\r\n\"S\xE8te, FC\"\r\n10\r\n\r\n-10 \r\n"));
}

// Without a leading number, or with one out of range, the value is 0: 40000 is not cut down to
// 32767. With something left over after a valid number, that number is kept, so "12abc" gives 12.
TEST(RecordNumbers, LinesThatAreNoNumberAreNoted) {
    // A damaged line still gives the number it starts with.
    const struct {
        QByteArray line;
        int value;
    } cases[] = {
        {"abc\r\n", 0},   {"\r\n", 0},       {"-\r\n", 0},
        {"40000\r\n", 0}, {"-32769\r\n", 0}, {"99999999999999999999\r\n", 0},
        {"1 2\r\n", 1},   {"12abc\r\n", 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        DamageLog log;
        RecordReader r(c.line, u"ACTUEL"_s, &log);
        EXPECT_EQ(r.readNumber(), c.value);
        EXPECT_TRUE(r.damaged());
        ASSERT_EQ(log.entries().size(), 1);
        EXPECT_EQ(log.entries()[0], (Damage{u"ACTUEL"_s, 1, u"nombre illisible"_s}));
    }
}

TEST(RecordNumbers, ACommaSplitsTheLineIntoTwoValues) {
    DamageLog log;
    RecordReader r(" 1, 2 \r\n 3 \r\n", u"TEST"_s, &log);
    EXPECT_EQ(r.readNumber(), 1);
    EXPECT_EQ(r.lineNumber(), 1);
    EXPECT_EQ(r.readNumber(), 2);
    EXPECT_EQ(r.readNumber(), 3);
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(log.isEmpty());
}

// --- Texts ---

TEST(RecordTexts, ReadingRules) {
    const struct {
        const char *what;
        // A literal converts only up to its first NUL, so the case with a NUL gives its length: A,
        // NUL, B, two control bytes, CR and LF make 7.
        QByteArray bytes;
        QStringList values;
        bool damaged = false; // read all the same, and the file noted
    } cases[] = {
        {"empty line", "\r\n", {u""_s}},
        {"leading blanks skipped", "   LE HAVRE\r\n", {u"LE HAVRE"_s}},
        {"leading tab skipped", "\tLENS\r\n", {u"LENS"_s}},
        {"trailing blanks kept", "NANTES  \r\n", {u"NANTES  "_s}},
        {"comma ends the value, the rest is the next one", "A,B\r\nC\r\n", {u"A"_s, u"B"_s, u"C"_s}},
        {"comma at the end of the line", "A,\r\nB\r\n", {u"A"_s, u""_s, u"B"_s}},
        {"blanks after the comma skipped", "A,  B\r\n", {u"A"_s, u"B"_s}},
        {"LF-only line ends", "A\nB\n\nC\n", {u"A"_s, u"B"_s, u""_s, u"C"_s}},
        {"no line end after the last value", "A\r\nB", {u"A"_s, u"B"_s}},
        {"quoted comma", "\"A,B\"\r\n", {u"A,B"_s}},
        {"doubled quotes", "\"DIT \"\"OUI\"\"\"\r\n", {u"DIT \"OUI\""_s}},
        {"quoted leading quote", "\"\"\"X\"\r\n", {u"\"X"_s}},
        {"text after the closing quote dropped up to the comma", "\"A\"xyz,B\r\n", {u"A"_s, u"B"_s}},
        {"inner quote of a plain text", "A \"B\" C\r\n", {u"A \"B\" C"_s}},
        {"Windows-1252 bytes", "\xC9\xC7\x80\r\n", {u"ÉÇ€"_s}},
        {"undefined bytes read as question marks", "\x81\x8D\x8F\x90\x9D\r\n", {u"?????"_s}, true},
        {"NUL and other controls read as question marks",
         QByteArray("A\0B\x01\x7F\r\n", 7),
         {u"A?B??"_s},
         true},
        {"lone CR inside a line", "A\rB\r\n", {u"A\rB"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        DamageLog log;
        EXPECT_EQ(readAllTexts(c.bytes, &log), c.values);
        EXPECT_EQ(log.isEmpty(), !c.damaged);
    }
}

// An open quote ends with its line, so the damage does not swallow D on the next one.
TEST(RecordTexts, UnclosedQuoteKeepsTheRestAndIsNoted) {
    DamageLog log;
    EXPECT_EQ(readAllTexts("\"ABC\r\nD\r\n", &log), (QStringList{u"ABC"_s, u"D"_s}));
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_EQ(log.entries()[0].line, 1);
}

// A comma or a leading quote makes the stored form quoted, and only then are inner quotes doubled.
// So "LES DOGUES" gets three quotes at each end, one enclosing and two for its own, while A "B" C
// stays plain.
TEST(RecordTexts, StoredFormQuotesOnlyWhatWouldNotReadBack) {
    const struct {
        QString text;
        QString stored;
    } cases[] = {
        {u"NANTES"_s, u"NANTES"_s},
        {u"LE HAVRE"_s, u"LE HAVRE"_s},
        {u"FABRICE D'URVOUVANE"_s, u"FABRICE D'URVOUVANE"_s},
        {u"?"_s, u"?"_s},
        {u""_s, u""_s},
        {u"A \"B\" C"_s, u"A \"B\" C"_s},
        {u"RUE X, 12"_s, u"\"RUE X, 12\""_s},
        {u"\"LES DOGUES\""_s, u"\"\"\"LES DOGUES\"\"\""_s},
        {u"A,\"B\","_s, u"\"A,\"\"B\"\",\""_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(record::storedForm(c.text), c.stored);
        RecordWriter w;
        w.writeText(c.text);
        // A second value shows that the first took up exactly its own line; otherwise NEXT would
        // be shifted or split.
        w.writeText(u"NEXT"_s);
        DamageLog log;
        EXPECT_EQ(readAllTexts(w.bytes(), &log), (QStringList{c.text, u"NEXT"_s}));
        EXPECT_TRUE(log.isEmpty());
    }
}

// Leading blanks do not cause quoting: they reach the file, and the reader skips them.
TEST(RecordTexts, PlainTextWithLeadingBlanksReadsBackWithoutThem) {
    RecordWriter w;
    w.writeText(u"   PARIS"_s);
    EXPECT_EQ(w.bytes(), QByteArray("   PARIS\r\n"));
    EXPECT_EQ(readAllTexts(w.bytes()), QStringList{u"PARIS"_s});
}

// --- Code page ---

TEST(Cp1252, EveryByteRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::firstUnencodable(text), -1);
    EXPECT_EQ(cp1252::encode(text), all);
    // One character at a time, so a wrong byte is named by its value.
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(cp1252::encode(QString(text.at(b))), QByteArray(1, char(b))) << b;
}

// €, Œ, œ, Ÿ and ’ lie between 0x80 and 0x9F, where Latin-1 has control characters, so a Latin-1
// conversion would fail here.
TEST(Cp1252, CharactersOfTheCodePage) {
    const struct {
        QString text;
        QByteArray bytes;
    } cases[] = {
        {u"É"_s, "\xC9"}, {u"Ç"_s, "\xC7"}, {u"é"_s, "\xE9"}, {u"€"_s, "\x80"},           {u"Œ"_s, "\x8C"},
        {u"œ"_s, "\x9C"}, {u"Ÿ"_s, "\x9F"}, {u"’"_s, "\x92"}, {u"ÉLODIE"_s, "\xC9LODIE"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(cp1252::encode(c.text), c.bytes);
        EXPECT_EQ(cp1252::decode(c.bytes), c.text);
        EXPECT_TRUE(cp1252::canEncode(c.text));
    }
}

// The position counts from 0, and -1 means that the whole text fits. ΑΒΓ is Greek and fails at 0
// although its first letters look Latin.
TEST(Cp1252, CharactersOutsideTheCodePageAreFound) {
    const struct {
        QString text;
        qsizetype first;
    } cases[] = {
        {u"ZOË"_s, -1}, {u"ŁÓDŹ"_s, 0}, {u"AB✓"_s, 2}, {u"ĀB"_s, 0}, {u"OK 😀"_s, 3}, {u"ΑΒΓ"_s, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(cp1252::firstUnencodable(c.text), c.first);
        EXPECT_EQ(cp1252::canEncode(c.text), c.first < 0);
    }
    // Should one slip through, it becomes one '?' a character and never breaks a line.
    EXPECT_EQ(cp1252::encode(u"A✓B"_s), QByteArray("A?B"));
}

// --- Damage log ---

TEST(DamageLog, OneNotePerFileAndFilesTakenOnce) {
    // One reader notes its file once, however many reads fail. A direct add is not filtered, so
    // the log holds ACTUEL, SUITE and ACTUEL again.
    DamageLog log;
    {
        RecordReader r("abc\r\n", u"ACTUEL"_s, &log);
        r.readNumber();
        r.readNumber(); // past the end: already noted
        r.readText();
    }
    {
        RecordReader r(QByteArray(), u"SUITE"_s, &log);
        r.readText();
        EXPECT_EQ(r.lineNumber(), 1);
    }
    log.add(u"ACTUEL"_s, 0, u"fichier absent"_s);
    ASSERT_EQ(log.entries().size(), 3);
    EXPECT_EQ(log.entries()[1], (Damage{u"SUITE"_s, 1, u"fin de fichier prématurée"_s}));
    // takeFiles names ACTUEL once despite its two entries, and empties the log.
    EXPECT_EQ(log.takeFiles(), (QStringList{u"ACTUEL"_s, u"SUITE"_s}));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(log.takeFiles().isEmpty());
}

// --- Whole files ---

TEST(RecordFiles, AFileWrittenTwiceHoldsTheSecondContent) {
    test::TempSeason season;
    RecordWriter first;
    // Nine lines of 5 bytes make 45, against 5 for the second content, so old bytes left behind
    // would show.
    for (int i = 0; i < 9; ++i)
        first.writeNumber(1);
    RecordWriter second;
    second.writeNumber(0);
    ASSERT_TRUE(season.store().writeBytes(u"ENCOUR"_s, first.bytes()));
    ASSERT_TRUE(season.store().writeBytes(u"ENCOUR"_s, second.bytes()));
    EXPECT_EQ(season.bytes(u"ENCOUR"_s), QByteArray(" 0 \r\n"));
    // Writing must also leave no other file beside ENCOUR.
    EXPECT_EQ(season.files(), QStringList{u"ENCOUR"_s});
}

} // namespace
} // namespace golazium

namespace golazium {
namespace {

// An empty reason means the text can be stored. Commas and quotes are no ground for refusal, since
// the stored form can quote them; only characters outside the code page are.
TEST(StorableText, EntryScreensGetAFrenchRefusalForWhatTheCodePageCannotHold) {
    using namespace Qt::StringLiterals;
    const struct {
        QString text;
        bool storable;
    } cases[] = {
        {u"SAINT-ÉTIENNE"_s, true}, {u"L'AJA, LES BOURGUIGNONS"_s, true},
        {u"\"LE STADE\""_s, true},  {u"ŒUVRE € ™"_s, true},
        {u"ŁÓDŹ"_s, false},         {u"STADE \u263A"_s, false},
    };
    for (const auto &c : cases) {
        const QString reason = record::unstorableReason(c.text);
        EXPECT_EQ(reason.isEmpty(), c.storable) << c.text.toStdString();
        if (!c.storable) {
            EXPECT_TRUE(reason.startsWith(u"Le caractère « "_s)) << reason.toStdString();
        }
    }
}

} // namespace
} // namespace golazium
