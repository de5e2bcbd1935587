/*
 * Finds the built-in files through a folder path worked out once, at the first call, and reads
 * them whole as bytes.
 */
#include "platform/device/resources.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

namespace resources {

std::string path(std::string_view file) {
    static const std::string folder = [] {
        char* programs = SDL_GetBasePath();
        // SDL's path ends with a separator; if SDL gives none, the working directory stands in.
        std::string assets = std::string(programs ? programs : "./") + "../assets/";
        SDL_free(programs);
        return assets;
    }();
    return folder + std::string(file);
}

std::optional<std::string> read(std::string_view file) {
    std::ifstream stream(path(file), std::ios::binary);
    if (!stream) return {};
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

}  // namespace resources
