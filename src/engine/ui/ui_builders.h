#pragma once
// Short helpers for building screens, so a scene builder stays a list of named steps:
//
//   Canvas& hud = MakeCanvas(scene, "HUD");
//   MakeButton(hud.object(), "ui/button_home", [&] { GoHome(); }).rect().Place(Anchor::TopLeft, {70, -70});
//   Image& coins = MakeImage(hud.object(), "ui/counter_coins");
//   MakeLabel(coins.object(), "120", {.size = 44, .color = kInk});
//
// Every helper names the new object after its sprite's id unless told a name, sizes pictures to
// their drawn size, and centres them in their parent; place them with rect().Place or Stretch.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_indicator.h"
#include "engine/ui/popup.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace engine {

/// A root canvas (an overlay over the whole screen unless the settings say otherwise).
Canvas& MakeCanvas(Scene& scene, std::string name, Canvas::Settings settings = {});
/// An empty rectangle to group and place things in, filling its parent.
RectTransform& MakeRect(Object& parent, std::string name);
/// A picture at its drawn size.
Image& MakeImage(Object& parent, std::string_view sprite, std::string name = {});
/// A sliced picture (a panel, a frame, a bar) stretched to a size.
Image& MakePanel(Object& parent, std::string_view sprite, glm::vec2 size, std::string name = {});
/// A plain rectangle of a colour.
Image& MakeBox(Object& parent, Color color, glm::vec2 size, std::string name = "Box");
/// A text filling its parent (place it to give it a rectangle of its own).
Label& MakeLabel(Object& parent, std::string text, Label::Settings look = {}, std::string name = "Label");
/// A button at its picture's drawn size.
Button& MakeButton(Object& parent, std::string_view sprite, std::function<void()> onClick, std::string name = {});
/// A toggle showing one sprite when on and another when off (the same one twice: a checkmark job).
Toggle& MakeToggle(Object& parent, std::string_view onSprite, std::string_view offSprite, ToggleGroup* group,
                   std::function<void(bool)> onChange, std::string name = {});
/// A scroll view of a size with an empty content, clipped to its rectangle. The content stretches
/// across the view's fixed direction and starts at its start; give it a layout that fits it.
ScrollView& MakeScrollView(Object& parent, glm::vec2 size, ScrollView::Settings settings = {}, std::string name = "Scroll");
/// The dots of a paged scroll view, centred under it.
PageIndicator& MakePageIndicator(Object& parent, ScrollView& view, PageIndicator::Settings settings = {});

/// A button on a panel where the panel's drawing puts its cross (its "close" anchor), kept from the
/// panel's top-right corner at any size.
Button& MakeCornerButton(Image& panel, std::string_view sprite, std::function<void()> onClick, std::string name = "Close");

/// What a popup's frame looks like.
struct PopupLook {
  std::string panel = "ui/panel_popup";
  /// The window's size; zero: the panel's drawn size.
  glm::vec2 size{0.0f};
  /// The cross in the corner; empty: none.
  std::string closeSprite = "ui/button_close";
};

namespace detail {
Popup::Parts BuildPopupFrame(Object& root, const PopupLook& look);
void FinishPopup(Popup& popup);
}  // namespace detail

/// A popup of type P (Popup or one derived from it) under `parent`, filled with its backdrop,
/// window and cross, closed until opened. `args` go to P's constructor.
template <class P = Popup, class... A>
P& MakePopup(Object& parent, std::string name, PopupLook look = {}, A&&... args) {
  Object& root = parent.CreateChild(std::move(name));
  root.Add<RectTransform>().Stretch();
  P& popup = root.Add<P>(std::forward<A>(args)...);
  popup.Attach(detail::BuildPopupFrame(root, look));
  detail::FinishPopup(popup);
  return popup;
}

}  // namespace engine
