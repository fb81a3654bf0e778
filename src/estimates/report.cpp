/*
 * Turns one estimate into text for scripts, as indented JSON or as semicolon-separated CSV. Both
 * writers walk the clubs in current table order and use each club index to look up its table row,
 * simulated chances and zone statuses. When a match day is left, they add its odds, which are not
 * stored with the estimate but worked out again from its fitted strengths. The season data and the
 * estimate must therefore come from the same club list, since fixture indexes of the one are
 * looked up in the strengths of the other.
 */
#include "estimates/report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

namespace {
// Read in step with zones(): entry z is the JSON key of zone z, so a zone added or moved there
// needs the same change here.
const QStringList kZoneKeys = {u"titre"_s, u"europe"_s, u"descente"_s};

// Four decimals: 0.123456 becomes 1234.56, rounds to 1235 and gives 0.1235.
double rounded(double v) {
    return std::round(v * 10000) / 10000;
}

// Always four decimals and a dot, whatever the locale: 0.5 is written 0.5000.
QString csvNumber(double v) {
    return QString::number(rounded(v), 'f', 4);
}

// Clubs in the order of the table now.
QVector<int> clubOrder(const Estimate &e) {
    return e.state.tableOrder;
}
} // namespace

QVector<MatchOdds> nextOdds(const SeasonData &data, const Strengths &strengths) {
    QVector<MatchOdds> odds;
    for (const Match &m : data.nextFixtures)
        odds.append(matchOdds(strengths.homeMean(m.home, m.away), strengths.awayMean(m.home, m.away)));
    return odds;
}

// Chances stay fractions of 1, not percentages, and the statuses are the same words as in the CSV.
QByteArray reportJson(const SeasonData &data, const Estimate &e, const QString &label) {
    QJsonObject root;
    root[u"saison"_s] = label;
    root[u"derniereJourneeJouee"_s] = data.lastClosed;
    root[u"simulations"_s] = e.seasons;
    QJsonArray damaged;
    for (int d : data.damagedDays)
        damaged.append(d);
    root[u"journeesIllisibles"_s] = damaged;
    QJsonArray clubs;
    for (int club : clubOrder(e)) {
        QJsonObject c;
        c[u"club"_s] = e.state.clubs[club];
        c[u"points"_s] = e.state.table[club].points;
        c[u"pointsAttendus"_s] = rounded(e.simulation.expectedPoints[club]);
        QJsonObject zones;
        for (int z = 0; z < estimates::zones().size(); ++z) {
            const Zone &zone = estimates::zones()[z];
            QJsonObject o;
            o[u"chance"_s] = rounded(e.simulation.zoneChance(club, zone.first, zone.last));
            o[u"statut"_s] = statusText(e.status[club][z]);
            zones[kZoneKeys[z]] = o;
        }
        c[u"zones"_s] = zones;
        QJsonArray places;
        // Places count from 1 for placeChance, so entry 0 of the array is the chance of finishing
        // first.
        for (int p = 1; p <= e.state.clubs.size(); ++p)
            places.append(rounded(e.simulation.placeChance(club, p)));
        c[u"places"_s] = places;
        clubs.append(c);
    }
    root[u"clubs"_s] = clubs;
    // With no day left to play the key is absent, not null.
    if (data.nextDay > 0) {
        QJsonObject next;
        next[u"journee"_s] = data.nextDay;
        QJsonArray matches;
        const QVector<MatchOdds> odds = nextOdds(data, e.strengths);
        for (int k = 0; k < data.nextFixtures.size(); ++k) {
            const Match &m = data.nextFixtures[k];
            QJsonObject o;
            o[u"domicile"_s] = data.clubs[m.home];
            o[u"exterieur"_s] = data.clubs[m.away];
            o[u"1"_s] = rounded(odds[k].home);
            o[u"N"_s] = rounded(odds[k].draw);
            o[u"2"_s] = rounded(odds[k].away);
            o[u"score"_s] =
                QString::number(odds[k].likeliestHome) + u'-' + QString::number(odds[k].likeliestAway);
            matches.append(o);
        }
        next[u"matchs"_s] = matches;
        root[u"prochaineJournee"_s] = next;
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray reportCsv(const SeasonData &data, const Estimate &e) {
    // The zone columns are fixed text while the rows loop over zones(), so both must keep the same
    // number and order.
    QString out =
        u"club;points;points_attendus;titre;titre_statut;europe;europe_statut;descente;descente_statut\n"_s;
    for (int club : clubOrder(e)) {
        out += e.state.clubs[club] + u';' + QString::number(e.state.table[club].points) + u';' +
               csvNumber(e.simulation.expectedPoints[club]);
        for (int z = 0; z < estimates::zones().size(); ++z) {
            const Zone &zone = estimates::zones()[z];
            out += u';' + csvNumber(e.simulation.zoneChance(club, zone.first, zone.last)) + u';' +
                   statusText(e.status[club][z]);
        }
        out += u'\n';
    }
    if (data.nextDay > 0) {
        // A blank line starts a second table with its own header and column count; a reader has to
        // split there.
        out += u"\njournee;domicile;exterieur;1;N;2;score\n"_s;
        const QVector<MatchOdds> odds = nextOdds(data, e.strengths);
        for (int k = 0; k < data.nextFixtures.size(); ++k) {
            const Match &m = data.nextFixtures[k];
            out += QString::number(data.nextDay) + u';' + data.clubs[m.home] + u';' + data.clubs[m.away] +
                   u';' + csvNumber(odds[k].home) + u';' + csvNumber(odds[k].draw) + u';' +
                   csvNumber(odds[k].away) + u';' + QString::number(odds[k].likeliestHome) + u'-' +
                   QString::number(odds[k].likeliestAway) + u'\n';
        }
    }
    return out.toUtf8();
}

} // namespace golazium::estimates
