#pragma once

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

/// Illustrations made from the game's own models and settings. Without a screen each is one clear pixel, and nothing
/// is built. A builder's components never wake, so it has to leave the subject as it is meant to be seen.
namespace engine {

struct ModelShot {
    PixelSize size{256, 256};
    float yaw = -25;         ///< degrees; 0 looks along +z as in a mission, negative moves round towards the nose (+x)
    float pitch = 12;        ///< degrees from above
    float fieldOfView = 24;  ///< degrees, vertical
    float zoom = 1;          ///< at 1 the model just fits
    Vec2 shift{0};           ///< moves the frame over the model, in shares of the picture: (0, 0.3) for a bust
};

/// A model by itself, in studio light, on a transparent background.
TexturePtr PhotographModel(const Builder& build, const ModelShot& shot = {});
/// The same of an object that exists, as it stands now.
TexturePtr PhotographModel(Object& model, const ModelShot& shot = {});

/// A setting by itself, with the environment, lights and scenery that `build` puts below its object.
/// The view's aspect follows from `size`.
TexturePtr PhotographSetting(const Builder& build, const View& view, PixelSize size);
/// The running scene, without the interface.
TexturePtr PhotographWorld(const View& view, PixelSize size);

/// Writes a PNG file, or throws.
void SavePng(const Texture& picture, const std::string& path);

}  // namespace engine
