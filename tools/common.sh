# What ./play and ./check share. The functions expect the top of the repository as the working directory.

# Progress goes to standard error, which keeps standard output for results.
say() { printf '== %s\n' "$*" >&2; }

die() {
    printf '%s\n' "$*" >&2
    exit 1
}

is_debian_12() { grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; }

needed_packages() { sed 's/#.*//' tools/packages.txt | xargs -n 1; }

missing_packages() {
    comm -23 <(needed_packages | sort) <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort)
}

install_missing_packages() {
    if ! is_debian_12; then
        command -v clang++-19 cmake ninja mold | wc -l | grep -qx 4 && return
        die "This is not Debian 12. Please install what these Debian packages hold: $(needed_packages | xargs)"
    fi

    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "Please install, as root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >&2
}

jobs_count() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build "build/$preset" --parallel "$(jobs_count)" --target "${@:-all}" >&2
}
