#pragma once

namespace content {

/// For every suit id of both genders: "Riders/" + id, which is seated on a vehicle, and "Suits/" + id, which stands on
/// its origin in the basecamp. Both face +z.
void RegisterRiders();

}  // namespace content
