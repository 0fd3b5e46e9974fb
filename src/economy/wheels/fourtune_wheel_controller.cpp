/*
 * Runs one scene of play, from wiring the buttons to paying out the prize. Init must come first:
 * it hooks the play button and the lever to SpinWheel, hooks the wheel's stop to CollectReward,
 * and fills both the prize list and the pieces. A spin sets the running flag and locks the
 * buttons. When the wheel stops, the piece's id is looked up in the prize list, and the payout
 * follows as a timed chain of tweens. Consumables and failed lookups end in Release, which unlocks
 * the wheel, while a building reward leaves for the town scene.
 */
#include "economy/wheels/fourtune_wheel_controller.h"

#include <algorithm>

#include "economy/generators/prizes_generator_service.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/generators/wheel_generator.h"
#include "economy/rewards/reward_manager.h"
#include "economy/wheels/handle_drage_rotate.h"
#include "economy/wheels/spinner_ad_button_handler.h"
#include "economy/wheels/wheel_piece.h"
#include "economy/wheels/wheel_spinning_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/save/save_system.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/rewards/animation_collection.h"

namespace economy {
namespace {

// Pauses of the payout sequence in CollectConsumabelsReward. For coins the flight starts at 0.7 +
// 0.5 = 1.2, after the counter's slide of 1.0 has ended; the amount is saved at 1.7 and the wheel
// is released at 3.7. Other prizes skip the first pause, so all of it comes 0.7 sooner.
constexpr float kCoinsCounterSettle = 0.7f;
constexpr float kBeforeFlight = 0.5f;
constexpr float kAfterFlight = 0.5f;
constexpr float kShowPrize = 2.0f;

void LogFlow(const char* id) { foundation::AnalyticsLogger::LogEvent(FourtuneWheelController::kFlowsEvent, "id", id); }

// The counters sit on the screen; the prize flies in the world to the point under them.
glm::vec3 WorldPointUnder(engine::RectTransform& counter) {
  glm::vec3 at = counter.transform().position();
  // With no camera in the scene the counter's own position is used unconverted.
  if (engine::Camera* camera = engine::FindObjectOfType<engine::Camera>()) at = camera->ScreenToWorldPoint(at);
  at.z = 0.0f;
  return at;
}

}  // namespace

// Must run before Init, which uses all four references without checking them.
void FourtuneWheelController::Construct(foundation::SaveSystem& save, PrizesGeneratorService& generators,
                                        foundation::PrizesInfo& info, RewardManager& rewards) {
  saveSystem = save;
  prizeService = generators;
  prizeInfo = info;
  rewardManager = rewards;
}

// After the play/advert switch has hidden both its faces.
void FourtuneWheelController::OnSceneStart() { Init(); }

void FourtuneWheelController::Init() {
  LogFlow("wheel_scene_started");
  if (engine::Button* back = settings.backButton.get()) {
    back->OnClick.Add(*this, [] {
      LogFlow("wheel_scene_exited");
      engine::LoadScene(engine::Prefs::GetString("LastScene", kDefaultLastScene));
    });
  }
  // The play button asks CanSpin here; the lever makes the same check itself before it raises its
  // goal event.
  if (engine::Button* play = settings.spinButon.get()) {
    play->OnClick.Add(*this, [this] {
      if (CanSpin()) SpinWheel(false);
    });
  }
  // The scene's test flag counts only when the user's testing mode is on too, so by itself it
  // gives no free spins.
  settings.spinTesting = settings.spinTesting && foundation::UserData::testingMode;
  // Until this call the switch answers that no spin is possible, whatever the saved count is.
  if (SpinnerAdButtonHandler* adSwitch = settings.spinnerAdButtonHandler.get()) adSwitch->SetState();
  if (HandleDrageRotate* handle = settings.handle.get()) {
    handle->SetController(*this);
    handle->OnRotationGoalReached.Add(*this, [this] { SpinWheel(true); });
  }
  if (engine::RectTransform* coins = settings.coinsCounter.get()) {
    // The scene's layout gives the shown place, and the hidden one lies two counter widths to the
    // right. A counter at x 100 that is 200 wide waits at x 500.
    glm::vec2 shown = coins->anchoredPosition();
    countersOriginalPosition = {shown, 0.0f};
    countersHiddenPosition = {shown.x + 2.0f * coins->sizeDelta().x, shown.y, 0.0f};
    coins->SetAnchoredPosition(glm::vec2(countersHiddenPosition));
  }
  if (WheelSpinningController* wheel = settings.wheelSpinningController.get()) {
    wheel->OnStop.Add(*this, &FourtuneWheelController::CollectReward);
  }
  // This building only tells the generator whether one could be found at all. The one that gets
  // the reward is drawn again when the prize is won.
  foundation::BuildingName building = rewardManager->GetRandomBuildingForReward();
  prizeService->ContexGenerator(std::make_shared<WheelGenerator>(*prizeInfo, *saveSystem,
                                                                 building != foundation::BuildingName::UNDEFINED));
  prizes.clear();
  for (const foundation::PrizeModel* p : prizeService->ExecuteGeneration()) {
    if (p) prizes.push_back(*p);
  }
  // Besides having nothing to show, an empty list would make the remainder below divide by zero.
  if (prizes.empty()) return;
  for (size_t i = 0; i < settings.wheelPieces.size(); ++i) {
    // Prizes repeat when there are more pieces than prizes: with 8 pieces and 6 prizes, pieces 6
    // and 7 show prizes 0 and 1.
    if (WheelPiece* piece = settings.wheelPieces[i].get()) piece->Init(prizes[i % prizes.size()]);
  }
}

// Gives the switch's answer as of its last SetState, not the live count, and false when there is
// no switch.
bool FourtuneWheelController::CanSpin() const {
  SpinnerAdButtonHandler* adSwitch = settings.spinnerAdButtonHandler.get();
  return adSwitch && adSwitch->canSpin();
}

void FourtuneWheelController::SetButtonsInteractable(bool interactable) {
  if (engine::Button* play = settings.spinButon.get()) play->SetInteractable(interactable);
  if (engine::Button* back = settings.backButton.get()) back->SetInteractable(interactable);
}

// Ends a spin. Every path that keeps the child in this scene has to get here, or the buttons stay
// locked and the lever goes on ignoring drags.
void FourtuneWheelController::Release() {
  running = false;
  SetButtonsInteractable(true);
}

void FourtuneWheelController::SpinWheel(bool fromHandle) {
  // Spin testing skips both the check and the charge. Otherwise the count is read afresh and the
  // spin is paid for before the wheel moves.
  if (!settings.spinTesting) {
    if (saveSystem->userData.GetSpins() <= 0) return;
    saveSystem->userData.ChangeSpin(-1);
  }
  LogFlow("wheel_spinned");
  // The lever reads this through Running and ignores drags while it is set.
  running = true;
  SetButtonsInteractable(false);
  float time = engine::Rand().Range(kMinSpinTime, kMaxSpinTime);
  settings.wheelSpinningController->Spin(RotationDirection::ClockWise, time, !fromHandle);
}

void FourtuneWheelController::CollectReward(WheelPiece* piece) {
  if (!piece) {
    // The needle never crossed a piece's edge; the spin is spent and the child may go on.
    engine::log::Warning("The wheel stopped with no piece under the needle");
    Release();
    return;
  }
  engine::log::Info("{}", piece->id());
  // Pieces and prizes are matched by id, and the first match wins, so repeated pieces lead to the
  // same prize.
  auto prize = std::find_if(prizes.begin(), prizes.end(), [&](const auto& p) { return p.id == piece->id(); });
  if (prize == prizes.end()) {
    Release();
    return;
  }
  foundation::PrizeModel won = *prize;
  if (won.purchaseType == foundation::PurchaseType::Consumables) CollectConsumabelsReward(*piece, won);
  if (won.productType == foundation::ProductType::BuildingReward) CollectBuildingRewardPrize(*piece);
}

void FourtuneWheelController::CollectConsumabelsReward(WheelPiece& piece, const foundation::PrizeModel& prize) {
  bool coins = prize.productType == foundation::ProductType::Coins;
  // Any consumable that is not coins is shown at the spins counter and saved as spins.
  engine::Ref<engine::RectTransform> counter = coins ? settings.coinsCounter : settings.spinsCounter;
  // The callbacks below run long after this method has returned, so they hold handles and a copied
  // amount, and check the handles before use.
  engine::Ref<WheelPiece> shownPiece = piece;
  int amount = prize.amount;
  auto sequence = engine::tween::Sequence();
  if (coins) {
    sequence.AppendCallback([this, counter] {
      if (counter) ShowConsumabelsCounter(true, *counter);
    });
    sequence.AppendInterval(kCoinsCounterSettle);
  }
  sequence.AppendInterval(kBeforeFlight);
  sequence.AppendCallback([shownPiece, counter, amount] {
    WheelPiece* p = shownPiece.get();
    if (!p) return;
    p->SetOnTop(true);
    engine::SpriteRenderer* image = p->shownImage();
    if (!image || !counter) return;
    foundation::AnimationCollection::Animate(image->object(), p->object(), amount, image->transform().position(),
                                             WorldPointUnder(*counter), nullptr, 0.0f);
  });
  sequence.AppendInterval(kAfterFlight);
  // Saved only after the flight has had its time, so the total does not grow before the prize sets
  // off.
  sequence.AppendCallback([this, coins, amount] {
    if (coins) {
      saveSystem->KeepCoins(amount);
    } else {
      saveSystem->KeepSpins(amount);
    }
  });
  sequence.AppendInterval(kShowPrize);
  if (coins) {
    sequence.AppendCallback([this, counter] {
      if (counter) ShowConsumabelsCounter(false, *counter);
    });
  }
  // Puts the piece back in its layer and only then frees the buttons, so no new spin can start
  // from them while the prize is still on show.
  sequence.AppendCallback([this, shownPiece] {
    if (WheelPiece* p = shownPiece.get()) p->SetOnTop(false);
    if (engine::Button* back = settings.backButton.get()) back->object().SetActive(true);
    Release();
  });
  if (coins) {
    if (SpinnerAdButtonHandler* adSwitch = settings.spinnerAdButtonHandler.get()) adSwitch->SetState();
  }
}

// Slides along x only and keeps the counter's current y. The object is switched on before it
// slides in, and switched off only once it has slid out.
void FourtuneWheelController::ShowConsumabelsCounter(bool show, engine::RectTransform& counter) {
  if (show) {
    counter.object().SetActive(true);
    engine::tween::AnchorMove(counter, {countersOriginalPosition.x, counter.anchoredPosition().y}, kCounterSlideTime)
        .Ease(engine::Ease::OutBack);
    return;
  }
  engine::Ref<engine::Object> shown = counter.object();
  engine::tween::AnchorMove(counter, {countersHiddenPosition.x, counter.anchoredPosition().y}, kCounterSlideTime)
      .Ease(engine::Ease::InBack)
      .OnComplete([shown] {
        if (shown) shown->SetActive(false);
      });
}

// Draws a building and unlocks its next reward at once, before anything is shown; the gift box
// only reveals what is already given.
void FourtuneWheelController::CollectBuildingRewardPrize(WheelPiece&) {
  foundation::BuildingName building = rewardManager->GetRandomBuildingForReward();
  GameReward* reward = building == foundation::BuildingName::UNDEFINED
                           ? nullptr
                           : rewardManager->UnlockNextReward(building, foundation::RevicedByType::In_game);
  if (!reward) {
    // Nothing left to give: hand the wheel back rather than leave every button dead.
    engine::log::Warning("The wheel's street reward found no reward to unlock");
    Release();
    return;
  }
  if (WheelSpinningController* wheel = settings.wheelSpinningController.get()) {
    engine::tween::MoveY(wheel->transform(), kWheelAwayY, kWheelAwayTime);
  }
  // Copied because the delayed call outlives this method. The box scene starts at 1.2, while the
  // wheel is still on its 1.5 way out.
  GameReward won = *reward;
  engine::tween::DelayedCall(kGiftBoxDelay, [this, won]() mutable { OpenGiftBix(won); });
}

// The town loads in the background while the box plays, and is held back until the box reports the
// reward as given. With no box it is let in straight away.
void FourtuneWheelController::OpenGiftBix(GameReward& reward) {
  auto load = engine::LoadScene("TownScene", {.holdActivation = true, .async = true});
  GiftBoxAnimationControl* box = settings.giftBoxAnimationControl.get();
  if (!box) {
    if (load) load->AllowActivation();
    return;
  }
  box->object().SetActive(true);
  // Taken now, since the reward is only borrowed and the delayed call below must not touch it.
  std::string picture = reward.RewardSprite();
  engine::Ref<GiftBoxAnimationControl> shown = *box;
  engine::tween::DelayedCall(kGiftBoxOpenDelay, [shown, picture, load] {
    GiftBoxAnimationControl* b = shown.get();
    if (!b) return;
    // Added before the box is opened, so the report cannot come too early to be heard.
    b->onRewardGiven.Add(*b, [load] {
      if (load) load->AllowActivation();
    });
    b->OpenGiftBox(picture, nullptr);
  });
}

}  // namespace economy
