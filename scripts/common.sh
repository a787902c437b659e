# Shared by the scripts at the top of the tree, which source it from there.

# Installs those packages of a list file that are missing.
install_packages() {
    local missing=() package
    for package in $(grep -v '^#' "$1"); do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed" ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/ for "release", else into build-PRESET/.
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == release ]] || folder=build-$preset
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >/dev/null
    ninja -C "$folder" "$@"
}
