#!/usr/bin/env bash
# A library's layers call one way only: every function an object file calls
# that another object file of the same library defines must be defined in the
# same layer or one below it. Reads the built objects with nm, so it sees calls
# whatever header declared them. Data is no call: a hook table that a lower
# layer reads is defined by the layer above that fills it.
# Usage: symbol_order.sh OBJECT_LIST LAYER...
#   OBJECT_LIST  a file naming the library's object files, one a line; an
#                object's layer is the outermost folder of its source's path
#                that is a layer (widgets/classes/x.cpp is in widgets)
#   LAYER        the layers' folder names, lowest first
# Prints every call against the order and exits 1 when there is one.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: symbol_order.sh OBJECT_LIST LAYER..." >&2; exit 2; }
list=$1
shift
layers=("$@")

table=$(mktemp)
trap 'rm -f "$table"' EXIT
objects=0
while IFS= read -r object; do
    [ -n "$object" ] || continue
    [ -f "$object" ] || { echo "symbol_order: no object $object" >&2; exit 2; }
    objects=$((objects + 1))
    # The object's path below its target's folder mirrors the source's.
    rel=${object#*.dir/}
    folder=$(basename "$(dirname "$object")")
    IFS=/ read -ra parts <<<"$rel"
    for part in "${parts[@]}"; do
        if [[ " ${layers[*]} " == *" $part "* ]]; then
            folder=$part
            break
        fi
    done
    name="$folder/${rel#*"$folder"/}"
    name=${name%.o}
    # Functions defined strongly only: an inline function or a template is
    # defined weakly in every object that uses it.
    nm -C --defined-only "$object" | sed -nE "s|^[0-9a-f]+ T (.*)$|D\t$folder\t$name\t\1|p" >>"$table"
    nm -C --undefined-only "$object" | sed -nE "s|^ *U (.*)$|U\t$folder\t$name\t\1|p" >>"$table"
done <"$list"
[ "$objects" -gt 0 ] || { echo "symbol_order: no objects listed in $list" >&2; exit 2; }

awk -F'\t' -v layers="${layers[*]}" '
BEGIN {
    n = split(layers, l, " ")
    for (i = 1; i <= n; i++) rank[l[i]] = i
}
FNR == NR { if ($1 == "D") { where[$4] = $3; layer[$4] = $2 } next }
$1 != "U" || !($4 in where) || where[$4] == $3 { next }
# An object outside the layers that takes part in a call between objects.
!($2 in rank) { stray[$3] = $2; next }
!(layer[$4] in rank) { stray[where[$4]] = layer[$4]; next }
{ calls++ }
rank[layer[$4]] > rank[$2] {
    print $3 ": " $2 " calls " $4 " from " where[$4] ", a layer above it"
    bad = 1
}
END {
    for (s in stray) { print s ": in the folder " stray[s] ", which is in no layer"; bad = 1 }
    if (bad) { print "symbol_order: calls against the order " layers " (lowest first)"; exit 1 }
    # No call between objects at all: the objects or nm are not what this reads.
    if (!calls) { print "symbol_order: no calls between the listed objects" > "/dev/stderr"; exit 2 }
    print "symbol_order: " calls " calls between objects follow the order " layers
}' "$table" "$table"
