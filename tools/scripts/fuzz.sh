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

status=0
for target in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$target findings=build/fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    echo "fuzz-$target for $seconds s"
    if ! build/fuzz/bin/fuzz-"$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=3000 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" tests/fuzz/corpus/"$target" \
        >"build/fuzz/$target.log" 2>&1; then
        echo "fuzz-$target found something: build/fuzz/$target.log, $findings"
        status=1
    fi
    grep -aE '^stat::(number_of_executed_units|peak_rss_mb)' "build/fuzz/$target.log"
done
exit $status
