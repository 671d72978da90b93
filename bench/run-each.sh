#!/usr/bin/env bash
# Runs every benchmark of trendle_bench alone, each in its own process, and prints its result line with
# the process's peak resident memory, so no figure or peak depends on a benchmark that ran before it.
# usage: bench/run-each.sh path/to/trendle_bench [more Google Benchmark options]
set -euo pipefail
binary=$1
shift
timing=$(mktemp)
trap 'rm -f "$timing"' EXIT
for name in $("$binary" --benchmark_list_tests); do
    line=$(/usr/bin/time -f '%M' -o "$timing" "$binary" --benchmark_filter="^${name}\$" "$@" 2>/dev/null |
        grep -F "$name" | tail -1 || true)
    echo "${line:-$name: no result}  process_peak_MiB=$(($(tail -1 "$timing") / 1024))"
done
