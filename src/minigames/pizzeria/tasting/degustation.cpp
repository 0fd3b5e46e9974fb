/*
 * Runs the tasting as a chain of events, with handlers that show the next prop or enable its
 * input. Picking a machine shows the bottle or the cup, choosing it swaps the machines for the
 * cabinet, and the dropped topping brings on the table and the spreading, whose end makes the
 * slices tappable. The last slice eaten enables the drink; pouring it starts Drink, whose
 * completion leads to onFinished. OnSceneStart makes these links, and the slice list, shortened
 * with each bite, tells when the eating is over.
 */
#include "minigames/pizzeria/tasting/degustation.h"

#include <algorithm>
#include <string>

#include "characters/views/character_blueprint.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/bone_follower.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "foundation/names.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/framework/client.h"
#include "minigames/pizzeria/tasting/pizza_slice.h"
#include "minigames/pizzeria/tasting/seasoning.h"

namespace pizzeria {

using foundation::CharactersName;

void Degustation::Construct(characters::SkinsManager& skins, foundation::AudioService& audio) {
  skinsManager = skins;
  audioService = audio;
}

// With no character, or one named None, the step is logged under Tibbet's name.
void Degustation::LogFlow(const char* id) const {
  CharactersName who = character ? character->CharacterName() : CharactersName::Tibbet;
  if (who == CharactersName::None) who = CharactersName::Tibbet;
  foundation::AnalyticsLogger::LogEvent(std::string(foundation::Name(who)) + "_eat_flow", "id", id);
}

// Relies on HandlePickBottle having activated one drink and hidden the other. Whenever the bottle
// is missing or hidden the cup is returned, and that may be null.
BottleRestaurant* Degustation::ShownDrink() const {
  if (settings.currentBottle && settings.currentBottle->object().activeSelf()) return settings.currentBottle.get();
  return settings.currentCupOfWater.get();
}

void Degustation::OnSceneStart() {
  // Keeps a second scene start from adding the handlers again, which would run each step twice.
  if (wired) return;
  wired = true;
  for (auto& machine : settings.bottles) {
    if (!machine) continue;
    machine->ChooseBottle.Add(*this, [this](const BottleAutomat::BottleView& view, BottleAutomat::BottleType type) {
      HandleBottleChoosen(view, type);
    });
    machine->PickBottle.Add(*this, [this](BottleAutomat::BottleType type) { HandlePickBottle(type); });
  }
  for (auto& slice : settings.slices) {
    if (!slice) continue;
    PizzaSlice* s = slice.get();
    // The flag goes to the whole row, including the slice that raised the event while it is still
    // listed: false blocks taps, true frees them.
    s->DragBlock.Add(*this, [this](bool free) {
      if (settings.pointerPizza) settings.pointerPizza->SetActive(false);
      for (auto& other : settings.slices) {
        if (other) other->SetTappable(free);
      }
    });
    s->SliceEated.Add(*this, [this, s] { HandleSliceEaten(*s); });
    // Nothing is eaten before the seasoning is on.
    s->SetTappable(false);
  }
  for (BottleRestaurant* drink : {settings.currentBottle.get(), settings.currentCupOfWater.get()}) {
    if (drink) drink->ReadyToDrink.Add(*this, [this] { HandleReadyToDrink(); });
  }
  if (settings.spreadController) {
    settings.spreadController->SpreadComplete.Add(*this, [this] {
      for (auto& slice : settings.slices) {
        if (slice) slice->SetTappable(true);
      }
      if (settings.pointerPizza && !settings.slices.empty()) settings.pointerPizza->SetActive(true);
    });
    settings.spreadController->OnBeginDrag.Add(*this, [this] {
      if (settings.pointerSpread) settings.pointerSpread->SetActive(false);
    });
  }
  if (settings.drink) settings.drink->IsComplete.Add(*this, [this] { Finish(); });
  if (settings.cabinet) settings.cabinet->Dropped.Add(*this, [this] { HandleToppingChoosen(); });
}

void Degustation::StartState(std::any) {
  LogFlow("start");
  if (skinsManager && settings.characterAtTable) {
    skinsManager->SetSkinsRuntimeFromClotherData(CharactersName::Tibbet, settings.characterAtTable->Skeleton());
  }
  if (settings.customerSideView) {
    // Two separate tests: an unset function must not be called, and the view it returns may be
    // null.
    if (engine::Object* side = settings.customerSideView()) side->SetActive(false);
  }
  if (settings.eatingObject) settings.eatingObject->SetActive(true);
  if (settings.pointer) settings.pointer->SetActive(true);
}

// The first pick locks all the machines, so the choice between bottle and cup holds for the rest
// of the stage.
void Degustation::HandlePickBottle(BottleAutomat::BottleType type) {
  if (settings.pointer) settings.pointer->SetActive(false);
  for (auto& machine : settings.bottles) {
    if (machine) machine->LockBottle();
  }
  bool bottle = type == BottleAutomat::BottleType::Bottle;
  if (settings.currentBottle) settings.currentBottle->object().SetActive(bottle);
  if (settings.currentCupOfWater) settings.currentCupOfWater->object().SetActive(!bottle);
}

void Degustation::HandleBottleChoosen(const BottleAutomat::BottleView& view, BottleAutomat::BottleType type) {
  if (settings.cocaColaCabinet) {
    // The tweens outlive this call, so they hold handles and test them again when they end.
    // Machines go to x 20 in 0.5 s, then the cabinet comes to x 11 in another 0.5 s, so
    // Cabinet::SetActive(true) is called about 1 s after the choice.
    engine::Ref<engine::Object> machines = settings.cocaColaCabinet;
    engine::Ref<Cabinet> cabinet = settings.cabinet;
    engine::tween::LocalMoveX(machines->transform(), kMachinesAway, kSlideSeconds).OnComplete([machines, cabinet] {
      if (machines) machines->SetActive(false);
      if (!cabinet) return;
      cabinet->object().SetActive(true);
      engine::tween::LocalMoveX(cabinet->transform(), kCabinetIn, kSlideSeconds).OnComplete([cabinet] {
        if (cabinet) cabinet->SetActive(true);
      });
    });
  }
  // SetBottleView also switches the drink's input off; HandleSliceEaten switches it on again after
  // the last slice.
  if (BottleRestaurant* drink = ShownDrink()) drink->SetBottleView(view, type);
  if (settings.glass) settings.glass->SetActive(true);
  LogFlow("drink_choosen");
}

void Degustation::HandleToppingChoosen() {
  // The table waits for the cabinet's 0.5 s slide, then takes another 0.5 s to reach x 7 and scale
  // 0.8. The spreading and the pizza are switched on at once, without waiting for either.
  engine::Ref<engine::Object> table = settings.table;
  if (settings.cabinet) {
    engine::Ref<Cabinet> cabinet = settings.cabinet;
    engine::tween::LocalMoveX(cabinet->transform(), kCabinetAway, kSlideSeconds).OnComplete([cabinet, table] {
      if (cabinet) cabinet->object().SetActive(false);
      if (!table) return;
      engine::tween::LocalMoveX(table->transform(), kTableAt, kSlideSeconds);
      engine::tween::ScaleTo(table->transform(), kTableScale, kSlideSeconds);
    });
  }
  if (settings.pointerSpread) settings.pointerSpread->SetActive(true);
  if (settings.spreadController) settings.spreadController->SetInteractable(true);
  engine::log::Info("Show pizza");
  if (settings.pizza) settings.pizza->SetActive(true);
  LogFlow("seasoning_choosen");
}

void Degustation::HandleSliceEaten(PizzaSlice& slice) {
  auto& list = settings.slices;
  // Taken off the list before the bite is shown, so later tappable changes no longer reach this
  // slice. With four slices, the first three return at the empty test below and only the fourth
  // goes on to the drink.
  list.erase(std::remove_if(list.begin(), list.end(), [&](const engine::Ref<PizzaSlice>& s) { return s.get() == &slice; }), list.end());
  if (settings.characterAtTable) settings.characterAtTable->Play(settings.eatingAnimation, true);
  if (audioService) audioService->PlaySoundByName("eat");
  engine::Ref<PizzaSlice> s(slice);
  // The slice starts to shrink and fly to the mouth at 1.2 s and is gone by 1.4 s. The handle is
  // tested because the slice may not live that long.
  engine::tween::DelayedCall(kEatDelay, [s] {
    if (!s) return;
    // A running follower would keep pulling the slice to its bone, against the move to the mouth.
    if (engine::BoneFollower* follower = s->boneFollower()) follower->SetEnabled(false);
    engine::tween::ScaleTo(s->transform(), 0.0f, kSwallowSeconds);
    if (engine::Transform* mouth = s->GetTarget()) engine::tween::MoveTo(s->transform(), mouth->position(), kSwallowSeconds);
  });
  if (!list.empty()) return;
  if (BottleRestaurant* drink = ShownDrink()) drink->SetActive(true);
  if (settings.pointerPizza) settings.pointerPizza->SetActive(false);
  if (settings.pointerBottleGlass) settings.pointerBottleGlass->SetActive(true);
  LogFlow("pizza_eaten");
}

void Degustation::HandleReadyToDrink() {
  LogFlow("drink");
  if (settings.pointerBottleGlass) settings.pointerBottleGlass->SetActive(false);
  if (settings.cabinet) settings.cabinet->LockCabinet();
  if (characters::CharacterBlueprint* tibbet = settings.characterAtTable.get()) {
    if (engine::Animator* animator = tibbet->Animator()) {
      // Pending triggers are cleared before the switch, so a leftover eating request cannot cut
      // into the closing animation.
      animator->ResetTrigger(settings.eatingAnimation);
      animator->ResetTrigger(settings.eatingAnimationEnd);
    }
    tibbet->Stop(settings.eatingAnimation);
    tibbet->Play(settings.eatingAnimationEnd, false);
  }
  if (settings.drink) settings.drink->StartDrink();
  if (audioService) audioService->PlaySoundByName("drink", 0.3f);
  for (auto& machine : settings.bottles) {
    if (machine) machine->LockBottle();
  }
}

void Degustation::Finish() {
  // The ending runs once, however often the drink reports completion.
  if (done) return;
  done = true;
  if (settings.glass) settings.glass->SetActive(false);
  if (settings.eatingObject) settings.eatingObject->SetActive(false);
  CharactersName who = character ? character->CharacterName() : CharactersName::Tibbet;
  if (who == CharactersName::None) who = CharactersName::Tibbet;
  foundation::AnalyticsLogger::LogEvent("pizza_flows", foundation::Name(who), "eat");
  // Called last, when the table is put away and done is set, since the callback may move the game
  // on to another stage.
  if (settings.onFinished) settings.onFinished();
}

}  // namespace pizzeria
