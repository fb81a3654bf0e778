// The estimate's figures as text for scripts: JSON or CSV.
#pragma once

#include "estimates/estimaterun.h"

#include <QByteArray>

namespace golazium::estimates {

// The next match day's odds, fixture by fixture, from the same fitted strengths.
QVector<MatchOdds> nextOdds(const SeasonData &data, const Strengths &strengths);

QByteArray reportJson(const SeasonData &data, const Estimate &estimate, const QString &label);
QByteArray reportCsv(const SeasonData &data, const Estimate &estimate);

} // namespace golazium::estimates
