# Installs what a script lacks. Sourced by the scripts, which run in the project's root.

# need_debian PACKAGE...: installs those that are missing; without apt, names them and goes on.
need_debian() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "No apt here. Make sure your system's equivalents of these Debian packages are installed:" >&2
        echo "  $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            { echo "Installing ${missing[*]} takes root: run this as root, or install sudo" >&2 && return 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # Once a run is enough.
    [[ -n ${apt_lists_are_fresh:-} ]] || "${as_root[@]}" apt-get update -qq
    apt_lists_are_fresh=1
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# need_npm: installs the pinned npm packages (the fonts and the browser driver).
need_npm() {
    cmp -s package-lock.json node_modules/.installed && return
    command -v npm >/dev/null || need_debian npm
    npm ci --ignore-scripts --loglevel=error >&2
    cp package-lock.json node_modules/.installed
}

# need_game: installs what it takes to build and run the desktop game and the driver.
need_game() {
    need_debian g++ cmake ninja-build pkg-config \
        libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri \
        libfreetype-dev libharfbuzz-dev libsqlite3-dev libfmt-dev nlohmann-json3-dev libstb-dev libcli11-dev \
        fonts-roboto-unhinted fonts-noto-cjk fonts-noto-color-emoji xdg-utils
    need_npm
}

# need_web: installs what it takes to build and serve the site. Emscripten brings Node.js along.
need_web() {
    need_debian cmake ninja-build emscripten node-acorn libfmt-dev nlohmann-json3-dev libstb-dev
}

# need_tidy: installs clang-tidy and the headers of everything that src/ and tools/ use.
need_tidy() {
    need_game
    need_web
    need_debian clang clang-tidy librsvg2-dev
}
