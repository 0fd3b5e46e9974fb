#pragma once
// The gift box that a game end, the calendar, the fortune wheel and the town's reward book open:
// it springs open and shows a picture (a reward, a building, a room prize) or a pile of coins,
// then tells its caller the gift is given. Callers add to `onRewardGiven` before opening.
#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/tween.h"

namespace engine {
class Animator;
class AudioSource;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace economy {

class GiftCoinsLink;
class GiftRewardAnimationControl;

class GiftBoxAnimationControl : public engine::Component {
 public:
  struct Settings {
    engine::Ref<GiftRewardAnimationControl> rewardAnimationControl{};
    engine::Ref<engine::AudioSource> audioSource{};
    engine::ClipRef defaultRewardsSound{};
    engine::ClipRef defaultCoinsSound{};
    /// A revealed picture is never scaled up past this.
    float maxRewardScaleWhenScallingUp = FLT_MAX;
    /// Shows the revealed picture; its parent carries the fitting scale.
    engine::Ref<engine::SpriteRenderer> rewardSpriteRenderer{};
    /// The coin pile shown instead of a picture; a `GiftCoinsLink` on it says where the coins go.
    engine::Ref<engine::Object> coins{};
    /// Shown by the clip event `ShowReward`.
    engine::Ref<engine::Object> rewardParent{};
  };

  /// Waits after the reward is shown before the gift counts as given.
  static constexpr float kPictureGivenDelay = 3.5f;
  static constexpr float kCoinsFlightDelay = 2.0f;
  static constexpr float kCoinsGivenDelay = 0.5f;
  static constexpr float kPopupCollectDelay = 0.5f;
  static constexpr float kSoundDelay = 0.5f;
  /// Paid through the end popup when the pile has no counter to fly into.
  static constexpr int kPopupCoins = 600;
  static constexpr int kCoinValue = 100;
  static constexpr int kPileCoins = 5;

  GiftBoxAnimationControl() = default;
  explicit GiftBoxAnimationControl(Settings s) : settings(std::move(s)) {}

  /// `reward` empty shows coins; `audioClip` null plays the default sound for the case.
  void OpenGiftBox(const std::string& reward, engine::ClipRef audioClip = nullptr);
  /// Back to the closed box, ready for another opening.
  void ResetGiftBox();
  void FadeGiftBox();
  /// Plays `clip` once, half a second from now; null plays nothing.
  void PlayAudio(engine::ClipRef clip);

  // Clip events of the box.
  void GiftOpened();
  void ShowReward();
  void RewardGiven();

  engine::Event<> onGiftOpened;
  engine::Event<> onRewardGiven;

  engine::Animator* animator() const { return boxAnimator.get(); }
  engine::SpriteRenderer* rewardSpriteRenderer() const { return settings.rewardSpriteRenderer.get(); }
  GiftRewardAnimationControl* rewardAnimationControl() const { return settings.rewardAnimationControl.get(); }
  engine::Object* coins() const { return settings.coins.get(); }
  const std::string& originalRewardSprite() const { return originalSprite; }
  float maxRewardScaleWhenScallingUp() const { return settings.maxRewardScaleWhenScallingUp; }

 private:
  void OnCreated() override;
  void OnClipEvent(const std::string& name);
  void AfterPictureReached();
  void AfterCoinsReached();
  void AfterCoinsLanded();
  void ClearOpening();
  void TakeRewardReached();
  void Later(float seconds, std::function<void()> fn);

  Settings settings;
  engine::Ref<engine::Animator> boxAnimator;
  std::string originalSprite;
  /// Where the picture's centre is put at every opening, in its holder's space.
  glm::vec3 rendererHome{0.0f};
  /// The reactions of the opening under way, taken away by a reset.
  engine::ListenerId rewardReached = 0;
  engine::ListenerId giftExit = 0;
  engine::ListenerId coinsLanded = 0;
  engine::Ref<GiftCoinsLink> coinsLink;
  std::vector<engine::TweenId> pending;
};

}  // namespace economy

namespace economy {

/// Where a built box draws among the scene's pictures; the reward draws just above the box.
struct GiftBoxPlacement {
  std::string sortingLayer = "UI";
  int sortingOrder = 10;
  /// Pictures smaller than the box are enlarged up to this.
  float maxRewardScale = FLT_MAX;
};

/// The gift box as every scene draws it, shut, under `parent` (or as a root when null): the box,
/// its glow and sparkles, the reward that rises out of it with a picture holder and a pile of
/// coins named "Coin0" to "Coin4".
GiftBoxAnimationControl& MakeGiftBox(engine::Scene& scene, engine::Object* parent, const GiftBoxPlacement& placement = {},
                                     std::string name = "GiftBox");

}  // namespace economy
