#!/usr/bin/env bash
# The set-up the two commands share: with every package installed nothing is installed and no
# root is asked for; with one missing, exactly that one is installed. And ./play without a
# display says so before it builds anything. apt-get, sudo, id and cmake are stand-ins on PATH
# that write down how they were called.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in apt-get sudo cmake; do
  printf '#!/usr/bin/env bash\necho "%s $*" >> "%s/calls"\n[ "%s" = sudo ] && exec "$@"\nexit 0\n' \
    "$tool" "$fake" "$tool" > "$fake/$tool"
  chmod +x "$fake/$tool"
done
printf '#!/usr/bin/env bash\necho 1000\n' > "$fake/id"
chmod +x "$fake/id"
export PATH="$fake:$PATH"
# shellcheck source=/dev/null
source "$root/tools/setup.sh"
failed=0
check() {  # what, expected calls, packages...
  local what=$1 expected=$2
  shift 2
  rm -f "$fake/calls"
  if ! game_install_packages "$@" > /dev/null; then
    echo "FAIL: $what: the set-up reported a failure"
    failed=1
  fi
  local calls=""
  [ -f "$fake/calls" ] && calls=$(tr '\n' ';' < "$fake/calls")
  if [ "$calls" != "$expected" ]; then
    echo "FAIL: $what: expected calls '$expected', got '$calls'"
    failed=1
  fi
}
check "every package installed" "" "${GAME_PACKAGES[@]}"
check "one missing" "sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq;apt-get update -qq;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq game-no-such-package;apt-get install -y -qq game-no-such-package;" \
  bash game-no-such-package
rm -f "$fake/calls"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/play" 2>&1)
rc=$?
if [ $rc -eq 0 ] || [[ "$out" != *"No display"* ]]; then
  echo "FAIL: ./play without a display: exit $rc, said: $out"
  failed=1
fi
if [ -f "$fake/calls" ] && grep -q cmake "$fake/calls"; then
  echo "FAIL: ./play without a display built first: $(cat "$fake/calls")"
  failed=1
fi
exit $failed
