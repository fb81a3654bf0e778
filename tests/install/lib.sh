# Shared by the install tests: run a program as a new user would, check what it left.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The first line of CLASSE: the match day the stored table belongs to.
stored_day() {
  head -n 1 "$1/CLASSE" | tr -d ' \r'
}

# The command of a desktop entry's Exec key, without field codes.
exec_of() {
  sed -n 's/^Exec=//p' "$1" | head -n 1 | sed 's/ %[a-zA-Z]//g'
}

# start_idle HOME DATADIR COMMAND...: starts COMMAND offscreen for a user whose home is HOME,
# waits until its console is idle in DATADIR (start-up saved, run marked), leaves its pid in $pid.
start_idle() {
  local home=$1 data=$2
  shift 2
  mkdir -p "$home"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS HOME="$home" QT_QPA_PLATFORM=offscreen \
    "$@" </dev/null &
  pid=$!
  local i
  for i in $(seq 300); do
    if [ -f "$data/SESSION" ] && [ -f "$data/CLASSE" ] && [ "$(stored_day "$data")" = 1 ]; then
      sleep 0.3
      kill -0 "$pid" 2>/dev/null || fail "the program ended after its start-up"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before its console was idle in $data"
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  fail "no idle console in $data after 30 s"
}

# Ends the program started by start_idle as the session's end would, and checks the orderly end.
end_orderly() {
  local data=$1 rc=0
  kill -TERM "$pid"
  wait "$pid" || rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc after SIGTERM"
  [ ! -e "$data/SESSION" ] || fail "SESSION left behind by an orderly end"
  [ ! -e "$data/.golazium.lock" ] || fail "lock left behind by an orderly end"
}

# check_installed_program ROOT PREFIX SCRATCH: the program installed under ROOT/PREFIX, started
# from its menu entry's command, works in the user's data folder and leaves the installed season alone.
check_installed_program() {
  local root=$1 prefix=$2 scratch=$3
  local home=$scratch/home data=$scratch/home/.local/share/golazium
  local season=$root$prefix/share/golazium/season
  local before
  before=$(cd "$season" && find . -type f -exec md5sum {} + | sort)

  local command
  command=$(exec_of "$root$prefix/share/applications/fr.golazium.Golazium.desktop")
  [ "$command" = golazium ] || fail "menu entry runs '$command'"

  PATH="$root$prefix/bin:$PATH" start_idle "$home" "$data" "$command"
  [ -f "$data/.golazium.lock" ] || fail "the lock is not in the user's data folder"
  cmp -s "$data/JOUR12" "$season/JOUR12" || fail "JOUR12 was not copied from the installed season"
  end_orderly "$data"

  # A second start keeps what the user's season holds.
  printf ' 1 \r\n' >"$data/BUTWAV"
  PATH="$root$prefix/bin:$PATH" start_idle "$home" "$data" "$command"
  end_orderly "$data"
  [ "$(tr -d ' \r\n' <"$data/BUTWAV")" = 1 ] || fail "the second start replaced the user's BUTWAV"

  [ "$(cd "$season" && find . -type f -exec md5sum {} + | sort)" = "$before" ] ||
    fail "the installed season was written to"
  [ ! -e "$root$prefix/bin/SESSION" ] && [ ! -e "$root$prefix/bin/.golazium.lock" ] ||
    fail "files written next to the installed program"
}
