#!/usr/bin/env bash
# cmake --install into a scratch prefix, then check and validate what landed.
# Arguments: BUILD_DIR CONFIG VERSION APP_ID
set -euo pipefail
build=$1 config=$2 version=$3 id=$4
. "$(dirname "$0")/common.sh"
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

cmake --install "$build" --config "$config" --prefix "$scratch/prefix" > "$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install"; }
check_tree "$scratch/prefix" "$version" "$id"
echo "install tree OK"
