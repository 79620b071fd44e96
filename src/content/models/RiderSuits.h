#pragma once

#include <span>
#include <string_view>

#include "content/models/figure/Tailor.h"

namespace content {

/// The look of one of the catalogue's suits, for either gender.
struct RiderSuit {
    std::string_view id;  ///< without the closing "_m" or "_f"
    void (*dress)(Tailor&);
    void (*bareHead)(engine::MeshBuilder&, Gender);  ///< hair, and what is worn in place of a helmet
    engine::Surface helmet;
    engine::Surface helmetStripe;
    engine::Surface visor;
    engine::Surface bag;
};

std::span<const RiderSuit> RiderSuits();

}  // namespace content
