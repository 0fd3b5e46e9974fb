#pragma once
// Gives an interface element a sound of its own when it is tapped. On a button it plays through
// the button's click; with `playAudio` set it also plays on the tap itself, so a button with both
// sounds twice (the older screens were tuned with that).
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"

namespace foundation {

class UIButtonSound : public engine::Component, public engine::PointerClickHandler {
 public:
  struct Settings {
    /// A sound name in assets/sound.
    std::string audioClip{};
    bool playAudio = false;
  };

  explicit UIButtonSound(Settings settings) : settings(std::move(settings)) {}
  void Construct(AudioService& audio) { _soundManager = audio; }

  void PlaySound();

 private:
  void OnCreated() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void OnPointerClick(engine::PointerEventData& e) override;

  Settings settings;
  engine::Ref<engine::Button> button;
  engine::Ref<AudioService> _soundManager;
  engine::ListenerId clickListener = 0;
};

}  // namespace foundation
