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
