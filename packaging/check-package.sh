#!/usr/bin/env bash
# packaging/check-package.sh PACKAGE.deb
# Checks Quillon's Debian package as a user gets it: its control data (the project's version,
# the libraries dpkg-shlibdeps found), and, unpacked into a scratch root with dpkg -x, exactly
# the files of an installation under /usr, nothing naming the folder it was built in, and
# programs that run from there: quillon-check on a file, and quillon started on a virtual
# display in an empty working directory, alive in its main dialog until Escape closes it.
set -euo pipefail
cd "$(dirname "$0")/.."
package=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "check-package: $*" >&2
    exit 1
}

field() { dpkg-deb --field "$package" "$1"; }
version=$(sed -n 's/^project(Quillon VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ "$(field Package)" = quillon ] || fail "the package is called $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not the project's $version"
[[ "$(field Depends)" == *libqt6widgets6* ]] ||
    fail "the dependencies lack the libraries the programs link: $(field Depends)"

root=$scratch/root
dpkg -x "$package" "$root"
expected=$(sed 's|^|usr/|' tests/install/installed-files.txt | sort)
held=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
if [ "$expected" != "$held" ]; then
    diff <(echo "$expected") <(echo "$held") >&2 || true
    fail "the package holds other files than an installation (< missing, > not expected)"
fi
if grep -rqaF "$PWD" "$root" || dpkg-deb --info "$package" | grep -qF "$PWD"; then
    fail "the package names the folder it was built in, $PWD"
fi
for program in quillon quillon-check; do
    if readelf --dynamic "$root/usr/bin/$program" | grep -qE 'R(UN)?PATH'; then
        fail "$program looks for libraries in a folder of its own"
    fi
done

"$root/usr/bin/quillon-check" --help | grep -q '^usage: quillon-check' ||
    fail "quillon-check --help printed no usage"
"$root/usr/bin/quillon-check" tests/check/braced_bridge.dat >/dev/null ||
    fail "quillon-check did not find a complete file complete"
[ "$("$root/usr/bin/quillon" --version)" = "quillon $version" ] ||
    fail "quillon --version did not print the project's version"

# Started from the menu: a working directory without uir/, Dat/ or language.dat, and a home of its
# own. Quillon must wait in its main dialog until the person presses Escape, then end with 0 and
# leave both folders as they were.
work=$scratch/work
home=$scratch/home
mkdir "$work" "$home"
(cd "$work" && HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        "$1" &
        quillon=$!
        window=$(timeout 60 xdotool search --sync --onlyvisible --name "^QUILLON 2020$" | head -1)
        if [ -z "$window" ] || ! kill -0 "$quillon" 2>/dev/null; then
            echo "quillon showed no main dialog" >&2
            kill "$quillon" 2>/dev/null
            exit 1
        fi
        xdotool windowfocus --sync "$window" key Escape
        for _ in $(seq 100); do
            kill -0 "$quillon" 2>/dev/null || break
            sleep 0.1
        done
        if kill -0 "$quillon" 2>/dev/null; then
            echo "quillon did not end on Escape" >&2
            kill "$quillon"
            exit 1
        fi
        wait "$quillon"
    ' check-package "$root/usr/bin/quillon") || fail "quillon did not start and end as it should"
if [ -n "$(find "$work" "$home" -mindepth 1 -print -quit)" ]; then
    fail "quillon left files behind: $(find "$work" "$home" -mindepth 1)"
fi
echo "check-package: $(basename "$package") installs and runs"
