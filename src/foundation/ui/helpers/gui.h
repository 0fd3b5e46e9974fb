#pragma once
// A developer's panel for trying the sky pictures of some models: it names the current sky, and
// either steps through the skies with Prev and Next or, switched over, lists them all as buttons.
// It is drawn afresh each tick from the state, like a sketch on the screen, in screen pixels from
// the top left.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class Canvas;
class SpriteRenderer;
}  // namespace engine

namespace foundation {

class Gui : public engine::Component {
 public:
  struct Settings {
    /// The skies to try: sprite names.
    std::vector<std::string> mats{};
    /// The renderers that show the sky.
    std::vector<engine::Ref<engine::SpriteRenderer>> models{};
  };

  /// One thing the panel shows: its kind, words, rectangle (x, y from the top left, width, height)
  /// and colour, and what pressing it does.
  struct Control {
    enum class Kind { Label, Toggle, Button };
    enum class Action { None, SwitchOver, Prev, Next, Pick };
    Kind kind = Kind::Label;
    std::string text;
    glm::vec4 rect{0.0f};
    engine::Color color = engine::Color::White();
    Action action = Action::None;
    int sky = -1;
    bool on = false;
    bool operator==(const Control&) const = default;
  };

  Gui() = default;
  explicit Gui(Settings s) : settings(std::move(s)) {}

  /// The panel for a screen of this size.
  std::vector<Control> Layout(glm::vec2 screen) const;
  /// What a press on a control does.
  void Press(const Control& control);
  /// Every model shows the current sky.
  void ApplyMaterial();

  int currentSky() const { return current; }
  bool toggle() const { return listed; }

 private:
  void Tick() override;
  void Draw(const std::vector<Control>& controls);

  Settings settings;
  bool listed = false;
  int current = 0;
  std::vector<Control> drawn;
  engine::Ref<engine::Canvas> panel{};
};

}  // namespace foundation
