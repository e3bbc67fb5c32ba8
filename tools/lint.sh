#!/usr/bin/env bash
# The checks that need no build: formatting (clang-format with the repository's
# .clang-format), the level map (tools/check-layers.py) and resource lookups
# by named id only (tools/check-resource-lookups.py). Prints what differs
# and fails; `tools/lint.sh --fix` reformats instead of failing on format.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- \
  'src/*.h' 'src/*.cpp' 'src/*.inl' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'tools/*.h' 'tools/*.cpp' |
  while read -r f; do [[ -f "$f" ]] && echo "$f"; done)

status=0
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${sources[@]}"
elif ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/qm-lint-format.$$; then
  head -n 60 /tmp/qm-lint-format.$$ >&2
  echo "lint: the files above are not formatted; run tools/lint.sh --fix" >&2
  status=1
fi
rm -f /tmp/qm-lint-format.$$

python3 tools/check-layers.py || status=1
python3 tools/check-resource-lookups.py || status=1
exit $status
