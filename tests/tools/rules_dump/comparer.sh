#!/bin/sh
# Runs the rules dump and compares it with the golden file.
# Usage: comparer.sh TOOL GOLDEN OUTPUT PROGRAM_FOLDER [tool options...]
outil=$1 attendu=$2 obtenu=$3 dossier=$4
shift 4
"$outil" "$@" "$dossier" > "$obtenu" || { echo "rules_dump failed (exit $?)"; exit 1; }
if ! cmp -s "$attendu" "$obtenu"; then
    echo "The rules dump differs from $attendu (first differing lines below; full output in $obtenu)."
    echo "If the change is intended, rebuild the golden file with the target regenerer_regles_par_defaut."
    diff -u "$attendu" "$obtenu" | head -n 40
    exit 1
fi
echo "rules dump matches $attendu ($(wc -l < "$obtenu") lines)"
