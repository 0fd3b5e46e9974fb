/*
 * Draws one gift in its cell and reports the pick. Init chooses the pictures and the day's dots,
 * then CheckState turns the gift's state into the button, the tick and the pulse. The pulse begins
 * as a delayed call that starts a routine, and StopRoutines ends both and restores the button's
 * resting pose. CollectPrize changes only the cell and raises OnPickUpPrize with the id; the saved
 * record is left to the listener.
 */
#include "economy/calendar/post_office_gifts.h"

#include <algorithm>
#include <cctype>

#include "economy/prizes/prize_service.h"
#include "engine/core/tween.h"

namespace economy {

using foundation::PrizeState;

void PostOfficeGifts::OnCreated() {
  if (auto* button = settings.pickUpBtn.get()) {
    // The resting pose is caught before any pulse can run; taken later, it could be a half-turned
    // button that ResetButton would then keep restoring.
    originalScale = button->transform().localScale();
    originalRotation = button->transform().localRotation();
    button->OnClick.Add(*this, &PostOfficeGifts::CollectPrize);
  }
}

void PostOfficeGifts::OnDestroyed() {
  if (auto* button = settings.pickUpBtn.get()) button->OnClick.RemoveAll(*this);
  StopRoutines();
}

void PostOfficeGifts::Init(const foundation::DailyPrizeModel& model, const foundation::PrizeModel& prizeInfo) {
  _id = prizeInfo.id;
  auto show = [](engine::Ref<engine::Image>& image, bool on) {
    if (image) image->object().SetActive(on);
  };
  // Called for every kind of prize, since it also hides portraits left from an earlier gift. The
  // three branches below each set both pictures and the amount, because a cell is filled again and
  // again with different gifts.
  bool friends = ShowFriends(prizeInfo);
  if (friends) {
    show(settings.itemImage, false);
    show(settings.itemWithoutAmountImage, false);
    if (settings.amountLabel) settings.amountLabel->object().SetActive(false);
  } else if (prizeInfo.hideAmountLabel) {
    if (settings.itemWithoutAmountImage) settings.itemWithoutAmountImage->SetSprite(prizeInfo.sprite);
    show(settings.itemWithoutAmountImage, true);
    show(settings.itemImage, false);
    if (settings.amountLabel) settings.amountLabel->object().SetActive(false);
  } else {
    if (settings.itemImage) settings.itemImage->SetSprite(prizeInfo.sprite);
    show(settings.itemImage, true);
    show(settings.itemWithoutAmountImage, false);
    if (settings.amountLabel) {
      settings.amountLabel->object().SetActive(true);
      settings.amountLabel->SetText("X" + std::to_string(prizeInfo.amount));
    }
  }
  _number = model.num;
  // Nothing to read: the day shows as dots, counted round within the set of eight.
  if (settings.numberLabel) {
    // Day 8 gives (8 - 1) % 8 + 1 = 8 dots and day 9 gives 1. A number of zero or less shows one
    // dot, which keeps the remainder from going negative.
    int dots = model.num > 0 ? (model.num - 1) % 8 + 1 : 1;
    settings.numberLabel->SetSprite(settings.numberSpritePrefix + std::to_string(dots));
  }
  _currentState = model.state;
  // The old pulse ends before CheckState, which may schedule a new one; in the other order the new
  // pulse would be cancelled at once.
  StopRoutines();
  engine::tween::CancelAll(object());
  transform().SetLocalScale(1.0f);
  CheckState(_currentState);
}

bool PostOfficeGifts::ShowFriends(const foundation::PrizeModel& prizeInfo) {
  std::vector<foundation::CharactersName> names;
  if (prizeInfo.productType == foundation::ProductType::Character) names = PrizeService::GetCharactersNameFromPrizeId(prizeInfo.id);
  // Bounded by both lists, so a gift with more friends than the cell has portraits shows only the
  // first ones.
  size_t shown = std::min(names.size(), settings.friendImages.size());
  // Two friends stand side by side, a little apart.
  constexpr float kPairSpread = 44.0f;
  for (size_t i = 0; i < settings.friendImages.size(); ++i) {
    engine::Image* portrait = settings.friendImages[i].get();
    if (!portrait) continue;
    portrait->object().SetActive(i < shown);
    if (i >= shown) continue;
    std::string name(foundation::Name(names[i]));
    // The unsigned char matters: tolower is undefined for negative values, which a plain char may
    // hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    portrait->SetSprite("cast/portrait_" + name);
    glm::vec2 at = portrait->rect().anchoredPosition();
    // A pair stands at -44 and 44, a single friend at 0. The height is kept as the scene set it.
    at.x = shown > 1 ? (i == 0 ? -kPairSpread : kPairSpread) : 0.0f;
    portrait->rect().SetAnchoredPosition(at);
  }
  return shown > 0;
}

void PostOfficeGifts::CheckState(PrizeState state) {
  auto* button = settings.pickUpBtn.get();
  bool active = state == PrizeState::AllowToReceive;
  if (button) {
    // Pressing needs both an open gift and a pickable cell. The background, the active picture and
    // the pulse follow the state alone, so the town's calendar still points out the day's gift.
    button->SetInteractable(active && settings.pickable);
    button->SetEnabled(active && settings.pickable);
    if (auto* image = button->object().Get<engine::Image>()) {
      image->SetSprite(active ? settings.currentPrizeBackgrond : settings.normalPrizeBackgrond);
    }
  }
  if (settings.doneImage) settings.doneImage->object().SetActive(state == PrizeState::Received);
  if (settings.activeImage) settings.activeImage->object().SetActive(active);
  if (active && button) {
    // A pending start is dropped first, so two calls in a row do not leave two pulses on one
    // button. The new call captures this directly, which is why OnDestroyed has to cancel it
    // through StopRoutines.
    engine::tween::Cancel(pulseStart);
    pulseStart = engine::tween::DelayedCall(kPulseStartDelay, [this] {
                   if (auto* b = settings.pickUpBtn.get()) pulse = StartRoutine(AnimateActivePrize(engine::Ref<engine::Object>(b->object())));
                 }).id();
  }
}

void PostOfficeGifts::CollectPrize() {
  // The cell turns to Received before the event goes out, so the button is already off and
  // listeners asking for the open gift no longer find this cell.
  _currentState = PrizeState::Received;
  CheckState(PrizeState::Received);
  OnPickUpPrize(_id);
  StopRoutines();
}

engine::Routine PostOfficeGifts::AnimateActivePrize(engine::Ref<engine::Object> obj) {
  if (stopAnimation) co_return;
  const float t = kPulseStep;
  // With a step of 0.1 one round lasts 3.8 seconds: 0.1 to lean, three swings of 0.2, 0.1 to
  // straighten and 3.0 of rest. The swell takes 2 x 0.35 = 0.7 seconds, so it is over before the
  // rest. The object is tested again after each wait, as it may go away meanwhile.
  while (obj) {
    engine::Transform& tr = obj->transform();
    engine::tween::ScaleTo(tr, kPulseScale, 3.5f * t).Loops(2, engine::Loop::PingPong);
    engine::tween::LocalRotateZ(tr, -kPulseAngle, t);
    co_await engine::Seconds(t);
    if (!obj) co_return;
    engine::tween::LocalRotateZ(obj->transform(), kPulseAngle, 2.0f * t).Loops(3, engine::Loop::PingPong);
    co_await engine::Seconds(2.0f * t * 3.0f);
    if (!obj) co_return;
    engine::tween::LocalRotateZ(obj->transform(), 0.0f, t);
    co_await engine::Seconds(t + kPulseRest);
  }
}

void PostOfficeGifts::StopAnimation() {
  StopRoutines();
  stopAnimation = true;
}

void PostOfficeGifts::StopRoutines() {
  // The delayed start goes first; left pending, it would begin a new pulse after everything else
  // had stopped.
  engine::tween::Cancel(pulseStart);
  pulseStart = 0;
  StopAllRoutines();
  ResetButton();
}

void PostOfficeGifts::ResetButton() {
  auto* button = settings.pickUpBtn.get();
  if (!button) return;
  // Tweens are cancelled before the pose is put back, or a running one would write over it on its
  // next step.
  engine::tween::CancelAll(button->object());
  button->transform().SetLocalScale(originalScale);
  button->transform().SetLocalRotation(originalRotation);
}

}  // namespace economy
