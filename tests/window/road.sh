#!/usr/bin/env bash
# Takes a child's road through the program in a real window, with real mouse and key events. The console only
# watches and lets time pass.
# Usage: road.sh PROGRAM
set -euo pipefail

program=$1
work=$(mktemp -d)

finish() {
    (($? == 0)) || cat "$work/log"
    jobs -pr | xargs -r kill || true
    wait
    rm -rf "$work"
}
trap finish EXIT

# Repeats a command until it succeeds, for a minute at most.
await() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Gave up on: $*"
            exit 1
        fi
        sleep 0.05
    done
}

ask() {
    echo "$1" >&"$console"
    head -n 1 <&"$console"
}

settle() { ask "advance $1" >/dev/null; }
scene_is() { settle 0.5 && ask scene | jq -e --arg name "$1" '.name == $name' >/dev/null; }
happened() { ask events >>"$work/events" && grep -q "$1" "$work/events"; }

# Where the first visible node is whose file ends in $1, in the window's pixels.
place_of() {
    ask scene | jq -er --arg ending "$1" \
        'first(.nodes[] | select(.visible and (.file | endswith($ending)))) | "\(.x | round) \(768 - .y | round)"'
}

appears() {
    await place_of "$1" >/dev/null
    settle 1.5
}

click() {
    local x y
    read -r x y < <(place_of "$1")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

start() {
    : >"$work/log"
    SDL_AUDIODRIVER=dummy "$program" --data "$work/data" --console 0 "$@" 2>"$work/log" &
    app=$!
    await grep -q 'console listens' "$work/log"
    exec {console}<>"/dev/tcp/127.0.0.1/$(sed -n 's/.*console listens on .*://p' "$work/log")"
    window=$(xdotool search --sync --onlyvisible --name Sonarin)
    xdotool windowfocus --sync "$window"
    await scene_is SceneUtamaMenu
    settle 1
}

play_and_return() {
    click "icons/$codename.png"
    await scene_is "$song"
    settle 5
    await happened "$song/sfx/Lagu"
    click ButtonHome1.png
    await scene_is SceneUtamaMenu
    settle 1
}

leave() {
    xdotool key Escape
    appears ButtonKeluar1.png
    click ButtonKeluar1.png
    wait "$app"
}

open_theme() {
    click "SceneUtama/Sub$theme.png"
    appears "icons/$codename.png"
}

# The first song of a theme.
read -r theme codename song < <(jq -r \
    'first(.songs[] | select(.codename | test("^.1"))) | "\(.category) \(.codename) \(.path)"' \
    "$(dirname "$program")/content/server/Rivar/songsdata/data.json")

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" &
await test -s "$work/display"
DISPLAY=:$(<"$work/display")
export DISPLAY

echo "The first start: download a song, play it, and leave."
start
open_theme
xdotool key Escape
appears PanelSub.png
open_theme
click "icons/$codename.png"
await happened 'berhasil diunduh'
play_and_return
leave

echo "The second start: the server is out of reach, and the song still plays."
: >"$work/events"
echo '{"catalogue": {"url": "https://127.0.0.1:1"}}' >"$work/offline.json"
start --settings "$work/offline.json"
await happened 'Pastikan untuk terhubung'
open_theme
play_and_return
leave
