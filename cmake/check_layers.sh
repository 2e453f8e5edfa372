#!/usr/bin/env bash
# check_layers.sh FOLDER=NAME,NAME... ...
# Fails when a file includes from a folder that its layer does not stand on. The build passes each layer's folders
# with what they may include, from the layers declared in CMakeLists.txt.
cd "$(dirname "$0")/.."
(($#)) || { echo "$0: the build names the layers" >&2; exit 2; }

declare -A reach
for layer in "$@"; do reach[${layer%%=*}]=" ${layer#*=} " reach[${layer%%=*}]=${reach[${layer%%=*}]//,/ }; done
# What may be included at all: every layer's folder, and the tools, tests and benchmarks that no layer may include.
names=(tools tests bench)
for folder in "${!reach[@]}"; do names+=("${folder##*/}"); done

status=0
for folder in "${!reach[@]}"; do
    forbidden=()
    for name in "${names[@]}"; do [[ ${reach[$folder]} == *" $name "* ]] || forbidden+=("$name"); done
    pattern=$(IFS='|' && echo "${forbidden[*]}")
    grep -rnE "^\s*#\s*include\s*[<\"](${pattern})/" "$folder" | sed 's/$/  <- error: breaks the layering/' | grep . && status=1
done
# A folder that no layer names would escape the check, and the build, unnoticed.
for folder in src/*/; do
    folder=${folder%/}
    [[ -v reach[$folder] ]] || { echo "$folder  <- error: belongs to no layer"; status=1; }
done
exit $status
