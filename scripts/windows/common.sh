# shellcheck shell=bash
# Shared by the Windows build scripts: where the cache is and how Debian's
# source packages are fetched. Sourced, not run.

# Built once per machine, reused by every checkout: Qt takes long to build.
SNAKE_WINDOWS_CACHE=${SNAKE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snake-windows}
mkdir -p "$SNAKE_WINDOWS_CACHE"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Source packages need deb-src entries. The machine's own apt sources are
# copied with their type changed, so the mirror stays whatever the machine uses.
ensure_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local out=/etc/apt/sources.list.d/snake-deb-src
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types:.*$/Types: deb-src/' "$f"
    echo
  done | as_root tee "$out.sources" >/dev/null
  local lines
  lines=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed -n 's/^deb \(.*\)$/deb-src \1/p')
  [ -z "$lines" ] || echo "$lines" | as_root tee "$out.list" >/dev/null
  as_root apt-get update -qq
}

# The version apt would give of a source package.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -n 1
}

# Unpacks Debian's source package $1 (with Debian's patches), of version $2
# or else the one apt would give, into $SNAKE_WINDOWS_CACHE/src/$1-VERSION
# and prints that folder.
fetch_source() {
  local pkg=$1 version=${2:-} dir
  if [ -z "$version" ]; then
    version=$(source_version "$pkg")
    if [ -z "$version" ]; then
      ensure_deb_src
      version=$(source_version "$pkg")
    fi
    [ -n "$version" ] || { echo "no source package $pkg" >&2; return 1; }
  else
    ensure_deb_src
  fi
  dir="$SNAKE_WINDOWS_CACHE/src/$pkg-$version"
  if [ ! -e "$dir/.unpacked" ]; then
    local dl="$SNAKE_WINDOWS_CACHE/src/download-$pkg-$version"
    rm -rf "$dl" "$dir"
    mkdir -p "$dl"
    # Called as $(fetch_source ...), where set -e does not reach: each
    # failure ends the function by itself.
    if ! (cd "$dl" && apt-get source --download-only "$pkg=$version" >&2 &&
      dpkg-source -x ./*.dsc "$dir" >&2); then
      rm -rf "$dl" "$dir"
      echo "the source package $pkg $version could not be fetched" >&2
      return 1
    fi
    rm -rf "$dl"
    touch "$dir/.unpacked" || return 1
  fi
  echo "$dir"
}

# Runs a step of a build with its output appended to the log $log; on
# failure shows the log's end and ends the script, so no later step runs.
# (set -e alone would not do it in a block whose output goes to the log.)
logged() {
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "failed: $* (log: $log)" >&2
    exit 1
  fi
}
