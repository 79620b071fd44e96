#pragma once

#include "game/core/Singleton.h"

namespace KQ {

class GameServices : public Singleton<GameServices> {
public:
    /// Signs the player in, silently.
    void Init();
};

}  // namespace KQ
