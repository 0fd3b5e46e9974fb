#include "minigames/garage/customization/photo_scene.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "foundation/ui/album/screen_shot_album.h"
#include "minigames/garage/customization/photo_controller.h"

namespace garage {

void PhotoScene::Init() {
  PhotoController& photo = *settings.photoController;
  // The listeners of the end as they stand now are the ones a photo runs.
  auto ends = OnComplete;
  photo.OnPhotoMaked.Add(*this, [this, ends]() mutable {
    if (ended) return;
    ended = true;
    ends();
  });
  photo.OnClickPhotoButton.Add(*this, [this] {
    settings.continueButton->object().SetActive(false);
    engine::Ref<foundation::ScreenShotAlbum> album = settings.garageAlbum;
    engine::tween::DelayedCall(kShotDelaySeconds, [album] {
      // The scene may have been left before the shot is due.
      if (auto* a = album.get()) a->TakeAScreenshot({});
    });
  });
  engine::Button& carryOn = *settings.continueButton;
  carryOn.object().SetActive(true);
  carryOn.OnClick.Add(*this, [this] { Continue(); });
  photo.ShowPhotoUI();
}

void PhotoScene::Continue() {
  if (ended) return;
  ended = true;
  OnComplete();
  settings.photoController->HidePhotoUI();
  settings.continueButton->object().SetActive(false);
}

}  // namespace garage
