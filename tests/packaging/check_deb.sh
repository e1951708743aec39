#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks its metadata, installs it into a
# throw-away root with dpkg and starts the installed app's self-test.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/kalvena_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libxlsxwriter libqt6keychain libqt6qml6 libqt6network6 qml6-module-qtquick-controls qt6-qpa-plugins libqt6sql6-sqlite; do
    grep -q "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
grep -q gnome-keyring <<<"$(dpkg-deb -f "$deb" Recommends)"

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The throw-away root has none of the dependencies: this checks the package's own files.
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >/dev/null 2>&1 \
    || dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb"
for f in usr/bin/kalvena usr/share/applications/tr.com.kalvena.app.desktop \
    usr/share/metainfo/tr.com.kalvena.app.metainfo.xml usr/share/icons/hicolor/48x48/apps/tr.com.kalvena.app.png; do
    [ -f "$root/$f" ] || { echo "package lacks $f"; exit 1; }
done
QT_QPA_PLATFORM=offscreen "$root/usr/bin/kalvena" --self-test
echo "package check passed: $(basename "$deb")"
