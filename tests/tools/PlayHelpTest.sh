#!/usr/bin/env bash
# ./play --help answers at once: its own usage and the game's options, word for word what the
# game itself prints for --help, without building anything (cmake and apt-get are stand-ins on
# PATH that write down any call) and without a display.
# Usage: PlayHelpTest.sh GAME_BINARY
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
game=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in apt-get sudo cmake ninja; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\nexit 1\n' "$tool" "$fake" > "$fake/$tool"
  chmod +x "$fake/$tool"
done
failed=0
expected=$("$game" --help)
for flag in --help -h; do
  rm -f "$fake/calls"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$fake:$PATH" "$root/play" --headless "$flag" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL: ./play $flag: exit $rc, said: $out"
    failed=1
  fi
  if [[ "$out" != "usage: ./play"* ]]; then
    echo "FAIL: ./play $flag does not start with its own usage: $out"
    failed=1
  fi
  if [[ "$out" != *"$expected" ]]; then
    echo "FAIL: ./play $flag does not end with the game's own --help:"
    diff <(printf '%s\n' "$out") <(printf '%s\n' "$expected")
    failed=1
  fi
  if [ -f "$fake/calls" ]; then
    echo "FAIL: ./play $flag ran $(cat "$fake/calls")"
    failed=1
  fi
done
exit $failed
