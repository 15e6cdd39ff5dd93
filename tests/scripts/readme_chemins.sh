#!/usr/bin/env bash
# Every path of the repository the README names (between backquotes or as an indented command) is
# there, and every script it tells to run is a program. Folders the game or the build make (joueur/,
# build/) are left out. Usage: readme_chemins.sh REPOSITORY
set -uo pipefail
racine=$(realpath "$1")
readme="$racine/README.md"
[ -f "$readme" ] || { echo "FAIL: no README.md in $racine"; exit 1; }
echecs=0
# The first word of each backquoted text and of each indented line (a command to type).
mots=$( { grep -o '`[^`]*`' "$readme" | tr -d '`'; grep -E '^    [^ ]' "$readme"; } | awk '{print $1}' | sort -u)
vus=0
for mot in $mots; do
  case "$mot" in
    src/*|tests/*|game/*|scripts/*|fuzz/*|bench/*|docs/*|datagen/*|CONTRIBUTING.md|README.md) ;;
    *) continue ;;
  esac
  vus=$((vus + 1))
  if [ ! -e "$racine/$mot" ]; then
    echo "FAIL: the README names $mot, which is not in the repository"; echecs=1
  elif [[ "$mot" == scripts/* && ! -d "$racine/$mot" && ! -x "$racine/$mot" ]]; then
    echo "FAIL: the README runs $mot, which is not a program"; echecs=1
  fi
done
[ "$vus" -ge 5 ] || { echo "FAIL: only $vus paths found in the README"; exit 1; }
[ "$echecs" -eq 0 ] && echo "readme: $vus paths, all there"
exit "$echecs"
