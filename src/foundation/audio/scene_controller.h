#pragma once
// An older scene's walk through its menu panels: forward to the next panel and then the next
// scene, back to the previous panel and then the previous scene, behind a fade when the scene has
// one. It starts the scene's background tune. Going back from the first panel of a scene with no
// previous scene ends the game, so every such scene names one.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "foundation/audio/sound_controller.h"

namespace foundation {

class SceneController : public engine::Component {
 public:
  struct Settings {
    /// Holds the fade: a "FadeOut" trigger, and a clip event "OnFadeOutComplete" at its end.
    engine::Ref<engine::Animator> animator{};
    std::string nextScene{};
    std::string previousScene{};
    bool isBannerEnabled = false;
    bool showInAppReview = false;
    /// The scene's menu panels, in order; the first is the one shown at the start.
    std::vector<engine::Ref<engine::Object>> sceneMenus{};
    engine::Ref<SoundController> soundController{};
  };

  explicit SceneController(Settings settings) : settings(std::move(settings)) {}

  /// The scene's start; a controller that starts otherwise calls it itself.
  void Initialize();
  void LoadNextScene();
  void LoadPreviousScene();
  /// Loads the scene waiting for the fade; the fade calls it as it ends.
  void OnFadeOutComplete();
  void PlayClickSound();
  void PlaySound(const std::string& name, bool isRandom);

  int currentMenuIndex() const { return menuIndex; }
  const std::string& sceneToLoad() const { return waitingScene; }

 private:
  void OnCreated() override;
  void OnSceneStart() override { Initialize(); }
  /// Hides the current panel and shows the one `step` away.
  void StepMenu(int step);
  void LoadThroughFade(const std::string& scene);

  Settings settings;
  int menuIndex = 0;
  std::string waitingScene;
};

}  // namespace foundation
