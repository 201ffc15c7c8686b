# Shared by the end-to-end scripts: one tmux server of our own with an 80 x 25 pane running a
# plain shell in a scratch folder, and small helpers to type keys and wait for the screen, a file
# or the program the shell started. Source it after setting `bin` (the program folder); it sets
# `work` and a cleanup trap.

if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed; skipping"
  exit 77
fi

work=$(mktemp -d /tmp/vorlane_e2e.XXXXXX)
socket="vorlane_e2e_$$_$RANDOM"
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server >/dev/null 2>&1 || true
  # A program the server was running may still be writing for a moment.
  rm -rf "$work" 2>/dev/null || { sleep 0.5; rm -rf "$work"; }
}
trap cleanup EXIT

screen() { tmux_ capture-pane -p -t e2e; }
fail() {
  echo "FAILED: $*"
  echo "---- screen ----"
  screen || true
  exit 1
}
# Waits up to WAIT_SECONDS (default 30: a loaded machine running sanitizer builds can be
# slow) for every pattern (fixed strings) to be on the screen at once.
wait_for() {
  local deadline=$((SECONDS + ${WAIT_SECONDS:-30}))
  while :; do
    local shown all=1 pattern
    shown=$(screen)
    for pattern in "$@"; do
      if ! grep -qF -- "$pattern" <<<"$shown"; then
        all=0
        break
      fi
    done
    if [ $all -eq 1 ]; then
      return 0
    fi
    if [ $SECONDS -ge $deadline ]; then
      fail "waited for: $*"
    fi
    sleep 0.1
  done
}
keys() { tmux_ send-keys -t e2e "$@"; }
# Waits up to 5 seconds for the file to exist and hold something.
wait_for_file() {
  for _ in $(seq 50); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  fail "$1 was not written"
}

# The process id of the pane's shell, and the first child of the process $1 (empty when none).
shell_pid() { tmux_ display -p -t e2e '#{pane_pid}'; }
child_of() { ps -o pid= --ppid "$1" | tr -d ' ' | head -1; }
# Waits up to 5 seconds for the program that the pane's shell started (named $1 in the
# message when there is none) and prints its process id.
running_program() {
  local pid=""
  for _ in $(seq 50); do
    pid=$(child_of "$(shell_pid)")
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || fail "$1 is not running"
  echo "$pid"
}

# Starts the pane with a clean shell whose prompt is "e2e-prompt$ ".
start_shell() {
  tmux_ new-session -d -s e2e -x 80 -y 25 \
    "cd '$work' && env -i PATH=/usr/bin:/bin HOME='$work' PS1='e2e-prompt\$ ' bash --norc --noprofile"
  wait_for "e2e-prompt\$"
}

# With VORLANE_E2E_COMMA_LOCALE=1 vorlane runs under LANG=de_DE.UTF-8, whose decimal mark is
# a comma, from the folder LOCPATH names (scripts/make_comma_locale makes it; skipped when it
# is not there). Only vorlane is given that folder, not tmux.
vorlane_locale="LC_ALL=C.UTF-8"
if [ "${VORLANE_E2E_COMMA_LOCALE:-0}" = 1 ]; then
  if [ ! -f "${LOCPATH:-}/de_DE.UTF-8/LC_NUMERIC" ]; then
    echo "no de_DE.UTF-8 in LOCPATH (ctest makes it with scripts/make_comma_locale); skipping"
    exit 77
  fi
  vorlane_locale="LOCPATH='$LOCPATH' LANG=de_DE.UTF-8"
fi
unset LOCPATH

# Starts vorlane from the shell as a user would, and waits for its credits screen.
start_vorlane() {
  keys -l "TERM=xterm-256color clear; $vorlane_locale TERM=xterm-256color '$bin/vorlane'; echo \"vorlane status \$?\""
  keys Enter
  wait_for "VORLANE developers" "Enter any key to continue"
}

# "Exit" from the main menu with a changed design that was not saved as a design file: vorlane
# asks first, and "Yes" ends it.
exit_without_saving() {
  keys e
  wait_for "Exit without saving? Yes No"
  keys y Enter
  wait_for "vorlane status 0" "e2e-prompt\$"
}
