#pragma once
// The report's plot, drawn as SVG by hand: the balance on a log scale (left
// axis, decimal digits) and the cats, goods and stories open (right axis,
// 0 to 15) against the game day.

#include "ProgressReport.h"

#include <string>
#include <vector>

namespace autoplay {

// log10 of an amount (0 for amounts below 1), from its decimal text: good
// to the plot's resolution at any size.
double log10Of(const InfInt& amount);

std::string progressPlot(const std::vector<ProgressRow>& rows, const std::vector<Milestone>& milestones);

} // namespace autoplay
