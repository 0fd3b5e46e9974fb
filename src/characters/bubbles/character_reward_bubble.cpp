/*
 * Runs a reward bubble from showing to payout and builds its objects. Show picks one of three
 * pictures from the prizes, Pop starts the sound and the animation, and the clip's event leads to
 * BubblePopped, which raises OnBubblePopped for the listener to collect. Two flags, popped and
 * paid, let each stage happen once, and HideBubble clears them for the next round.
 */
#include "characters/bubbles/character_reward_bubble.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace characters {
namespace {

bool Showing(const engine::Ref<engine::SpriteRenderer>& picture) { return picture && picture->object().activeSelf(); }
void SetShowing(const engine::Ref<engine::SpriteRenderer>& picture, bool show) {
  if (picture) picture->object().SetActive(show);
}

}  // namespace

void CharacterRewardBubble::OnCreated() {
  // The end of the pop comes back through this event, so the clip must carry one named
  // kPoppedEvent.
  if (settings.animator) settings.animator->OnEvent.Add(*this, &CharacterRewardBubble::OnClipEvent);
  // Made showing, it hides until there are prizes; made hidden, it is created by its first showing.
  if (!IsShown) SetVisible(false);
}

void CharacterRewardBubble::SetVisible(bool visible) { object().SetActive(visible); }

void CharacterRewardBubble::Show(std::vector<foundation::PrizeModel> prizes) {
  prizeModels = std::move(prizes);
  bool coins = false, spins = false;
  for (const foundation::PrizeModel& prize : prizeModels) {
    coins = coins || prize.productType == foundation::ProductType::Coins;
    spins = spins || prize.productType == foundation::ProductType::Spin;
    if (coins && spins) break;
  }
  // All three go off first, because a picture from an earlier showing may still be on and
  // ShownRenderer expects one at most.
  SetShowing(settings.coinsReward, false);
  SetShowing(settings.spinsReward, false);
  SetShowing(settings.coinsAndSpinsReward, false);
  if (!coins && !spins) return;
  // Amounts play no part, only kinds: two coin prizes and a spin give the pair, two coin prizes
  // alone give the coin.
  SetShowing(coins && spins ? settings.coinsAndSpinsReward : coins ? settings.coinsReward : settings.spinsReward, true);
  // Set before the object wakes: a bubble made hidden runs OnCreated on its first showing, which
  // would hide it again if this were still false.
  IsShown = true;
  SetVisible(true);
  if (settings.animator) settings.animator->Play("idle");
}

// The pair is what remains when neither single picture is on, so call this while a prize is
// showing.
engine::SpriteRenderer& CharacterRewardBubble::ShownRenderer() const {
  if (Showing(settings.coinsReward)) return *settings.coinsReward;
  if (Showing(settings.spinsReward)) return *settings.spinsReward;
  return *settings.coinsAndSpinsReward;
}

void CharacterRewardBubble::HidePrize() {
  if (Showing(settings.coinsReward))
    SetShowing(settings.coinsReward, false);
  else if (Showing(settings.spinsReward))
    SetShowing(settings.spinsReward, false);
  else
    SetShowing(settings.coinsAndSpinsReward, false);
}

// Clearing both flags arms the bubble again; prizeModels keeps its contents until the next Show.
void CharacterRewardBubble::HideBubble() {
  SetVisible(false);
  IsShown = false;
  popped = false;
  paid = false;
}

void CharacterRewardBubble::Pop() {
  // One pop pays: the bubble stays up for a while after it, and a second tap must not pay again.
  if (!IsShown || popped) return;
  popped = true;
  if (settings.audioSource) settings.audioSource->Play();
  // With no animator there is no clip event to wait for, so the end of the pop is told at once.
  if (settings.animator)
    settings.animator->SetTrigger(kPopTrigger);
  else
    BubblePopped();
}

void CharacterRewardBubble::BubblePopped() {
  if (paid) return;
  // Set before the event is raised, so a listener that calls back in here cannot be paid twice.
  paid = true;
  OnBubblePopped();
}

void CharacterRewardBubble::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == kPoppedEvent) BubblePopped();
}

}  // namespace characters

namespace characters {
namespace {

constexpr glm::vec2 kPrizeCentre{0.30f, 1.02f};
constexpr glm::vec2 kTapBox{1.6f, 1.6f};
constexpr float kPrizeScale = 1.2f;
/// With coins and spins, the coin sits low on the left and the spin high on the right.
constexpr glm::vec3 kCoinOfPair{-0.18f, -0.08f, 0.0f};
constexpr glm::vec3 kSpinBesideCoin{0.38f, 0.18f, 0.0f};
constexpr float kPairScale = 0.95f;

engine::SpriteRenderer& Prize(engine::Object& parent, const char* name, const char* sprite, const BubblePlacement& p,
                              int above) {
  engine::Object& o = parent.CreateChild(name);
  o.transform().SetLocalPosition({kPrizeCentre.x, kPrizeCentre.y, 0.0f});
  o.transform().SetLocalScale(kPrizeScale);
  o.SetActive(false);
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = sprite, .sortingLayer = p.sortingLayer, .sortingOrder = p.sortingOrder + above});
}

}  // namespace

CharacterRewardBubble& AddCharacterRewardBubble(engine::Object& view, const BubblePlacement& placement) {
  engine::Object& root = view.CreateChild("RewardBubble");
  root.transform().SetLocalPosition(placement.localPosition);
  // Switched off before the components are added, so that OnCreated waits for the first Show.
  root.SetActive(false);
  root.Add<engine::Rig>(engine::Rig::Settings{
      .rig = "reward_bubble", .sortingLayer = placement.sortingLayer, .order = placement.sortingOrder});
  auto& animator = root.Add<engine::Animator>(engine::Animator::Settings{.controller = "reward_bubble"});
  auto& audio = root.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "pop"});
  root.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kTapBox, .offset = kPrizeCentre, .isTrigger = true});

  auto& coins = Prize(root, "Coins", "ui/icon_coin", placement, 1);
  auto& spins = Prize(root, "Spins", "ui/icon_spin", placement, 1);
  auto& both = Prize(root, "CoinsAndSpins", "ui/icon_coin", placement, 1);
  // Replaces the scale of 1.2 that Prize gave, and the spin below inherits it.
  both.transform().SetLocalScale(kPairScale);
  // The coin lands at 0.30 - 0.18 = 0.12 across and 1.02 - 0.08 = 0.94 up.
  both.transform().SetLocalPosition(both.transform().localPosition() + kCoinOfPair);
  engine::Object& spin = both.object().CreateChild("Spin");
  // Divided because the parent's scale multiplies it again: 0.38 / 0.95 = 0.4 here, which comes
  // out as 0.38 in the bubble's space.
  spin.transform().SetLocalPosition(kSpinBesideCoin / kPairScale);
  spin.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = "ui/icon_spin", .sortingLayer = placement.sortingLayer, .sortingOrder = placement.sortingOrder + 2});

  return root.Add<CharacterRewardBubble>(CharacterRewardBubble::Settings{.coinsReward = coins,
                                                                         .spinsReward = spins,
                                                                         .coinsAndSpinsReward = both,
                                                                         .animator = animator,
                                                                         .audioSource = audio});
}

}  // namespace characters
