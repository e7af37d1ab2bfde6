#!/usr/bin/env bash
# check_pe.sh OBJDUMP MODULE [--exports NAME,...] --imports DLL,...
# Reads a Windows module's tables with MinGW objdump -p and checks that
#   --exports: the export table holds exactly these names, undecorated, at
#              ordinals 1, 2, ... in the order given, and nothing else
#   --imports: every DLL the module imports is one of these (any case)
set -euo pipefail
objdump=$1 module=$2; shift 2
exports="" imports="" check_exports=0
while [ $# -gt 0 ]; do
  case $1 in
    --exports) exports=$2; check_exports=1; shift 2 ;;
    --imports) imports=$2; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
table=$("$objdump" -p "$module")
status=0

if [ "$check_exports" = 1 ]; then
  base=$(sed -n 's/^Export Address Table -- Ordinal Base \([0-9]*\).*/\1/p' <<<"$table")
  entries=$(sed -n 's/^[[:space:]]*Export Address Table[[:space:]]*\([0-9a-fA-F]*\)$/\1/p' <<<"$table" | head -n 1)
  # "[index] name" lines of the name table; the ordinal is index + base.
  actual=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^[[:space:]]*\[[[:space:]]*\([0-9]*\)\][[:space:]]*\(.*\)$/\1 \2/p' <<<"$table" |
    awk -v base="${base:-1}" '{ print $1 + base, $2 }' | sort -n)
  expected=$(tr -s ' ,' '\n' <<<"$exports" | sed '/^$/d' | awk '{ print NR, $1 }')
  count=$(wc -l <<<"$expected")
  if [ "$actual" != "$expected" ]; then
    echo "$module: export table differs (ordinal name):"
    diff <(echo "$expected") <(echo "$actual") || true
    status=1
  fi
  if [ "${base:-}" != 1 ] || [ -z "$entries" ] || [ $((16#$entries)) != "$count" ]; then
    echo "$module: ordinal base ${base:-none}, ${entries:-no} address entries; expected base 1 and $count"
    status=1
  fi
fi

actual_imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$table" | tr '[:upper:]' '[:lower:]' | sort -u)
allowed=$(tr -s ' ,' '\n' <<<"$imports" | sed '/^$/d' | tr '[:upper:]' '[:lower:]' | sort -u)
unexpected=$(comm -23 <(echo "$actual_imports") <(echo "$allowed"))
if [ -n "$unexpected" ]; then
  echo "$module: imports DLLs outside the expected set:" $unexpected
  status=1
fi
[ "$status" = 0 ] && echo "$module: $(wc -w <<<"${exports//,/ }") exports, imports:" $actual_imports
exit $status
