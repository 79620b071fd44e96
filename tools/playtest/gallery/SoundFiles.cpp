/*
 * Synthesises the registered audio clips one by one and writes them as WAV files in folders that
 * follow their paths.
 */
#include "playtest/gallery/SoundFiles.h"

#include <filesystem>
#include <fstream>

#include "engine/audio/Track.h"
#include "engine/scene/Resources.h"

namespace playtest {

using namespace engine;

size_t SaveSounds(const std::string& folder) {
    const std::vector<std::string> paths = Resources<const AudioClip>::Paths();
    for (const std::string& path : paths) {
        const Track track = LoadClip(path)->Synthesise();
        // Skipped only after the synthesis, so a run without a folder still puts each clip through
        // it.
        if (folder.empty()) continue;
        const std::filesystem::path file = std::filesystem::path(folder) / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        // The flush brings out write errors before the stream is tested.
        if (!(std::ofstream(file, std::ios::binary) << track.Wav() << std::flush))
            Fail("{} could not be written", file.string());
    }
    return paths.size();
}

}  // namespace playtest
