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
    --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv "$@" 2>/dev/null |
awk -F, '
    NR > 1 && $1 ~ /_median"$/ {
        name = $1
        gsub(/"/, "", name)
        sub(/_median$/, "", name)
        split(name, part, "/")
        time[part[1] "/" part[2] "/" part[3]] = $4
    }
    END {
        split("add subtract multiply_int multiply divide compare parse print", ops, " ")
        split("1 2 4 40", sizes, " ")
        print "| operation | limbs | InfInt ns | GMP ns | cpp_int ns | InfInt/GMP | InfInt/cpp_int |"
        print "|---|---:|---:|---:|---:|---:|---:|"
        for (o = 1; o in ops; ++o) {
            for (s = 1; s in sizes; ++s) {
                key = ops[o] "/" sizes[s]
                mine = time[key "/InfInt"]; gmp = time[key "/gmp"]; boost = time[key "/cpp_int"]
                if (mine == "" || gmp == "" || boost == "") continue
                printf "| %s | %s | %.1f | %.1f | %.1f | %.2f | %.2f |\n", ops[o], sizes[s], mine, gmp, boost,
                    mine / gmp, mine / boost
            }
        }
    }'
