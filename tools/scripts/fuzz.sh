#!/usr/bin/env bash
# tools/scripts/fuzz.sh [SECONDS] [TARGET...]   runs libFuzzer targets of build/fuzz one after another (all, 600 s)
# Each grows its corpus in build/fuzz/corpus/TARGET from tests/fuzz/corpus/TARGET; what it finds lands in
# build/fuzz/findings/TARGET. Exits 1 if any target found something.
set -uo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-600}
shift
targets=("$@")
((${#targets[@]})) || mapfile -t targets < <(sed -n 's/^tidelark_fuzz_target(\([a-z_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)

# The targets' own files go to a temporary folder in memory where there is one: each write is flushed to disk, and on a
# busy disk the flushes took most of a run.
memory=/dev/shm
[[ -d $memory && -w $memory ]] || memory=${TMPDIR:-/tmp}
# A run stopped midway would otherwise leave its folder holding memory until the machine restarts.
scratch=
trap 'rm -rf "$scratch"' EXIT

status=0
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    scratch=$(mktemp -d "$memory/tidelark-fuzz-XXXXXX")
    echo "fuzz-$target for $seconds s"
    if ! TMPDIR=$scratch build/fuzz/bin/fuzz-"$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3000 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" tests/fuzz/corpus/"$target" \
        >"build/fuzz/$target.log" 2>&1; then
        echo "fuzz-$target found something: build/fuzz/$target.log, $findings"
        status=1
    fi
    rm -rf "$scratch"
    grep -aE '^stat::(number_of_executed_units|peak_rss_mb)' "build/fuzz/$target.log"
    grep -aE '^#[0-9]+.*cov: ' "build/fuzz/$target.log" | tail -1
done
exit $status
