# shellcheck shell=bash
# What the scripts share: the package check and the build. Sourcing it moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# shellcheck disable=SC2034
GAME_PACKAGES=(g++ make cmake pkg-config liballegro4-dev libx11-dev)

fail() {
    echo "drelo: $*" >&2
    exit 1
}

# Whether what a Debian package provides is here, however it was installed.
have() {
    case $1 in
        g++) command -v "${CXX:-c++}" ;;
        xvfb) command -v Xvfb ;;
        xwayland) command -v Xwayland ;;
        liballegro4-dev) pkg-config --exists 'allegro >= 4.4' ;;
        libbenchmark-dev) pkg-config --exists benchmark ;;
        libgmock-dev) pkg-config --exists gmock ;;
        libgtest-dev) pkg-config --exists gtest ;;
        libx11-dev) pkg-config --exists x11 ;;
        libxtst-dev) pkg-config --exists xtst ;;
        *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

# Installs those of the named packages that are missing.
need() {
    local package missing=() as_root=()
    for package; do
        have "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    have apt-get || fail "please install these, or your system's equivalents: ${missing[*]}"
    if ((EUID != 0)); then
        have sudo || fail "there is no sudo; please run as root: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "drelo: about to install ${missing[*]}"
    # One broken source fails the update, though the packages may be there in another.
    "${as_root[@]}" apt-get update || echo "drelo: going on with the package lists as they are" >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

# Whether a build directory was configured for a checkout in another place.
configured_elsewhere() {
    local cache=$1/CMakeCache.txt
    [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]
}

# build DIRECTORY [CMAKE_OPTION...]
build() {
    # It came along when the checkout was moved or copied, and is full of the old paths.
    if configured_elsewhere "$1"; then
        rm -rf "$1" || fail "cannot clear $PWD/$1; was it made with sudo?"
    fi
    if ! mkdir -p "$1" || [[ ! -w $1 ]]; then
        fail "cannot write to $PWD/$1; was it made with sudo?"
    fi
    cmake -S . -B "$@" --log-level=WARNING || fail "could not configure the build in $1"
    cmake --build "$1" --parallel "$(nproc)" || fail "the build in $1 failed"
}

# run_tests DIRECTORY [CTEST_OPTION...]
run_tests() {
    (cd "$1" && ctest --output-on-failure --no-tests=error --parallel "$(nproc)" "${@:2}") ||
        fail "tests failed in $1"
}
