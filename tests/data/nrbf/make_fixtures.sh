#!/bin/sh
# Writes the .gd fixtures beside this script with Mono's BinaryFormatter.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -out:"$work/Zoomtown.exe" "$here/SavePeer.cs"
for record in defaults full full-exact negative long-language; do
  mono "$work/Zoomtown.exe" write "$record" "$here/$record.gd"
done
