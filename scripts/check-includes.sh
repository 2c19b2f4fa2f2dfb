#!/usr/bin/env bash
# Fails when a source includes a header from a folder above its own; see docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=(desktop app scenes/menu scenes/songs catalogue services bridge skeleton engine)
way_back='^scenes/songs/SongScene.cpp:.*"scenes/menu/SceneUtamaMenu.h"'

above=${folders[0]}
status=0
for folder in "${folders[@]:1}"; do
    if grep -rnE "^#include \"($above)/" "$folder" | grep -v "$way_back"; then
        status=1
    fi
    above+="|$folder"
done
exit $status
