#!/usr/bin/env bash
# tools/scripts/shots.sh [LANGUAGE...] [--size WxH...] [--jobs J]
# Plays every tour of tests/journeys/tour in each language and size: en, de and uk at 540x960, 540x1260 and 720x960
# unless told otherwise, J at a time (3). Pictures go to build/shots/LANGUAGE-WxH/TOUR/, and all of a tour's tiled
# into build/shots/LANGUAGE-WxH/TOUR.png. Prints each tour that failed, with its report, and exits 1 if one did.
set -uo pipefail
cd "$(dirname "$0")/../.."

languages=() sizes=() jobs=3
while (($#)); do
    case $1 in
    --size) sizes+=("$2") && shift ;;
    --jobs) jobs=$2 && shift ;;
    *) languages+=("$1") ;;
    esac
    shift
done
((${#languages[@]})) || languages=(en de uk)
((${#sizes[@]})) || sizes=(540x960 540x1260 720x960)

rm -rf build/shots && mkdir -p build/shots
for language in "${languages[@]}"; do
    for size in "${sizes[@]}"; do
        for tour in tests/journeys/tour/*.journey; do
            printf '%s %s %s\n' "$language" "$size" "$tour"
        done
    done
done >build/shots/runs
printf 'Playing %s tours\n' "$(wc -l <build/shots/runs)" >&2
xargs -P "$jobs" -L 1 sh -c '
    folder=build/shots/$0-$1 name=$(basename "$2" .journey)
    mkdir -p "$folder/$name"
    build/test/bin/tidelark-drive "$2" --language "$0" --size "$1" --shots "$folder/$name" --sheet "$folder/$name.png" \
        >"$folder/$name/report.txt" 2>&1 || echo "failed: $folder/$name/report.txt"
' <build/shots/runs >build/shots/failed
rm build/shots/runs
[[ -s build/shots/failed ]] || { rm build/shots/failed && exit 0; }
cat build/shots/failed
exit 1
