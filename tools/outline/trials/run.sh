#!/bin/sh
# Fits every trial plan of this folder against the committed blocks and
# prints its statistics report; fails when a trial has faults left.
#   tools/outline/trials/run.sh            # all trials
#   tools/outline/trials/run.sh greenland_start.json --dump /tmp/g.txt
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -gt 0 ]; then
  trial=$1; shift
  exec python3 "$here/../generate.py" --trial "$here/$trial" "$@"
fi
status=0
for plan in "$here"/*.json; do
  python3 "$here/../generate.py" --trial "$plan" || status=1
done
exit $status
