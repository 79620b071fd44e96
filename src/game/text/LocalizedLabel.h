#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace KQ {

/// Gives the label on its object a fixed text in the player's language, unless the label has a text by then.
class LocalizedLabel : public engine::Component {
public:
    std::string _key;

    explicit LocalizedLabel(std::string key) : _key(std::move(key)) {}

private:
    void OnEnable() override;
    void Start() override;
};

}  // namespace KQ
