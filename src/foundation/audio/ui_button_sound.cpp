/*
 * Plays a configured clip from two sources, the button's click event and the raw pointer tap.
 */
#include "foundation/audio/ui_button_sound.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/named_sound.h"

namespace foundation {

void UIButtonSound::OnCreated() { button = Get<engine::Button>(); }

void UIButtonSound::OnActivated() {
  // The listener's id is kept so that deactivation removes this subscription; without that, each
  // reactivation would add another.
  if (engine::Button* b = button.get()) clickListener = b->OnClick.Add(*this, [this] { PlaySound(); });
}

void UIButtonSound::OnDeactivated() {
  if (engine::Button* b = button.get()) b->OnClick.Remove(clickListener);
  clickListener = 0;
}

void UIButtonSound::OnPointerClick(engine::PointerEventData&) {
  // With no button there is no click event to rely on, so the tap plays whatever playAudio says.
  if (!button || settings.playAudio) PlaySound();
}

void UIButtonSound::PlaySound() {
  engine::ClipRef clip = LoadClip(settings.audioClip);
  if (!clip) return;
  if (AudioService* audio = _soundManager.get()) audio->PlaySound(clip);
}

}  // namespace foundation
