#!/usr/bin/env bash
# scripts/sync-program-folder: what the game wrote in the player's folder survives a new copy; a
# file changed in the build reaches it; a file the build never had is left alone.
set -euo pipefail
sync=$1
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$t/construit/Donnees/Francais"
echo "Jouer=1" > "$t/construit/Donnees/Musiques.ini"
echo "Largeur=1024" > "$t/construit/Donnees/Ecran.ini"
echo "Bonjour" > "$t/construit/Donnees/Francais/Partie.ini"
"$sync" "$t/construit" "$t/joueur" >/dev/null
[ "$(cat "$t/joueur/Donnees/Francais/Partie.ini")" = "Bonjour" ] || fail "first copy"

# The game writes its settings and a character file.
echo "Jouer=0" > "$t/joueur/Donnees/Musiques.ini"
echo "Nom=Aline" > "$t/joueur/Aline.per"
# A rebuild with the same sources, then one where only the screen settings changed.
"$sync" "$t/construit" "$t/joueur" >/dev/null
[ "$(cat "$t/joueur/Donnees/Musiques.ini")" = "Jouer=0" ] || fail "a setting the game wrote was reset by a rebuild"
echo "Largeur=1280" > "$t/construit/Donnees/Ecran.ini"
"$sync" "$t/construit" "$t/joueur" >/dev/null
[ "$(cat "$t/joueur/Donnees/Ecran.ini")" = "Largeur=1280" ] || fail "a default changed in the sources did not reach the player"
[ "$(cat "$t/joueur/Donnees/Musiques.ini")" = "Jouer=0" ] || fail "an unchanged source file overwrote the game's setting"
[ "$(cat "$t/joueur/Aline.per")" = "Nom=Aline" ] || fail "a file the game made was touched"
# A file the game deleted comes back from the build.
rm "$t/joueur/Donnees/Francais/Partie.ini"
"$sync" "$t/construit" "$t/joueur" >/dev/null
[ -f "$t/joueur/Donnees/Francais/Partie.ini" ] || fail "a deleted data file was not restored"
echo "1 passed, 0 failed"
