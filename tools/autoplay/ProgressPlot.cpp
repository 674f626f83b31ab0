/*
 * Builds the SVG text of the run's plot by plain string output, with no drawing library.
 * progressPlot first fixes the day scale from the rows, because later positions go through that
 * one Frame, then appends grid, labels, milestone lines, curves and legend in painting order, so
 * later pieces lie over earlier ones. Balances reach the left scale through log10Of, counts the
 * right scale through steps. No state is kept between calls.
 */
#include "ProgressPlot.h"

#include "model/GameData.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>

namespace autoplay {

double log10Of(const InfInt& amount) {
    // Zero and negative amounts have no logarithm; they land on the bottom line, as 1 does.
    if (amount < 1) return 0.0;
    const std::string digits = amount.toString();
    // The log is the count of digits cut off plus the log of the leading ones, and twelve digits
    // fit a double exactly. 1234567890123456 has 16 digits, so it gives 4 + log10(123456789012),
    // about 15.09.
    const std::size_t lead = std::min<std::size_t>(digits.size(), 12);
    return static_cast<double>(digits.size() - lead) + std::log10(std::stod(digits.substr(0, lead)));
}

namespace {

constexpr double kWidth = 960, kHeight = 540;
constexpr double kLeft = 70, kRight = 890, kTop = 50, kBottom = 480;
constexpr double kMaxDigits = 18;
constexpr double kMaxCount = 15;

std::string n(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

struct Frame {
    // Must be above zero, since x divides by it.
    double lastDay;
    double x(double day) const { return kLeft + (kRight - kLeft) * day / lastDay; }
    // SVG's y grows downwards, so heights are taken off kBottom: 9 digits give 480 - 430 * 9 / 18
    // = 265, the middle of the frame.
    double yDigits(double digits) const { return kBottom - (kBottom - kTop) * digits / kMaxDigits; }
    double yCount(double count) const { return kBottom - (kBottom - kTop) * count / kMaxCount; }
};

// A step line: a count holds until the row where it changes.
std::string steps(const std::vector<ProgressRow>& rows, const Frame& frame, const std::function<int(const ProgressRow&)>& of,
                  const char* colour, const char* dashes = "none") {
    std::ostringstream points;
    double lastY = frame.yCount(0);
    points << n(frame.x(0)) << ',' << n(lastY);
    for (const ProgressRow& row : rows) {
        const double y = frame.yCount(of(row));
        // Two points a row, the old height and then the new one at the same x, make the rise
        // vertical. Going from 0 to 2 cats runs level at 480.0, then up to 422.7.
        points << ' ' << n(frame.x(row.day)) << ',' << n(lastY) << ' ' << n(frame.x(row.day)) << ',' << n(y);
        lastY = y;
    }
    return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" stroke-dasharray=\"" +
           dashes + "\" points=\"" + points.str() + "\"/>\n";
}

} // namespace

std::string progressPlot(const std::vector<ProgressRow>& rows, const std::vector<Milestone>& milestones) {
    // Starting from 1 keeps the divisor above zero when there are no rows or only day 0; rounding
    // up then ends the axis on a whole day, 12.3 on 13.
    double lastDay = 1.0;
    for (const ProgressRow& row : rows) lastDay = std::max(lastDay, row.day);
    const Frame frame{std::ceil(lastDay)};
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" font-family=\"sans-serif\" font-size=\"13\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#FFFDF8\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"28\" font-size=\"17\" fill=\"#4A3A34\">Balance (log scale) and unlocks "
        << "by game day</text>\n";
    // Grid and axes: a line every three digits, a tick every tenth of the days.
    for (int digits = 0; digits <= kMaxDigits; digits += 3) {
        const double y = frame.yDigits(digits);
        svg << "<line x1=\"" << kLeft << "\" x2=\"" << kRight << "\" y1=\"" << n(y) << "\" y2=\"" << n(y)
            << "\" stroke=\"#E8DDD2\"/>\n<text x=\"" << kLeft - 8 << "\" y=\"" << n(y + 4)
            << "\" text-anchor=\"end\" fill=\"#4A3A34\">10^" << digits << "</text>\n";
    }
    // These labels need no lines of their own: 0, 5, 10 and 15 fall on the lines for 0, 6, 12 and
    // 18 digits.
    for (int count = 0; count <= kMaxCount; count += 5) {
        svg << "<text x=\"" << kRight + 8 << "\" y=\"" << n(frame.yCount(count) + 4) << "\" fill=\"#8A5A3B\">" << count
            << "</text>\n";
    }
    // The step is at least 1, or the loop below would not advance on runs under ten days. 45 days
    // give a step of 4.
    const int dayStep = std::max(1, static_cast<int>(frame.lastDay / 10));
    for (int day = 0; day <= frame.lastDay; day += dayStep) {
        svg << "<text x=\"" << n(frame.x(day)) << "\" y=\"" << kBottom + 18 << "\" text-anchor=\"middle\" "
            << "fill=\"#4A3A34\">" << day << "</text>\n";
    }
    svg << "<text x=\"" << (kLeft + kRight) / 2 << "\" y=\"" << kBottom + 38
        << "\" text-anchor=\"middle\" fill=\"#4A3A34\">game day</text>\n"
        << "<rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kRight - kLeft << "\" height=\""
        << kBottom - kTop << "\" fill=\"none\" stroke=\"#8A5A3B\"/>\n";

    // Balance milestones as dashed verticals.
    for (const Milestone& milestone : milestones) {
        // rfind from position 0 matches only at the start of the name, so this relies on the
        // prefix that balanceMilestone writes.
        if (!milestone.isReached() || milestone.what.rfind("balance", 0) != 0) continue;
        const double x = frame.x(milestone.day);
        svg << "<line x1=\"" << n(x) << "\" x2=\"" << n(x) << "\" y1=\"" << kTop << "\" y2=\"" << kBottom
            << "\" stroke=\"#C9B8A8\" stroke-dasharray=\"4 4\"/>\n";
    }
    std::ostringstream balance;
    for (const ProgressRow& row : rows) balance << n(frame.x(row.day)) << ',' << n(frame.yDigits(log10Of(row.balance))) << ' ';
    svg << "<polyline fill=\"none\" stroke=\"#4A3A34\" stroke-width=\"2.5\" points=\"" << balance.str() << "\"/>\n"
        << steps(rows, frame, [](const ProgressRow& r) { return r.catsJoined; }, "#E2684B")
        << steps(rows, frame, [](const ProgressRow& r) { return r.goodsMade; }, "#3C8DAD")
        // Stories often open with goods: dashed, so both lines show where they meet.
        << steps(rows, frame, [](const ProgressRow& r) { return r.storiesOpen; }, "#6BAF5B", "6 4");
    // Legend.
    const struct {
        // The colours repeat the strokes given to the curves above and have to change with them.
        const char* label;
        const char* colour;
    } legend[] = {{"balance", "#4A3A34"}, {"cats", "#E2684B"}, {"goods made", "#3C8DAD"}, {"stories open", "#6BAF5B"}};
    double x = kLeft + 10;
    for (const auto& entry : legend) {
        svg << "<line x1=\"" << n(x) << "\" x2=\"" << n(x + 24) << "\" y1=\"" << kTop + 16 << "\" y2=\"" << kTop + 16
            << "\" stroke=\"" << entry.colour << "\" stroke-width=\"3\"/>\n<text x=\"" << n(x + 30) << "\" y=\""
            << kTop + 20 << "\" fill=\"#4A3A34\">" << entry.label << "</text>\n";
        x += 130;
    }
    svg << "</svg>\n";
    return svg.str();
}

} // namespace autoplay
