#pragma once

#include "content/levels/settings/dressing/Route.h"

namespace content {

/// The shape of the land. Beside the lane it is an apron, which follows every point of the lane and has its pits cut
/// in; further out, on both sides, a field on a coarse grid.
class Land {
public:
    // Depths of the lines along the track. The apron's last is the field's first.
    static constexpr std::array ApronFront{0.f, -1.6f, -4.f, -8.f, -14.f};
    static constexpr std::array ApronBack{0.f, 1.2f, 3.f, 5.5f, 9.f, 13.f, 18.f};
    static constexpr std::array FieldFront{-14.f, -24.f, -45.f, -90.f, -200.f, -400.f};
    static constexpr std::array FieldBack{18.f, 25.f, 33.f, 43.f, 55.f, 70.f, 90.f, 115.f, 150.f, 200.f, 280.f, 400.f};

    /// Across the apron from front to back. The cut side runs from its point `CutFoot` up to the next, and the strip
    /// under the lane from there to the one after.
    using Section = std::array<engine::Vec3, ApronFront.size() + 1 + ApronBack.size()>;
    static constexpr size_t CutFoot = ApronFront.size() - 1;

    explicit Land(const Route& route);

    Section SectionAt(const Stretch& bed, float x) const;
    /// The field's lines in front and behind, from the lane outwards, at the samples of a Contour.
    const std::vector<std::array<engine::Vec3, FieldFront.size()>>& Front() const { return _front; }
    const std::vector<std::array<engine::Vec3, FieldBack.size()>>& Back() const { return _back; }

    float HeightAt(float x, float z) const;
    /// Directly under the lane.
    float FootAt(const Stretch& bed, float x) const;
    /// Nothing in an area without water.
    std::optional<float> WaterLevelAt(float x) const;

private:
    float DatumAt(float x) const;
    Contour Floor(float Terrain::*drop) const;
    float Relief(float x, float depth) const;

    const Route& _route;
    std::vector<float> _datums;  ///< of each leg: the height from which a level floor is measured
    Contour _frontFloor;
    Contour _backFloor;
    std::vector<std::array<engine::Vec3, FieldFront.size()>> _front;
    std::vector<std::array<engine::Vec3, FieldBack.size()>> _back;
};

}  // namespace content
