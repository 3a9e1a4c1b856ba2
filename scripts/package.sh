#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package (vesprill_<version>_<arch>.deb) with dpkg-buildpackage and leaves it
# in the folder given, by default the repository's root. The build runs in a scratch copy of
# the source, so that neither this tree nor the folder above it (where dpkg-buildpackage
# writes its results) is left with build products.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath "${1:-.}")"
scripts/setup.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/vesprill"
tar -cf - --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./*.deb' \
    --exclude='./obj-*' --exclude=./debian/vesprill --exclude=./debian/.debhelper \
    --exclude=./debian/files --exclude='./debian/*.substvars' \
    --exclude=./debian/debhelper-build-stamp . | tar -xf - -C "$work/vesprill"

cd "$work/vesprill"
deb="vesprill_$(dpkg-parsechangelog -SVersion)_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
dpkg-buildpackage -us -uc -b -j"$(nproc)"
cp "$work/$deb" "$out/"
echo "$out/$deb"
