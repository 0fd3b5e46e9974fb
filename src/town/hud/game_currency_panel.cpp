/*
 * Mirrors the player's coin and spin counts in two labels and animates collected prizes. Construct
 * has to supply the services before the scene starts, because OnSceneStart reads the starting
 * values from the save and then subscribes to both counts and to the prize event. Later changes
 * arrive in CoinsChanged and SpinsChanged, which compare them with _coins and _spins to choose
 * what to show. OnDestroyed drops the same three subscriptions.
 */
#include "town/hud/game_currency_panel.h"

#include <cmath>
#include <string>

#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/audio/audio_service.h"
#include "foundation/save/save_system.h"
#include "foundation/ui/rewards/animation_collection.h"

namespace town {
namespace {

constexpr engine::Color kLoss{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGain{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kSettled{1.0f, 1.0f, 1.0f, 1.0f};

/// A rolling counter's step as a whole number; halves go to the even neighbour.
std::string Rounded(float value) { return std::to_string(static_cast<int>(std::nearbyint(value))); }

void ShowText(const engine::Ref<engine::Label>& label, const std::string& text) {
  label.IfAlive([&](engine::Label& l) { l.SetText(text); });
}

}  // namespace

void GameCurrencyPanel::Construct(foundation::SaveSystem& save, foundation::AudioService& audio, ITownPrizes& prizes) {
  saveSystem = save;
  prizeService = EconomyLink<ITownPrizes>(prizes);
  audioService = audio;
}

// Changes whether the main and secondary buttons can be pressed, not whether they are visible. The
// back button is left out, so it keeps its own setting.
void GameCurrencyPanel::SetEnabled(bool enabled) {
  for (auto* list : {&settings._mainButtons, &settings._secondryButtons}) {
    for (auto& b : *list) b.IfAlive([enabled](engine::Button& x) { x.SetInteractable(enabled); });
  }
}

void GameCurrencyPanel::SetSecondryButtonsActive(bool value) {
  for (auto& b : settings._secondryButtons) b.IfAlive([value](engine::Button& x) { x.object().SetActive(value); });
  // The back button takes the opposite value, so it replaces the secondary buttons when they go.
  settings.backButton.IfAlive([value](engine::Button& x) { x.object().SetActive(!value); });
}

void GameCurrencyPanel::SetMainButtonsActive(bool value) {
  for (auto& b : settings._mainButtons) b.IfAlive([value](engine::Button& x) { x.object().SetActive(value); });
}

// The back button still follows the opposite rule here: passing false hides both groups and brings
// it up.
void GameCurrencyPanel::SetActiveAll(bool state) {
  SetMainButtonsActive(state);
  SetSecondryButtonsActive(state);
}

void GameCurrencyPanel::CreateAnimation(const foundation::PrizeModel& prize, glm::vec3 from, bool /*isCanvas*/,
                                        engine::Object* target, float delay) {
  const engine::Ref<engine::RectTransform>* slot = settings.panelTransform.Find(prize.productType);
  // A prize kind without a live slot gets no animation, even when a target is given.
  if (!slot || !*slot) return;
  if (target) {
    engine::Transform& t = target->transform();
    // The scale is read before it is zeroed, because it is the size the pop has to end at.
    glm::vec3 scale = t.localScale();
    t.SetLocalScale(glm::vec3(0.0f));
    engine::tween::ScaleTo(t, scale, kTargetPopSeconds).Ease(engine::Ease::OutBack).Delay(delay).Owner(object());
    return;
  }
  engine::Image* icon = settings.flyingIconImg.get();
  if (!icon) return;
  // The sprite has to be set before Animate is handed the icon, so that the flight shows this
  // prize.
  icon->SetSprite(prize.sprite);
  engine::Object& landing = (*slot)->object();
  glm::vec3 to = landing.transform().position();
  foundation::AnimationCollection::Animate(icon->object(), object(), prize.amount, from, to, &landing, delay);
}

void GameCurrencyPanel::OnSceneStart() {
  if (auto* parent = object().parent()) canvas = parent->Get<engine::RectTransform>();
  // Without a save there are no starting values, so nothing is subscribed and the buttons are left
  // as they are.
  if (!saveSystem) return;
  foundation::UserData& user = saveSystem->userData;
  // Both counters are filled before subscribing, so the first change is measured against the real
  // balance and not against zero.
  _coins = user.GetCoins();
  _spins = user.GetSpins();
  ShowText(settings.coinLabel, std::to_string(_coins));
  ShowText(settings.spinLabel, std::to_string(_spins));
  if (ITownPrizes* prizes = prizeService.get()) prizes->OnPrizeRecieved().Add(*this, &GameCurrencyPanel::CreateAnimation);
  coinsListener = user.coins.Subscribe(*this, [this](const int& v) { CoinsChanged(v); });
  spinsListener = user.freeSpinData.spinCount.Subscribe(*this, [this](const int& v) { SpinsChanged(v); });
  SetEnabled(true);
  SetSecondryButtonsActive(true);
}

void GameCurrencyPanel::OnDestroyed() {
  if (ITownPrizes* prizes = prizeService.get()) prizes->OnPrizeRecieved().RemoveAll(*this);
  if (!saveSystem) return;
  saveSystem->userData.coins.Unsubscribe(coinsListener);
  saveSystem->userData.freeSpinData.spinCount.Unsubscribe(spinsListener);
}

void GameCurrencyPanel::CoinsChanged(int value) {
  // A repeated value must not play the sound or replace the label with a difference of 0.
  if (value == _coins) return;
  // _coins keeps the old value until the roll starts. Going from 120 to 100 gives -20, shown in
  // red for 0.75 s, after which the label rolls from 120 to 100 in 0.5 s and turns white. A
  // further change to 90 during the wait is still measured from 120 and shows -30.
  int difference = value - _coins;
  settings.coinLabel.IfAlive([difference](engine::Label& l) {
    l.SetText(difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference));
    l.SetColor(difference < 0 ? kLoss : kGain);
  });
  audioService.IfAlive([](foundation::AudioService& a) { a.PlaySoundByName(kPayingSound); });
  // Each change rolls from whatever the counter holds when its own roll begins.
  coinRoll = engine::tween::To(
                 *this, [this] { return static_cast<float>(_coins); },
                 [this, value](float shown) {
                   ShowText(settings.coinLabel, Rounded(shown));
                   // The first step already stores the final value, while the label is still
                   // passing through the numbers between.
                   _coins = value;
                 },
                 static_cast<float>(value), kRollSeconds)
                 .Delay(kCoinRollDelay)
                 .OnComplete([this] { settings.coinLabel.IfAlive([](engine::Label& l) { l.SetColor(kSettled); }); })
                 .id();
}

void GameCurrencyPanel::SpinsChanged(int value) {
  if (value == _spins) return;
  // Gains roll after a 0.5 s wait, losses appear at once: 3 to 5 counts up, 5 to 4 just writes 4.
  if (value > _spins) {
    spinRoll = engine::tween::Value<float>(static_cast<float>(_spins), static_cast<float>(value), kRollSeconds,
                                           [this](float shown) { ShowText(settings.spinLabel, Rounded(shown)); })
                   .Delay(kSpinRollDelay)
                   .Owner(object())
                   .id();
  } else {
    ShowText(settings.spinLabel, std::to_string(value));
  }
  // Unlike _coins, this is updated straight away. The roll was given its start value above, so
  // overwriting it here does not disturb the animation.
  _spins = value;
}

}  // namespace town
