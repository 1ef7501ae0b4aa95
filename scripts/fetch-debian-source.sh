#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Downloads a Debian source package (.dsc, orig and debian tarballs) into a folder and checks
# every file against pinned SHA-256 sums. A private source list keeps the system's apt
# configuration and package lists untouched. Files already in the folder with the right sums are
# used as they are, so a build folder that holds them builds offline.
#
#   fetch-debian-source.sh PACKAGE=VERSION SUITE SHA256SUMS DIR
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: $0 PACKAGE=VERSION SUITE SHA256SUMS DIR" >&2; exit 2; }
spec=$1 suite=$2 sums=$(realpath "$3") dir=$4

mkdir -p "$dir"
cd "$dir"
if sha256sum --quiet --status -c "$sums" 2>/dev/null; then
  exit 0
fi

# The system's own archive (a mirror or a proxy is honoured), else Debian's.
uri=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1 | cut -d' ' -f1)
[ -n "$uri" ] || uri=$(awk '$1 == "deb" && $2 ~ /^http/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[ -n "$uri" ] || uri=http://deb.debian.org/debian

mkdir -p apt/parts apt/lists/partial apt/cache/archives/partial
printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
  "$uri" "$suite" > apt/parts/source.sources
apt=(apt-get -q
     -o Dir::Etc::SourceList=/dev/null
     -o Dir::Etc::SourceParts="$PWD/apt/parts"
     -o Dir::State::Lists="$PWD/apt/lists"
     -o Dir::Cache="$PWD/apt/cache"
     -o APT::Sandbox::User="$(id -un)")
"${apt[@]}" update >apt/update.log 2>&1 || { cat apt/update.log >&2; exit 1; }
"${apt[@]}" source --download-only "$spec" >apt/source.log 2>&1 || { cat apt/source.log >&2; exit 1; }

if ! sha256sum --quiet -c "$sums"; then
  echo "$0: the downloaded files of $spec do not match $sums" >&2
  exit 1
fi
