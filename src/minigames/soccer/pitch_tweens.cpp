#include "minigames/soccer/pitch_tweens.h"

#include <vector>

namespace soccer {

namespace {
std::vector<engine::TweenId>& Running() {
  static std::vector<engine::TweenId> ids;
  return ids;
}
}  // namespace

engine::Tween Track(engine::Tween tween) {
  auto& ids = Running();
  std::erase_if(ids, [](engine::TweenId id) { return !engine::tween::IsRunning(id); });
  if (tween.id() != 0) ids.push_back(tween.id());
  return tween;
}

void StopRunningTweens() {
  std::vector<engine::TweenId> ids;
  ids.swap(Running());
  for (engine::TweenId id : ids) engine::tween::Cancel(id);
}

}  // namespace soccer
