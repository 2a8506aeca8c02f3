# Shared by ./play and ./check; sourced from the top of the tree.

# Installs those packages of the named sections of packages.txt that are missing.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
        return
    fi
    for package in $(awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { gsub(/[][]/, ""); take = index(wanted, " " $0 " "); next }
        take' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        sudo=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here. As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

    # The build only renders files with the synthesizer, but its package would also start it at every user's login,
    # where it holds the sound card. One that was installed before is left as it is.
    if [[ " ${missing[*]} " == *" fluidsynth "* ]] && command -v systemctl >/dev/null; then
        "${sudo[@]}" systemctl --global --quiet disable fluidsynth.service || true
    fi
}

# One compiler for each core, as far as the free memory goes: each may take most of a gigabyte.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemAvailable:/ { fit = int($2 / 1000000); print fit < 1 ? 1 : fit < cores ? fit : cores }' \
        /proc/meminfo
}

# build FOLDER TARGET [CMAKE OPTION...]; the options count when the folder is first set up.
build() {
    local folder=$1 target=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}"
}
