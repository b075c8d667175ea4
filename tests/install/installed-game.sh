#!/usr/bin/env bash
# installed-game.sh <build dir> <kiepura-append-record> <bin dir> <data dir>: installs the game
# into a temporary prefix, moves the prefix (the game finds its parts relative to itself), and runs
# it from another folder with a home of its own, so nothing it reads can come from the source or
# build tree. A second install that ships one more puzzle is simulated by adding it to the
# installed puzzle file after installing again.
set -euo pipefail
build=$(realpath "$1")
append=$(realpath "$2")
bindir=$3
datadir=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "VIRHE: $*" >&2; [ -f "$tmp/err" ] && sed 's/^/  stderr: /' "$tmp/err" >&2; exit 1; }

export HOME=$tmp/koti XDG_DATA_HOME=$tmp/koti/.local/share XDG_CONFIG_HOME=$tmp/koti/.config \
  XDG_CACHE_HOME=$tmp/koti/.cache XDG_RUNTIME_DIR=$tmp/ajo QT_QPA_PLATFORM=offscreen
unset KIEPURA_DATA
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cmake --install "$build" --prefix "$tmp/asennus" >/dev/null
mv "$tmp/asennus" "$tmp/usr"
prefix=$tmp/usr
game=$prefix/$bindir/kiepura
player=$XDG_DATA_HOME/Kuurasoft/Kiepura\ 2001
shipped=$prefix/$datadir/kiepura/data
cd "$HOME"

"$game" --version | grep -q '^Kiepura 2001, versio ' || fail "--version"
status=0
"$game" --tuntematon 2>"$tmp/err" || status=$?
[ "$status" -eq 2 ] && grep -q 'tuntematon valinta' "$tmp/err" || fail "tuntematon valinta: tila $status"

# A start that opens the window, lets it settle and reports what it found. Only the lines the
# game writes by design may appear on stderr, and those of a machine without sound output.
smoke() {
  "$game" --smoke >"$tmp/out" 2>"$tmp/err" || fail "--smoke päättyi virheeseen"
  grep -qxF "Tiedostot: $player" "$tmp/out" || fail "tiedostot: $(head -1 "$tmp/out")"
  grep -q "^Äänimoduuli: $prefix/.*kiepura-sound" "$tmp/out" || fail "äänimoduuli: $(tail -1 "$tmp/out")"
  if grep -v -e '^Pelin tiedostot kopioitiin kansioon' -e '^Kansioon .* lisättiin asennetusta pelistä' \
    -e '^Äänilaitetta ei löydy: peli on hiljaa\.$' -e '^PulseAudioService: pa_context_connect() failed$' "$tmp/err"; then
    fail "odottamaton rivi stderrissä"
  fi
}

smoke
grep -q '^Pelin tiedostot kopioitiin kansioon' "$tmp/err" || fail "pelaajan kopiota ei tehty"
for f in Aiheet.txt Tehtavat/Luonto.txt Tehtavat/bonus.txt säännöt.txt aanet/start.wav kuvat/logo.svg; do
  cmp -s "$shipped/$f" "$player/$f" || fail "kopiosta puuttuu $f"
done

u13=_____________
own=${u13}_____OMA_____${u13}${u13}OMA
new=${u13}_____UUSI____${u13}${u13}UUSI
"$append" "$player/Tehtavat/Luonto.txt" "$own"

# A later install that ships one more puzzle.
cmake --install "$build" --prefix "$prefix" >/dev/null
printf '%s\r\n' "$new" >>"$shipped/Tehtavat/Luonto.txt"
smoke
grep -q 'lisättiin asennetusta pelistä 1 uusi tehtävä\.$' "$tmp/err" || fail "lisäyksestä ei kerrottu"
for record in "$own" "$new"; do
  [ "$(grep -c -x -F "$record"$'\r' "$player/Tehtavat/Luonto.txt")" -eq 1 ] || fail "rivi $record"
done
