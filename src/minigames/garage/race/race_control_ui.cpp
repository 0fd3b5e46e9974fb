/*
 * Passes button clicks on to the component's own events and puts the race's numbers on labels,
 * images and the coin frame. OnActivated wires the buttons; InitCars writes the car count and
 * starts the timed hints. The finish comes through GivePrize or straight through ShowConfity, and
 * either way sets the finished flag that stops the place label.
 */
#include "minigames/garage/race/race_control_ui.h"

#include <string>

#include "engine/core/tween.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"

namespace garage {

void RaceControlUI::OnActivated() {
  if (settings.leftButton) settings.leftButton->OnClick.Add(*this, [this] { OnClickLeftButton(); });
  if (settings.rightButton) settings.rightButton->OnClick.Add(*this, [this] { OnClickRightButton(); });
  if (settings.nitroButton) settings.nitroButton->OnClick.Add(*this, [this] { OnClickNitroButton(); });
}

// The hints run as a chain of delays: the left button is pointed at 0.5 s after the call, the
// right one at 2.5 s, and the hand goes away at 4.5 s. Without a pointerHelper only the count is
// written.
void RaceControlUI::InitCars(int count) {
  if (settings.carsCount) settings.carsCount->SetText(std::to_string(count));
  if (!settings.pointerHelper) return;
  engine::Ref<minigames::Helper> helper = settings.pointerHelper;
  auto point = [helper](engine::Button* button, const char* hint) {
    if (!helper || !button) return;
    helper->SetHint(button->object(), minigames::Helper::HelperType::Scale, button->transform().position(), hint, true, false);
  };
  auto hide = [helper] {
    if (helper && helper->object().activeSelf()) helper->Show(false);
  };
  engine::Button* left = settings.leftButton.get();
  engine::Button* right = settings.rightButton.get();
  engine::tween::DelayedCall(kFirstHintDelay, [=] {
    point(left, kLeftHint);
    engine::tween::DelayedCall(kHintSeconds, [=] {
      hide();
      point(right, kRightHint);
      engine::tween::DelayedCall(kHintSeconds, hide);
    });
  });
}

void RaceControlUI::ChangePosition(int value) {
  // Once finished is set the label keeps the last place written, whatever the cars still on the
  // road do.
  if (finished || !settings.position) return;
  settings.position->SetText(std::to_string(value));
}

void RaceControlUI::UpdateSpeedText(float speed) {
  if (settings.speedText) settings.speedText->SetText(std::to_string(static_cast<int>(speed)));
}

void RaceControlUI::OnNitroCooldownHandler(float value) {
  if (settings.nitroCooldownImage) settings.nitroCooldownImage->SetFillAmount(value);
}

void RaceControlUI::AddCoins(int amount) { settings.coinFrame->IncreeseCoins(amount); }

void RaceControlUI::GivePrize(int prizeIndex) {
  if (settings.prizeImage) {
    engine::Image& prize = *settings.prizeImage;
    // at() throws for an index outside prizeSprites, but the index is looked up only when there is
    // a prizeImage to fill.
    prize.SetSprite(settings.prizeSprites.at(static_cast<size_t>(prizeIndex)));
    prize.object().SetActive(true);
    prize.transform().SetLocalScale(0.0f);
    engine::tween::ScaleTo(prize.transform(), glm::vec3(1.0f), kPrizePopSeconds).Ease(engine::Ease::InOutBack);
  }
  ShowConfity();
}

void RaceControlUI::ShowConfity() {
  if (settings.confity) {
    settings.confity->object().SetActive(true);
    settings.confity->Play();
  }
  // Set even when there is no confity emitter, since ChangePosition and isFinished depend on it.
  finished = true;
}

void RaceControlUI::HidePrize() {
  if (settings.prizeImage) settings.prizeImage->object().SetActive(false);
}

}  // namespace garage
