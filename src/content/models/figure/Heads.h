#pragma once

#include "content/models/figure/Tailor.h"

/// Faces, hair and what is worn on the head, all in the space of the figure at rest.
namespace content {

/// The neck, the head and its face. A woman's ponytail belongs to it, since it shows below any hat.
void MakeHead(Tailor& figure, engine::Surface hair);

void AddHair(engine::MeshBuilder& mesh, Gender gender, engine::Surface hair);
/// Volume at the front, for hair with no hat on it.
void AddQuiff(engine::MeshBuilder& mesh, engine::Surface hair);
void AddCap(engine::MeshBuilder& mesh, engine::Surface crown, engine::Surface peak);
void AddBrimmedHat(engine::MeshBuilder& mesh, engine::Surface felt, engine::Surface band);
void AddHeadband(engine::MeshBuilder& mesh, engine::Surface cloth);
void AddSunglasses(engine::MeshBuilder& mesh);
/// With goggles pushed up on it.
void AddOpenHelmet(engine::MeshBuilder& mesh, engine::Surface shell, engine::Surface stripe);
void AddFullHelmet(engine::MeshBuilder& mesh, engine::Surface shell, engine::Surface stripe, engine::Surface visor);

}  // namespace content
