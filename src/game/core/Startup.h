#pragma once

namespace KQ {

/// Lets a scene start by itself: brings up at once what the boot chain would have (encoding, configuration, sign-in,
/// language, catalogue, player state, videos) and equips the player's selection as the basecamp would have.
/// Does only what is still missing, so any scene may call it first thing.
void EnsureGameStarted();

}  // namespace KQ
