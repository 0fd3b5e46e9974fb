/*
 * Each tick builds a list of controls from the state, matches a released pointer against their
 * rectangles, and rebuilds the child objects only when the list differs from the one last drawn.
 * Layout serves both hit testing and drawing, so what is pressed is what is seen. The drawn boxes
 * are not raycast targets; presses are found here by comparing coordinates.
 */
#include "foundation/ui/helpers/gui.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_builders.h"

namespace foundation {
namespace {

using Control = Gui::Control;

constexpr engine::Color kListed{1.0f, 0.75f, 0.5f, 1.0f};
constexpr engine::Color kBack = engine::Color::Hex(0x3B2C4A, 0.6f);
constexpr int kPanelOrder = 1000;

}  // namespace

std::vector<Control> Gui::Layout(glm::vec2 screen) const {
  std::vector<Control> out;
  // The empty list is checked first, since even index 0 would be out of range.
  std::string name = settings.mats.empty() ? "" : settings.mats[static_cast<size_t>(current)];
  out.push_back({.kind = Control::Kind::Label, .text = "Skysphere : " + name, .rect = {screen.x / 2 - 75, 10, 200, 30}});
  out.push_back({.kind = Control::Kind::Toggle, .text = "Toogle buttons", .rect = {screen.x / 2 - 50, screen.y - 30, 200, 30},
                 .action = Control::Action::SwitchOver, .on = listed});
  int count = static_cast<int>(settings.mats.size());
  if (listed) {
    // An odd count gives the right column the extra button: of five skies, 0 and 1 go left and 2
    // to 4 go right, where sky 3 sits at y 40.
    int half = count / 2;
    for (int i = 0; i < count; ++i) {
      float x = i < half ? 10.0f : screen.x - 120.0f;
      float y = 10.0f + 30.0f * static_cast<float>(i < half ? i : i - half);
      out.push_back({.kind = Control::Kind::Button, .text = settings.mats[static_cast<size_t>(i)], .rect = {x, y, 110, 20},
                     .color = kListed, .action = Control::Action::Pick, .sky = i});
    }
  } else {
    out.push_back({.kind = Control::Kind::Button, .text = "Prev", .rect = {5, 5, 50, 30}, .action = Control::Action::Prev});
    out.push_back({.kind = Control::Kind::Button, .text = "Next", .rect = {screen.x - 55, 5, 50, 30}, .action = Control::Action::Next});
  }
  return out;
}

void Gui::Press(const Control& control) {
  int count = static_cast<int>(settings.mats.size());
  switch (control.action) {
    case Control::Action::None: return;
    case Control::Action::SwitchOver: listed = !listed; return;
    // Both steps wrap: with three skies, Prev from 0 gives 2 and Next from 2 gives 0.
    case Control::Action::Prev: current = current - 1 < 0 ? count - 1 : current - 1; break;
    case Control::Action::Next: current = current + 1 >= count ? 0 : current + 1; break;
    case Control::Action::Pick: current = control.sky; break;
  }
  // With no skies Prev has just made the index -1, so it goes back to 0.
  if (count == 0) current = 0;
  ApplyMaterial();
}

void Gui::ApplyMaterial() {
  if (settings.mats.empty()) return;
  for (auto& model : settings.models) {
    if (engine::SpriteRenderer* r = model.get()) r->SetSprite(settings.mats[static_cast<size_t>(current)]);
  }
}

void Gui::Tick() {
  glm::vec2 screen = engine::Screen::size();
  std::vector<Control> controls = Layout(screen);
  if (engine::Input::MouseButtonUp()) {
    glm::vec2 p = engine::Input::PointerPosition();
    // The pointer's y counts from the bottom, the rectangles' from the top: on a screen 600 high,
    // 590 becomes 10.
    glm::vec2 fromTop{p.x, screen.y - p.y};
    for (const Control& c : controls) {
      if (c.kind == Control::Kind::Label) continue;
      if (fromTop.x >= c.rect.x && fromTop.y >= c.rect.y && fromTop.x <= c.rect.x + c.rect.z && fromTop.y <= c.rect.y + c.rect.w) {
        Press(c);
        // Shows the press in this same tick. It replaces the list that c refers into, so the loop
        // must end right after.
        controls = Layout(screen);
        break;
      }
    }
  }
  if (controls != drawn) Draw(controls);
}

void Gui::Draw(const std::vector<Control>& controls) {
  drawn = controls;
  // Made on the first draw and kept; later draws replace only its children.
  if (!panel) {
    engine::Object& o = object().CreateChild("Panel");
    o.Add<engine::RectTransform>();
    panel = o.Add<engine::Canvas>(engine::Canvas::Settings{.sortingOrder = kPanelOrder});
  }
  engine::Object& root = panel->object();
  while (root.childCount() > 0) root.child(root.childCount() - 1).DestroyImmediate();
  for (const Control& c : controls) {
    engine::Image& box = engine::MakeBox(root, c.kind == Control::Kind::Label ? engine::Color::Clear() : kBack, {c.rect.z, c.rect.w}, c.text);
    // Rectangles measure y downward, hence the minus sign.
    box.rect().Place(engine::Anchor::TopLeft, {c.rect.x, -c.rect.y});
    box.SetRaycastTarget(false);
    std::string text = c.kind == Control::Kind::Toggle ? std::string(c.on ? "[x] " : "[ ] ") + c.text : c.text;
    engine::MakeLabel(box.object(), text, {.size = 18, .color = c.color, .markup = false});
  }
}

}  // namespace foundation
