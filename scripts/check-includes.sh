#!/usr/bin/env bash
# Fails when a C++ file includes a header against the direction of the layers: the engine knows nothing of
# the game, the game nothing of its host, SDL and GL stay inside the engine modules that wrap them, and
# screens reach one another through the app's route table, not through each other's headers.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find engine src host web tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi

# Every include of the tree as FILE<TAB>HEADER, the header with its quotes or angle brackets.
includes=$(echo "$files" | xargs grep -H -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' |
  sed -E 's/^([^:]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"][^>"]*[>"]).*/\1\t\2/')

# One rule a line, fields split by " :: ": the files it holds for, the files it spares, the headers they
# may not include, the headers among those that they may after all, and why; "-" stands for none.
rules=$(
  cat <<'RULES'
^engine/ :: - :: ^" :: ^"engine/ :: the engine includes only its own headers
^engine/base/ :: - :: ^"engine/ :: ^"engine/base/ :: base, the portable core, stands on nothing else of the engine
^engine/render/ :: - :: ^"engine/(audio|input|platform|director) :: - :: render is used by the platform, it does not use it
^engine/ :: ^engine/director\.cpp$ :: ^"engine/director\.h" :: - :: modules below the director are handed what they need, they do not ask it
^(src|bench)/ :: - :: ^"(host|web)/ :: - :: the game and its benchmarks know nothing of the programs that host it (a fuzzer may aim at a host's parser)
^tests/engine/ :: - :: ^" :: ^"(engine|tests)/ :: the engine's tests know nothing of the game
. :: ^engine/platform/ :: ^<SDL(2\/|[_.]) :: - :: SDL is wrapped by engine/platform
. :: ^engine/(render|platform)/ :: ^<(GLES[0-9]*|GL|EGL|KHR)\/ :: - :: GL is wrapped by engine/render
^src/shell/ :: - :: ^"(tracing|phonics|matching|spelling|sequence)/ :: - :: the shell opens activities through the app's route table
^src/(tracing|phonics|matching|spelling|sequence)/ :: - :: ^"shell/ :: - :: activities go back to the shell through the app's route table
RULES
)

echo "$includes" | awk -F '\t' -v rules="$rules" '
  BEGIN {
    count = split(rules, lines, "\n")
    for (i = 1; i <= count; ++i) {
      split(lines[i], field, / :: /)
      holds[i] = field[1]; spares[i] = field[2]; headers[i] = field[3]; allowed[i] = field[4]; reason[i] = field[5]
    }
  }
  {
    for (i = 1; i <= count; ++i) {
      if ($1 !~ holds[i] || (spares[i] != "-" && $1 ~ spares[i])) continue
      if ($2 !~ headers[i] || (allowed[i] != "-" && $2 ~ allowed[i])) continue
      found[i] = found[i] "  " $1 ": #include " $2 "\n"
    }
  }
  END {
    failed = 0
    for (i = 1; i <= count; ++i) {
      if (!(i in found)) continue
      printf "Include against the layers (%s):\n%s", reason[i], found[i]
      failed = 1
    }
    exit failed
  }'
