find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_image freetype2 glesv2 egl libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# glm, nlohmann-json and CLI11 are headers in the standard place.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE src)
target_include_directories(libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM fmt::fmt Recast Detour DetourCrowd)
