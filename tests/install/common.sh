# Shared by the install tests: tool checks, a scratch folder, failing loudly.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

# need TOOL PACKAGE: skip the test when TOOL is not installed.
need() {
  command -v "$1" > /dev/null || skip "'$1' is not installed (Debian package $2; scripts/test installs it)"
}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pkg-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# The program must never see the real user's score table.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"

# png_size FILE: prints "WIDTHxHEIGHT" from the PNG header.
png_size() {
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
  echo "${w}x${h}"
}

# check_tree ROOT VERSION APP_ID BINDIR: the installed files of the game under
# ROOT (a prefix such as ROOT/usr), each valid; the program in BINDIR.
check_tree() {
  local root=$1 version=$2 id=$3 bindir=$4
  local desktop=$root/share/applications/$id.desktop
  local metainfo=$root/share/metainfo/$id.metainfo.xml
  [ -x "$root/$bindir/snake" ] || fail "no program at $bindir/snake"
  [ -f "$desktop" ] || fail "no desktop entry named after the id: $desktop"
  [ -f "$metainfo" ] || fail "no AppStream metainfo: $metainfo"
  for size in 32 48 64 128 256; do
    local png=$root/share/icons/hicolor/${size}x${size}/apps/snake.png
    [ -f "$png" ] || fail "no ${size}px icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$png is $(png_size "$png"), not ${size}x${size}"
  done
  grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/snake.svg" || fail "no scalable icon"

  local out
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects the desktop entry: $out"
  [ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
  for line in 'Name=Snake' 'Exec=snake' 'Icon=snake' 'Categories=Game;ArcadeGame;' 'Type=Application'; do
    grep -qx "$line" "$desktop" || fail "desktop entry lacks '$line'"
  done
  grep -q '^Comment=..........' "$desktop" || fail "desktop entry lacks a Comment"

  # --no-net: the screenshot URL is not fetched, so this runs offline.
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"
  grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no OARS rating"
  # What a software centre and the menus show, in every shipped language.
  out=$(python3 "$(dirname "${BASH_SOURCE[0]}")/desktop_languages.py" "$metainfo" "$desktop") ||
    fail "the desktop entry or metainfo lacks a language: $out"
  # The newest release must be this build's version.
  local newest
  newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
  [ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the project is $version"

  # Licences, changelog (its newest entry this version) and manual page.
  local doc=$root/share/doc/snake
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$doc/copyright" ||
    fail "no machine-readable copyright file in share/doc/snake"
  newest=$(gzip -dc "$doc/changelog.gz" | head -n1 | sed -n 's/^snake (\([^)]*\)).*/\1/p')
  [ "$newest" = "$version" ] || fail "newest changelog entry is '$newest', the project is $version"
  gzip -dc "$root/share/man/man6/snake.6.gz" | grep -q "^\.TH SNAKE 6 .*snake $version" ||
    fail "no manual page snake(6) of version $version"
}
