/*
 * Answers a view's questions about unread lines from the store's damage log and words the notice
 * that names the damaged files. The log is scanned on each query, so an entry added between two
 * queries can change the answer.
 */
#include "views/viewdamage.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

int ViewDamage::firstBadLine(const QString &file) const {
    int first = kWhole;
    for (const Damage &d : m_store.damage().entries())
        if (d.file == file)
            first = std::min(first, d.line);
    return first;
}

QStringList ViewDamage::takeNew() {
    return m_store.damage().takeUntold();
}

QString ViewDamage::notice(const QStringList &files) {
    const QString list = files.join(u", "_s);
    return (files.size() == 1 ? u"Le fichier "_s + list + u" est endommagé ou absent."_s
                              : u"Les fichiers "_s + list + u" sont endommagés ou absents."_s) +
           u"   Ce qui n'a pas pu être lu est marqué « ? » ou laissé vide."_s;
}

} // namespace golazium
