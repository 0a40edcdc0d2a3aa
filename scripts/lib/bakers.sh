# Builds the programs that bake art/. Sourced after packages.sh.

# build_baker TARGET: builds build/baker/TARGET. The bakers share one build folder, so configuring
# it needs the libraries of them all.
build_baker() {
    need_debian cmake ninja-build g++ pkg-config libfmt-dev nlohmann-json3-dev libstb-dev \
        librsvg2-dev libfreetype-dev libharfbuzz-dev pngquant optipng fonts-noto-cjk
    need_npm
    [[ -f build/baker/build.ninja ]] ||
        cmake -S . -B build/baker -G Ninja -DQUARVEL_BAKER=ON --log-level=WARNING >/dev/null
    cmake --build build/baker --target "$1" -- --quiet >&2
}
