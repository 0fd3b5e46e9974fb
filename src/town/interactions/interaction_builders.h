#pragma once
// The things friends can use, ready to be put into a scene with one call each: the street's
// playthings and the apartment's furniture. Each comes with its picture, the area that takes a
// dropped friend, its seat, its bar and its sign; its time and what it fills come from
// data/town/interactions.json.
#include <glm/glm.hpp>

#include "engine/core/scene.h"

namespace town {

class AlertPopUp;
class BuildingInteraction;
class SceneLoaderInteraction;
class ClosetInteraction;
class StereoInteraction;
class TireSwingInteraction;
class TrampolineInteraction;

/// Where a thing stands: under `parent`, at `at` (the foot of its picture), drawn at `order` of
/// the "Props" layer, at `scale`.
struct Placement {
  engine::Object* parent = nullptr;
  glm::vec2 at{0.0f};
  float scale = 1.0f;
  int order = 0;
};

// The street.
TrampolineInteraction& AddTrampoline(engine::Scene& s, const Placement& where);
TireSwingInteraction& AddTireSwing(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddShadowLamp(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddHydrant(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddAppleTree(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddSlide(engine::Scene& s, const Placement& where);

// The apartment.
TrampolineInteraction& AddBed(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddToilet(engine::Scene& s, const Placement& where);
TrampolineInteraction& AddPuff(engine::Scene& s, const Placement& where);
StereoInteraction& AddStereo(engine::Scene& s, const Placement& where);
ClosetInteraction& AddCloset(engine::Scene& s, const Placement& where);
/// The toy box opens the memory game; the rug is the race track.
SceneLoaderInteraction& AddMemoryGame(engine::Scene& s, const Placement& where);
SceneLoaderInteraction& AddCarRace(engine::Scene& s, const Placement& where);

/// A game building's door for dropped friends: a collider over `building`'s picture and the
/// interaction, named after the building's place on the street.
BuildingInteraction& AddBuildingInteraction(engine::Object& building, engine::Ref<AlertPopUp> alert);

}  // namespace town
