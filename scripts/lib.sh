# Shared by the scripts: install what is missing, configure, build, count the cores.
set -euo pipefail

KES_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KES_PACKAGES=(cmake g++ ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
              libbenchmark-dev fonts-liberation xvfb xauth)

kes_install_missing() {
  local missing=()
  for pkg in "${KES_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# The reader's fuzzing (scripts/fuzz) needs clang 14 with its libFuzzer and
# sanitizer runtimes, which the packages above do not bring: on Debian 12,
# clang-14 and libclang-rt-14-dev. KES_FUZZ_CXX names another clang.
KES_FUZZ_CXX=${KES_FUZZ_CXX:-clang++-14}

# Whether KES_FUZZ_CXX can build a fuzzing binary; when it cannot, says on
# stderr what is missing and how to install it, and returns 1.
kes_fuzz_ready() {
  if ! command -v "$KES_FUZZ_CXX" >/dev/null 2>&1; then
    echo "$KES_FUZZ_CXX is missing; fuzzing needs clang 14:" \
         "sudo apt-get install clang-14 libclang-rt-14-dev" >&2
    return 1
  fi
  local probe ok=0
  probe=$(mktemp -d)
  printf '#include <cstddef>\n#include <cstdint>\n%s\n' \
    'extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }' >"$probe/probe.cpp"
  "$KES_FUZZ_CXX" -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    >/dev/null 2>&1 || ok=1
  rm -rf "$probe"
  if [ "$ok" -ne 0 ]; then
    echo "$KES_FUZZ_CXX cannot link a fuzzing binary; its libFuzzer and sanitizer runtimes" \
         "are missing: sudo apt-get install libclang-rt-14-dev" >&2
    return 1
  fi
}

# How many compilers, test processes or fuzzing workers to run at once: the
# cores this process may use (KES_JOBS overrides). A container's CPU quota
# counts too, as nproc does not see it.
kes_jobs() {
  if [ -n "${KES_JOBS:-}" ]; then
    echo "$KES_JOBS"
    return
  fi
  local cores quota period
  cores=$(nproc 2>/dev/null || echo 2)
  if read -r quota period 2>/dev/null </sys/fs/cgroup/cpu.max && [ "$quota" != max ] &&
     [ "${period:-0}" -gt 0 ]; then
    quota=$(( (quota + period - 1) / period ))
    [ "$quota" -ge "$cores" ] || cores=$quota
  fi
  echo $(( cores > 0 ? cores : 1 ))
}

# kes_ctest DIR [ctest options...]: runs the tests of a build folder, then
# names every test that skipped itself and why: GoogleTest's GTEST_SKIP
# (ctest counts the test as not run, without the reason) and Qt Test's QSKIP
# (ctest counts the binary as passed). The reasons are in no output ctest
# shows, so they are read from its log of the run, which holds each test's
# whole output. Returns ctest's status.
kes_ctest() {
  local dir=$1; shift
  local status=0
  (cd "$dir" && ctest "$@") || status=$?
  kes_report_skipped "$dir"
  return "$status"
}

# kes_report_skipped DIR: the skipped tests of the last ctest run in DIR,
# one line each: the test, then the reason its skip gave.
kes_report_skipped() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  local skipped
  skipped=$(awk '
    /^[0-9]+\/[0-9]+ Test: / { test = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", test); next }
    /^Output:$/ { output = 1; next }
    /^<end of output>$/ { output = 0; reasons = 0; next }
    !output { next }
    # GoogleTest: "file:line: Skipped", the reason on the lines up to
    # "[  SKIPPED ]".
    reasons {
      if ($0 ~ /^\[  SKIPPED \]/) {
        print "  " test ": " (reason == "" ? "(no reason given)" : reason)
        reasons = 0
      } else {
        reason = reason (reason == "" ? "" : " ") $0
      }
      next
    }
    /: Skipped$/ { reasons = 1; reason = ""; next }
    # Qt Test: "SKIP   : Class::function(row) reason".
    /^SKIP   : / { line = $0; sub(/^SKIP   : /, "", line); print "  " test ": " line }
  ' "$log")
  if [ -n "$skipped" ]; then
    echo "Tests skipped in $1:"
    echo "$skipped"
  else
    echo "No test skipped in $1."
  fi
}

# kes_configure DIR [cmake options...]
kes_configure() {
  local dir=$1; shift
  cmake -S "$KES_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

# kes_build DIR [cmake options...]: configures and builds every target.
kes_build() {
  kes_configure "$@"
  cmake --build "$1" -j "$(kes_jobs)"
}
