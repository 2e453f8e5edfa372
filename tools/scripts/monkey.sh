#!/usr/bin/env bash
# tools/scripts/monkey.sh COUNT [OPTION...]   random play, one seed after another, a few at once
#   --touches N      touches per seed (2000)
#   --faults         plays with faults
#   --two            plays two games against the one server, taking turns by seed
#   --player NAME    a prepared account from tests/players (a new player otherwise); of NAME,NAME,... and "new",
#                    each seed takes one in turn
#   --from SEED      the first seed (1)
#   --jobs J         seeds at once (2)
#   --build DIR      the build whose tidelark-drive plays (build/test)
#   --out DIR        where each seed's log goes (build/monkey)
# With faults, each seed's wire logs (one a game) are checked with check_wire.py.
# Prints each failing seed, then the screens that no seed reached. Exits 1 if a seed failed.
set -uo pipefail
cd "$(dirname "$0")/../.."

count=${1:?COUNT}
shift
touches=2000 faults= two= player= from=1 jobs=2 build=build/test out=build/monkey
while (($#)); do
    case $1 in
    --touches) touches=$2 && shift ;;
    --faults) faults=' with faults' ;;
    --two) two=1 ;;
    --player) player=$2 && shift ;;
    --from) from=$2 && shift ;;
    --jobs) jobs=$2 && shift ;;
    --build) build=$2 && shift ;;
    --out) out=$2 && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift
done

drive=$build/bin/tidelark-drive
mkdir -p "$out"
player_list=${player:-new}
export drive touches faults two player_list out
# Collecting thirty frames for every allocation took a third of a seed's time under the sanitizers; eight still say
# where a reported block came from.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=8}

play_seed() {
    local seed=$1 log=$out/$1.log start=$SECONDS players player
    IFS=, read -ra players <<<"$player_list"
    player=${players[seed % ${#players[@]}]:-new}
    [[ $player == new ]] && player=
    # Something in the gallery, so that a new profile picture can be chosen and cropped, or refused.
    local gallery='gallery picture beach.png\ngallery junk broken.png\n'
    # Adventures run and the messages of the day show, as on the real server.
    printf "server adventures on\\nserver offers on\\n$gallery${two:+as rival\\n$gallery}monkey %s\\n" "$touches$faults" |
        "$drive" - --seed "$seed" ${player:+--player "$player"} ${faults:+--wire-log "$out/$seed.wire"} >"$log" 2>&1
    local rc=$?
    # Nothing may be charged or paid twice: a command sent again gets its first answer. The second game logs to
    # $seed.rival.wire.
    if [[ $faults ]] && ! tools/scripts/check_wire.py "$out/$seed.wire" ${two:+"$out/$seed.rival.wire"} >>"$log"; then
        ((rc)) || rc=3
    fi
    echo "$seed rc=$rc seconds=$((SECONDS - start)) player=${player:-new}" >>"$log"
    if ((rc)); then echo "seed $seed failed ($rc): $log"; fi
}
export -f play_seed

seq "$from" $((from + count - 1)) | xargs -P "$jobs" -I{} bash -c 'play_seed {}'

failed=$(grep -L ' rc=0 ' "$out"/*.log | wc -l)
reached=$(sed -n 's/^screens: //p' "$out"/*.log | tr ' ' '\n' | sort -u)
echo "$(ls "$out"/*.log | wc -l) seeds in $out, $failed failed"
# Only screens count: a part (it takes parameters, or another template uses it) and a scene that draws nothing itself
# are never seen on their own.
screens() {
    local used file
    used=$(grep -rhoE 'use: *_?ui_[A-Za-z_]+' content | sed 's/use: *//' | sort -u)
    find content \( -name 'ui_*.yaml' -o -name '_ui_*.yaml' \) ! -name '*.texts.yaml' | while read -r file; do
        grep -qx "$(basename "$file" .yaml)" <<<"$used" && continue
        grep -q '^params:' "$file" && continue
        grep -qE '^(use|children|roots):' "$file" || continue
        basename "$file" .yaml
    done | sort -u
}
echo "never reached:"
screens | comm -23 - <(echo "$reached")
((failed == 0))
