// Plays whole match days through the real console model, so that screens reading the season see
// files exactly as the console leaves them.
#pragma once

#include "support/seasonfixture.h"

#include <array>
#include <functional>

namespace golazium::test {

// Goals of fixture k (1..9) of match day d: {home, away}.
using ScoreOf = std::function<std::array<int, 2>(int day, int fixture)>;

// A fixed, varied pattern of scores, the same for every test that uses it.
std::array<int, 2> sampleScore(int day, int fixture);

// Launches, scores and quits match days until `days` of them are closed.
void playMatchDays(TempSeason &season, int days, const ScoreOf &score = sampleScore);

} // namespace golazium::test
