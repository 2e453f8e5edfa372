#!/usr/bin/env bash
# check_layers.sh [--root DIR] FOLDER=NAME,NAME... [FOLDER/*=SHARED,...] ...
# Fails when a file includes from a folder that its layer does not stand on. The build passes each layer's folders
# with what they may include, from the layers declared in CMakeLists.txt. An argument FOLDER/*=SHARED says that the
# subfolders of FOLDER are features: a file of one includes from another only a header of its interface, which says
# so in a line of its own below its first comment, "// Interface: ...", while the subfolders named SHARED are open to
# all and include none.
root=$(dirname "$0")/..
[[ $1 == --root ]] && { root=$2; shift 2; }
cd "$root" || exit 2
(($#)) || { echo "$0: the build names the layers" >&2; exit 2; }

declare -A reach features
for layer in "$@"; do
    folder=${layer%%=*} uses=${layer#*=}
    if [[ $folder == */\* ]]; then features[${folder%/\*}]=" ${uses//,/ } "; continue; fi
    reach[$folder]=" ${uses//,/ } "
done
# What may be included at all: every layer's folder, and the tools, tests and benchmarks that no layer may include. The
# project's root is on the include path too, so a leading src/ names the layer that follows it.
names=(tools tests bench)
for folder in "${!reach[@]}"; do names+=("${folder##*/}"); done

status=0
for folder in "${!reach[@]}"; do
    forbidden=()
    for name in "${names[@]}"; do [[ ${reach[$folder]} == *" $name "* ]] || forbidden+=("$name"); done
    pattern=$(IFS='|' && echo "${forbidden[*]}")
    grep -rnE "^\s*#\s*include\s*[<\"](src/)?(${pattern})/" "$folder" | sed 's/$/  <- error: breaks the layering/' | grep . && status=1
    # A path that climbs out of its folder would pass for any layer's.
    grep -rnE "^\s*#\s*include\s*[<\"]([^>\"]*/)?\.\./" "$folder" | sed 's/$/  <- error: climbs out by a relative path/' |
        grep . && status=1
done

# A feature includes another only through that one's interface, and a shared folder includes no feature at all, so
# that no two of them lean on each other.
for parent in "${!features[@]}"; do
    name=${parent##*/}
    while IFS=: read -r file line text; do
        from=${file#"$parent"/} from=${from%%/*}
        header=$(sed -E 's/^\s*#\s*include\s*[<"](src\/)?([^>"]+)[>"].*/\2/' <<<"$text")
        to=${header#"$name"/} to=${to%%/*}
        [[ $from == "$to" || ${features[$parent]} == *" $to "* ]] && continue
        if [[ ${features[$parent]} == *" $from "* ]]; then
            echo "$file:$line:$text  <- error: the shared $from includes the feature $to"
            status=1
            continue
        fi
        # The mark counts in the header's opening comment only, on a line of its own below the first: one further
        # down may be a remark about some other header.
        awk 'NR > 1 && /^\/\/ Interface: / { found = 1; exit } !/^\/\// { exit } END { exit !found }' \
            "${parent%/*}/$header" 2>/dev/null && continue
        echo "$file:$line:$text  <- error: $from reaches into $to, whose interface this is not"
        status=1
    done < <(grep -rnE "^\s*#\s*include\s*[<\"](src/)?$name/[^/\">]+/" "$parent"/*/ | sort -t: -k1,1 -k2,2n)
done

# A folder that no layer names would escape the check, and the build, unnoticed.
for folder in src/*/; do
    folder=${folder%/}
    [[ -v reach[$folder] ]] || { echo "$folder  <- error: belongs to no layer"; status=1; }
done
exit $status
