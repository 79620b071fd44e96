#pragma once

#include <array>
#include <string>

#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
class Label;
}  // namespace engine

namespace KQ {

/// Something to collect on the track. It is back after every reset, unless it can be taken only once.
class PickupItem : public BikeZone<Resettable> {
public:
    enum class ItemType { coin, key, gem, bullet, repair, fuel, nitro };
    static constexpr std::array TypeNames{"coin", "key", "gem", "bullet", "repair", "fuel", "nitro"};

    ItemType _type = ItemType::coin;
    int _qt = 1;            ///< the catalogue sets it for coins and one-time gems; of fuel, it is whole tanks
    bool _toRecord = true;  ///< it goes into the player's resources, if it is one
    bool _special = false;  ///< its toast flashes
    bool _oneTake = false;
    std::string _specialId;  ///< of a one-time pickup: unique within the scene

    engine::Ref<engine::Object> _spiningGo;
    bool _autoRotate = true;
    engine::Ref<engine::AudioSource> _as;
    engine::Ref<engine::Object> _canvas;  ///< holds the amount's label
    engine::Ref<engine::Label> _tf;

    void ResetGame() override;
    bool IsCollected() const { return _collected; }

private:
    void Awake() override;
    void OnBikeEnter(engine::Collider&) override;

    void SetupAmount();
    void RecordItem();
    void GiveToPlayer();
    void GiveToBike() const;
    void FlyItem();
    void Hide();
    void RotateMe();
    const char* TypeName() const { return TypeNames[static_cast<size_t>(_type)]; }

    std::string _unicId;
    engine::Vec3 _originalPosition{0};
    bool _collected = false;
};

}  // namespace KQ
