/*
 * Builds a full-screen root with a tinted backdrop and one window under it, then gives the
 * window's rectangle to a fit component on the root.
 */
#include "foundation/ui/popups/panel_frame.h"

#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_builders.h"

namespace foundation {

PanelFrame MakePanelFrame(engine::Object& parent, std::string name, glm::vec2 size) {
  engine::Object& root = parent.CreateChild(std::move(name));
  root.Add<engine::RectTransform>().Stretch();
  engine::Image& backdrop = root.Add<engine::Image>(engine::Image::Settings{.color = kPanelBackdrop});
  // Only an exact (0, 0) selects the drawn size; (0, 300), say, goes to MakePanel as it is.
  engine::Image& window = size == glm::vec2(0.0f) ? engine::MakeImage(root, "ui/panel_popup", "Window")
                                                  : engine::MakePanel(root, "ui/panel_popup", size, "Window");
  root.Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = window.rect()});
  return {root, backdrop, window};
}

}  // namespace foundation
