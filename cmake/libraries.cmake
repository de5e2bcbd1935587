find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_ttf glesv2 egl bullet openal sqlite3 pugixml libcurl
    libavformat libavcodec libavutil libswscale)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the platform's source files may see.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(platform_libraries INTERFACE
    PkgConfig::system spdlog::spdlog Threads::Threads ${RECAST} ${DETOUR} ${DETOUR_CROWD})
