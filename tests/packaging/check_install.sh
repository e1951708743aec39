#!/usr/bin/env bash
# Installs the build into a throw-away prefix, checks that only the app and its desktop files land
# there, that they validate, and that the installed app compiles all of its QML.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . -type f | sort) > "$prefix.list"
trap 'rm -rf "$prefix" "$prefix.list"' EXIT
unexpected=$(grep -v -E '^\./(bin/kalvena|share/applications/tr\.com\.kalvena\.app\.desktop|share/metainfo/tr\.com\.kalvena\.app\.metainfo\.xml|share/icons/hicolor/([0-9]+x[0-9]+/apps/tr\.com\.kalvena\.app\.png|scalable/apps/tr\.com\.kalvena\.app\.svg))$' "$prefix.list" || true)
if [ -n "$unexpected" ]; then
    echo "unexpected files installed:"; echo "$unexpected"; exit 1
fi
for f in bin/kalvena share/applications/tr.com.kalvena.app.desktop share/icons/hicolor/256x256/apps/tr.com.kalvena.app.png; do
    [ -f "$prefix/$f" ] || { echo "missing $f"; exit 1; }
done

desktop-file-validate "$prefix/share/applications/tr.com.kalvena.app.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/tr.com.kalvena.app.metainfo.xml"
QT_QPA_PLATFORM=offscreen "$prefix/bin/kalvena" --self-test
echo "install check passed"
