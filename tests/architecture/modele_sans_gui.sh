#!/bin/sh
# Fails when a game-model file includes a Qt, SDL or ENet header.
src=$1
found=0
for d in base config characters world engine ai saves net; do
  [ -d "$src/$d" ] || continue
  if grep -rnE '#include *[<"](Q[A-Za-z]|qt|SDL|enet/)' "$src/$d"; then found=1; fi
done
exit $found
