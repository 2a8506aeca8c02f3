#!/usr/bin/env bash
# Fuzzes the game's reply handlers or the local server's request handling, for ten minutes unless told otherwise.
# What it learns, and any input that fails, is kept in build/fuzz/; `build/bin/fuzz_replies FILE` runs one input again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

subject=${1:-} seconds=${2:-600}
[[ $subject == replies || $subject == requests ]] || { echo "usage: $0 replies|requests [SECONDS]" >&2 && exit 2; }

install_packages play check fuzz
cmake -S . -B build -G Ninja --log-level=WARNING
build build "fuzz_$subject"

mkdir -p "build/fuzz/$subject"
export LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1
export ASAN_OPTIONS=malloc_context_size=2
# The entropic schedule would spend more time on the many counters than on the inputs.
exec "build/bin/fuzz_$subject" -max_total_time="$seconds" -max_len=4096 -entropic=0 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/$subject-" "build/fuzz/$subject" "tests/fuzz/corpus/$subject"
