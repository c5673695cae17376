#!/usr/bin/env bash
# Runs every content generator (tools/make_*.py) into a scratch folder and compares each file it
# writes with the committed one. Fails, naming the file, when one differs or is not committed, and
# when a generator fails, writes into the repository instead of the scratch folder, or writes
# something else on a second run (its output must depend on nothing but its source). A generator
# that does not take --out-root DIR cannot be checked, and fails the check too.
# Usage: tools/check_generated.sh [GENERATOR...]   (default: every tools/make_*.py)
set -uo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

if [ $# -gt 0 ]; then
  generators=("$@")
else
  generators=(tools/make_*.py)
fi

# What the working tree looks like (changed and untracked files with their contents), so that a
# generator writing into the repository is caught.
tree_state() {
  { git status --porcelain --untracked-files=all; git diff; } | sha1sum
}

faults=0
fault() {
  echo "check-generated: $*" >&2
  faults=$((faults + 1))
}

for gen in "${generators[@]}"; do
  if [ ! -f "$gen" ]; then
    fault "$gen: no such generator"
    continue
  fi
  if ! grep -q -- '--out-root' "$gen"; then
    fault "$gen: cannot be checked: it does not take --out-root DIR"
    continue
  fi
  out="$scratch/$(basename "$gen" .py)"
  mkdir -p "$out"
  before=$(tree_state)
  if ! python3 "$gen" --out-root "$out" >"$out.log" 2>&1; then
    fault "$gen: failed (exit status $?):"
    sed 's/^/    /' "$out.log" >&2
    continue
  fi
  if [ "$(tree_state)" != "$before" ]; then
    fault "$gen: wrote into the repository instead of under --out-root"
  fi
  again="$out.again"
  mkdir -p "$again"
  if ! python3 "$gen" --out-root "$again" >"$again.log" 2>&1; then
    fault "$gen: failed on a second run"
  elif ! changed=$(diff -rq "$out" "$again"); then
    fault "$gen: writes something else on every run:"
    echo "$changed" | sed "s|$scratch/||g; s/^/    /" >&2
  fi
  written=0
  own=$faults
  while IFS= read -r -d '' file; do
    rel=${file#"$out"/}
    written=$((written + 1))
    if [ ! -e "$repo/$rel" ] || ! git ls-files --error-unmatch -- "$rel" >/dev/null 2>&1; then
      fault "$rel: written by $gen but not committed"
    elif ! cmp -s "$file" "$repo/$rel"; then
      fault "$rel: differs from what $gen writes"
      if [[ "$rel" != *.wav ]]; then
        diff -u "$repo/$rel" "$file" --label "$rel (committed)" --label "$rel ($gen)" | head -n 20 | sed 's/^/    /' >&2
      fi
    fi
  done < <(find "$out" -type f -print0 | sort -z)
  if [ "$written" -eq 0 ]; then
    fault "$gen: wrote nothing under --out-root"
  elif [ "$faults" -eq "$own" ]; then
    echo "check-generated: $gen: $written file(s) as committed"
  fi
done

if [ "$faults" -gt 0 ]; then
  echo "check-generated: $faults fault(s)" >&2
  exit 1
fi
