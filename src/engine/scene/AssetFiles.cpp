/*
 * Finds assets beside the program and reads them whole, with SDL's buffers freed on every way out.
 */
#include "engine/scene/AssetFiles.h"

#include <SDL.h>

#include <memory>

#include "engine/scene/Log.h"

namespace engine {
namespace {

using SdlBuffer = std::unique_ptr<char, decltype(&SDL_free)>;

}  // namespace

std::string ProgramFolder() {
    const SdlBuffer folder(SDL_GetBasePath(), &SDL_free);
    // SDL may return null; the working directory then stands in.
    return folder ? folder.get() : "./";
}

std::string AssetPath(std::string_view asset) {
    static const std::string folder = ProgramFolder() + "assets/";
    return folder + std::string(asset);
}

std::string ReadAsset(std::string_view asset) {
    const std::string path = AssetPath(asset);
    size_t size = 0;
    const SdlBuffer content(static_cast<char*>(SDL_LoadFile(path.c_str(), &size)), &SDL_free);
    if (!content) Fail("cannot read {}: the assets folder belongs beside the program, where ./play puts it", path);
    // The explicit size keeps zero bytes within the file.
    return {content.get(), size};
}

}  // namespace engine
