#!/usr/bin/env bash
# The GUI plugin's folders include one way only: each folder may include its
# own headers and those of the folders below it, never one above it.
#   core <- widgets <- attributes <- description <- frame
# Usage: include_order.sh [FERROLIN_DIR]. Prints every include against the
# order and exits 1 when there is one.
set -euo pipefail
dir=${1:-$(cd "$(dirname "$0")/../../ferrolin" && pwd)}
layers=(core widgets attributes description frame)

rank() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

bad=0
checked=0
for folder in "${layers[@]}"; do
    [ -d "$dir/$folder" ] || { echo "include_order: no folder $dir/$folder" >&2; exit 2; }
    own=$(rank "$folder")
    while IFS=: read -r file line text; do
        included=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"$text")
        checked=$((checked + 1))
        # Resolve the path against the including file's folder; a path that leaves
        # the plugin (toolkit, contract) is no concern here.
        target=$(realpath -m "$(dirname "$file")/$included")
        case "$target" in
        "$dir"/*) ;;
        *) continue ;;
        esac
        into=${target#"$dir"/}
        into=${into%%/*}
        to=$(rank "$into")
        if [ "$to" -lt 0 ]; then
            echo "${file#"$dir"/}:$line: includes $included, which is in no layer"
            bad=1
        elif [ "$to" -gt "$own" ]; then
            echo "${file#"$dir"/}:$line: $folder includes $included from $into, a layer above it"
            bad=1
        fi
    done < <(grep -rnH --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$dir/$folder" || true)
done
# Every source file of the plugin must sit in a layer.
while read -r stray; do
    echo "${stray#"$dir"/}: outside the layers ${layers[*]}"
    bad=1
done < <(find "$dir" -mindepth 1 -maxdepth 2 \( -name '*.h' -o -name '*.cpp' \) \
    | grep -Ev "^$dir/($(IFS='|'; echo "${layers[*]}"))/" || true)
[ "$checked" -gt 0 ] || { echo "include_order: no includes found under $dir" >&2; exit 2; }
if [ "$bad" -ne 0 ]; then
    echo "include_order: includes against the order ${layers[*]} (lowest first)"
    exit 1
fi
echo "include_order: $checked includes follow the order ${layers[*]}"
