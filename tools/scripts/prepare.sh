# Shared by ./play and ./check, which source it from the project's root.

# Installs what is missing from packages.txt, or names it where that cannot be done.
install_packages() {
    local package missing=() sudo=()
    local -a wanted
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's equivalents of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    ln -sf build/release/compile_commands.json .
    cmake --build --preset "$1" --target "${2:-all}"
}
