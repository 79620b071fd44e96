/*
 * Gives enemies their secondary motion and their wreckage. Pilot sets the height of a pursuing
 * aircraft and leaves its forward speed to the pursuer, wheels derive their angle from the
 * distance covered, and debris is thrown whenever it is enabled. A slow repeating check hides what
 * is far from the camera.
 */
#include "game/combat/Machinery.h"

#include "engine/render/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/camera/LeftBehind.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;
namespace {

constexpr float ClimbRate = 3;       // m/s for each metre off the altitude
constexpr float NoseDip = 0.45f;     // degrees for each m/s
constexpr float DebrisLifetime = 6;  // seconds

}  // namespace

void Pilot::FixedUpdate() {
    if (!_pursuer->IsFollowing() || !Race()._motorcycle_Controller) return;
    Rigidbody& body = *_pursuer->_rb;
    const float wanted = Race()._motorcycle_Controller->GetBikeTransform().Position().y + _altitude;
    // Climbs faster the further off it is: 2 m too low gives 6 m/s upwards, fading to nothing at
    // the wanted height. The zero keeps it from drifting sideways.
    body.SetVelocity({body.Velocity().x, (wanted - body.Owner().Position().y) * ClimbRate, 0});
}

void Pilot::Update() {
    const auto time = static_cast<float>(Time::Now());
    // At 20 m/s the nose dips by 9 degrees, while the roll sways 3 degrees to either side.
    const Quat bank = Euler(3 * std::sin(time * 1.3f), 0, -NoseDip * _pursuer->_rb->Velocity().x);
    Owner().SetLocalPose({AxisY * 0.15f * std::sin(time * 2.1f),
                          Lerp(Owner().LocalRotation(), bank, SmoothingShare(0.25f, Time::Delta()))});
}

void RollingWheel::Update() {
    const Object& axle = *Owner().Parent();
    const float heading = axle.Right().x < 0 ? -1 : 1;
    // Distance over radius is the angle in radians: 0.35 m on the default wheel turns it about 57
    // degrees. Taking it from the position adds up no error and stays right when a reset moves the
    // vehicle.
    Owner().SetLocalEulerAngles({0, 0, -heading * glm::degrees(axle.Position().x / _radius)});
}

void Debris::OnEnable() {
    Owner().SetLocalPose({});
    Rigidbody& body = *Owner().Get<Rigidbody>();
    body.SetKinematic(false);
    // Upwards and away from the camera, so that it never hides the bike.
    const Vec3 way{Random().Range(-0.6f, 0.6f), Random().Range(0.7f, 1.2f), Random().Range(0, 0.4f)};
    body.SetVelocity(way * _speed + (_carrier ? _carrier->Velocity() : Vec3(0)));
    body.SetAngularVelocity(Random().OnUnitSphere() * _speed);
    Invoke("Settle", &Debris::Settle, DebrisLifetime);
    StopOnceUnseen(*this, body);
}

void Debris::Settle() {
    // Ends both the timer and the wait for being unseen, whichever of them came second.
    CancelInvoke();
    Owner().Get<Rigidbody>()->SetKinematic(true);
}

void ShownWhenNear::Start() {
    InvokeRepeating("Check", &ShownWhenNear::Check, 0, 0.25f);
}

void ShownWhenNear::Check() {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the object stays shown.
    _shown->SetActive(!camera || std::abs(camera->Owner().Position().x - Owner().Position().x) < _range);
}

}  // namespace KQ
