#!/usr/bin/env bash
# scripts/reset-season.sh: nothing without a yes, the shipped season back with one, the old files
# kept, and a refusal while the program runs on the season.
# Usage: reset_season_test.sh SOURCE_DIR
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/lib.sh"
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export GOLAZIUM_BUILD_DIR=$scratch/build
reset=$source/scripts/reset-season.sh

mkdir -p "$GOLAZIUM_BUILD_DIR"
cp "$source"/season/* "$GOLAZIUM_BUILD_DIR/"
printf ' 11 \r\n' >"$GOLAZIUM_BUILD_DIR/CLASSE"
printf ' 1 \r\n' >"$GOLAZIUM_BUILD_DIR/SESSION"
# A change left half made: its record would be followed over the reset season at the next start.
printf 'remove CLUBS\n' >"$GOLAZIUM_BUILD_DIR/.golazium-change"
printf 'program\n' >"$GOLAZIUM_BUILD_DIR/golazium"

for no in "" n non "yes please"; do
  echo "$no" | "$reset" >"$scratch/out" 2>&1 || fail "answer '$no': exit code $?"
  grep -q "Rien n'a été changé." "$scratch/out" || fail "answer '$no': $(cat "$scratch/out")"
  [ "$(stored_day "$GOLAZIUM_BUILD_DIR")" = 11 ] || fail "answer '$no' reset the season"
done
"$reset" </dev/null >/dev/null 2>&1 || fail "no answer at all"
[ "$(stored_day "$GOLAZIUM_BUILD_DIR")" = 11 ] || fail "no answer reset the season"

# A running copy holds the lock: refused, whatever the answer.
sleep 60 &
runner=$!
printf '%s\ngolazium\nhost\n' "$runner" >"$GOLAZIUM_BUILD_DIR/.golazium.lock"
if echo o | "$reset" >"$scratch/out" 2>&1; then fail "reset while the program runs"; fi
grep -q "quittez-le d'abord" "$scratch/out" || fail "refusal not said: $(cat "$scratch/out")"
kill "$runner"
wait "$runner" 2>/dev/null || true
[ "$(stored_day "$GOLAZIUM_BUILD_DIR")" = 11 ] || fail "the refusal reset the season"

# The lock of a copy that is gone does not stop the reset.
echo oui | "$reset" >"$scratch/out" 2>&1 || fail "reset: $(cat "$scratch/out")"
diff -r -x golazium -x 'saison-remplacee-*' -x .golazium.lock "$source/season" "$GOLAZIUM_BUILD_DIR" >/dev/null ||
  fail "the build tree does not hold the shipped season"
[ ! -e "$GOLAZIUM_BUILD_DIR/SESSION" ] || fail "the old run marker is still there"
[ -f "$GOLAZIUM_BUILD_DIR/golazium" ] || fail "the program went"
backups=("$GOLAZIUM_BUILD_DIR"/saison-remplacee-*)
[ ${#backups[@]} = 1 ] || fail "one folder of replaced files expected"
[ "$(stored_day "${backups[0]}")" = 11 ] || fail "the replaced CLASSE is not kept"
[ -f "${backups[0]}/SESSION" ] || fail "the replaced SESSION is not kept"
[ ! -e "$GOLAZIUM_BUILD_DIR/.golazium-change" ] || fail "a change left half made is still there"
[ -f "${backups[0]}/.golazium-change" ] || fail "the change left half made is not kept"
echo "reset-season test: ok"
