#!/bin/sh
# The hardening of the programs a build tree makes, as hardening-check judges them: the finder
# that deb_package.build unpacked and the tree's test camera are position-independent, have the
# stack protector, checked C library functions, read-only relocations bound at start and
# control-flow protection.
#   hardening_test.sh UNPACKED_ROOT CAMSIM SANITIZED COMPILER
# Two checks are left out where they cannot pass: the checked functions in a sanitizer build
# (SANITIZED 1), whose place AddressSanitizer takes; and control-flow protection where the C
# library's own start files, linked into every program, lack its mark (Debian 12), for then the
# linker drops the mark of the whole program however its own code was compiled.
# Exit status 77 (skipped) without hardening-check.
set -eu
root=$1
camsim=$2
sanitized=$3
compiler=$4

if ! command -v hardening-check >/dev/null; then
    echo "SKIP: hardening-check is missing (scripts/test installs devscripts)" >&2
    exit 77
fi

skipped=""
if [ "$sanitized" = 1 ]; then
    skipped="--nofortify"
    echo "a sanitizer build: the checked functions are not required"
fi
start_file=$("$compiler" -print-file-name=Scrt1.o)
if ! readelf -n "$start_file" | grep -q 'x86 feature: IBT, SHSTK'; then
    skipped="$skipped --nocfprotection"
    echo "$start_file has no control-flow protection mark: that check is not required"
fi
# shellcheck disable=SC2086
hardening-check $skipped "$root/usr/bin/vistrel-finder" "$camsim" || {
    echo "FAIL: hardening-check refuses a program" >&2
    exit 1
}
