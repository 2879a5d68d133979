# Shared by the scripts beside it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is missing.
install_packages() {
    command -v dpkg-query >/dev/null || return 0
    local purpose package missing=() sudo=()
    while read -r purpose package; do
        [[ " $* " == *" $purpose "* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}

# wait_for WHAT COMMAND...: until the command succeeds, or fails after a minute.
wait_for() {
    local deadline=$((SECONDS + 60))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || { echo "Gave up waiting for $1" >&2; return 1; }
        sleep 0.05
    done
}

# Starts an X server with a window manager, and makes $scratch the home folder. All three go when the script
# ends, with whatever else it left running.
start_desktop() {
    install_packages desktop
    scratch=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
    export HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
    unset XDG_CONFIG_HOME SESSION_MANAGER

    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    x_server=$!
    wait_for "the X server" test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")"
    openbox --startup "touch $scratch/managed" >/dev/null 2>&1 &
    wait_for "the window manager" test -e "$scratch/managed"
}
