#!/usr/bin/env bash
# cmake --install into a scratch prefix, then check and validate what landed.
# Arguments: BUILD_DIR CONFIG VERSION APP_ID SOURCE_DIR BINDIR
set -euo pipefail
build=$1 config=$2 version=$3 id=$4 source=$5 bindir=$6
. "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

cmake --install "$build" --config "$config" --prefix "$scratch/prefix" > "$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install"; }
check_tree "$scratch/prefix" "$version" "$id" "$bindir"

# The screenshots the metainfo names are the ones in docs/screenshots of the
# main branch, so each must exist here.
shots=$(grep -o '<image>[^<]*</image>' "$scratch/prefix/share/metainfo/$id.metainfo.xml" |
        sed 's|<image>||; s|</image>||')
[ -n "$shots" ] || fail "the metainfo names no screenshot"
for url in $shots; do
  [[ $url == https://* ]] || fail "screenshot $url is not an https address"
  [ -f "$source/docs/screenshots/${url##*/}" ] || fail "screenshot $url: no docs/screenshots/${url##*/}"
done
echo "install tree OK"
