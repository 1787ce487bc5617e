find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(BZip2 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Only src/engine sees these.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer vorbisfile vorbisfile glesv2 pangocairo fribidi librsvg-2.0 bullet libcurl openssl
    libsecret-1 spdlog pugixml zlib x11)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml zlib)
pkg_check_modules(LocalServer REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 openssl zlib cairo)

# A feature macro that some library asks for would make the precompiled headers unusable.
set_target_properties(PkgConfig::Platform PROPERTIES INTERFACE_COMPILE_OPTIONS "")
