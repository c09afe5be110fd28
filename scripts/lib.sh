# Shared by scripts/run and scripts/test: install what is missing, configure, build.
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

kes_jobs() {
  nproc 2>/dev/null || echo 2
}

# kes_build DIR [cmake options...]
kes_build() {
  local dir=$1; shift
  cmake -S "$KES_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" -j "$(kes_jobs)"
}
