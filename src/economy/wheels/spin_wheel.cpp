/*
 * Draws a prize by weight and then turns the wheel so that its cabin ends at the pointer. Init
 * fills the items and the draw table, and has to run before StartSpin. A tap on the handle only
 * raises OnRequestForSpin; the ride begins when StartSpin is called. The routine turns the wheel,
 * raises OnSpinFinished as the cabin starts to shine, and OnTakePrize follows when the shine is
 * over.
 */
#include "economy/wheels/spin_wheel.h"

#include <cmath>

#include "economy/generators/prizes_generator_service.h"
#include "economy/generators/wheel_generator.h"
#include "economy/wheels/ferris_wheel_controller.h"
#include "economy/wheels/spinn_wheel_view.h"
#include "foundation/save/save_system.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace economy {

void SpinWheel::Construct(FerrisWheelController& controller, PrizesGeneratorService& generators,
                          foundation::PrizesInfo& repository, foundation::SaveSystem& save) {
  sceneController = controller;
  prizesService = generators;
  prizesRepository = repository;
  saveSystem = save;
}

// Paired with OnDeactivated through the kept listener id. Without the removal each new activation
// would add a listener, and one tap would ask for several rides.
void SpinWheel::OnActivated() {
  if (SpinnWheelView* view = settings.view.get()) handleListener = view->OnSpinHandleClick.Add(*this, [this] { SpinHandler(); });
}

void SpinWheel::OnDeactivated() {
  if (SpinnWheelView* view = settings.view.get()) view->OnSpinHandleClick.Remove(handleListener);
}

void SpinWheel::OnSceneStart() { Init(); }

void SpinWheel::Init() {
  if (settings.setHint && settings.hand) settings.setHint(*settings.hand);
  prizesService->ContexGenerator(std::make_shared<WheelGenerator>(*prizesRepository, *saveSystem, false));
  items.clear();
  for (const foundation::PrizeModel* p : prizesService->ExecuteGeneration()) {
    if (p) items.push_back(*p);
  }
  if (SpinnWheelView* view = settings.view.get()) {
    view->InitBaskets(items);
    view->SetHandleReady();
  }
  isSpinning = false;
  perItem = items.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(items.size()));
  // Each index is entered as many times as its weight, so a plain even draw becomes a weighted
  // one. Weights 3, 1, 2 give 0, 0, 0, 1, 2, 2: item 0 wins half the time, and a weight of zero
  // never wins.
  prize.clear();
  for (size_t i = 0; i < items.size(); ++i) {
    for (int w = 0; w < items[i].weight; ++w) prize.push_back(static_cast<int>(i));
  }
}

void SpinWheel::StartSpin() {
  if (settings.showHint) settings.showHint(false);
  if (SpinnWheelView* view = settings.view.get()) {
    view->SetHandlePlay();
    view->SetActiveHandleGlow(false);
  }
  if (prize.empty()) {
    // No prize can win: the ride ends at once rather than hold the wheel.
    engine::log::Error("The big wheel has no prize to draw");
    OnTakePrize();
    return;
  }
  randomTime = engine::Rand().Range(1, 4);
  wonItem = GetRandomNumber();
  engine::log::Info(" Item {} # {}", items[wonItem].id, wonItem);
  float turns = static_cast<float>(randomTime);
  // The target is the cabin's angle under the pointer plus the full turns. With 8 items of 45
  // degrees, item 2, a pointer at 270 and 2 turns, it is 270 - 90 + 720 = 900 degrees in 10
  // seconds.
  StartRoutine(SpinTheWheel(turns * kSecondsPerTurn, settings.pointerAngle - perItem * wonItem + turns * 360.0f));
}

int SpinWheel::GetRandomNumber() {
  if (prize.empty()) return 0;
  return prize[engine::Rand().Range(0, static_cast<int>(prize.size()))];
}

engine::Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
  isSpinning = true;
  engine::Transform& wheel = settings.wheelTransform->transform();
  // Brings the start into 0 to 360, so turns left over from earlier rides do not eat into this
  // one: -90 becomes 270.
  float start = std::fmod(wheel.localAngle(), 360.0f);
  if (start < 0.0f) start += 360.0f;
  float travel = maxAngle - start;
  const engine::EaseCurve* curve = nullptr;
  if (!settings.animationCurves.empty()) {
    curve = &settings.animationCurves[engine::Rand().Range(0, static_cast<int>(settings.animationCurves.size()))];
  }
  float timer = 0.0f;
  while (timer < time) {
    float t = timer / time;
    float eased = curve ? curve->Evaluate(t) : engine::Evaluate(engine::Ease::InOutCubic, t);
    wheel.SetLocalAngle(start + travel * eased);
    timer += engine::Time::delta();
    co_await engine::NextFrame{};
  }
  // The loop ends without drawing the last step, so the exact target is set here.
  wheel.SetLocalAngle(start + travel);
  SpinnWheelView* view = settings.view.get();
  if (view) view->BasketShine(wonItem, [this] { BasketShineCompleteHandler(); });
  // Raised while the won item is still in place, as the handler that may replace it runs only
  // after the shine.
  OnSpinFinished(items[wonItem], view ? view->GetBasketTransform(wonItem) : glm::vec3(0.0f));
}

void SpinWheel::BasketShineCompleteHandler() {
  // A won non-consumable gives its cabin to a newly generated prize; if none comes, the cabin
  // stays as it is.
  if (items[wonItem].purchaseType == foundation::PurchaseType::NonConsumables) {
    if (const foundation::PrizeModel* next = prizesService->GenerateItem()) {
      items[wonItem] = *next;
      if (SpinnWheelView* view = settings.view.get()) view->InitBasket(wonItem, items[wonItem]);
    }
  }
  isSpinning = false;
  if (SpinnWheelView* view = settings.view.get()) view->SetHandleReady();
  OnTakePrize();
}

void SpinWheel::SpinHandler() { OnRequestForSpin(); }

void SpinWheel::StartHandlerGlow() {
  if (SpinnWheelView* view = settings.view.get()) view->SetActiveHandleGlow(true);
}

void SpinWheel::StopHandlerGlow() {
  if (SpinnWheelView* view = settings.view.get()) view->SetActiveHandleGlow(false);
}

}  // namespace economy
