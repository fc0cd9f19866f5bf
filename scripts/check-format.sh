#!/usr/bin/env bash
# Fails when a C++ file of the tree is not as clang-format (with the root .clang-format) would write it.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find engine src host web tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi
echo "$files" | xargs clang-format --dry-run -Werror
