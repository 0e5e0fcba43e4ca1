#!/usr/bin/env bash
# One entry point for a newcomer on a fresh Debian 12 machine (run as root, or with sudo rights):
#   ./dev.sh run    install what is needed, build, and start the product
#   ./dev.sh test   install what is needed, build, and run every test (plain, ASan/UBSan, TSan),
#                   and each fuzz harness briefly in a clang build
#   ./dev.sh fuzz [seconds]   build the libFuzzer harnesses with clang and run each one
#   ./dev.sh build  install and build only
#   ./dev.sh package  build the Debian packages into build-deb/ and check them with lintian
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}

PACKAGES=(
    build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev
    qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools libqt5svg5-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libudev-dev libusb-1.0-0-dev libevdev-dev libsystemd-dev libddcutil-dev
    libx11-dev libxcb1-dev libxrandr-dev libxtst-dev libxi-dev
    xvfb xauth x11-utils x11-xserver-utils fonts-dejavu-core fonts-noto-cjk strace ccache
    # The kernel tests' virtual machine (tools/vm/tlvm): qemu, the kernel it boots, the initramfs's
    # busybox, and what runs inside (udev, libinput's tools).
    qemu-system-x86 linux-image-amd64 busybox-static udev libinput-tools xz-utils cpio
    desktop-file-utils trayer imagemagick x11-apps
    # Keys on Wayland sessions (the service's uinput keyboard) and the Debian packages.
    libxkbcommon-dev libxkbcommon-x11-dev debhelper dpkg-dev fakeroot lintian
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        echo "== installing: ${missing[*]}"
        $sudo apt-get update -qq
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

# configure_build <dir> [cmake args...]
configure_build() {
    local dir=$1
    shift
    # ccache keeps rebuilds of the three trees (and of other checkouts) short.
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$ROOT" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
    cmake --build "$dir" -j "$JOBS"
}

run_ctest() {
    local dir=$1
    shift
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$JOBS" "$@"
}

# The libFuzzer harnesses and everything else but the tests, built with clang (which also keeps the
# tree free of clang's warnings).
build_fuzz() {
    CC=clang-14 CXX=clang++-14 configure_build build-fuzz -DTL_BUILD_FUZZ=ON -DTL_BUILD_TESTS=OFF -DTL_BUILD_BENCH=OFF
}

# run_fuzz <seconds>: every harness for that long over its seeds; stops at the first finding.
run_fuzz() {
    local secs=$1 h name seeds work log
    local -a dict
    local found=0
    for h in "$ROOT"/build-fuzz/bin/fuzz_*; do
        found=1
        name=$(basename "$h")
        seeds="$ROOT/fuzz/corpus/${name#fuzz_}"
        work="$ROOT/build-fuzz/corpus/${name#fuzz_}"
        log="$ROOT/build-fuzz/$name.log"
        mkdir -p "$seeds" "$work" "$ROOT/fuzz/artifacts"
        dict=()
        [ -f "$ROOT/fuzz/$name.dict" ] && dict=(-dict="$ROOT/fuzz/$name.dict")
        echo "== $name for ${secs}s"
        # New inputs go to the build tree; the committed seeds stay as they are.
        if ! "$h" -max_total_time="$secs" "${dict[@]}" -artifact_prefix="$ROOT/fuzz/artifacts/" "$work" "$seeds" \
            >"$log" 2>&1; then
            tail -n 60 "$log"
            echo "== $name failed; the input that did it is in fuzz/artifacts/ (log: $log)"
            return 1
        fi
        tail -n 2 "$log"
    done
    [ "$found" = 1 ] || { echo "== no fuzz harness was built"; return 1; }
}

# build_packages: the Debian packages (debian/) from a copy of the sources in build-deb/, with
# debian/changelog written from the project's version; lintian checks them (errors fail the build,
# warnings are shown).
build_packages() {
    local version out src stamp launcher=""
    version=$(sed -n 's/^project(TLTablet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    out="$ROOT/build-deb"
    src="$out/tltablet-$version"
    rm -rf "$out"
    mkdir -p "$src"
    if git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$ROOT" ls-files -z --cached --others --exclude-standard |
            tar -C "$ROOT" --null -T - -cf - | tar -C "$src" -xf -
        stamp=$(git -C "$ROOT" log -1 --format=%ct)
    else
        tar -C "$ROOT" --exclude='./build*' -cf - . | tar -C "$src" -xf -
        stamp=$(date +%s)
    fi
    printf 'tltablet (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- %s  %s\n' \
        "$version" "$version" "TLTablet developers <developers@tltablet.org>" "$(date -R -d "@$stamp")" \
        >"$src/debian/changelog"
    command -v ccache >/dev/null && launcher="-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
    echo "== building the packages (log: $out/build.log)"
    if ! (cd "$src" && TL_DEB_CMAKE_ARGS="$launcher" TL_DEB_PREBUILT="${TL_DEB_PREBUILT:-}" \
        DEB_BUILD_OPTIONS="nocheck parallel=$JOBS" dpkg-buildpackage -b -us -uc >"$out/build.log" 2>&1); then
        tail -n 40 "$out/build.log"
        return 1
    fi
    echo "== packages in $out:"
    ls -l "$out"/*.deb
    echo "== lintian"
    lintian --fail-on error "$out"/*.changes
}

cmd=${1:-}
case "$cmd" in
build)
    install_packages
    configure_build build -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=ON
    ;;
run)
    install_packages
    configure_build build -DTL_BUILD_TESTS=OFF -DTL_BUILD_BENCH=OFF
    exec "$ROOT/tools/run-demo.sh" "$ROOT/build/bin"
    ;;
test)
    install_packages
    # Sanitizer runs first; the plain run last, so the output ends with ctest's summary.
    if [ "${TL_SKIP_SANITIZERS:-0}" != 1 ]; then
        echo "== ASan/UBSan build"
        configure_build build-asan -DTL_SANITIZE=address -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
        # print_suppressions=0: the programs' standard error, which tests compare, stays their own.
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$ROOT/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_ctest build-asan
        echo "== TSan build"
        configure_build build-tsan -DTL_SANITIZE=thread -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
        TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$ROOT/tests/tsan.supp" \
            run_ctest build-tsan
    fi
    if [ "${TL_SKIP_FUZZ:-0}" != 1 ]; then
        echo "== clang build with the fuzz harnesses"
        build_fuzz
        run_fuzz "${TL_FUZZ_SECONDS:-3}"
    fi
    echo "== plain build"
    # Options given explicitly: an earlier 'run' configures the same folder without tests.
    configure_build build -DTL_BUILD_TESTS=ON -DTL_BUILD_BENCH=ON
    # The packages of this build, for the package test in the virtual machine (packing the plain
    # build rather than building once more; ./dev.sh package builds them the release way).
    TL_DEB_PREBUILT="$ROOT/build" build_packages
    run_ctest build
    ;;
package)
    install_packages
    build_packages
    ;;
fuzz)
    install_packages
    build_fuzz
    run_fuzz "${2:-60}"
    ;;
*)
    sed -n '2,8p' "$0"
    exit 2
    ;;
esac
