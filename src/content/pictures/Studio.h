#pragma once

#include "content/models/enemies/Machine.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Photograph.h"

/// For setting up still lifes. Each prop is a new child of `stage`.
namespace content {

engine::Object& AddProp(engine::Object& stage, engine::MeshPtr mesh, engine::Vec3 at = engine::Vec3(0));
engine::Object& AddShape(engine::Object& stage, const std::function<void(engine::MeshBuilder&)>& build);
engine::Object& AddMachine(engine::Object& stage, const Machine& machine, engine::Vec3 at);

/// In front of a sheet of blueprint paper, lit from the middle.
engine::TexturePtr PhotographInStudio(const engine::Builder& build, const engine::ModelShot& shot,
                                      engine::Color light = engine::Rgb(0x2f74ac));

}  // namespace content
