/*
 * Turns goal records into lines of a season file and back, and keeps the list in step with a
 * corrected score. The path in runs from the store's bytes through parseScorers, which sets aside
 * records out of range and stops at damage. followScore changes only the list it is given, so its
 * caller has to write the result when it returns true. The parser and formatScorers go through the
 * eight fields in the same order, and a change to one needs the same change in the other.
 */
#include "store/scorerfile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace golazium {

namespace {
// Slot 0 and kind 0 pass because they stand for not known. The name is not tested: followScore
// adds records with an empty one.
bool exists(const ScorerRecord &r) {
    return r.day >= 1 && r.day <= kMatchDays && r.fixture >= 1 && r.fixture <= kFixtures &&
           (r.side == 1 || r.side == 2) && r.slot >= 0 && r.slot <= kPlayersPerClub && r.kind >= 0 &&
           r.kind <= kGoalKinds && !r.club.isEmpty();
}
} // namespace

namespace layout {

ScorerFile parseScorers(const QByteArray &bytes, const QString &fileName, DamageLog *log) {
    ScorerFile file;
    // Notes gather here first, so damage is found even when log is null, and the caller's log gets
    // them in one place at the end.
    DamageLog local;
    RecordReader r(bytes, fileName, &local);
    const int count = r.readNumber();
    if (count < 0)
        local.add(fileName, 1, u"nombre d'enregistrements hors limites"_s);
    // Testing nothingLeft before each record lets a file that ends between two records leave the
    // loop without a reader's note; the count check below catches it.
    for (int i = 0; i < count && !r.damaged() && !r.nothingLeft(); ++i) {
        ScorerRecord rec;
        rec.day = r.readNumber();
        rec.fixture = r.readNumber();
        rec.side = r.readNumber();
        rec.club = r.readText();
        rec.slot = r.readNumber();
        const int own = r.readNumber();
        rec.kind = r.readNumber();
        rec.name = r.readText();
        if (r.damaged())
            break; // a record cut short, or a number that is not one: what follows is not trusted
        rec.ownGoal = own == 1;
        if (!exists(rec) || (own != 0 && own != 1))
            ++file.skipped;
        else
            file.records.append(rec);
    }
    // Skipped records count as read, so they alone do not make the file damaged. With a count of
    // 5, three kept and one skipped give 4 < 5: damaged.
    if (!local.isEmpty() || file.records.size() + file.skipped < count || !r.nothingLeft()) {
        file.damaged = true;
        if (log) {
            if (local.isEmpty())
                log->add(fileName, r.lineNumber(), u"nombre d'enregistrements faux"_s);
            for (const Damage &d : local.entries())
                log->add(d.file, d.line, d.what);
        }
    }
    return file;
}

QByteArray formatScorers(const QVector<ScorerRecord> &records) {
    RecordWriter w;
    w.writeCounted(records, [&w](const ScorerRecord &rec) {
        w.writeNumber(rec.day);
        w.writeNumber(rec.fixture);
        w.writeNumber(rec.side);
        w.writeText(rec.club);
        w.writeNumber(rec.slot);
        w.writeNumber(rec.ownGoal ? 1 : 0);
        w.writeNumber(rec.kind);
        w.writeText(rec.name);
    });
    return w.bytes();
}

} // namespace layout

ScorerFile readScorers(const SeasonStore &store) {
    // Without this return, the parser would note empty bytes as a file ended too early.
    if (!store.exists(file::BUTEURS))
        return {};
    const std::optional<QByteArray> bytes = store.readBytes(file::BUTEURS);
    return layout::parseScorers(bytes.value_or(QByteArray()), file::BUTEURS, &store.damage());
}

const QStringList &goalKindNames() {
    static const QStringList all = {u"Penalty"_s,           u"Tête"_s,         u"Action individuelle"_s,
                                    u"Action collective"_s, u"> 30 mètres"_s,  u"Coups franc direct"_s,
                                    u"Corner direct"_s,     u"Accrobatique"_s, u"billard"_s,
                                    u"Autrement"_s};
    return all;
}

bool followScore(QVector<ScorerRecord> &records, int day, const Fixture &before, int newHome, int newAway) {
    bool changed = false;
    for (int side = 1; side <= 2; ++side) {
        const int goals = side == 1 ? newHome : newAway;
        const int old = side == 1 ? before.homeGoals : before.awayGoals;
        const auto ofSide = [&](const ScorerRecord &r) {
            return r.day == day && r.fixture == before.number && r.side == side;
        };
        if (goals < old) {
            // Goals entered before the file was kept have no record: only records past the count go.
            qsizetype count = std::count_if(records.cbegin(), records.cend(), ofSide);
            // Going from the end takes the latest goals first. From 3 goals to 1 with two records
            // held, one goes; with one record held, none does.
            for (qsizetype i = records.size() - 1; i >= 0 && count > goals; --i)
                if (ofSide(records[i])) {
                    records.remove(i);
                    --count;
                    changed = true;
                }
        }
        for (int g = old; g < goals; ++g) {
            records.append(ScorerRecord{day, before.number, side,
                                        side == 1 ? before.homeClub : before.awayClub, 0, false, 0,
                                        QString()});
            changed = true;
        }
    }
    return changed;
}

} // namespace golazium
