# Steps shared by ./play and ./test. Sourced from the repository root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

install_missing_packages() {
    local wanted missing=() sudo=()
    wanted=$(sed 's/#.*//' packages.txt)
    # One query for them all, where one a package took half a second of every run.
    mapfile -t missing < <(comm -23 <(printf '%s\n' $wanted | sort -u) \
        <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | awk '$1 == "installed" {print $2}' | sort -u))
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Whether build/PRESET needs cmake before it builds. The build runs cmake again of itself when a list file or a
# globbed folder changes, but not when the presets or the compiler do, or a precompiled header that it names is gone.
needs_configure() {
    local folder=build/$1 header
    [[ -f $folder/build.ninja && $folder/CMakeCache.txt -nt CMakePresets.json &&
        $folder/CMakeCache.txt -nt $(command -v clang++-19) ]] || return 0
    for header in $(grep -o -- '-include-pch [^ ]*' "$folder/build.ninja" | sort -u | cut -d' ' -f2); do
        [[ -f $header ]] || return 0
    done
    return 1
}

# build PRESET [TARGET...], and the checks of the sources, which no program waits for
build() {
    local preset=$1
    shift
    say "Building build/$preset"
    if needs_configure "$preset"; then cmake --preset "$preset" --log-level=WARNING >/dev/null; fi
    cmake --build --preset "$preset" ${1:+--target "$@" layer-check template-check statics-check}
}
