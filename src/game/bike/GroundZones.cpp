/*
 * Zones that act on the bike as it rides into them, changing its wheel grip, drag, speed or dust.
 * Nearly all go through the controller held by Race(), looked up at each call, so a zone works on
 * whichever bike is current. Dust colours go straight to a component on the bike's collider
 * object.
 */
#include "game/bike/GroundZones.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void TriggerChangeGroundPhysic::Start() {
    // If several zones set the flag, the last to start is the one kept.
    if (_resetGameTrigger) Race()._ChangeGroundPhysic = this;
}

void TriggerChangeGroundPhysic::ChangeWheelPhysicMaterial() {
    // The enum's number picks the name, so each enum and its array must keep the same order: soil
    // is 1 for physics but 2 for sounds.
    Race()._motorcycle_Controller->ChangeWheelPhysicMaterial(PhysicNames.at(static_cast<size_t>(_groundTypePhysic)),
                                                             SfxNames.at(static_cast<size_t>(_groundTypeSfx)));
}

void TriggerChangeGroundPhysic::ResetGame() {
    // By then the respawn has made the new bike.
    Invoke("ChangeWheelPhysicMaterial", &TriggerChangeGroundPhysic::ChangeWheelPhysicMaterial, 0.1f);
}

void BoxesSlowDownBike::OnBikeEnter(Collider&) {
    DragHardBike();
    Invoke("BackToNormal", &BoxesSlowDownBike::BackToNormal, _timeToNormal);
}

void BoxesSlowDownBike::DragHardBike() {
    Race()._motorcycle_Controller->AddDrag(_hardDrag);
}

void BoxesSlowDownBike::BackToNormal() {
    Race()._motorcycle_Controller->ResetDrag();
}

void ProjectionForce::OnBikeEnter(Collider&) {
    Race()._motorcycle_Controller->body->AddForce(AxisY * _force, ForceMode::Impulse);
    _as->Play();
}

void ElevatorDustWheelEnabler::OnBikeEnter(Collider&) {
    Race()._motorcycle_Controller->DisableWheelDust();
}

void ElevatorDustWheelEnabler::OnBikeExit() {
    Race()._motorcycle_Controller->EnableWheelDust();
}

void DustChangerOnBike::Change(Color color1, Color color2, int rateOverTime) {
    for (const Ref<ParticleSystem>& dust : _ps) {
        dust->_options.color = color1;
        dust->_options.color2 = color2;
        dust->_options.rate = static_cast<float>(rateOverTime);
    }
}

void DustChangerZone::OnBikeEnter(Collider& bike) {
    // The new dust settings stay after the bike leaves, until another zone changes them.
    bike.Owner().Get<DustChangerOnBike>()->Change(_color1, _color2, _rateOverTime);
}

}  // namespace KQ
