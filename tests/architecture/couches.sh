#!/bin/sh
# The folders of src/ are layers: a folder includes only folders below it in the table, never one above
# it, so no two folders include each other. Fails on every #include "folder/..." that runs upward and
# is not one of the known exceptions below; fails too when a known exception is gone (shrink the list).
src=$1

# The layers, lowest first. A sub-folder listed here is a layer of its own (the game state sits below
# the characters and the world it holds, naming their classes only; the declarations of the world's
# classes that the characters use sit below them too, naming the character class only, their code in
# world/; the engine's loop and the making of the game state sit above the AI, saves and network they
# drive; the engine window is not the game model; the HUD's widgets sit below the information windows
# that draw with them, the HUD above the windows it owns); any other sub-folder belongs to its parent's
# layer. The program's main is the top: it puts the front end and the tools together.
couches='
base
platform
config
engine/state
world/state
characters
world
engine
ai
saves
net
engine/loop
render
hud/widgets
windows
hud
engine/window
frontend
tools
frontend/main.cpp
'

# Known upward includes, "from -> to" folder pairs, to remove one by one.
exceptions='
'

cd "$src" || exit 2
# Every quoted include of a folder path, as: file:line:text.
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' --include='*.h' --include='*.cpp' . |
awk -v couches="$couches" -v exceptions="$exceptions" '
  # The layer of a path below src/ (folder/sub/...): the longest listed prefix, "" when none.
  function couche(chemin,   c, meilleur) {
    meilleur = ""
    for (c in rang) if (index(chemin "/", c "/") == 1 && length(c) > length(meilleur)) meilleur = c
    return meilleur
  }
  BEGIN {
    n = split(couches, liste, "\n"); r = 0
    for (i = 1; i <= n; i++) if (liste[i] != "") rang[liste[i]] = r++
    n = split(exceptions, liste, "\n")
    for (i = 1; i <= n; i++) if (liste[i] != "") { permis[liste[i]] = 1; vu[liste[i]] = 0 }
    echec = 0
  }
  {
    fichier = $0; sub(/^\.\//, "", fichier); sub(/:.*/, "", fichier)
    inclus = $0; sub(/^[^"]*"/, "", inclus); sub(/".*/, "", inclus)
    de = couche(fichier); vers = couche(inclus)
    if (de == "") { print fichier ": folder not in the layer table"; echec = 1; next }
    if (vers == "" || rang[vers] <= rang[de]) next
    paire = de " -> " vers
    if (paire in permis) { vu[paire] = 1; next }
    print fichier " includes " inclus ": " paire " runs up the layers"
    echec = 1
  }
  END {
    for (p in vu) if (!vu[p]) { print "exception \"" p "\" no longer happens: remove it from the list"; echec = 1 }
    exit echec
  }'
