// Runs every typed reader of the season store over the same bytes, then checks that what it
// read writes back in a form that reads back to the same values and the same bytes:
// parse(format(parse(x))) == parse(x) and format(parse(format(parse(x)))) == format(parse(x)).
#include "store/layouts.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace golazium;
using namespace Qt::StringLiterals;

namespace {

// Aborting is how a broken promise reaches the fuzzer, which then keeps the input; layout tells
// which of the readers failed on it.
void check(bool ok, const char *layout, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_layouts: %s: %s\n", layout, what);
        std::abort();
    }
}

// The input itself need not equal what is written: damaged bytes may be tidied by the first parse.
// From then on nothing may move, so the values and the bytes are both compared after a second
// round. Parse takes the bytes and a log, Format takes whatever Parse returns, and that type needs
// an operator==.
template <typename Parse, typename Format>
void stable(const char *layout, const QByteArray &input, Parse parse, Format format) {
    DamageLog first;
    const auto parsed = parse(input, &first);
    // Fuzzed bytes may well be damaged, so only the number of notes is bounded here. The second
    // log is held to more: the program's own output must raise no note.
    check(first.entries().size() <= 2, layout, "too many notes for one file");
    const QByteArray written = format(parsed);
    DamageLog second;
    const auto reread = parse(written, &second);
    const QByteArray rewritten = format(reread);
    check(second.isEmpty(), layout, "written bytes read as damaged");
    check(reread == parsed, layout, "written values do not read back");
    check(rewritten == written, layout, "second write differs from the first");
}

// Called from inside the parse step of the match day, so it runs on the values first read and
// again on those read back.
void touch(const MatchDay &day) {
    // Accessors of the records must hold for any value a file can give.
    volatile int sink = 0;
    // The sink is volatile so that the compiler cannot drop the calls as having no effect.
    for (const Fixture &f : day.fixtures)
        sink = sink + int(f.kind());
    // The range overshoots on purpose: -1 and kClubs + 1 are outside the table whether places
    // count from 0 or from 1, and both accessors must still answer.
    for (int place = -1; place <= kClubs + 1; ++place)
        sink = sink + int(day.clubAt(place).size()) + day.goalsAt(place);
}

} // namespace

// No byte is set aside to choose a layout: each reader gets the whole input, so bytes that are
// interesting for one are tried on the others too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray x(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = u"FUZZ"_s;

    // The form matters only when writing. The parser is not told which one was used and must get
    // the same values from either.
    for (FigureForm form : {FigureForm::Number, FigureForm::Bare}) {
        stable(
            "match day", x,
            [&](const QByteArray &b, DamageLog *l) {
                MatchDay d = layout::parseMatchDay(b, 7, name, l);
                touch(d);
                return d;
            },
            [form](const MatchDay &d) { return layout::formatMatchDay(d, form); });
    }
    // The last argument, false, must be the same for both parses, which holds because stable calls
    // this one lambda twice. No touch here: the accessors are exercised by the case above.
    stable(
        "match day without table", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseMatchDay(b, 0, name, l, false); },
        [](const MatchDay &d) { return layout::formatMatchDay(d, FigureForm::Bare); });
    // The flag goes to the writer alone, so the parser has to read back the first line in both of
    // its written forms.
    for (bool lineOneAsText : {false, true})
        stable(
            "stored table", x,
            [&](const QByteArray &b, DamageLog *l) { return layout::parseStoredTable(b, name, l); },
            [lineOneAsText](const StoredTable &t) { return layout::formatStoredTable(t, lineOneAsText); });
    // The value is a plain int, and the braces wrap it in a list of one for the writer that also
    // serves the longer number files.
    stable(
        "single number", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseSingleNumber(b, name, l); },
        [](int n) { return layout::formatNumbers({n}); });
    stable(
        "single text", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseSingleText(b, name, l); },
        [](const QString &t) { return layout::formatTexts({t}); });
    stable(
        "numbers", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseNumbers(b, kFixtures, name, l); },
        layout::formatNumbers);
    // The same reader serves a list with one text for each club and one with a text for each
    // player, so both lengths are tried.
    for (int count : {kClubs, kClubs * kPlayersPerClub})
        stable(
            "texts", x,
            [&](const QByteArray &b, DamageLog *l) { return layout::parseTexts(b, count, name, l); },
            layout::formatTexts);
    for (int count : {kClubs, kClubs * kPlayersPerClub})
        stable(
            "directory file", x,
            [&](const QByteArray &b, DamageLog *l) {
                QStringList values = layout::parseDirectoryFile(b, count, name, l);
                // A null QString compares equal to an empty one, so this rejects empty values as
                // well as null ones. Whatever the bytes, the reader must hand over exactly count
                // filled entries.
                check(values.size() == count && !values.contains(QString()), "directory file",
                      "a value missing");
                return values;
            },
            layout::formatTexts);
    stable(
        "postponed list", x,
        [&](const QByteArray &b, DamageLog *l) {
            PostponedList list = layout::parsePostponedList(b, name, l);
            // Checks placed in the parse lambda apply to the reread list as well as to the first
            // one.
            check(list.entries.size() <= kPostponedCapacity, "postponed list", "over capacity");
            (void)list.stateText();
            // The text was not kept: stateText is called just to show that it copes with any list
            // the parser lets through.
            return list;
        },
        layout::formatPostponedList);
    stable(
        "advanced marks", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseAdvancedMarks(b, name, l); },
        layout::formatAdvancedMarks);
    stable(
        "postponed selection", x,
        [&](const QByteArray &b, DamageLog *l) {
            PostponedSelection s = layout::parsePostponedSelection(b, name, l);
            check(s.matches.size() <= kFixtures, "postponed selection", "more than nine");
            return s;
        },
        layout::formatPostponedSelection);
    stable(
        "correction hand-over", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseCorrectionHandover(b, name, l); },
        layout::formatCorrectionHandover);
    stable(
        "archived table", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseArchivedTable(b, name, l); },
        layout::formatArchivedTable);
    stable(
        "score archive", x,
        [&](const QByteArray &b, DamageLog *l) { return layout::parseScoreArchive(b, name, l); },
        layout::formatScoreArchive);
    stable(
        "intertoto", x,
        [&](const QByteArray &b, DamageLog *l) {
            QVector<IntertotoEntry> e = layout::parseIntertoto(b, name, l);
            check(e.size() <= 4, "intertoto", "more than four");
            return e;
        },
        layout::formatIntertoto);
    // The limit is given to the parser only; the writer goes by the length of the list. Trying 2
    // and 8 on the same bytes shows that the bound follows the argument and is not fixed in the
    // reader.
    for (int most : {2, 8})
        stable(
            "counted names", x,
            [&](const QByteArray &b, DamageLog *l) {
                QStringList names = layout::parseCountedNames(b, most, name, l);
                check(names.size() <= most, "counted names", "over the limit");
                return names;
            },
            layout::formatCountedNames);
    return 0;
}
