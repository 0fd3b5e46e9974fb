#pragma once
// The empty first scene's one job: open the splash as soon as it has loaded.
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace foundation {

inline constexpr const char* kSplashScene = "SplashScene";

class PreSplash : public engine::Component {
 public:
  /// The splash has loaded: let it in (its load never held back).
  void StartScene();

 private:
  void OnSceneStart() override;

  std::shared_ptr<engine::LoadOperation> pending;
};

}  // namespace foundation
