// Reads any bytes as an intent record and as a made marker's name, as the next start reads what
// a change left on disk: never a crash, and what is accepted names files of the season only and
// reads back the same once written again.
#include "store/filechange.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace golazium;
using namespace golazium::changerecord;

namespace {

void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_change_records: %s\n", what);
        std::abort();
    }
}

bool plainName(const QByteArray &name) {
    return !name.isEmpty() && !name.contains('/') && !name.startsWith('.') && !name.contains('\0');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    if (const auto entries = parseIntent(bytes)) {
        check(!entries->isEmpty(), "an intent of no file");
        for (const IntentEntry &e : *entries) {
            check(!(e.removal && e.moveAside), "two kinds at once");
            check(seasonFileName(e.target) && plainName(e.target), "a target outside the season");
            if (e.removal)
                continue;
            check(plainName(e.staged), "a staged name outside the directory");
            if (e.moveAside)
                check(seasonFileName(e.staged), "a file moved aside that is not the season's");
            else
                check(e.staged.endsWith(kTemporarySuffix) && e.staged.startsWith(e.target + '.'),
                      "new content from a file that is not staged for it");
        }
        const auto again = parseIntent(formatIntent(*entries));
        check(again.has_value() && again->size() == entries->size(), "a written intent does not read back");
        for (qsizetype i = 0; i < entries->size(); ++i) {
            const IntentEntry &a = (*entries)[i];
            const IntentEntry &b = (*again)[i];
            check(a.removal == b.removal && a.moveAside == b.moveAside && a.target == b.target &&
                      a.staged == b.staged,
                  "a written intent reads back otherwise");
        }
    }

    // The same bytes as a file name in the directory.
    if (const auto made = parseMadeName(bytes)) {
        check(seasonFileName(made->target) && plainName(made->target), "a made name outside the season");
        check(changeTag(made->tag), "a made name with a tag of another form");
        check(made->target + '.' + made->tag + kMadeSuffix == bytes, "a made name read otherwise");
    }
    if (changeTag(bytes))
        check(!bytes.contains('.') && !bytes.contains('/') && bytes.count('-') == 2,
              "a tag with a separator");
    if (seasonFileName(bytes))
        check(plainName(bytes) && bytes.size() <= 64, "a season name with a path");
    return 0;
}
