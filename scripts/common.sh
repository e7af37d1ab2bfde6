# Shared set-up for scripts/test and scripts/demo: installs the Debian packages the
# build needs when they are missing, then configures and builds a tree.
set -euo pipefail

ZR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZR_JOBS=${ZR_JOBS:-$(nproc)}

ZR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libbz2-dev bzip2 libjpeg62-turbo-dev
  libgl-dev libglu1-mesa-dev libosmesa6-dev
  clang libclang-rt-14-dev
)

zr_install_packages() {
  local missing=() p
  for p in "${ZR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# zr_build DIR [cmake args...]
zr_build() {
  local dir=$1; shift
  cmake -S "$ZR_ROOT" -B "$ZR_ROOT/$dir" -G Ninja "$@" >/dev/null
  cmake --build "$ZR_ROOT/$dir" -j "$ZR_JOBS"
}
