/*
 * Places friends on two sidewalks and derives their scale and drawing order from height.
 * InitCharacter sets a friend down and subscribes the drop and crossing handlers, which later put
 * it back or send it walking again. The sidewalks' start and end points are shared by all of this:
 * CameraScrollRangeChanged shifts them sideways, and later placements follow. Both sidewalks must
 * be set before a friend is placed or moved.
 */
#include "town/street/street_character_creator.h"

#include <algorithm>
#include <cmath>

#include "characters/bubbles/character_reward_bubble.h"
#include "characters/street/street_character_controller.h"
#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/save/save_system.h"
#include "foundation/ui/rewards/animation_collection.h"
#include "town/buildings/apartment_building.h"
#include "town/buildings/buildings_controller.h"
#include "characters/camera/camera_controller.h"
#include "characters/street/pass.h"
#include "characters/street/road.h"
#include "characters/street/sidewalk.h"

namespace characters {
namespace {

float Height(const engine::Object* point) { return point ? point->transform().position().y : 0.0f; }

void SetX(engine::Object* point, float x) {
  if (!point) return;
  glm::vec3 p = point->transform().position();
  // Only x changes, because the point's height is what the sidewalk choice and the scaling are
  // measured from.
  p.x = x;
  point->transform().SetPosition(p);
}

}  // namespace

town::Sidewalk& StreetCharacterCreator::NearestSidewalk(float height) const {
  town::Sidewalk& upper = *settings.UpperSidewalk;
  town::Sidewalk& lower = *settings.LowerSidewalk;
  // With the upper line at -1 and the lower at -3, a height of -1.8 is 0.8 from one and 1.2 from
  // the other, so the upper is chosen.
  return std::abs(height - Height(upper.startPoint())) < std::abs(height - Height(lower.startPoint())) ? upper : lower;
}

void StreetCharacterCreator::CameraScrollRangeChanged(float min, float max) {
  for (town::Sidewalk* sidewalk : {settings.UpperSidewalk.get(), settings.LowerSidewalk.get()}) {
    if (!sidewalk) continue;
    SetX(sidewalk->startPoint(), min);
    SetX(sidewalk->endPoint(), max);
  }
}

void StreetCharacterCreator::CharacterClicked(CharactersName characterName, BuildingName buildingName) {
  CharacterCreator::CharacterClicked(characterName, buildingName);
}

glm::vec3 StreetCharacterCreator::CharacterRandomPosition(int charIndex) {
  town::Sidewalk& sidewalk = engine::Rand().Value() > 0.5f ? *settings.UpperSidewalk : *settings.LowerSidewalk;
  glm::vec3 p = sidewalk.RandomPointOnPath();
  int n = std::min(MaxCharacterCount(), static_cast<int>(saveSystem().userData.characters.size()));
  // An index of -1 asks for no fixed slot and keeps the random point.
  if (charIndex == -1) return p;
  // Dividing by n + 1 leaves a gap at both ends: with three friends the slots are 1/4, 2/4 and
  // 3/4, so on a path from -20 to 20 index 0 stands at -10. The clamp keeps a larger index from
  // passing the end point.
  float t = std::clamp(static_cast<float>(charIndex + 1) / static_cast<float>(n + 1), 0.0f, 1.0f);
  float startX = sidewalk.startPoint()->transform().position().x;
  float endX = sidewalk.endPoint()->transform().position().x;
  p.x = startX + (endX - startX) * t;
  return p;
}

void StreetCharacterCreator::InitCharacter(CharactersName name, bool characterVisibleInScene, glm::vec3 position) {
  StreetCharacterController* controller = GetCharacter(name);
  bool onStreet = characterVisibleInScene && controller;
  // The windows are updated before the early return below, so a friend who is off the street, or
  // has no controller, still gets its window set.
  for (size_t i = 0; i < std::min(kWindowBuildings, settings.apartments.size()); ++i) {
    if (auto* flats = settings.apartments[i].get()) {
      flats->ShowCharacterInWindow(name, onStreet ? town::WindowState::Curtained : town::WindowState::Open);
    }
  }
  if (!onStreet) return;
  town::Sidewalk& sidewalk = NearestSidewalk(position.y);
  // Only x and z of the requested position are kept; the height snaps to the sidewalk's start
  // point.
  controller->SetPosition({position.x, Height(sidewalk.startPoint()), position.z}, sidewalk.scaleFactor(), false);
  controller->OnCharacterDrop.Add(*this, &StreetCharacterCreator::ReturnToSidewalk);
  controller->OnCrossedRoad.Add(*this, &StreetCharacterCreator::OnCrossedRoadHanler);
}

void StreetCharacterCreator::MoveCharacter(StreetCharacterController& character) {
  if ((character.rewardBubble && character.rewardBubble->IsShown) || character.HasActiveInteraction()) return;
  town::Sidewalk& upper = *settings.UpperSidewalk;
  // The match is exact, and it can be because placing and dropping pass on the start point's own
  // height. Any other height selects the lower sidewalk.
  town::Sidewalk& own = character.transform().position().y == Height(upper.startPoint()) ? upper : *settings.LowerSidewalk;
  character.WalkTo(own.RandomPointOnPath(), kWalkSpeed, WanderOn(character));
  UpdateSortingLayer(character);
}

void StreetCharacterCreator::UpdateSortingLayer(StreetCharacterController& character) {
  town::Sidewalk& upper = *settings.UpperSidewalk;
  town::Sidewalk& lower = *settings.LowerSidewalk;
  float y = character.transform().position().y;
  // With the upper line at -1, a friend at -1.005 still counts as far, while one at -1.02 counts
  // as near.
  int order = y < Height(upper.startPoint()) - kFarLineSlack ? kNearOrder : kFarOrder;
  if (CharacterBlueprint* view = character.characterBlueprint.get()) {
    switch (view->CharacterOrientation()) {
      // The facing offsets keep the two bands apart: far friends range from 1 to 4 and near ones
      // from 6 to 9.
      case CharacterBlueprint::Orientation::Front: order += 2; break;
      case CharacterBlueprint::Orientation::Back: order -= 1; break;
      case CharacterBlueprint::Orientation::Left: order += 1; break;
      default: break;
    }
    auto* group = view->object().Get<engine::SortingGroup>();
    if (!group) group = character.object().GetInChildren<engine::SortingGroup>(true);
    if (group) group->SetSortingOrder(order);
  }
  glm::vec3 base = character.OriginalScale();
  // A zero original scale would shrink the friend to nothing, so its present scale is left alone.
  if (base == glm::vec3{0.0f}) return;
  float yU = Height(upper.endPoint());
  float yL = Height(lower.endPoint());
  float u = upper.scaleFactor();
  float l = lower.scaleFactor();
  // A straight line through both sidewalks' factors: with heights -1 and -3 and factors 0.8 and
  // 1.0, a friend at -2 gets 0.9. Nothing is clamped, so heights outside the pair extend the line.
  // The two heights must differ, as their difference is the divisor.
  float factor = u + (y - yU) * (u - l) / (yU - yL);
  character.transform().SetLocalScale(base * factor);
}

void StreetCharacterCreator::ReturnToSidewalk(StreetCharacterController& character) {
  float standing = character.transform().position().y;
  if (CharacterBlueprint* view = character.characterBlueprint.get()) {
    // The shadow's height, where there is one, replaces the friend's own when choosing the
    // sidewalk.
    if (engine::SpriteRenderer* shadow = view->Shadow()) standing = shadow->transform().position().y;
  }
  town::Sidewalk& sidewalk = NearestSidewalk(standing);
  character.StayIdle(kDropIdle, WanderOn(character));
  glm::vec3 p = character.transform().position();
  character.SetPosition({p.x, Height(sidewalk.startPoint()), p.z}, sidewalk.scaleFactor(), false);
}

void StreetCharacterCreator::OnCrossedRoadHanler(StreetCharacterController* character, town::Road& road) {
  if (character) MoveCharacter(*character);
  // The road is held by a reference checked when the delay ends, since it may be gone by then. The
  // call also runs without a character, so a broken-off crossing still opens the road.
  engine::tween::DelayedCall(kLetCarDelay, [r = engine::Ref<town::Road>(&road)] { r.IfAlive([](town::Road& alive) { alive.LetCar(); }); });
}

void StreetCharacterCreator::ReceiveBubbleReward(StreetCharacterController& characterController) {
  PrizeFlight flight;
  // A counter that is absent leaves its target at the flight's default.
  if (coinCounter()) flight.coinsTarget = coinCounter()->transform().position();
  if (spinCounter()) flight.spinsTarget = spinCounter()->transform().position();
  CollectCarriedPrizes(characterController, flight);
}

void StreetCharacterCreator::OnDestroyed() {
  for (const auto& view : kidsOnScene()) {
    if (!view) continue;
    if (auto* controller = view->object().Get<StreetCharacterController>()) controller->OnCrossedRoad.RemoveAll(*this);
  }
}

}  // namespace characters
