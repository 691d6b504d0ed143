#!/usr/bin/env bash
# Prints where the bytes of Zorvandel.exe come from, from the linker's map: the sum of the input
# sections per part, and the largest members of the C++ library. Usage: linkmap.sh [MAP]
set -euo pipefail
map="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/win/app/Zorvandel.map}"

# Prints "part<TAB>bytes" per input section, and "libstdc++ member<TAB>bytes" for the library's.
sections() {
  awk '
    function hex(s,   i, v) {
      v = 0
      for (i = 3; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", tolower(substr(s, i, 1))) - 1
      return v
    }
    /^Linker script and memory map/ { inMap = 1; next }
    !inMap { next }
    # An input section: " .name  address  size  file", or its name alone with the rest below.
    /^ [.][^ ]+$/ { pending = 1; next }
    {
      if (pending && $1 ~ /^0x/) { address = $1; size = $2; file = $3 }
      else if ($0 ~ /^ [.]/ && $2 ~ /^0x/) { address = $2; size = $3; file = $4 }
      else { pending = 0; next }
      pending = 0
      if (file == "" || address ~ /^0x0+$/ || size !~ /^0x/ || hex(size) == 0) next
      part = file
      if (file == "dll") part = "base relocations"
      else if (file ~ /\.res$|\.rc\./) part = "resources"
      else if (file ~ /ltrans|CMakeFiles|\/lib(forms|vcl|storage|rtl)\.a/) part = "own code"
      else if (file ~ /libstdc\+\+\.a/) {
        part = "libstdc++"
        member = file; sub(/.*\(/, "", member); sub(/\)$/, "", member)
        print "libstdc++ " member "\t" hex(size)
      }
      else if (file ~ /libgcc(_eh)?\.a/) part = "libgcc"
      else if (file ~ /libwinpthread/) part = "winpthread"
      else if (file ~ /libmingwex|libmsvcrt|libmingw32|libmoldname|crt[^\/]*\.o$/) part = "C runtime (mingw-w64)"
      else if (file ~ /\/lib[a-z0-9_]+\.a\(/) part = "import tables"
      print part "\t" hex(size)
    }
  ' "$map"
}

# Sums the bytes per name and prints them largest first.
table() {
  awk -F'\t' '{ sum[$1] += $2 } END { for (k in sum) printf "%-40s %9d\n", k, sum[k] }' | sort -k2 -t$'\t' -rn -s |
    sort -rn -k "$(($1 + 1))"
}

all="$(sections)"
printf '%-40s %9s\n' "part" "bytes"
grep -v '^libstdc++ ' <<<"$all" | awk -F'\t' '{ s[$1] += $2; t += $2 } END { for (k in s) printf "%-40s %9d\n", k, s[k]; printf "%-40s %9d\n", "(sum of input sections)", t }' |
  sort -t'|' -k1,1 | awk '{ print $NF "|" $0 }' | sort -t'|' -k1,1nr | cut -d'|' -f2-
echo
printf '%-40s %9s\n' "largest libstdc++ members" "bytes"
grep '^libstdc++ ' <<<"$all" | sed 's/^libstdc++ /  /' |
  awk -F'\t' '{ s[$1] += $2 } END { for (k in s) printf "%-40s %9d\n", k, s[k] }' |
  awk '{ print $NF "|" $0 }' | sort -t'|' -k1,1nr | cut -d'|' -f2- | head -12
