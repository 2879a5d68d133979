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
