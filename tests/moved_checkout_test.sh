#!/usr/bin/env bash
# The scripts' build, on a stand-in project that only copies a file.
set -euxo pipefail

scripts=$(dirname "$(readlink -f "$0")")/../scripts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# build_in CHECKOUT TEXT: the text goes into the source, and must come out of the build.
build_in() {
    echo "$2" >"$1/source"
    bash -c 'source "$0/scripts/common.sh" && build build/play' "$PWD/$1"
    [[ $(<"$1/build/play/product") == "$2" ]]
}

mkdir first
cp -R "$scripts" first
cat >first/CMakeLists.txt <<'END'
cmake_minimum_required(VERSION 3.18)
project(stand_in NONE)
add_custom_target(copy ALL cp "${PROJECT_SOURCE_DIR}/source" product VERBATIM)
END
build_in first one

cp -a first "a copy"
build_in "a copy" two
[[ $(<first/build/play/product) == one ]]

mv first moved
build_in moved three
[[ ! -e first ]]

# A checkout that stays where it is keeps what it has built.
touch "a copy/build/play/kept"
build_in "a copy" four
[[ -e "a copy/build/play/kept" ]]
