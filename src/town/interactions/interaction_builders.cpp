#include "town/interactions/interaction_builders.h"

#include <stdexcept>

namespace town {
namespace {
[[noreturn]] void NotYet() { throw std::logic_error("not built yet"); }
}  // namespace

TrampolineInteraction& AddTrampoline(engine::Scene&, const Placement&) { NotYet(); }
TireSwingInteraction& AddTireSwing(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddShadowLamp(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddHydrant(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddAppleTree(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddSlide(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddBed(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddToilet(engine::Scene&, const Placement&) { NotYet(); }
TrampolineInteraction& AddPuff(engine::Scene&, const Placement&) { NotYet(); }
StereoInteraction& AddStereo(engine::Scene&, const Placement&) { NotYet(); }
ClosetInteraction& AddCloset(engine::Scene&, const Placement&) { NotYet(); }
SceneLoaderInteraction& AddMemoryGame(engine::Scene&, const Placement&) { NotYet(); }
SceneLoaderInteraction& AddCarRace(engine::Scene&, const Placement&) { NotYet(); }
BuildingInteraction& AddBuildingInteraction(engine::Object&, engine::Ref<AlertPopUp>) { NotYet(); }

}  // namespace town
