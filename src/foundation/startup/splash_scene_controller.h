#pragma once
// The fixed loader of the first playable scene: the town is loaded, held back, from the moment the
// splash starts, and let in when the logo has played. The logo's clip events play their sounds
// through it.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace foundation {

class AudioService;

class SplashSceneController : public engine::Component {
 public:
  static constexpr const char* kTownScene = "TownScene";

  void Construct(AudioService& audio) { audioService = audio; }

  /// The logo has played: the town comes in.
  void OpenTownScene();
  /// The splash's sound of that name, now.
  void PlayVambra(const std::string& clipName);

 private:
  void OnSceneStart() override;

  engine::Ref<AudioService> audioService;
  std::shared_ptr<engine::LoadOperation> pending;
};

}  // namespace foundation
