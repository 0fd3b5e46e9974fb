/*
 * Turns a vehicle's touch on the finish box into two events, one at once and one 3.5 seconds
 * later, which Track passes on under its own names, and works out the heights of the lines.
 */
#include "minigames/firestation/runner/track.h"

#include "engine/physics/collider.h"

namespace firestation {

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
  bool isCar = false;
  for (size_t i = 0; i < other.object().componentCount(); ++i) {
    if (dynamic_cast<ICar*>(&other.object().component(i))) isCar = true;
  }
  if (!isCar) return;
  Finish();
  StartRoutine(MoveToNextStep());
}

engine::Routine FinishTrigger::MoveToNextStep() {
  co_await engine::Seconds(kNextStepSeconds);
  OnMoveToNextStep();
}

// With a middle of -3.0 and a gap of 1.4 the lines lie at -1.6, -3.0 and -4.4; a count of 2 gives
// -1.6 and -3.6, with -4.4 locked.
std::vector<TrackPosition> Track::GetTrackPosition(int count) const {
  bool twoLines = count == 2;
  return {
      {.line = Line::Up, .position = settings.startY + settings.turnValue},
      {.line = Line::Middle, .position = twoLines ? settings.startY - kTwoLineDrop : settings.startY},
      {.line = Line::Down, .position = settings.startY - settings.turnValue, .lockPosition = twoLines},
  };
}

void Track::OnSceneStart() {
  if (!settings.finishTrack) return;
  settings.finishTrack->Finish.Add(*this, [this] { TrackFinish(); });
  settings.finishTrack->OnMoveToNextStep.Add(*this, [this] { OnMoveToNextStep(); });
}

}  // namespace firestation
