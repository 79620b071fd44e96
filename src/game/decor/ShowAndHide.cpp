/*
 * Two level objects that swap what is visible when a tagged collider enters, and swap it back in
 * ResetGame. Each records itself with the race in Start, and does its switching through helpers
 * that skip unset parts.
 */
#include "game/decor/ShowAndHide.h"

#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/decor/DoorSystem.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void ShowHideObject::Start() {
    Race().Record_ShowHideObject(*this);
    // Puts both lists in their starting state, whatever the two flags say.
    ResetGame();
}

void ShowHideObject::OnTriggerEnter(Collider& other) {
    if ((_triggerOnBike && other.HasTag(tags::Bike)) || (_triggerOnEnemy && other.HasTag(tags::Enemy))) CheckShowHide();
}

void ShowHideObject::CheckShowHide() {
    if (_isObjectToShow) ShowObjects(true);
    // The argument is the active state, so false is what hides.
    if (_isObjectToHide) HideObjects(false);
}

void ShowHideObject::ResetGame() {
    ShowObjects(false);
    HideObjects(true);
}

void ObjectHideOnTrigger::Start() {
    Race().Record_ObjectHideOnTrigger(*this);
}

void ObjectHideOnTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Bike) || other.HasTag(tags::Enemy)) HideObject();
}

void ObjectHideOnTrigger::HideObject() {
    Show(_objectToHide, false);
    Show(_objectToShow, true);
    ShowAndPlay(_ps);
    Play(_as);
    if (_doorSystem) _doorSystem->OpenDoor();
}

void ObjectHideOnTrigger::ResetGame() {
    Show(_objectToHide, true);
    Show(_objectToShow, false);
    Hide(_ps);
}

}  // namespace KQ
