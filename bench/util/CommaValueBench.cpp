// util::toCommaValueStr against inserting one comma at a time (what the
// counter once did), on balances of 18 to 100,000 digits. The one-pass form
// grows with the digits; the inserting form with their square.

#include "util/StringUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string insertingCommas(const std::string& decimal) {
    std::string body = decimal;
    for (auto n = static_cast<long>(body.size()) - 3; n >= 1; n -= 3) body.insert(static_cast<std::size_t>(n), 1, ',');
    return body;
}

std::string balance(benchmark::State& state) { return "9" + std::string(static_cast<std::size_t>(state.range(0)) - 1, '1'); }

void onePass(benchmark::State& state) {
    const std::string digits = balance(state);
    for (auto _ : state) benchmark::DoNotOptimize(util::toCommaValueStr(digits));
}

void inserting(benchmark::State& state) {
    const std::string digits = balance(state);
    for (auto _ : state) benchmark::DoNotOptimize(insertingCommas(digits));
}

BENCHMARK(onePass)->Arg(18)->Arg(1000)->Arg(100000);
BENCHMARK(inserting)->Arg(18)->Arg(1000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
