# scripts/packages.txt names the Debian packages that provide these.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# The game
find_package(ZLIB REQUIRED)
pkg_check_modules(Ogg REQUIRED IMPORTED_TARGET ogg)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Tremor REQUIRED IMPORTED_TARGET vorbisidec)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# Tests and benchmarks
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(glm REQUIRED)
find_package(PNG REQUIRED)
