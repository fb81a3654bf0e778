/*
 * Works out an estimate in a fixed sequence: club strengths, then exact zone statuses, then the
 * simulated seasons. EstimateRun does this on its own thread and talks to its owner through a
 * shared block of atomics and one locked result. A single static slot can hold an estimate for
 * reuse.
 */
#include "estimates/estimaterun.h"

namespace golazium::estimates {

std::optional<Estimate> computeEstimate(const SeasonData &data, int seasons, std::uint64_t seed,
                                        std::atomic<int> *progress, const std::atomic<bool> *cancel) {
    Estimate e;
    e.fingerprint = data.fingerprint();
    e.seasons = seasons;
    e.state = data.state();
    e.strengths = fit(int(data.clubs.size()), data.played, data.prior);
    QVector<int> points;
    for (const StandingsRow &r : e.state.table)
        points.append(r.points);
    if (e.state.remaining.isEmpty()) {
        // Nothing left to play: goal figures cannot swing any more, the final table decides.
        e.status.fill({}, points.size());
        for (int place = 1; place <= e.state.tableOrder.size(); ++place)
            for (const Zone &z : zones())
                e.status[e.state.tableOrder[place - 1]].append(
                    place >= z.first && place <= z.last ? Status::Sure : Status::Impossible);
    } else {
        e.status = allStatuses(points, e.state.remaining, cancel);
    }
    // allStatuses returns an empty list once cancelled, so the flag is tested before that list can
    // travel on in an estimate.
    if (cancel && cancel->load())
        return std::nullopt;
    std::optional<Simulation> sim = simulate(e.state, e.strengths, seasons, seed, progress, cancel);
    if (!sim)
        return std::nullopt;
    e.simulation = std::move(*sim);
    return e;
}

namespace {
// The slot has no lock, so the functions that use it must not run at the same time on different
// threads.
std::optional<Estimate> &kept() {
    static std::optional<Estimate> estimate;
    return estimate;
}
} // namespace

// The pointer leads into the slot itself and is good only until the next keepEstimate or
// forgetKeptEstimate.
const Estimate *keptEstimate(const QByteArray &fingerprint, int seasons) {
    const std::optional<Estimate> &k = kept();
    return k && k->fingerprint == fingerprint && k->seasons == seasons ? &*k : nullptr;
}

void keepEstimate(const Estimate &estimate) {
    kept() = estimate;
}

void forgetKeptEstimate() {
    kept().reset();
}

EstimateRun::EstimateRun(SeasonData data, int seasons, std::uint64_t seed)
    : m_seasons(seasons), m_shared(std::make_shared<Shared>()) {
    // The thread holds its own reference to the shared block and never touches this object.
    m_thread = std::thread([shared = m_shared, data = std::move(data), seasons, seed] {
        std::optional<Estimate> e = computeEstimate(data, seasons, seed, &shared->progress, &shared->cancel);
        {
            const std::lock_guard<std::mutex> hold(shared->lock);
            shared->result = std::move(e);
        }
        // Set after the result is stored, so whoever sees finished also finds the result.
        shared->finished.store(true);
    });
}

// Blocks until the computation notices the flag; destroying a joinable std::thread would end the
// program.
EstimateRun::~EstimateRun() {
    cancel();
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<Estimate> EstimateRun::take() {
    if (!finished())
        return std::nullopt;
    const std::lock_guard<std::mutex> hold(m_shared->lock);
    // Moves the result out, so a second call returns nothing.
    return std::exchange(m_shared->result, std::nullopt);
}

} // namespace golazium::estimates
