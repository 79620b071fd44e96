#pragma once

#include <string>
#include <vector>

#include "engine/geometry/Mesh.h"

/// The catalogue of everything that stands about in a level and plays no part in it.
/// A prop stands on its origin (one for a ceiling hangs from it), runs along x and shows its front to -z.
namespace content {

/// The colours in which a setting has its props made.
struct Palette {
    engine::Color stone = engine::Rgb(0x8d8780);
    engine::Color foliage = engine::Rgb(0x5c8a3c);
    engine::Color wall = engine::Rgb(0xa85f45);
    engine::Color concrete = engine::Rgb(0xaaa69d);
    engine::Color metal = engine::Rgb(0x5f7078);
    engine::Color accent =
        engine::Rgb(0x3f8f95);  ///< of paint; red, orange, cyan and gold mean something to the player
    engine::Color lamp = engine::Rgb(0xffd9a0);
    bool isLit = false;    ///< lamps and windows shine
    bool isSnowy = false;  ///< whatever faces up is white
};

struct PropLamp {
    engine::Vec3 at{0};
    engine::Color color;
    float halo = 1;   ///< radius, metres
    float range = 0;  ///< metres within which it lights things; 0 only shines
};

struct Prop {
    engine::MeshPtr mesh;
    std::vector<PropLamp> lamps;
};

/// Sorted.
const std::vector<const char*>& PropNames();
/// How many different ones there are of that name. An unknown name throws, here and in MakeProp.
int PropVariants(const std::string& name);
Prop MakeProp(const std::string& name, const Palette& palette = {}, int variant = 0);

}  // namespace content
