#include "minigames/garage/customization/photo_scene.h"

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "foundation/ui/album/screen_shot_album.h"
#include "minigames/garage/customization/photo_controller.h"

namespace garage {

void PhotoScene::Init() {
  auto* photo = settings.photoController.get();
  if (!photo) return;
  // The listeners of the end as they stand now are the ones a photo runs.
  auto ends = OnComplete;
  photo->OnPhotoMaked.Add(*this, [this, ends]() mutable {
    if (ended) return;
    ended = true;
    ends();
  });
  photo->OnClickPhotoButton.Add(*this, [this] {
    if (auto* b = settings.continueButton.get()) b->object().SetActive(false);
    engine::Ref<foundation::ScreenShotAlbum> album = settings.garageAlbum;
    engine::tween::DelayedCall(kShotDelaySeconds, [album] {
      if (auto* a = album.get()) a->TakeAScreenshot({});
    });
  });
  if (auto* b = settings.continueButton.get()) {
    b->object().SetActive(true);
    b->OnClick.Add(*this, [this] { Continue(); });
  }
  photo->ShowPhotoUI();
}

void PhotoScene::Continue() {
  if (ended) return;
  ended = true;
  OnComplete();
  if (auto* photo = settings.photoController.get()) photo->HidePhotoUI();
  if (auto* b = settings.continueButton.get()) b->object().SetActive(false);
}

}  // namespace garage
