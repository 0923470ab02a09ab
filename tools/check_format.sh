#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what clang-format makes of it (.clang-format).
# Exit 77 (skipped) when clang-format is not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(command -v clang-format-14 || command -v clang-format || true)
if [[ -z $tool ]]; then
    echo "clang-format is not installed"
    exit 77
fi
cd "$root"
mapfile -t files < <(find src tests fuzz bench tools \( -path tests/data -prune \) -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
bad=()
for f in "${files[@]}"; do
    "$tool" --dry-run -Werror "$f" > /dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
    printf 'Not formatted (run clang-format -i on it): %s\n' "${bad[@]}"
    exit 1
fi
echo "${#files[@]} files follow .clang-format"
