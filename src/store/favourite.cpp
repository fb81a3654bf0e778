#include "store/favourite.h"

#include "store/filenames.h"
#include "store/layouts.h"

namespace golazium::favourite {

QString read(const SeasonStore &store) {
    // Most seasons never had one: a missing file is no damage.
    if (!store.exists(file::FAVORI))
        return {};
    const std::optional<QByteArray> bytes = store.readBytes(file::FAVORI);
    if (!bytes)
        return {};
    return layout::parseSingleText(*bytes, file::FAVORI, &store.damage()).trimmed();
}

QByteArray format(const QString &club) {
    return layout::formatTexts({club});
}

} // namespace golazium::favourite
