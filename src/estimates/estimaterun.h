// One estimate of the season, worked out on a thread of its own while the screen stays live, and
// kept for the program's run until a result changes.
#pragma once

#include "estimates/seasondata.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace golazium::estimates {

inline constexpr int kDefaultSeasons = 100'000;
inline constexpr std::uint64_t kSeed = 20260;

struct Estimate {
    QByteArray fingerprint;
    int seasons = 0;
    SeasonState state;
    Strengths strengths;
    QVector<QVector<Status>> status; // [club][zone of zones()]
    Simulation simulation;
};

// The whole estimate; nothing when cancelled. progress counts the seasons played.
std::optional<Estimate> computeEstimate(const SeasonData &data, int seasons, std::uint64_t seed,
                                        std::atomic<int> *progress = nullptr,
                                        const std::atomic<bool> *cancel = nullptr);

// The estimate kept for these results and this count of seasons, or null.
const Estimate *keptEstimate(const QByteArray &fingerprint, int seasons);
void keepEstimate(const Estimate &estimate);
void forgetKeptEstimate();

class EstimateRun {
public:
    EstimateRun(SeasonData data, int seasons, std::uint64_t seed = kSeed);
    ~EstimateRun();
    EstimateRun(const EstimateRun &) = delete;
    EstimateRun &operator=(const EstimateRun &) = delete;

    void cancel() { m_shared->cancel.store(true); }
    int seasons() const { return m_seasons; }
    int progress() const { return m_shared->progress.load(); }
    bool finished() const { return m_shared->finished.load(); }
    // Once finished: the estimate, or nothing when it was cancelled.
    std::optional<Estimate> take();

private:
    struct Shared {
        std::atomic<bool> cancel{false};
        std::atomic<int> progress{0};
        std::atomic<bool> finished{false};
        std::mutex lock;
        std::optional<Estimate> result;
    };
    int m_seasons;
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
};

} // namespace golazium::estimates
