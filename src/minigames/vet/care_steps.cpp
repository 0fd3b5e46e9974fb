/*
 * Plays the single-tool care steps on top of the base mission: a start lets the base open the bag
 * page and then shows the drag hint, and a check answers an arriving tool with animation, sound
 * and timed tweens. Delayed callbacks hold handles and test them again before use, as the mission
 * or tool may be gone by then. Two steps lean on an earlier one: the last sip fades the scorches
 * creamed before, and the ice step takes over the fever step's thermometer and patient.
 */
#include "minigames/vet/care_steps.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/random_extensions.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_item_base.h"
#include "minigames/vet/items.h"

namespace vet {

using minigames::ActionItemBase;
using minigames::ActionPointBase;

void CareStep::Construct(foundation::AudioService& audio) { audioService = audio; }

void CareStep::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

// Needs `tools` and `spots` filled, so it comes after the base start; without a first tool or
// first spot it does nothing. Both screen points are worked out once, at the call.
void CareStep::ShowHand(const std::string& hintId) {
  minigames::Helper* hand = handHelper.get();
  if (!hand || tools.empty() || !tools.front() || spots.empty() || !spots.front()) return;
  hand->SetHint(minigames::ScreenPointOf(tools.front()->transform().position()), minigames::ScreenPointOf(spots.front()->transform().position()), hintId, minigames::Helper::LoopType::Restart);
}

// The pointer on the spot and the dragging hand are separate helpers, and either may be absent.
void CareStep::HideHands() {
  if (auto* pointer = care.helper.get()) pointer->Show(false);
  if (auto* hand = handHelper.get()) hand->Show(false);
}

void CareStep::SetToolsInteractable(bool state) {
  for (auto& tool : tools) {
    if (tool) tool->SetInteractable(state);
  }
}

void CareStep::Trigger(const std::string& trigger) {
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger(trigger);
}

void CareStep::SetBool(const std::string& name, bool value) {
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetBool(name, value);
}

// Sun cream -----------------------------------------------------------------------------------

void SunCreamMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  // Reset before the base start, because that start already calls this class's `ShowHint`, which
  // reads `index`.
  index = 0;
  splashes.clear();
  BaseVetMission::StartMission(view, "sun_cream_mission");
  // The base start has opened all spots of this kind; they are closed again so that `ShowHint` can
  // open them one by one.
  for (auto& spot : spots) {
    spot->SetInteractable(false);
    spot->SetTriggerMode(ActionPointBase::OnTriggerMode::None);
  }
  // The scorches are treated in an order of chance.
  foundation::RandomExtensions::Shuffle(spots);
  // Called again after the shuffle, since the call made by the base start worked on the old order.
  // `ShowHand` aims at the front spot, so it too has to wait for the final order.
  ShowHint(true);
  ShowHand("sun_cream");
}

void SunCreamMission::ShowHint(bool isSetToParent) {
  if (index >= static_cast<int>(spots.size())) return;
  // Opening the spot first lets the base find it: it is then the one that is both interactable and
  // not completed, so the pointer goes there.
  spots[index]->SetInteractable(true);
  spots[index]->SetCompleted(false);
  BaseVetMission::ShowHint(isSetToParent);
}

void SunCreamMission::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  if (auto* hand = handHelper.get()) hand->Show(false);
  auto* tube = dynamic_cast<SunCream*>(&item);
  if (!tube || ending) return;
  Trigger(parts.creamAnimation);
  tube->IncreaseState();
  // The list grows in order of treatment, which follows the order of `spots`, so splash i lies on
  // spot i; `FadeScorches` relies on that pairing.
  splashes.emplace_back(tube->CreamPie(point.object(), parts.orderToSetCream, parts.layerForCream.empty() ? "Characters" : parts.layerForCream));
  Play(parts.creamSound);
  point.SetCompleted(true);
  point.SetInteractable(false);
  bool all = true;
  // Unlike the base check, this one wants every spot treated: with three scorches, the first two
  // arrivals go on to `++index` and the third ends the mission.
  for (auto& spot : spots) all = all && spot->IsCompleted();
  if (all) {
    ending = true;
    if (auto* pointer = care.helper.get()) pointer->Show(false);
    engine::Ref<SunCreamMission> self = *this;
    engine::tween::DelayedCall(care.delayBeforeEndMission, [self] {
      if (self) self->EndMission();
    });
    return;
  }
  ++index;
  ShowHint(true);
}

void SunCreamMission::FadeScorches(float fadeTime) {
  // Stopping at the shorter list leaves scorches without cream as they are.
  for (size_t i = 0; i < splashes.size() && i < spots.size(); ++i) {
    for (engine::SpriteRenderer* picture : {spots[i]->object().Get<engine::SpriteRenderer>(), splashes[i].get()}) {
      if (!picture) continue;
      engine::Ref<engine::SpriteRenderer> ref = *picture;
      // Each step scales the colour held here, not the current one, so the fading does not
      // compound: an alpha of 0.8 is 0.4 at t = 0.5 and 0 at t = 1.
      engine::Color from = picture->color();
      engine::tween::Value<float>(0.0f, 1.0f, fadeTime, [ref, from](float t) {
        if (ref) ref->SetColor(engine::Color{from.r * (1 - t), from.g * (1 - t), from.b * (1 - t), from.a * (1 - t)});
      });
    }
  }
}

// Drinks --------------------------------------------------------------------------------------

void DrinksMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  BaseVetMission::StartMission(view, "drinks_mission");
  for (auto& tool : tools) {
    // The cast gives null for an empty slot or for a tool that is not `Food`, so both are passed
    // over.
    if (auto* glass = dynamic_cast<Food*>(tool.get())) glass->Initialize(parts.drinkTimesToComplete, parts.moveSpriteFor);
  }
  // The same hand hint as the sun cream's, so a child who has seen it enough is not shown it twice.
  ShowHand("sun_cream");
}

// One sip: the glass is held at the spot, then sent home, and tools and spots reopen while sips
// remain. Both delays count from the arrival, so by default the glass is used at 0.8 seconds and
// released at 2.
void DrinksMission::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  auto* glass = dynamic_cast<Food*>(&item);
  if (!glass) return;
  HideHands();
  SetToolsInteractable(false);
  // Read before the growing tween starts, so the glass can later return to its resting size and
  // not to a half-grown one.
  glm::vec3 restScale = glass->transform().localScale();
  engine::tween::ScaleTo(glass->transform(), parts.scaleWhileDrink, 1.0f);
  engine::Ref<DrinksMission> self = *this;
  engine::Ref<Food> glassRef = *glass;
  engine::Ref<ActionPointBase> pointRef = point;
  engine::tween::DelayedCall(parts.delayBeforeDrunk, [self, glassRef] {
    if (!self || !glassRef) return;
    self->Play(self->parts.drinkingSound);
    glassRef->Use(self->parts.waterScaleFor);
  });
  ++count;
  glm::vec3 at = point.transform().position();
  // Only x and y come from the spot; the glass keeps its own depth.
  glass->transform().SetPosition({at.x, at.y, glass->transform().position().z});
  glass->SetFollowObject(&point.object());
  Trigger(parts.drinkAnimation);
  engine::tween::DelayedCall(parts.drinkTime, [self, glassRef, pointRef, restScale] {
    if (!self || !glassRef) return;
    const Parts& p = self->parts;
    // `count` was raised on arrival: with three sips, 1 and 2 give `more`, while 3 switches the
    // tools off, marks the spots completed and starts the ending.
    bool more = self->count < p.drinkTimesToComplete;
    engine::tween::ScaleTo(glassRef->transform(), restScale, p.scaleTime);
    glassRef->SetFollowObject(nullptr);
    engine::tween::MoveTo(glassRef->transform(), glassRef->DefaultPosition(), glassRef->settings().snapTime)
        .Ease(engine::Ease::OutSine)
        .OnComplete([self, more] {
          // The pointer comes back only when the glass is home and another sip is due.
          if (self && more && self->care.helper) self->care.helper->Show(true);
        });
    self->SetToolsInteractable(more);
    for (auto& spot : self->spots) {
      spot->SetInteractable(more);
      spot->SetCompleted(!more);
    }
    if (more) return;
    // The fade tweens hold the pictures and not this mission, so they can outlast it: by default
    // the fade takes 2 seconds and the mission ends after 1.
    if (auto* cream = p.creamMission.get()) cream->FadeScorches(p.fadeScorchesTime);
    engine::tween::DelayedCall(self->care.delayBeforeEndMission, [self] {
      if (self) self->EndMission();
    });
  });
}

// Food ----------------------------------------------------------------------------------------

void FoodMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  BaseVetMission::StartMission(view, "eat_mission");
  ShowHand("eat_mission");
}

// One bite, run like a sip, except that the return to size takes the tool's own `snapTime` and the
// last bite also sets off the happy animation.
void FoodMission::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  auto* food = dynamic_cast<Food*>(&item);
  if (!food) return;
  HideHands();
  glm::vec3 restScale = food->transform().localScale();
  SetToolsInteractable(false);
  engine::tween::ScaleTo(food->transform(), parts.scaleTo, food->settings().snapTime);
  engine::Ref<FoodMission> self = *this;
  engine::Ref<Food> foodRef = *food;
  // The bite and the return home are separate timers, both started on arrival, so changing one
  // delay does not shift the other.
  engine::tween::DelayedCall(parts.delayBeforeEaten, [self, foodRef] {
    if (!self || !foodRef) return;
    self->Play(self->parts.eatingSound);
    foodRef->Use();
  });
  ++count;
  glm::vec3 at = point.transform().position();
  food->transform().SetPosition({at.x, at.y, food->transform().position().z});
  food->SetFollowObject(&point.object());
  if (auto* pointer = care.helper.get()) pointer->Show(false);
  Trigger(parts.foodAnimation);
  engine::tween::DelayedCall(parts.eatingTime, [self, foodRef, restScale] {
    if (!self || !foodRef) return;
    const Parts& p = self->parts;
    bool more = self->count < p.eatTimesToComplete;
    foodRef->SetFollowObject(nullptr);
    engine::tween::MoveTo(foodRef->transform(), foodRef->DefaultPosition(), foodRef->settings().snapTime)
        .Ease(engine::Ease::OutSine)
        .OnComplete([self, more] {
          if (self && more && self->care.helper) self->care.helper->Show(true);
        });
    engine::tween::ScaleTo(foodRef->transform(), restScale, foodRef->settings().snapTime);
    self->SetToolsInteractable(more);
    for (auto& spot : self->spots) {
      spot->SetInteractable(more);
      spot->SetCompleted(!more);
    }
    if (more) return;
    self->Trigger(p.happyAnimation);
    if (auto* pointer = self->care.helper.get()) pointer->Show(false);
    engine::tween::DelayedCall(self->care.delayBeforeEndMission, [self] {
      if (self) self->EndMission();
    });
  });
}

// Scarf ---------------------------------------------------------------------------------------

void ScarfMission::StartMission(characters::CharacterBlueprint* view, std::string) {
  BaseVetMission::StartMission(view, "scarf_mission");
  ShowHand("scarf_mission");
}

// The scarf is fastened only when its scaling is finished. `ending` stays false until then, so the
// callback tests it, in case an earlier one has already closed the step.
void ScarfMission::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  if (auto* hand = handHelper.get()) hand->Show(false);
  engine::Ref<ScarfMission> self = *this;
  engine::Ref<ActionItemBase> scarf = item;
  engine::Ref<ActionPointBase> pointRef = point;
  engine::tween::ScaleTo(item.transform(), parts.scaleTo, item.settings().snapTime).OnComplete([self, scarf, pointRef] {
    if (!self || !scarf || !pointRef || self->ending) return;
    if (auto* main = scarf->MainSprite()) {
      main->SetSortingOrder(self->parts.orderForScarf);
      main->SetSortingLayer(self->parts.layerToSet);
    }
    scarf->object().SetParent(&pointRef->object(), true);
    self->Trigger(self->parts.happyAnimation);
    self->Play(self->parts.scarfSound);
    self->ending = true;
    // This hides the page and switches its tools off, but the bag also clears the completed mark
    // of its spots, so nothing after this can rely on those marks.
    if (auto* bag = self->care.bagMenu.get()) bag->Show(self->care.step, self->care.typeToActivate, false);
    engine::tween::DelayedCall(self->care.delayBeforeEndMission, [self] {
      if (self) self->EndMission();
    });
  });
  ShowHint(true);
}

// Fever ---------------------------------------------------------------------------------------

void ThermometerMiniGame::StartMission(characters::CharacterBlueprint* view, std::string) {
  BaseVetMission::StartMission(view, "thermometer_mini_game");
  SetBool(parts.sittingPain, true);
  for (auto& spot : spots) spot->SetTriggerMode(ActionPointBase::OnTriggerMode::StickToPoint);
  dragListeners.clear();
  for (auto& tool : tools) {
    // An empty slot still gets an entry, because `EndMission` matches tools and listeners by
    // index.
    dragListeners.push_back(tool ? tool->OnStartDrag.Add(*this,
                                                         [this](ActionItemBase&) {
                                                           OpenMouthAnimation();
                                                           if (auto* hand = handHelper.get()) hand->Show(false);
                                                         })
                                 : engine::ListenerId{});
  }
  ShowHint(false);
  ShowHand("thermometer");
}

void ThermometerMiniGame::OpenMouthAnimation() { SetBool(parts.measuringTemperature, true); }

void ThermometerMiniGame::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  ShowHint(true);
  SetBool(parts.measuringTemperature, true);
  SetToolsInteractable(false);
  Play(parts.loadingThermo);
  auto* thermometer = dynamic_cast<Thermometer*>(&item);
  if (!thermometer || ending) return;
  ending = true;
  if (parts.leanInMouth != 0.0f) engine::tween::LocalRotateZ(thermometer->transform(), parts.leanInMouth, thermometer->settings().snapTime);
  engine::Ref<ThermometerMiniGame> self = *this;
  engine::Ref<Thermometer> ref = *thermometer;
  engine::Ref<ActionPointBase> pointRef = point;
  thermometer->SetTemperature(true, parts.temperatureSpeed).OnComplete([self, ref, pointRef] {
    if (!self || !ref) return;
    // Kept only once the reading is done, for the ice step, which later runs this same thermometer
    // the other way.
    self->currentThermometer = ref;
    if (pointRef) ref->object().SetParent(&pointRef->object(), true);
    engine::tween::DelayedCall(self->care.delayBeforeEndMission, [self] {
      if (self) self->EndMission();
    });
  });
}

// The animator flag for the mouth is left set here; the ice step clears it in
// `CloseMouthAnimation`.
void ThermometerMiniGame::EndMission() {
  for (size_t i = 0; i < tools.size() && i < dragListeners.size(); ++i) {
    if (tools[i]) tools[i]->OnStartDrag.Remove(dragListeners[i]);
  }
  dragListeners.clear();
  BaseVetMission::EndMission();
}

void SubduingFever::StartMission(characters::CharacterBlueprint* view, std::string) {
  BaseVetMission::StartMission(view, "subduing_fever");
  for (auto& spot : spots) spot->SetTriggerMode(ActionPointBase::OnTriggerMode::StickToPoint);
  OpenMouthAnimation();
  ShowHint(true);
  ShowHand("putting_ice");
}

// Works on the fever mission's patient and flag name, so both steps switch the same animator
// value; without that mission nothing happens.
void SubduingFever::OpenMouthAnimation() {
  ThermometerMiniGame* thermo = parts.thermometerMission.get();
  if (!thermo) return;
  if (auto* view = thermo->patient(); view && view->Animator()) view->Animator()->SetBool(thermo->measuringTemperature(), true);
}

// The ice trigger goes to this mission's own patient, and is sent even when there is no fever
// mission.
void SubduingFever::CloseMouthAnimation() {
  if (ThermometerMiniGame* thermo = parts.thermometerMission.get()) {
    if (auto* view = thermo->patient(); view && view->Animator()) view->Animator()->SetBool(thermo->measuringTemperature(), false);
  }
  Trigger(parts.iceOnTheHead);
}

void SubduingFever::CheckOnComplete(ActionPointBase& point, ActionItemBase& item) {
  if (ending) return;
  ending = true;
  item.object().SetParent(&point.object(), true);
  Play(parts.duringIce);
  engine::tween::ScaleTo(item.transform(), parts.scaleIceTo, parts.scaleTime);
  ShowHint(true);
  if (auto* hand = handHelper.get()) hand->Show(false);
  SetToolsInteractable(false);
  Play(parts.loadingThermo);
  engine::Ref<SubduingFever> self = *this;
  engine::Ref<ActionItemBase> ice = item;
  // The shared finish, with or without a thermometer. `EndMission` does not wait for the ice to
  // shrink; this object is switched off only when that tween completes, so the closing sound can
  // still be played from it.
  auto afterThermometer = [self, ice] {
    if (!self) return;
    if (auto* thermo = self->parts.thermometerMission.get()) thermo->object().SetActive(false);
    if (ice) {
      engine::tween::ScaleTo(ice->transform(), 0.0f, ice->settings().snapTime).OnComplete([self] {
        if (!self) return;
        self->Play(self->parts.afterIce);
        self->object().SetActive(false);
      });
    }
    self->EndMission();
  };
  Thermometer* thermometer = parts.thermometerMission ? parts.thermometerMission->CurrentThermometer() : nullptr;
  // With no finished reading there is nothing to run back, so the mouth closes and the step
  // finishes within this call.
  if (!thermometer) {
    CloseMouthAnimation();
    afterThermometer();
    return;
  }
  engine::Ref<Thermometer> thermoRef = *thermometer;
  // The stages form a chain: the reading runs back, then the mouth closes and the thermometer
  // fades, and only after the fade does the shared finish run.
  thermometer->SetTemperature(false, parts.temperatureSpeed).OnComplete([self, thermoRef, afterThermometer] {
    if (!self || !thermoRef) return;
    self->CloseMouthAnimation();
    self->Play(self->parts.hidingThermo);
    thermoRef->FadeOut(self->parts.fadeTime).OnComplete(afterThermometer);
  });
}

}  // namespace vet
