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
void ShowGroup(engine::CanvasGroup* group, bool shown) {
  if (!group) return;
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}
}  // namespace

void PhotoController::Construct(foundation::AudioService& audio) { audioService = audio; }

void PhotoController::SetSoundController(foundation::SoundController& sounds) { soundController = sounds; }

void PhotoController::OnSceneStart() { Init(); }

void PhotoController::Init() {
  if (listening) return;
  if (auto* b = settings.photoButton.get()) {
    b->OnClick.Add(*this, [this] { MakePhoto(); });
    listening = true;
  }
}

void PhotoController::MakePhoto() {
  if (inProgress_) return;
  OnClickPhotoButton();
  if (auto* audio = audioService.get()) {
    engine::ClipRef clip;
    if (auto* sounds = soundController.get()) clip = sounds->GetAudioClip(kShutterSound, true);
    audio->PlaySound(clip);
  }
  ShowGroup(settings.whitePanel.get(), true);
  inProgress_ = true;
  if (auto* flash = settings.whitePanel.get()) {
    engine::Ref<engine::CanvasGroup> ref = *flash;
    float fade = settings.durationProcess;
    engine::tween::DelayedCall(kFlashHoldSeconds, [this, ref, fade] {
      if (auto* f = ref.get()) engine::tween::Fade(*f, 0.0f, fade).OnComplete([this] { EndFlash(); });
    });
  } else {
    engine::tween::DelayedCall(kFlashHoldSeconds + settings.durationProcess, [this] { EndFlash(); });
  }
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
}

void PhotoController::EndFlash() {
  ShowGroup(settings.whitePanel.get(), false);
  ShowGroup(settings.photoUI.get(), false);
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
  OnPhotoMaked();
  inProgress_ = false;
}

void PhotoController::ShowPhotoUI() {
  auto* hint = settings.pointerHelper.get();
  auto* button = settings.photoButton.get();
  if (hint && button)
    hint->SetHint(button->object(), minigames::Helper::HelperType::Scale, button->transform().position(), kPhotoHint, true,
                  false);
  ShowGroup(settings.photoUI.get(), true);
}

void PhotoController::HidePhotoUI() {
  ShowGroup(settings.photoUI.get(), false);
  if (auto* hint = settings.pointerHelper.get()) hint->Show(false);
}

}  // namespace garage
