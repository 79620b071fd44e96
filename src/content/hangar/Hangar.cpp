#include "content/hangar/Hangar.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/CameraOrbit.h"

namespace content {
using namespace engine;

Hangar AddHangar() {
    Object& hall = Object::Create("Hangar");
    AddEnvironment(hall);
    Object& eye = hall.CreateChild("Camera", {0, 1, -4});
    auto& cameras = hall.Add<KQ::BasecampCameraManager>();
    cameras._cam = eye;
    cameras._camScript = eye.Add<Camera>();
    cameras._cameraOrbit = eye.Add<KQ::CameraOrbit>();
    cameras._spotBike = cameras._spotCloth = cameras._spotEquipment = cameras._spotSkill =
        hall.CreateChild("Spot", {0, 1, -6});
    return {cameras, hall.CreateChild("Turntable"), hall.CreateChild("Bench", {-8, 1, 0}),
            hall.CreateChild("RiderStand", {8, 0, 0}), AddLight(hall.CreateChild("Lamp"), {})};
}

}  // namespace content
