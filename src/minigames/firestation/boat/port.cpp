/*
 * Ends the boat's trip: a boat entering the trigger is stopped, and a routine then moves its
 * passengers to the bridge, sends the boat off and raises CompleteSaving, which WaterGameplay
 * listens to. MoveCharacter works apart from that routine but draws on the same list of places.
 */
#include "minigames/firestation/boat/port.h"

#include "engine/physics/collider.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/boat/lifebuoy.h"
#include "minigames/firestation/boat/not_save_character_in_water.h"

namespace firestation {

void Port::OnTriggerEnter(engine::Collider& other) {
  BoatSaver* boat = other.object().Get<BoatSaver>();
  if (!boat) return;
  boat->Stop();
  StartRoutine(MoveCharactersToBridge(boat->characters, *boat));
}

// Three passengers take 3 * 1 s, then 2 s until the boat leaves and 2 s more, so CompleteSaving
// comes after about 7 s.
engine::Routine Port::MoveCharactersToBridge(std::vector<engine::Ref<NotSaveCharacterInWater>> characters,
                                             engine::Ref<BoatSaver> boatSaver) {
  for (size_t i = 0; i < characters.size(); ++i) {
    co_await engine::Seconds(kStepGap);
    // Passenger i gets place i. One without a place is passed over but still costs its second.
    if (characters[i] && i < settings.safetyPoints.size() && settings.safetyPoints[i]) {
      characters[i]->MoveToBridge(*settings.safetyPoints[i]);
    }
  }
  co_await engine::Seconds(kLeaveAfter);
  if (auto* boat = boatSaver.get()) {
    boat->HideRope();
    boat->StartMoving();
  }
  co_await engine::Seconds(kDoneAfter);
  CompleteSaving();
}

void Port::MoveCharacter(engine::Object& character) {
  if (settings.safetyPoints.empty()) return;
  engine::Object* place = settings.safetyPoints.front().get();
  // Taking the place off the list is what gives the next call the next place.
  settings.safetyPoints.erase(settings.safetyPoints.begin());
  if (!place) return;
  character.SetParent(place);
  character.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (auto* c = character.Get<NotSaveCharacterInWater>()) c->SaveInPort();
}

}  // namespace firestation
