# Shared by ./play and ./check, which source it from the top of the repository.

install_missing_packages() {
  local wanted missing=() package
  wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt)
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. If the build fails, install the equivalents of:" $wanted >&2
    return
  fi
  for package in $wanted; do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "Install these packages as root: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# How many compilers or tests run at once: TUMBO_JOBS, else one for each core.
jobs() {
  echo "${TUMBO_JOBS:-$(nproc)}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" -j "$(jobs)" ${1:+--target "$@"}
}
