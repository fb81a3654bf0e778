// The exact status: one small integer program on GLPK per question, points only.
#include "estimates/model.h"

#include <glpk.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace golazium::estimates {

namespace {

enum class Answer { Yes, No, Failed };

// How many of the other clubs end at or above threshold, asked of the matches not involving the
// club: can it be at least count (atLeast), or can it be kept to at most count?
struct Question {
    QVector<int> points; // the club itself excluded by the caller
    QVector<Match> matches;
    int threshold = 0;
    bool atLeast = true;
    int count = 0;
};

struct ProblemDeleter {
    void operator()(glp_prob *p) const { glp_delete_prob(p); }
};

void stopWhenCancelled(glp_tree *tree, void *info) {
    const auto *cancel = static_cast<const std::atomic<bool> *>(info);
    if (glp_ios_reason(tree) == GLP_ISELECT && cancel->load(std::memory_order_relaxed))
        glp_ios_terminate(tree);
}

Answer solve(const Question &q, const std::atomic<bool> *cancel) {
    const int n = int(q.points.size());
    QVector<int> games(n, 0);
    for (const Match &m : q.matches) {
        ++games[m.home];
        ++games[m.away];
    }
    // A club already at the threshold counts whatever happens; one that cannot reach it never does.
    // Only the others need a choice in the program.
    int fixedAbove = 0;
    QVector<int> open;
    for (int c = 0; c < n; ++c) {
        if (q.points[c] >= q.threshold)
            ++fixedAbove;
        else if (q.points[c] + 3 * games[c] >= q.threshold)
            open.append(c);
    }
    const int wanted = q.count - fixedAbove;
    if (q.atLeast) {
        if (wanted <= 0)
            return Answer::Yes;
        if (open.size() < wanted)
            return Answer::No;
    } else {
        if (wanted < 0)
            return Answer::No;
        if (open.size() <= wanted)
            return Answer::Yes;
    }

    // Columns: per match "home wins" and "away wins" (both 0 is a draw), then one flag per open club:
    // it reaches the threshold (atLeast) or it is let through (atMost).
    // A club's points are its points + its games (a draw each) + sum over its matches of
    // 2 * its win - the other's win.
    const std::unique_ptr<glp_prob, ProblemDeleter> lp(glp_create_prob());
    glp_prob *p = lp.get();
    const int nm = int(q.matches.size());
    if (nm > 0)
        glp_add_cols(p, 2 * nm);
    glp_add_cols(p, int(open.size()));
    for (int j = 1; j <= glp_get_num_cols(p); ++j)
        glp_set_col_kind(p, j, GLP_BV);

    std::vector<int> ia{0}, ja{0};
    std::vector<double> ar{0};
    const auto put = [&](int row, int col, double v) {
        ia.push_back(row);
        ja.push_back(col);
        ar.push_back(v);
    };
    if (nm > 0) {
        glp_add_rows(p, nm);
        for (int m = 0; m < nm; ++m) {
            glp_set_row_bnds(p, m + 1, GLP_UP, 0, 1);
            put(m + 1, 2 * m + 1, 1);
            put(m + 1, 2 * m + 2, 1);
        }
    }
    const int clubRows = glp_add_rows(p, int(open.size()));
    for (int k = 0; k < open.size(); ++k) {
        const int c = open[k], row = clubRows + k, flag = 2 * nm + 1 + k;
        for (int m = 0; m < nm; ++m) {
            const Match &match = q.matches[m];
            if (match.home == c) {
                put(row, 2 * m + 1, 2);
                put(row, 2 * m + 2, -1);
            } else if (match.away == c) {
                put(row, 2 * m + 1, -1);
                put(row, 2 * m + 2, 2);
            }
        }
        const int base = q.points[c] + games[c];
        if (q.atLeast) {
            // Flag set: the club ends at or above the threshold. Unset: nothing asked (its points
            // never fall below its points now).
            put(row, flag, -(q.threshold - q.points[c]));
            glp_set_row_bnds(p, row, GLP_LO, q.points[c] - base, 0);
        } else {
            // Flag unset: the club ends below the threshold. Set: up to all its games won.
            const int most = q.points[c] + 3 * games[c];
            put(row, flag, -(most - (q.threshold - 1)));
            glp_set_row_bnds(p, row, GLP_UP, 0, q.threshold - 1 - base);
        }
    }
    const int countRow = glp_add_rows(p, 1);
    for (int k = 0; k < open.size(); ++k)
        put(countRow, 2 * nm + 1 + k, 1);
    if (q.atLeast)
        glp_set_row_bnds(p, countRow, GLP_LO, wanted, 0);
    else
        glp_set_row_bnds(p, countRow, GLP_UP, 0, wanted);
    glp_load_matrix(p, int(ia.size()) - 1, ia.data(), ja.data(), ar.data());

    glp_iocp parm;
    glp_init_iocp(&parm);
    parm.msg_lev = GLP_MSG_OFF;
    parm.presolve = GLP_ON;
    if (cancel) {
        parm.cb_func = stopWhenCancelled;
        parm.cb_info = const_cast<std::atomic<bool> *>(cancel);
    }
    const int rc = glp_intopt(p, &parm);
    if (rc == GLP_ENOPFS)
        return Answer::No; // not even the relaxation has a way
    if (rc != 0)
        return Answer::Failed;
    switch (glp_mip_status(p)) {
    case GLP_OPT:
    case GLP_FEAS:
        return Answer::Yes;
    case GLP_NOFEAS:
        return Answer::No;
    default:
        return Answer::Failed;
    }
}

// The club's own matches all won (best case) or all lost (worst case), the others left to the program.
Answer others(const QVector<int> &points, const QVector<Match> &remaining, int club, bool clubWins,
              bool atLeast, int count, const std::atomic<bool> *cancel) {
    QVector<int> pts = points;
    Question q;
    for (const Match &m : remaining) {
        if (m.home == club || m.away == club) {
            const int other = m.home == club ? m.away : m.home;
            pts[clubWins ? club : other] += 3;
        } else {
            q.matches.append(m);
        }
    }
    const int mine = pts[club];
    q.threshold = atLeast ? mine : mine + 1;
    // The club is left out of the count: below every threshold and without a match of its own left.
    pts[club] = q.threshold - 1;
    q.points = std::move(pts);
    q.atLeast = atLeast;
    q.count = count;
    return solve(q, cancel);
}

} // namespace

QString statusText(Status s) {
    switch (s) {
    case Status::Sure:
        return u"assuré"_s;
    case Status::Possible:
        return u"possible"_s;
    case Status::Impossible:
        return u"impossible"_s;
    case Status::Failed:
        break;
    }
    return u"échec"_s;
}

Status zoneStatus(const QVector<int> &points, const QVector<Match> &remaining, int club, const Zone &zone,
                  const std::atomic<bool> *cancel) {
    const int n = int(points.size());
    // Top zone 1..k: not sure when k others can reach the club's points with it losing every match;
    // reachable when at most k - 1 stay above it with it winning every match. Bottom zone a..n:
    // not sure when at most a - 2 stay above it winning everything; reachable when a - 1 others
    // can reach it losing everything.
    Answer surelyNot = Answer::No, reachable = Answer::Yes;
    if (zone.first == 1) {
        const int k = zone.last;
        surelyNot = others(points, remaining, club, false, true, k, cancel);
        if (surelyNot == Answer::No)
            return Status::Sure;
        reachable = others(points, remaining, club, true, false, k - 1, cancel);
    } else if (zone.last == n) {
        const int a = zone.first;
        surelyNot = others(points, remaining, club, true, false, a - 2, cancel);
        if (surelyNot == Answer::No)
            return Status::Sure;
        reachable = others(points, remaining, club, false, true, a - 1, cancel);
    }
    if (surelyNot == Answer::Failed || reachable == Answer::Failed)
        return Status::Failed;
    if (surelyNot == Answer::No)
        return Status::Sure;
    if (reachable == Answer::No)
        return Status::Impossible;
    return Status::Possible;
}

QVector<QVector<Status>> allStatuses(const QVector<int> &points, const QVector<Match> &remaining,
                                     const std::atomic<bool> *cancel) {
    QVector<QVector<Status>> all(points.size());
    for (int club = 0; club < points.size() && !all.isEmpty(); ++club)
        for (const Zone &z : zones()) {
            all[club].append(zoneStatus(points, remaining, club, z, cancel));
            if (cancel && cancel->load()) {
                all.clear();
                break;
            }
        }
    // GLPK keeps an environment per thread until told; a run's thread ends after this.
    glp_free_env();
    return all;
}

Status zoneStatusByEnumeration(const QVector<int> &points, const QVector<Match> &remaining, int club,
                               const Zone &zone) {
    bool always = true, ever = false;
    QVector<int> pts = points;
    std::function<void(int)> go = [&](int at) {
        if (at == remaining.size()) {
            int above = 0, level = 0;
            for (int c = 0; c < pts.size(); ++c)
                if (c != club) {
                    above += pts[c] > pts[club] ? 1 : 0;
                    level += pts[c] == pts[club] ? 1 : 0;
                }
            const int best = 1 + above, worst = 1 + above + level;
            always = always && best >= zone.first && worst <= zone.last;
            ever = ever || (best <= zone.last && worst >= zone.first);
            return;
        }
        const Match &m = remaining[at];
        for (const auto &[h, a] : {std::pair{3, 0}, std::pair{1, 1}, std::pair{0, 3}}) {
            pts[m.home] += h;
            pts[m.away] += a;
            go(at + 1);
            pts[m.home] -= h;
            pts[m.away] -= a;
        }
    };
    go(0);
    return always ? Status::Sure : ever ? Status::Possible : Status::Impossible;
}

} // namespace golazium::estimates
