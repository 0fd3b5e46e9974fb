/*
 * Starts an asynchronous load of the splash and keeps the operation, so its completion event can
 * allow activation.
 */
#include "foundation/startup/pre_splash.h"

#include "engine/core/engine.h"

namespace foundation {

void PreSplash::OnSceneStart() {
  pending = engine::LoadScene(kSplashScene, {.async = true});
  pending->OnCompleted.Add(*this, &PreSplash::StartScene);
}

void PreSplash::StartScene() {
  if (pending) pending->AllowActivation(true);
}

}  // namespace foundation
