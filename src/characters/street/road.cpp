/*
 * Switches a crossing between two opposite states: passes on with the crosswalk box off, or the
 * reverse. A step on either pass stops the cars, and LetCar undoes it.
 */
#include "characters/street/road.h"

#include "characters/street/pass.h"

namespace town {

void Road::OnSceneStart() {
  for (Pass* pass : {settings.passUp.get(), settings.passDown.get()}) {
    if (pass) pass->OnRoadStep.Add(*this, &Road::StopCar);
  }
}

// Mirrors OnSceneStart, so no pass keeps a handler to a destroyed road.
void Road::OnDestroyed() {
  for (Pass* pass : {settings.passUp.get(), settings.passDown.get()}) {
    if (pass) pass->OnRoadStep.Remove(*this, &Road::StopCar);
  }
}

void Road::StopCar() { ChangeColliderState(false); }

void Road::LetCar() { ChangeColliderState(true); }

// True lets cars drive; a missing pass, collider or box is skipped.
void Road::ChangeColliderState(bool state) {
  for (Pass* pass : {settings.passUp.get(), settings.passDown.get()}) {
    if (pass && pass->BoxCollider()) pass->BoxCollider()->SetEnabled(state);
  }
  if (settings.crosswalkBox) settings.crosswalkBox->SetEnabled(!state);
}

}  // namespace town
