#!/usr/bin/env bash
# The README's way to play, as scripts/play takes it: the built program folder brought into a fresh
# player's folder named by relative paths, the program started from there (no display), up to the end
# of its start-up with the start menu shown, then ended as the system asks a program to end.
# Usage: chemin_de_jeu.sh SYNC BUILT_FOLDER
set -uo pipefail
sync=$(realpath "$1")
construit=$(realpath "$2")
t=$(mktemp -d)
pid=
nettoyer() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$t"
}
trap nettoyer EXIT
fail() { echo "FAIL: $*"; [ -f "$t/sortie" ] && sed 's/^/  | /' "$t/sortie"; exit 1; }

mkdir "$t/ailleurs"
cd "$t/ailleurs"
# Both folders relative to a working folder that is neither of them.
"$sync" "$(realpath --relative-to=. "$construit")" ../joueur >/dev/null || fail "the copy failed"
[ -x "$t/joueur/ostravane" ] || fail "no program in the player's folder"
[ -f "$t/joueur/.copie-du-jeu" ] || fail "no record of the copy in the player's folder"
[ -z "$(find "$construit" -name .copie-du-jeu -print -quit)" ] || fail "the copy wrote into the built folder"

cd "$t"
# Under the leak checker, the font library's cache kept for the process's life is not a leak of ours.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/fuites_systeme.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy joueur/ostravane >"$t/sortie" 2>&1 &
pid=$!
# A hang guard only: the start-up ends long before on any machine.
for _ in $(seq 1 1200); do
  grep -q "démarrage terminé" "$t/sortie" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.25
done
grep -q "démarrage terminé" "$t/sortie" || fail "the program did not reach its start menu"
kill -TERM "$pid"
wait "$pid"
code=$?
pid=
[ "$code" -eq 0 ] || fail "the program ended with code $code"
[ -f "$t/joueur/Donnees.ini" ] || fail "the program folder lost its settings"
echo "1 passed, 0 failed"
