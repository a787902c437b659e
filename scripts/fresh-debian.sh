#!/usr/bin/env bash
# Shows that a new machine needs nothing but the tree, and a player's nothing but the package. In a fresh Debian 12
# root it runs ./test.sh (its arguments go along), then ./run.sh in a virtual display, and makes the package; in
# another fresh root it installs that package alone and plays it as an ordinary user. Needs root; the roots are made
# anew in build-debian/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

roots=$PWD/build-debian
tree=/home/developer/marrowvane
# The game's own window closes only on the window manager's word, so one that still runs after a while has started.
played() { echo "xvfb-run -a -s '-ac -screen 0 600x1000x24' timeout 20 $* && false || [[ \$? == 124 ]]"; }

install_packages <(echo debootstrap)

mounted=()
undo_mounts() {
    local mount
    for mount in "${mounted[@]}"; do umount -l "$mount"; done
    mounted=()
}
trap undo_mounts EXIT

# in_root ROOT COMMAND: runs the shell command there, with a clean environment.
in_root() {
    local root=$1
    mount -t proc proc "$root/proc"
    mounted=("$root/proc" "${mounted[@]}")
    mount --bind /dev "$root/dev"
    mounted=("$root/dev" "${mounted[@]}")
    mount -t devpts devpts "$root/dev/pts"
    mounted=("$root/dev/pts" "${mounted[@]}")
    mount -t tmpfs shm "$root/dev/shm"
    mounted=("$root/dev/shm" "${mounted[@]}")
    cp /etc/resolv.conf "$root/etc/"
    local status=0
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TERM=dumb bash -c "$2" || status=$?
    undo_mounts
    return $status
}

rm -rf "$roots"
mkdir -p "$roots"
start=$SECONDS
debootstrap --variant=minbase bookworm "$roots/developer" >/dev/null || {
    tail -n 20 "$roots/developer/debootstrap/debootstrap.log"
    exit 1
}
cp -a "$roots/developer" "$roots/player"
echo "Fresh roots in $((SECONDS - start)) s"

start=$SECONDS
mkdir -p "$roots/developer$tree"
git archive HEAD | tar -x -C "$roots/developer$tree"
in_root "$roots/developer" "cd $tree && ./test.sh $(printf '%q ' "$@") && $(played ./run.sh --data-dir /tmp/played) \
    && (cd build && cpack >/dev/null)"
echo "Built, tested, played and packed in the developer's root in $((SECONDS - start)) s"

start=$SECONDS
cp "$roots/developer$tree"/build/marrowvane_*.deb "$roots/player/tmp/marrowvane.deb"
in_root "$roots/player" "
    set -e
    apt-get install -qq -y /tmp/marrowvane.deb >/dev/null
    ! ldd /usr/bin/marrowvane | grep 'not found'
    apt-get install -qq -y --no-install-recommends desktop-file-utils xauth xvfb >/dev/null
    desktop-file-validate /usr/share/applications/marrowvane.desktop
    test -f /usr/share/icons/hicolor/scalable/apps/\$(sed -n 's/^Icon=//p' /usr/share/applications/marrowvane.desktop).svg
    mkdir /tmp/player && chown 65534:65534 /tmp/player && cd /
    $(played setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/tmp/player marrowvane)"
echo "Installed and played the package in the player's root in $((SECONDS - start)) s"
