/*
 * Listens to the button on its own object only while active: activation keeps the listener's id
 * and deactivation removes that listener, so switching the object off and on does not stack up
 * scene loads.
 */
#include "foundation/ui/helpers/sceneloader_button.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"

namespace foundation {

void SceneloaderButton::OnCreated() {
  if (auto* b = Get<engine::Button>()) button_ = *b;
}

void SceneloaderButton::OnActivated() {
  if (engine::Button* b = button_.get()) listening = b->OnClick.Add(*this, [this] { LoadScene(); });
}

void SceneloaderButton::OnDeactivated() {
  if (engine::Button* b = button_.get()) b->OnClick.Remove(listening);
  listening = 0;
}

void SceneloaderButton::LoadScene() { engine::LoadScene(std::string(Name(settings.buildingName))); }

}  // namespace foundation
