/*
 * Builds a popup's object tree under a parent and returns references to the three parts a caller
 * wires up.
 */
#include "minigames/framework/popup_parts.h"

#include "engine/ui/button.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"

namespace minigames {

PopupParts MakePopupParts(engine::Object& parent, std::string name, glm::vec2 size) {
  engine::Object& root = parent.CreateChild(std::move(name));
  root.Add<engine::RectTransform>().Stretch();
  // A sibling before the window, so taps on the window never rise to it.
  engine::Image& shade = engine::MakeBox(root, foundation::kPanelBackdrop, {0.0f, 0.0f}, "Background");
  shade.rect().Stretch();
  // The button has no look, motion or sound of its own, so a tap on the shade does only what the
  // caller attaches to it.
  engine::Button& background = shade.object().Add<engine::Button>(
      engine::Button::Settings{.look = engine::Button::Look::None, .motion = {.enabled = false}, .sound = ""});
  engine::Image& window = engine::MakePanel(root, "ui/panel_popup", size, "Window");
  root.Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = window.rect()});
  return {root, background, window};
}

}  // namespace minigames
