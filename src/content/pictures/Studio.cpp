/*
 * Sets up props for a picture and puts a model's photograph on blueprint paper. PhotographInStudio
 * has PhotographModel draw the subject, then goes over the pixels once and lets PaperAt's grid and
 * glow show wherever the subject leaves them uncovered. The result is opaque.
 */
#include "content/pictures/Studio.h"

#include "engine/render/MeshRenderer.h"

namespace content {
using namespace engine;

namespace {

Color PaperAt(glm::ivec2 pixel, Vec2 size, Color light) {
    constexpr Color Shade = Rgb(0x0a1830);
    constexpr int GridStep = 32;  ///< pixels
    const float away = glm::length(Vec2(pixel) / size - 0.5f);
    const Color paper = light + (Shade - light) * glm::smoothstep(0.f, 0.75f, away);
    return pixel.x % GridStep == 0 || pixel.y % GridStep == 0 ? paper.Shaded(1.18f) : paper;
}

}  // namespace

Object& AddProp(Object& stage, MeshPtr mesh, Vec3 at) {
    return AddMesh(stage.CreateChild("Prop", at), std::move(mesh)).Owner();
}

Object& AddShape(Object& stage, const std::function<void(MeshBuilder&)>& build) {
    MeshBuilder mesh;
    build(mesh);
    return AddProp(stage, mesh.Build());
}

Object& AddMachine(Object& stage, const Machine& machine, Vec3 at) {
    Object& whole = stage.CreateChild("Machine", at);
    for (const MachinePart& part : machine.parts)
        AddMesh(whole.CreateChild("Part", part.at), part.mesh, {MachinePaint()});
    return whole;
}

TexturePtr PhotographInStudio(const Builder& build, const ModelShot& shot, Color light) {
    // A copy, so that painting in the paper leaves the texture that PhotographModel returns as it
    // was.
    auto picture = std::make_shared<Texture>(*PhotographModel(build, shot));
    auto byte = picture->pixels.begin();
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            const Color paper = PaperAt({x, y}, Vec2(picture->width, picture->height), light);
            // Read before the loop below overwrites the alpha byte. The colours are taken as
            // already multiplied by alpha: at alpha 255 nothing is added, at 0 the paper shows in
            // full.
            const float uncovered = 255.f - byte[3];
            for (const float channel : {paper.r, paper.g, paper.b, 1.f}) {
                *byte = static_cast<std::uint8_t>(std::min(*byte + channel * uncovered, 255.f));
                ++byte;
            }
        }
    }
    return picture;
}

}  // namespace content
