/*
 * Walks a figure between two x positions with tweens, each finished walk starting the next one the
 * other way. Init sets the target and starts the loop; the walk time must be worked out before
 * Walk, which uses the stored value. A road crossing pauses the walk through its kept tween id,
 * moves the figure vertically, then resumes it and renews the draw order.
 */
#include "minigames/car_race/menus/walking_character.h"

#include <cmath>

#include "characters/views/character_blueprint.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace car_race {

void TalkingBar::DoSay(const std::string& building) {
  if (settings.talkingPlace) settings.talkingPlace->object().SetActive(true);
  if (settings.text) settings.text->SetText("Lets visit " + building);
}

void TalkingBar::Hide() {
  if (settings.talkingPlace) settings.talkingPlace->object().SetActive(false);
}

Character::Character(Settings s)
    : posXLeft(s.posXLeft), posXRight(s.posXRight), currentView(std::move(s.currentView)), viewInfos(std::move(s.viewInfos)), bar_(std::move(s.bar)) {}

void Character::Init(foundation::CharactersName name, float direction) {
  Name = name;
  _direction = direction >= 0.0f ? posXRight : posXLeft;
  CalculateTime();
  StartMove();
}

// Time follows distance, so the speed stays the same from any starting point: from -5 to 5 takes 5
// seconds, from 0 to 5 takes 2.5.
void Character::CalculateTime() { time = std::abs(transform().localPosition().x - _direction) * kSecondsPerUnit; }

void Character::Walk() {
  id = engine::tween::LocalMoveX(transform(), _direction, time)
           .Ease(engine::Ease::Linear)
           .OnComplete([self = engine::Ref<Character>(*this)] { self.IfAlive([](Character& c) { c.GoBack(); }); })
           .id();
}

void Character::StartMove() {
  Walk();
  CheckLayer();
  transform().SetLocalScale(transform().localPosition().y > kFarSidewalk ? kFarScale : 1.0f);
}

void Character::GoBack() {
  // The side is read from the target's sign, which relies on the left end not being above zero and
  // the right end being above it.
  _direction = _direction > 0.0f ? posXLeft : posXRight;
  CalculateTime();
  Walk();
  CheckLayer();
}

int Character::SortingOrder() const {
  const bool far = transform().localPosition().y > kFarSidewalk;
  const bool right = _direction >= 0.0f;
  // Near figures get higher numbers than far ones, and the walking direction separates two figures
  // on the same sidewalk.
  if (far) return right ? 3 : 4;
  return right ? 5 : 6;
}

void Character::ApplySortingOrder(int order) {
  engine::SortingGroup* group = Get<engine::SortingGroup>();
  if (!group) group = &object().Add<engine::SortingGroup>();
  group->SetSortingOrder(order);
}

void Character::CheckLayer() { ApplySortingOrder(SortingOrder()); }

void Character::SwitchLayer(int sortingLayer) { ApplySortingOrder(sortingLayer); }

void Character::GoThroughtCrossRoad(float point) {
  engine::log::Info("{}", point);
  float scale = 1.0f;
  if (engine::tween::IsRunning(id)) {
    engine::tween::Pause(id);
    // The comparison is exact, so callers must pass kFarCrossing itself to get the small size. Its
    // -2.25 lies just above the -2.26 limit, so a figure landing there also counts as far in
    // CheckLayer.
    scale = point == kFarCrossing ? kFarScale : 1.0f;
  }
  engine::tween::ScaleTo(transform(), scale, kCrossingSeconds).Ease(engine::Ease::Linear).Delay(kCrossingDelay);
  engine::tween::LocalMoveY(transform(), point, kCrossingSeconds)
      .Ease(engine::Ease::Linear)
      .Delay(kCrossingDelay)
      .OnComplete([self = engine::Ref<Character>(*this)] {
        self.IfAlive([](Character& c) {
          // The order is renewed only now, 4.5 seconds after the call, because it depends on the
          // height reached. OnCrossedRoad follows one second later.
          engine::tween::ResumeAll(c.object());
          c.CheckLayer();
          engine::tween::DelayedCall(kAfterCrossing, [s = engine::Ref<Character>(c)] {
            s.IfAlive([](Character& who) { who.OnCrossedRoad(); });
          }).Owner(c.object());
        });
      });
}

}  // namespace car_race
