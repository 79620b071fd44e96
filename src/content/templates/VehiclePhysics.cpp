/*
 * Turns the five parts of a vehicle into rigid bodies held together by joints, and gives the
 * controller references to them. The fork and the swing arm are jointed to the frame, and each
 * wheel to the arm that carries it. The frame has to come first, because both ends connect to the
 * body it stores in the controller. Trigger capsules on the frame feed the crash, spark and
 * detection components.
 */
#include "content/templates/VehiclePhysics.h"

#include "content/models/vehicles/Chassis.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/bike/BikeSensors.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/combat/Detectors.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
using namespace KQ;
using namespace chassis;

namespace {

/// Low, so that the throttle alone cannot tip the vehicle over backwards.
constexpr Vec3 CenterOfMass{0.05f, WheelRadius + 0.15f, 0};
constexpr PhysicMaterial Tyre{.friction = 15};
constexpr PhysicMaterial Bodywork{.friction = 0};

// The centre of mass is put at the part's own origin, which for a wheel is its axle. Freezing
// whatever leaves the riding plane keeps all the bodies in one vertical slice. The five masses add
// up to 79, of which the frame has 19.
Rigidbody& AddBody(Object& part, float mass, float inertia, Freeze alsoFrozen = Freeze::None) {
    return part.SetLayer(layers::Motorcycle)
        .Add<Rigidbody>(BodyOptions{.mass = mass,
                                    .inertia = inertia,
                                    .centerOfMass = Vec3(0),
                                    .maxAngularVelocity = 7,
                                    .neverSleeps = true,
                                    .frozen = Freeze::OffPlane | alsoFrozen});
}

template <class Detection>
Collider& MakeWheel(Object& wheel, Rigidbody& carrier, Motorcycle_Controller& controller) {
    // The wheel needs its body before this: the callers run AddBody on it first, and on its
    // carrier.
    wheel.SetTag(tags::PlayerWheel).Add<HingeJoint>(HingeOptions{.connected = carrier});
    wheel.Add<Detection>()._motorcycle_Controller = controller;
    return wheel.Add<SphereCollider>(WheelRadius, ColliderOptions{.material = Tyre});
}

void AddFrontEnd(const VehicleParts& parts, Motorcycle_Controller& controller) {
    controller.frontFork = AddBody(parts.fork, 12, 1.5f);
    // The joint's axes are tilted by the rake, so that the middle one runs along the fork. The two
    // limits are a full ForkTravel apart, with 0.03 of it on the lower side of the rest position.
    controller._suspension_front = parts.fork.Add<ConfigurableJoint>(JointOptions{
        .connected = controller.body,
        .axes = Euler(0, 0, Rake),
        .linear = {{{}, {.lower = -0.03f, .upper = ForkTravel - 0.03f}, {}}},
    });
    controller.frontWheel = AddBody(parts.frontWheel, 18, 2);
    controller._frontWheelCollider =
        MakeWheel<FrontWheelDetection>(parts.frontWheel, *controller.frontFork, controller);
}

void AddRearEnd(const VehicleParts& parts, Motorcycle_Controller& controller) {
    controller.rearFork = AddBody(parts.swingArm, 12, 1.5f);
    // The arm's origin is the pivot, so half the way from there to the axle is the middle of the
    // arm.
    controller.rearFork->SetCenterOfMass((RearAxle - SwingPivot) / 2.f);
    controller._suspension_rear =
        parts.swingArm.Add<HingeJoint>(HingeOptions{.connected = controller.body, .turn = {.lower = -22, .upper = 5}});
    // Unlike the front wheel, this one starts with its spin about the axle frozen too.
    controller.rearWheel = AddBody(parts.rearWheel, 18, 2, Freeze::RotationZ);
    controller._rearWheelCollider = MakeWheel<RearWheelDetection>(parts.rearWheel, *controller.rearFork, controller);
}

Object& AddSensor(Object& frame, const char* name, Vec3 from, Vec3 to, float radius) {
    Object& sensor = frame.CreateChild(name).SetLayer(layers::Motorcycle);
    return sensor.Add<CapsuleCollider>(from, to, radius, ColliderOptions{.isTrigger = true}).Owner();
}

void AddFrame(Object& frame, const VehicleLook& look, Motorcycle_Controller& controller) {
    controller.body = AddBody(frame, 19, 30);
    // Only a marker for the controller; the body itself was given its own origin as centre of
    // mass.
    controller.centerOfMass = frame.CreateChild("Centre of mass", CenterOfMass);
    // Long enough for a bumper to meet it before the wheels, and slippery, so that it slides over an edge.
    frame.SetTag(tags::Bike)
        .Add<CapsuleCollider>(Vec3(-0.75f, 0.78f, 0), Vec3(0.55f, 0.72f, 0), 0.26f,
                              ColliderOptions{.material = Bodywork});

    // Both ends are measured from the seat, so the sensor follows the look of each vehicle. It
    // leans forward, and its top is 0.62 + 0.24 = 0.86 above the seat.
    const Vec3 back = look.seat + Vec3(-0.05f, 0.3f, 0);
    const Vec3 head = look.seat + Vec3(0.3f, 0.62f, 0);
    AddSensor(frame, "Rider sensor", back, head, 0.24f).Add<CrashTrigger>()._motorcycle_Controller = controller;
    AddSensor(frame, "Belly", {-0.25f, 0.28f, 0}, {0.25f, 0.28f, 0}, 0.1f).Add<GroundSparkDetector>();
    AddSensor(frame, "Tail", {-1.05f, 0.8f, 0}, {-0.9f, 0.8f, 0}, 0.1f).Add<GroundSparkDetector>();
    // The extra component also tells this spark sensor from the belly's when the sparks are placed
    // in Vehicles.cpp. The name has to match the one given to AddSensor.
    frame.FindChild("Tail")->Add<PlayerRearChocker>();

    // It covers bike and rider, since it is also what a turret's line of sight has to meet.
    Object& detector = AddSensor(frame, "Detector", {-0.3f, 0.9f, 0}, {0.3f, 0.9f, 0}, 0.8f);
    detector.SetTag(tags::DetectorActionPlayer).Add<DetectorActionPlayer>()._motorcycle_Controller = controller;
}

}  // namespace

VehicleParts CreateVehicleParts(Object& root) {
    // A braced list is evaluated from left to right, which makes the frame the first child. The
    // parts are siblings, each with its origin at its axle or pivot, and only the joints hold them
    // together.
    return {root.CreateChild("Frame"), root.CreateChild("Fork", FrontAxle), root.CreateChild("Swing arm", SwingPivot),
            root.CreateChild("Front wheel", FrontAxle), root.CreateChild("Rear wheel", RearAxle)};
}

void AddVehiclePhysics(const VehicleParts& parts, const VehicleLook& look, Motorcycle_Controller& controller) {
    AddFrame(parts.frame, look, controller);
    AddFrontEnd(parts, controller);
    AddRearEnd(parts, controller);
}

}  // namespace content
