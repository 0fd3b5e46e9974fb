#include "minigames/garage/customization/photo_controller.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_controller.h"
#include "minigames/framework/helper.h"

namespace garage {

namespace {
void ShowGroup(engine::CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1.0f : 0.0f);
  group.SetInteractable(shown);
  group.SetBlocksRaycasts(shown);
}
}  // namespace

void PhotoController::Construct(foundation::AudioService& audio) { audioService = audio; }

void PhotoController::SetSoundController(foundation::SoundController& sounds) { soundController = sounds; }

void PhotoController::OnSceneStart() { Init(); }

void PhotoController::Init() {
  if (listening) return;
  settings.photoButton->OnClick.Add(*this, [this] { MakePhoto(); });
  listening = true;
}

void PhotoController::MakePhoto() {
  if (inProgress_) return;
  OnClickPhotoButton();
  // Services come from the scene's container, which a scene built without them does not have.
  if (auto* audio = audioService.get()) {
    engine::ClipRef clip;
    // Only a game that owns a sound bank binds one; without it the shutter plays no clip.
    if (auto* sounds = soundController.get()) clip = sounds->GetAudioClip(kShutterSound, true);
    audio->PlaySound(clip);
  }
  ShowGroup(*settings.whitePanel, true);
  inProgress_ = true;
  engine::Ref<engine::CanvasGroup> ref = settings.whitePanel;
  float fade = settings.durationProcess;
  engine::tween::DelayedCall(kFlashHoldSeconds, [this, ref, fade] {
    // The scene may have been left while the flash was held.
    if (auto* f = ref.get()) engine::tween::Fade(*f, 0.0f, fade).OnComplete([this] { EndFlash(); });
  });
  settings.pointerHelper->Show(false);
}

void PhotoController::EndFlash() {
  ShowGroup(*settings.whitePanel, false);
  ShowGroup(*settings.photoUI, false);
  settings.pointerHelper->Show(false);
  OnPhotoMaked();
  inProgress_ = false;
}

void PhotoController::ShowPhotoUI() {
  engine::Button& button = *settings.photoButton;
  settings.pointerHelper->SetHint(button.object(), minigames::Helper::HelperType::Scale, button.transform().position(),
                                  kPhotoHint, true, false);
  ShowGroup(*settings.photoUI, true);
}

void PhotoController::HidePhotoUI() {
  ShowGroup(*settings.photoUI, false);
  settings.pointerHelper->Show(false);
}

}  // namespace garage
