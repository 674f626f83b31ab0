#!/usr/bin/env bash
# Runs the InfInt benchmark (InfInt, GMP and cpp_int in the same run) and
# prints a Markdown table of median CPU times and the ratios InfInt/GMP and
# InfInt/cpp_int for every operation and size.
#
#   bench/model/ratios.sh [benchmark binary] [more benchmark options...]
set -euo pipefail

binary="${1:-build/release/bench/model/infint_bench}"
shift || true

"$binary" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_min_time=0.1 --benchmark_format=csv "$@" 2>/dev/null |
awk -F, '
    NR > 1 && $1 ~ /_median"$/ {
        name = $1
        gsub(/"/, "", name)
        sub(/_median$/, "", name)
        split(name, part, "/")
        time[part[1] "/" part[2] "/" part[3]] = $4
        if (!(part[1] in seenOp)) { seenOp[part[1]] = 1; ops[++opCount] = part[1] }
        if (!(part[2] in seenSize)) { seenSize[part[2]] = 1; sizes[++sizeCount] = part[2] }
    }
    END {
        print "| operation | limbs | InfInt ns | GMP ns | cpp_int ns | InfInt/GMP | InfInt/cpp_int |"
        print "|---|---:|---:|---:|---:|---:|---:|"
        for (o = 1; o <= opCount; ++o) {
            for (s = 1; s <= sizeCount; ++s) {
                key = ops[o] "/" sizes[s]
                mine = time[key "/InfInt"]; gmp = time[key "/gmp"]; boost = time[key "/cpp_int"]
                if (mine == "") continue
                printf "| %s | %s | %.1f | %.1f | %.1f | %.2f | %.2f |\n", ops[o], sizes[s], mine, gmp, boost,
                    mine / gmp, mine / boost
            }
        }
    }'
