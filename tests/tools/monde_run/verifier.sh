#!/bin/sh
# verifier.sh RUNNER WORLD EXPECTED [OPTION]: runs the world (with the runner's option, if any); every line
# of EXPECTED must be a line of the output.
if [ -n "$4" ]; then
  sortie=$("$1" "$4" "$2") || { echo "monde_run failed on $2"; exit 1; }
else
  sortie=$("$1" "$2") || { echo "monde_run failed on $2"; exit 1; }
fi
manque=0
while IFS= read -r ligne; do
  [ -z "$ligne" ] && continue
  if ! printf '%s\n' "$sortie" | grep -qxF -- "$ligne"; then
    echo "missing: $ligne"
    printf '%s\n' "$sortie" | grep -F -- "${ligne%%=*}=" | sed 's/^/  got: /'
    manque=1
  fi
done < "$3"
exit $manque
