#include "characters/bubbles/character_reward_bubble.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"

namespace characters {
namespace {

bool Showing(const engine::Ref<engine::SpriteRenderer>& picture) { return picture && picture->object().activeSelf(); }
void SetShowing(const engine::Ref<engine::SpriteRenderer>& picture, bool show) {
  if (picture) picture->object().SetActive(show);
}

}  // namespace

void CharacterRewardBubble::OnCreated() {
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
  SetShowing(settings.coinsReward, false);
  SetShowing(settings.spinsReward, false);
  SetShowing(settings.coinsAndSpinsReward, false);
  if (!coins && !spins) return;
  SetShowing(coins && spins ? settings.coinsAndSpinsReward : coins ? settings.coinsReward : settings.spinsReward, true);
  IsShown = true;
  SetVisible(true);
}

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
  if (settings.animator)
    settings.animator->SetTrigger(kPopTrigger);
  else
    BubblePopped();
}

void CharacterRewardBubble::BubblePopped() {
  if (paid) return;
  paid = true;
  OnBubblePopped();
}

void CharacterRewardBubble::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == kPoppedEvent) BubblePopped();
}

}  // namespace characters
