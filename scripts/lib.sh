# Shared by the scripts: installing what is missing and building.

project_root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$project_root/build"

# Debian packages the build, the tests and the demo need. lighttpd is the real web server the
# picture stream is tested against; its package brings the auth and CGI modules. Xvfb is the X
# server of the tests that need a real display connection, and of the start-up benchmark.
# nftables gives a device on a test LAN a firewall that drops everything but ARP.
required_packages="cmake ninja-build ccache g++ pkg-config qt6-base-dev zlib1g-dev libturbojpeg0-dev
    libpugixml-dev nlohmann-json3-dev libgtest-dev iproute2 util-linux fonts-noto-core
    fonts-noto-ui-core fonts-noto-cjk fonts-liberation lighttpd xvfb nftables"

# What the packaging tests use besides: cpack's Debian generator and the tools that judge the
# package it builds (devscripts brings hardening-check).
packaging_packages="dpkg-dev file lintian appstream desktop-file-utils man-db devscripts"

install_missing_packages() {
    missing=""
    for package in $required_packages "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing="$missing $package"
        fi
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing" >&2
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -qq
    # shellcheck disable=SC2086
    $sudo_cmd apt-get install -y -qq --no-install-recommends $missing >/dev/null
    case " $missing " in
    *" lighttpd "*)
        # The tests start their own lighttpd in a private namespace; the package's system
        # service would only listen on the machine's port 80.
        { $sudo_cmd systemctl disable --now lighttpd || $sudo_cmd service lighttpd stop; } \
            >/dev/null 2>&1 || true ;;
    esac
}

# Tests run two per core: many of them wait on a peer, a timer or a namespace and leave the
# processor idle meanwhile; the ones on port 13364 each have a namespace of their own.
test_jobs=$(($(nproc) * 2))

# One build tree serves the tests and the demo: AddressSanitizer and UndefinedBehaviorSanitizer,
# compiled through ccache (cmake/VistrelCompilerCache.cmake).
build_project() {
    cmake -S "$project_root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVISTREL_SANITIZE=ON >/dev/null
    cmake --build "$build_dir"
}

# The toolkit-free libraries and their tests alone, without Qt, in a build tree of their own;
# the tests run inside a private network namespace. The configuration fails if anything of the
# core looks for Qt. Its flags are those of build_project, so that after that build every
# object comes from the compiler cache and only the linking is new.
build_and_test_core() {
    core_dir="$project_root/build-core"
    cmake -S "$project_root" -B "$core_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVISTREL_SANITIZE=ON -DVISTREL_GUI=OFF >/dev/null
    cmake --build "$core_dir"
    (cd "$core_dir" && "$project_root/scripts/netns" ctest --output-on-failure --timeout 120 \
        -j "$test_jobs")
}

# Where the time went. Each timed step adds a line "SECONDS<tab>STEP" to the file named by
# VISTREL_TIMINGS; .ci/run hands its file on to scripts/test, which prints the table at its end.
#   timed STEP COMMAND [ARGS...]
timed() {
    step=$1
    shift
    started=$(date +%s.%N)
    "$@"
    record_timing "$step" "$started"
}

#   record_timing STEP STARTED (from date +%s.%N)
record_timing() {
    [ -n "${VISTREL_TIMINGS:-}" ] || return 0
    echo "$(date +%s.%N) $2" | awk -v step="$1" '{ printf "%.1f\t%s\n", $1 - $2, step }' \
        >>"$VISTREL_TIMINGS"
}

# Makes sure VISTREL_TIMINGS names a file, for a script that may run alone or under .ci/run;
# the caller removes it at exit when it was made here (timings_made is then its name).
use_timings_file() {
    timings_made=""
    if [ -z "${VISTREL_TIMINGS:-}" ]; then
        VISTREL_TIMINGS=$(mktemp)
        timings_made=$VISTREL_TIMINGS
        export VISTREL_TIMINGS
    fi
}

# The table of the timed steps (steps of one name added up) and of the ten slowest tests of a
# CTest log.
#   print_timings CTEST_LOG
print_timings() {
    echo
    echo "Where the time went (seconds):"
    if [ -n "${VISTREL_TIMINGS:-}" ] && [ -s "$VISTREL_TIMINGS" ]; then
        awk -F '\t' '
            !($2 in total) { order[++steps] = $2 }
            { total[$2] += $1; sum += $1 }
            END {
                for (i = 1; i <= steps; i++) printf "  %8.1f  %s\n", total[order[i]], order[i]
                printf "  %8.1f  in all\n", sum
            }' "$VISTREL_TIMINGS"
    fi
    echo "The ten slowest tests (seconds):"
    sed -n 's/^ *[0-9]*\/[0-9]* *Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' "$1" |
        sort -rn | head -10 | awk '{ printf "  %8.1f  %s\n", $1, $2 }'
}
