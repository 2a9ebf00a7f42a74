#!/usr/bin/env bash
# A library's folders include one way only: each folder may include its own
# headers and those of the folders below it, never one above it.
# Usage: include_order.sh [-I DIR]... ROOT LAYER...
#   ROOT   the folder that holds one folder per layer
#   LAYER  the layers' folder names, lowest first
#   -I DIR a folder the compiler also searches for quoted includes (after the
#          including file's own folder), as the library's build names it
# Prints every include against the order and exits 1 when there is one.
set -euo pipefail
search=()
while [ "${1:-}" = "-I" ]; do
    search+=("$(realpath -m "$2")")
    shift 2
done
[ $# -ge 2 ] || { echo "usage: include_order.sh [-I DIR]... ROOT LAYER..." >&2; exit 2; }
dir=$(realpath -m "$1")
shift
layers=("$@")

rank() {
    local i
    for i in "${!layers[@]}"; do
        [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

# The file a quoted include names, found as the compiler finds it: beside the
# including file first, then in the search folders; the first guess when none has it.
resolve() {
    local from=$1 included=$2 d
    for d in "$(dirname "$from")" "${search[@]}"; do
        [ -e "$d/$included" ] && { realpath -m "$d/$included"; return; }
    done
    realpath -m "$(dirname "$from")/$included"
}

bad=0
checked=0
for folder in "${layers[@]}"; do
    [ -d "$dir/$folder" ] || { echo "include_order: no folder $dir/$folder" >&2; exit 2; }
    own=$(rank "$folder")
    while IFS=: read -r file line text; do
        included=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
        checked=$((checked + 1))
        # A path that leaves the library (public headers, contract) is no concern here.
        target=$(resolve "$file" "$included")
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
# Every source file of the library must sit in a layer.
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
