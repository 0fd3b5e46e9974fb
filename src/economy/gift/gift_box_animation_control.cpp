/*
 * Runs the opening of a gift box and builds its object tree. OpenGiftBox prepares a picture or a
 * coin pile and triggers the box animation; clip events, reward events and delayed calls then lead
 * on to onRewardGiven. An opening leaves listener ids and tween ids in the members, and
 * ClearOpening has to undo them before the next opening or a reset. MakeGiftBox assembles the
 * objects and passes them to the control as its settings.
 */
#include "economy/gift/gift_box_animation_control.h"

#include <algorithm>

#include "economy/gift/gift_coins_link.h"
#include "economy/gift/gift_reward_animation_control.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/render/asset_store.h"
#include "engine/render/sprite_renderer.h"

namespace economy {
namespace {

// A zero size means no name or no such sprite; OpenGiftBox then keeps its scale factor at 1
// instead of dividing by it.
glm::vec2 SpriteSize(const std::string& name) {
  if (name.empty()) return glm::vec2(0.0f);
  engine::SpriteRef sprite = engine::Assets().FindSprite(name);
  return sprite ? sprite->sheetSize() : glm::vec2(0.0f);
}

}  // namespace

void GiftBoxAnimationControl::OnCreated() {
  if (auto* found = Get<engine::Animator>()) {
    boxAnimator = *found;
    found->OnEvent.Add(*this, [this](const engine::ClipEvent& e) { OnClipEvent(e.name); });
  }
  // Sprite and position are remembered once, before an opening changes them, so each opening is
  // measured against the same reference and not against the last picture.
  if (auto* renderer = settings.rewardSpriteRenderer.get()) {
    originalSprite = renderer->spriteName();
    rendererHome = renderer->transform().localPosition();
  }
}

void GiftBoxAnimationControl::OnClipEvent(const std::string& name) {
  if (name == "GiftOpened") GiftOpened();
  if (name == "ShowReward") ShowReward();
  if (name == "RewardGiven") RewardGiven();
}

void GiftBoxAnimationControl::OpenGiftBox(const std::string& reward, engine::ClipRef audioClip) {
  engine::SpriteRenderer* renderer = settings.rewardSpriteRenderer.get();
  GiftRewardAnimationControl* rewardControl = settings.rewardAnimationControl.get();
  // Opened again before its gift was given, the box gives one gift, for this opening.
  ClearOpening();
  bool picture = !reward.empty();
  if (renderer) renderer->object().SetActive(picture);
  if (settings.coins) settings.coins->SetActive(!picture);
  // Noted before audioClip is moved away; the default sounds further down play only when the
  // caller passed no clip.
  bool ownClip = audioClip != nullptr;
  PlayAudio(std::move(audioClip));

  if (picture) {
    if (renderer) {
      glm::vec2 reference = SpriteSize(originalSprite);
      glm::vec2 shown = SpriteSize(reward);
      float s = 1.0f;
      if (shown.x > 0.0f && shown.y > 0.0f && reference.x > 0.0f && reference.y > 0.0f) {
        // The smaller ratio makes both sides fit: a 200 by 200 reference and a 400 by 250 picture
        // give 0.5 and 0.8, so s is 0.5. A picture smaller than the reference gives more than 1,
        // which the limit below caps.
        s = std::min(reference.x / shown.x, reference.y / shown.y);
      }
      renderer->SetSprite(reward);
      // The fit goes on the parent, so the renderer keeps its own scale, the one the centring
      // below multiplies by.
      if (engine::Object* parent = renderer->object().parent()) {
        parent->transform().SetLocalScale(glm::vec3(std::min(s, settings.maxRewardScaleWhenScallingUp)));
      }
      // The picture's visual centre goes where the renderer stood when the box was made, in its
      // holder's own space: an off-centre pivot never walks the picture away over several
      // openings, wherever the rising reward happens to be.
      glm::vec2 min, max;
      if (renderer->LocalBounds(min, max)) {
        // With bounds from (0, 0) to (2, 1) and scale 1 the centre is (1, 0.5), so a home of (0,
        // 0) puts the renderer at (-1, -0.5).
        glm::vec2 centre = (min + max) * 0.5f * glm::vec2(renderer->transform().localScale());
        float z = renderer->transform().localPosition().z;
        renderer->transform().SetLocalPosition({rendererHome.x - centre.x, rendererHome.y - centre.y, z});
      }
    }
    if (rewardControl) {
      rewardReached = rewardControl->OnRewardReached.Add(*this, [this] { AfterPictureReached(); });
    }
    if (!ownClip) PlayAudio(settings.defaultRewardsSound);
  } else {
    coinsLink = settings.coins ? settings.coins->Get<GiftCoinsLink>() : nullptr;
    if (!ownClip) PlayAudio(settings.defaultCoinsSound);
    if (rewardControl) {
      rewardReached = rewardControl->OnRewardReached.Add(*this, [this] { AfterCoinsReached(); });
    }
  }
  if (rewardControl) giftExit = rewardControl->OnGiftExit.Add(*this, [this] { FadeGiftBox(); });
  // Triggered last, when the listeners for the reward's events are already in place.
  if (boxAnimator) boxAnimator->SetTrigger("open");
}

void GiftBoxAnimationControl::TakeRewardReached() {
  // One gift for one opening: a clip that passes its event again does not pay again.
  if (auto* rewardControl = settings.rewardAnimationControl.get()) rewardControl->OnRewardReached.Remove(rewardReached);
  rewardReached = 0;
}

void GiftBoxAnimationControl::AfterPictureReached() {
  TakeRewardReached();
  Later(kPictureGivenDelay, [this] { onRewardGiven(); });
}

void GiftBoxAnimationControl::AfterCoinsReached() {
  TakeRewardReached();
  // The pile stays where the rise left it, then flies.
  if (auto* rewardControl = settings.rewardAnimationControl.get()) {
    if (auto* animator = rewardControl->Get<engine::Animator>()) animator->SetEnabled(false);
  }
  // The link is looked up when the delay ends, since the coins may be gone by then; in that case
  // no flight starts.
  Later(kCoinsFlightDelay, [this] {
    GiftCoinsLink* link = coinsLink.get();
    if (!link) return;
    // With a coin frame the pile flies and AfterCoinsLanded reports the gift. With only a result
    // view the coins are collected there after a further delay, and this path makes no
    // onRewardGiven call itself.
    if (link->HasCoinFrame()) {
      // Listening starts before the move, so a landing reported at once would still be heard.
      coinsLanded = link->CompleteMoving().Add(*this, [this] { AfterCoinsLanded(); });
      link->StartMoveTo(kCoinValue);
    } else if (link->HasResultView()) {
      Later(kPopupCollectDelay, [this] {
        if (GiftCoinsLink* l = coinsLink.get()) l->CollectMiniGameCoinsAndExitNoAnimation(kPopupCoins);
      });
    }
  });
}

// Drops its own listener first, so one flight leads to one onRewardGiven call even if
// CompleteMoving fires again.
void GiftBoxAnimationControl::AfterCoinsLanded() {
  if (GiftCoinsLink* link = coinsLink.get()) link->CompleteMoving().Remove(coinsLanded);
  coinsLanded = 0;
  Later(kCoinsGivenDelay, [this] { onRewardGiven(); });
}

// Keeps the id of the delayed call so that ClearOpening can cancel it. Ids of calls that have
// already run stay in pending until then.
void GiftBoxAnimationControl::Later(float seconds, std::function<void()> fn) {
  pending.push_back(engine::tween::DelayedCall(seconds, std::move(fn)).Owner(object()).id());
}

void GiftBoxAnimationControl::ResetGiftBox() {
  if (auto* rewardControl = settings.rewardAnimationControl.get()) rewardControl->object().SetActive(false);
  if (auto* renderer = settings.rewardSpriteRenderer.get()) {
    renderer->object().SetActive(false);
    renderer->transform().SetLocalScale(glm::vec3(1.0f));
  }
  ClearOpening();
  if (boxAnimator) {
    // A trigger still waiting in the animator could start an opening or a fade after the reset, so
    // both are withdrawn first.
    boxAnimator->ResetTrigger("fade");
    boxAnimator->ResetTrigger("open");
    boxAnimator->SetTrigger("reset");
  }
}

void GiftBoxAnimationControl::ClearOpening() {
  if (auto* rewardControl = settings.rewardAnimationControl.get()) {
    rewardControl->OnGiftExit.Remove(giftExit);
    rewardControl->OnRewardReached.Remove(rewardReached);
  }
  // coinsLink must still be the link the listener was added to, which is why OpenGiftBox clears
  // before it assigns a new one.
  if (GiftCoinsLink* link = coinsLink.get()) link->CompleteMoving().Remove(coinsLanded);
  giftExit = rewardReached = coinsLanded = 0;
  // A gift still on its way from the opening being undone is not given.
  for (engine::TweenId id : pending) engine::tween::Cancel(id);
  pending.clear();
}

void GiftBoxAnimationControl::FadeGiftBox() {
  if (boxAnimator) boxAnimator->SetTrigger("fade");
}

// The delayed sound is not entered in pending, so ClearOpening does not cancel it. The source is
// captured as a Ref because it may be gone when the delay ends.
void GiftBoxAnimationControl::PlayAudio(engine::ClipRef clip) {
  if (!clip) return;
  engine::Ref<engine::AudioSource> source = settings.audioSource;
  engine::tween::DelayedCall(kSoundDelay, [source, clip] {
    if (source) source->PlayOneShot(clip);
  }).Owner(object());
}

void GiftBoxAnimationControl::GiftOpened() { onGiftOpened(); }

void GiftBoxAnimationControl::ShowReward() {
  // The clip event turns the reward on, not OpenGiftBox, so it appears at the moment the animation
  // sets. In a box from MakeGiftBox this is the same object that ResetGiftBox turns off.
  if (settings.rewardParent) settings.rewardParent->SetActive(true);
}

void GiftBoxAnimationControl::RewardGiven() { onRewardGiven(); }

}  // namespace economy

namespace economy {
namespace {

/// The reward rises from the box's mouth, in world units above the box's foot.
constexpr glm::vec3 kMouth{0.0f, 1.22f, 0.0f};
/// Fitted pictures take the size of this one: a little narrower than the box.
constexpr const char* kReferencePicture = "ui/slot_character";
/// The pile stands on its foot, so it is let down to have its middle where a picture's would be.
constexpr glm::vec3 kPileFoot{0.0f, -0.6f, 0.0f};
// One place per coin, measured from the pile's foot. Raising kPileCoins calls for more entries
// here, and lowering it below their number stops the code compiling.
constexpr glm::vec3 kCoinPlaces[GiftBoxAnimationControl::kPileCoins] = {
    {-0.42f, 0.52f, 0.0f}, {0.0f, 0.62f, 0.0f}, {0.42f, 0.52f, 0.0f}, {-0.2f, 0.9f, 0.0f}, {0.22f, 0.92f, 0.0f}};

// The value of above is added to the placement's order: the pile passes 0 and the coins 1, which
// puts the coins in front of it.
engine::SpriteRenderer& Picture(engine::Object& parent, std::string name, std::string sprite, const GiftBoxPlacement& p,
                                int above) {
  engine::Object& o = parent.CreateChild(std::move(name));
  return o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = std::move(sprite), .sortingLayer = p.sortingLayer, .sortingOrder = p.sortingOrder + above});
}

// Gives null when there is no audio system; PlayAudio skips a null clip, so the box still opens,
// without sound.
engine::ClipRef Sound(const std::string& name) {
  engine::AudioSystem* audio = engine::AudioSystem::Find();
  return audio ? audio->Clip(name) : nullptr;
}

}  // namespace

// The control is added last because its settings refer to the objects made before it, and its
// OnCreated looks for the animator on the root and reads the renderer's first sprite.
GiftBoxAnimationControl& MakeGiftBox(engine::Scene& scene, engine::Object* parent, const GiftBoxPlacement& placement,
                                     std::string name) {
  engine::Object& root = scene.Create(std::move(name), parent);
  root.Add<engine::Rig>(
      engine::Rig::Settings{.rig = "gift_box", .sortingLayer = placement.sortingLayer, .order = placement.sortingOrder});
  root.Add<engine::Animator>(engine::Animator::Settings{.controller = "gift_box"});
  auto& audio = root.Add<engine::AudioSource>();

  engine::Object& reward = root.CreateChild("Reward");
  reward.transform().SetLocalPosition(kMouth);
  reward.SetActive(false);
  auto& rig = reward.Add<engine::Rig>(engine::Rig::Settings{
      .rig = "gift_reward", .sortingLayer = placement.sortingLayer, .order = placement.sortingOrder + 1});
  reward.Add<engine::Animator>(engine::Animator::Settings{.controller = "gift_reward"});
  auto& control = reward.Add<GiftRewardAnimationControl>();
  // Picture and coins hang on this bone so that they follow its movement; if the rig has none,
  // they hang on the reward object.
  engine::Object* lift = rig.Bone("lift");
  engine::Object& holder = lift ? *lift : reward;

  engine::Object& fit = holder.CreateChild("Picture");
  // The sprite named here is what OnCreated stores as the size reference. The renderer sits on a
  // child of its own because the fit scales the parent while the centring moves the child.
  auto& renderer = Picture(fit, "Sprite", kReferencePicture, placement, 0);
  renderer.object().SetActive(false);

  engine::Object& coins = holder.CreateChild("Coins");
  coins.transform().SetLocalPosition(kPileFoot);
  coins.SetActive(false);
  Picture(coins, "Pile", "ui/coin_pile", placement, 0);
  for (int i = 0; i < GiftBoxAnimationControl::kPileCoins; ++i) {
    auto& coin = Picture(coins, "Coin" + std::to_string(i), "ui/icon_coin", placement, 1);
    coin.transform().SetLocalPosition(kCoinPlaces[i]);
  }

  return root.Add<GiftBoxAnimationControl>(GiftBoxAnimationControl::Settings{
      .rewardAnimationControl = control,
      .audioSource = audio,
      .defaultRewardsSound = Sound("prize"),
      .defaultCoinsSound = Sound("coins_paying"),
      .maxRewardScaleWhenScallingUp = placement.maxRewardScale,
      .rewardSpriteRenderer = renderer,
      .coins = coins,
      .rewardParent = reward,
  });
}

}  // namespace economy
