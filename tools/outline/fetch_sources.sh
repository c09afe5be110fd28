#!/bin/sh
# Installs the coastline sources from Debian and dumps them as plain text into
# tools/outline/sources/ (one "L <count>" line, then "<lon> <lat>" lines, per
# polyline). Needed only to regenerate the outline, never to build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/sources"
if ! dpkg -s r-cran-rnaturalearthdata r-cran-maps >/dev/null 2>&1; then
  apt-get install -y --no-install-recommends r-cran-rnaturalearthdata r-cran-maps
fi
Rscript "$here/dump_sources.R" "$here/sources"
dpkg-query -W -f='${Package} ${Version}\n' r-cran-rnaturalearthdata r-cran-maps > "$here/sources/VERSIONS"
cat "$here/sources/VERSIONS"
