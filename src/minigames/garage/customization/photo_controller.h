#pragma once
// The camera button of the garage photo and its white flash.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"
#include "foundation/audio/sound_controller.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine


namespace minigames {
class Helper;
}

namespace garage {

class PhotoController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::CanvasGroup> photoUI{};
    engine::Ref<engine::CanvasGroup> whitePanel{};
    engine::Ref<engine::Button> photoButton{};
    /// Seconds the flash takes to fade.
    float durationProcess = 0.75f;
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kFlashHoldSeconds = 0.15f;
  static constexpr const char* kPhotoHint = "click_on_photo_button";
  static constexpr const char* kShutterSound = "TakingPicture";

  PhotoController() = default;
  explicit PhotoController(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audioService);
  /// The scene's sound bank, bound by the garage.
  void SetSoundController(foundation::SoundController& sounds);

  void Init();
  /// Ignored while a flash runs.
  void MakePhoto();
  void ShowPhotoUI();
  void HidePhotoUI();
  bool inProgress() const { return inProgress_; }

  engine::Event<> OnPhotoMaked;
  engine::Event<> OnClickPhotoButton;

 private:
  void OnSceneStart() override;
  void EndFlash();

  Settings settings;
  engine::Ref<foundation::AudioService> audioService{};
  engine::Ref<foundation::SoundController> soundController{};
  bool inProgress_ = false;
  bool listening = false;
};

}  // namespace garage
