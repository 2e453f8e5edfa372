#!/usr/bin/env bash
# Fails when a file includes from a layer that is not its own or one it stands on.
cd "$(dirname "$0")/.."
layers=(platform engine core 'connection assets ui_toolkit core_extras' 'services social analytics' 'app gameplay screens')

status=0
forbid() { # FOLDER FORBIDDEN...
    local pattern="${*:2}"
    [ -d "$1" ] && grep -rnE "^\s*#\s*include\s*[<\"](${pattern// /|})/" "$1" | sed 's/$/  <- error: breaks the layering/' | grep . && status=1
}
for index in "${!layers[@]}"; do
    for folder in ${layers[index]}; do forbid "src/$folder" ${layers[@]:index+1} server tools tests; done
done
# A folder that no layer names would escape the check, and the build, unnoticed.
for folder in src/*/; do
    folder=${folder#src/} folder=${folder%/}
    [[ " ${layers[*]} " == *" $folder "* ]] || { echo "src/$folder  <- error: belongs to no layer"; status=1; }
done
# The server shares no record with the client, so that a misspelt member cannot agree with itself.
forbid server ${layers[@]:1}
exit $status
