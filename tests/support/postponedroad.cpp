/*
 * Prepares seasons that hold postponed matches and compares the files of two stages. The marks are
 * written straight into the match day file and the postponed list, while the days around them are
 * played through the console, which then finds the marks already there. The two snapshot functions
 * work on names and bytes, without parsing the files.
 */
#include "support/postponedroad.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace golazium::test {

QVector<PostponedMatch> playWithPostponed(TempSeason &season, const QVector<std::pair<int, int>> &marks,
                                          int played) {
    const Season s = season.season();
    QVector<PostponedMatch> matches;
    for (const auto &[day, fixture] : marks) {
        // Marks must come in rising order of match day, because play only moves forward and a mark
        // has to be written before its day is launched.
        if (day > 1 && day <= played)
            playMatchDays(season, day - 1);
        MatchDay marked = s.readMatchDay(day);
        Fixture &f = marked.fixtures[fixture - 1];
        f.status = FixtureStatus::Postponed;
        f.homeGoals = f.awayGoals = 0;
        s.writeMatchDay(marked);
        PostponedList list = s.readPostponedList();
        list.entries.append(
            PostponedEntry{day, PostponementKind::BeforeLaunch, f.homeClub, 0, f.awayClub, 0});
        s.writePostponedList(list);
        matches.append(PostponedMatch{day, fixture, f.homeClub, f.awayClub});
    }
    // Marked fixtures get 0 - 0 here, so this last run makes no goal click on them; the others
    // follow the sample pattern.
    const auto score = [&marks](int d, int k) -> std::array<int, 2> {
        for (const auto &[day, fixture] : marks)
            if (d == day && k == fixture)
                return {0, 0};
        return sampleScore(d, k);
    };
    playMatchDays(season, played, score);
    EXPECT_EQ(s.readStandingsDay(), played);
    return matches;
}

QMap<QString, QByteArray> snapshot(const TempSeason &season) {
    QMap<QString, QByteArray> files;
    const QStringList names = QDir(season.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (!name.startsWith(u'.') && !name.endsWith(QLatin1StringView(kTemporarySuffix)))
            files.insert(name, season.bytes(name));
    return files;
}

QStringList changedFiles(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after) {
    QStringList names;
    // The first pass finds files changed or gone and the second those that are new, so no name is
    // listed twice.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()) || after.value(it.key()) != it.value())
            names.append(it.key());
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            names.append(it.key());
    // The entry log grows with every action: journal_test.cpp checks its lines.
    names.removeIf([](const QString &name) { return name.startsWith(QStringLiteral("JOURNAL")); });
    names.sort();
    return names;
}

} // namespace golazium::test
