#pragma once
// The bubble that shows a friend carries coins, spins or both from an interaction. A tap pops it;
// once the pop has played the scene collects the prizes, and only once until the bubble is hidden.
#include <vector>

#include "characters/bubbles/character_bubble.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/catalogues/prizes_info.h"

namespace characters {

class CharacterRewardBubble : public engine::Component, public engine::PressListener {
 public:
  /// The trigger of the pop and the event at its end.
  static constexpr const char* kPopTrigger = "Pop";
  static constexpr const char* kPoppedEvent = "BubblePopped";

  struct Settings {
    engine::Ref<engine::SpriteRenderer> coinsReward;
    engine::Ref<engine::SpriteRenderer> spinsReward;
    engine::Ref<engine::SpriteRenderer> coinsAndSpinsReward;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> audioSource;
  };

  CharacterRewardBubble() = default;
  explicit CharacterRewardBubble(Settings settings) : settings(settings) {}

  /// Shows the picture for the prizes; prizes that are neither coins nor spins show nothing.
  void Show(std::vector<foundation::PrizeModel> prizeModels);
  /// The prize picture shown.
  engine::SpriteRenderer& ShownRenderer() const;
  /// The prize has flown off; the empty bubble stays.
  void HidePrize();
  void HideBubble();
  /// Pops the bubble; taps after the first are ignored until it has been hidden.
  void Pop();
  /// The end of the pop: the scene collects the prizes, once until the bubble is hidden.
  void BubblePopped();

  engine::Event<> OnBubblePopped;
  bool IsShown = false;
  std::vector<foundation::PrizeModel> prizeModels;

 private:
  void OnCreated() override;
  void MousePressed() override { Pop(); }
  void OnClipEvent(const engine::ClipEvent& event);
  void SetVisible(bool visible);

  Settings settings;
  /// Popped, and the pop's end told, since the bubble was last hidden.
  bool popped = false;
  bool paid = false;
};

/// A reward bubble, hidden, with its three prize pictures, its pop and its sound, under the view.
CharacterRewardBubble& AddCharacterRewardBubble(engine::Object& view, const BubblePlacement& placement = {});

}  // namespace characters
