# Installs the Debian packages the build and the tests need, when any is missing.
# Sourced by scripts/start and scripts/test; uses sudo only when not run as root.

vorlane_packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
                  libncurses-dev tmux clang clang-format locales libchafa-dev
                  libglib2.0-dev libpng-dev zlib1g-dev console-data libcups2-dev cups
                  cups-client dpkg-dev man-db groff-base parallel libcairo2-dev poppler-utils
                  fonts-dejavu-core)

vorlane_install_missing_packages() {
  local missing=()
  local package
  for package in "${vorlane_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
  fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# Configures and builds everything in build/ (Release), with VORLANE_JOBS parallel jobs
# (default: the number of processors).
vorlane_build() {
  local root=$1
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$root/build" -j"${VORLANE_JOBS:-$(nproc)}"
}
