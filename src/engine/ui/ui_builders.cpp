/*
 * Builds ready-wired interface objects: each helper creates an object with a RectTransform, adds
 * what it needs and returns the main component for further setup. The larger helpers rest on the
 * smaller ones, so buttons and toggles begin as images and a popup frame as a panel with a corner
 * button. Popups take two steps: BuildPopupFrame makes the parts, then FinishPopup connects them
 * to a popup that already holds them.
 */
#include "engine/ui/ui_builders.h"

#include "engine/ui/mask.h"
#include "engine/ui/screen_fit.h"

namespace engine {
namespace {

// Used when the panel's sprite has no "close" anchor. Negative on both axes, it leads inwards from
// the top right corner.
constexpr glm::vec2 kFallbackCloseInset{-44.0f, -44.0f};
constexpr float kIndicatorGap = 36.0f;

// Cuts at the first slash only: "a/b/c" gives "b/c", and a name without a slash stays whole.
std::string IdOf(std::string_view sprite) {
  auto slash = sprite.find('/');
  return std::string(slash == std::string_view::npos ? sprite : sprite.substr(slash + 1));
}

// Callers fetch the RectTransform without a null check, so it has to be added here.
Object& Child(Object& parent, std::string name) {
  Object& o = parent.CreateChild(std::move(name));
  o.Add<RectTransform>();
  return o;
}

// Closes its popup when the backdrop is tapped.
class BackdropTap : public Component, public PointerClickHandler {
 public:
  explicit BackdropTap(Popup& popup) : popup(popup) {}

 private:
  void OnPointerClick(PointerEventData&) override {
    // The popup is held by Ref, so a tap that arrives after it is gone does nothing.
    if (Popup* p = popup.get()) p->Close();
  }
  Ref<Popup> popup;
};

}  // namespace

Canvas& MakeCanvas(Scene& scene, std::string name, Canvas::Settings settings) {
  Object& o = scene.Create(std::move(name));
  o.Add<RectTransform>();
  return o.Add<Canvas>(std::move(settings));
}

RectTransform& MakeRect(Object& parent, std::string name) {
  Object& o = parent.CreateChild(std::move(name));
  RectTransform& rt = o.Add<RectTransform>();
  rt.Stretch();
  return rt;
}

Image& MakeImage(Object& parent, std::string_view sprite, std::string name) {
  Object& o = Child(parent, name.empty() ? IdOf(sprite) : std::move(name));
  Image& image = o.Add<Image>(Image::Settings{.sprite = std::string(sprite)});
  image.SetNativeSize();
  return image;
}

// The size comes from the caller, not the sprite, so the image is sliced to stretch without
// distorting its corners.
Image& MakePanel(Object& parent, std::string_view sprite, glm::vec2 size, std::string name) {
  Object& o = Child(parent, name.empty() ? IdOf(sprite) : std::move(name));
  Image& image = o.Add<Image>(Image::Settings{.sprite = std::string(sprite), .type = ImageType::Sliced});
  image.rect().SetSizeDelta(size);
  return image;
}

Image& MakeBox(Object& parent, Color color, glm::vec2 size, std::string name) {
  Object& o = Child(parent, std::move(name));
  Image& image = o.Add<Image>(Image::Settings{.color = color});
  image.rect().SetSizeDelta(size);
  return image;
}

Label& MakeLabel(Object& parent, std::string text, Label::Settings look, std::string name) {
  Object& o = Child(parent, std::move(name));
  // Replaces any text already in the look, so one look can serve many labels.
  look.text = std::move(text);
  Label& label = o.Add<Label>(std::move(look));
  label.rect().Stretch();
  return label;
}

Button& MakeButton(Object& parent, std::string_view sprite, std::function<void()> onClick, std::string name) {
  Image& image = MakeImage(parent, sprite, std::move(name));
  Button& button = image.object().Add<Button>();
  // An empty function is not subscribed, because calling an empty std::function throws.
  if (onClick) button.OnClick.Add(button, [fn = std::move(onClick)] { fn(); });
  return button;
}

Toggle& MakeToggle(Object& parent, std::string_view onSprite, std::string_view offSprite, ToggleGroup* group,
                   std::function<void(bool)> onChange, std::string name) {
  // Starts with the off sprite because the settings below leave isOn false. The toggle looks for
  // an Image on its own object when it swaps sprites, so both must share this one.
  Image& image = MakeImage(parent, offSprite, std::move(name));
  Toggle& toggle = image.object().Add<Toggle>(
      Toggle::Settings{.group = group, .onSprite = std::string(onSprite), .offSprite = std::string(offSprite)});
  if (onChange) toggle.OnValueChanged.Add(toggle, [fn = std::move(onChange)](bool on) { fn(on); });
  return toggle;
}

ScrollView& MakeScrollView(Object& parent, glm::vec2 size, ScrollView::Settings settings, std::string name) {
  Object& view = Child(parent, std::move(name));
  view.Get<RectTransform>()->SetSizeDelta(size);
  view.Add<RectMask>();
  // Clear but pressable, so a drag that starts between two slots still scrolls.
  view.Add<Image>(Image::Settings{.color = Color::Clear()});
  Object& content = Child(view, "Content");
  RectTransform& c = *content.Get<RectTransform>();
  // Pinned to the left edge and stretched over the window's height. With the pivot on the left, a
  // wider content grows to the right and its start stays put.
  if (settings.horizontal && !settings.vertical) {
    c.Set({.anchorMin = {0.0f, 0.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 0.5f}, .sizeDelta = {size.x, 0.0f}});
  } else if (settings.vertical && !settings.horizontal) {
    // Hung from the top edge and stretched over the width, so a taller content grows downwards.
    c.Set({.anchorMin = {0.0f, 1.0f}, .anchorMax = {1.0f, 1.0f}, .pivot = {0.5f, 1.0f}, .sizeDelta = {0.0f, size.y}});
  } else {
    // With both directions on, or neither, no side is stretched: the content has its own width and
    // height and hangs from the top left corner.
    c.Set({.anchorMin = {0.0f, 1.0f}, .anchorMax = {0.0f, 1.0f}, .pivot = {0.0f, 1.0f}, .sizeDelta = size});
  }
  // Replaces any content the caller put in the settings.
  settings.content = c;
  return view.Add<ScrollView>(std::move(settings));
}

PageIndicator& MakePageIndicator(Object& parent, ScrollView& view, PageIndicator::Settings settings) {
  Object& o = Child(parent, view.object().name() + "Pages");
  RectTransform& rt = *o.Get<RectTransform>();
  RectTransform& vr = *view.object().Get<RectTransform>();
  // Under the view, wherever the view sits in the same parent.
  rt.Set({.anchorMin = vr.anchorMin(), .anchorMax = vr.anchorMin(), .pivot = {0.5f, 1.0f},
          .anchoredPosition = vr.anchoredPosition() + glm::vec2((0.5f - vr.pivot().x) * vr.sizeDelta().x,
                                                                -vr.pivot().y * vr.sizeDelta().y - kIndicatorGap * 0.5f),
          .sizeDelta = {0.0f, 0.0f}});
  settings.scrollView = view;
  return o.Add<PageIndicator>(std::move(settings));
}

Button& MakeCornerButton(Image& panel, std::string_view sprite, std::function<void()> onClick, std::string name) {
  Button& button = MakeButton(panel.object(), sprite, std::move(onClick), std::move(name));
  glm::vec2 inset = kFallbackCloseInset;
  if (const Sprite* s = panel.sprite()) {
    // The offset is taken from the sprite's top right corner, then scaled to canvas pixels. An
    // anchor at (1.5, 2.5) on a sprite ending at (2, 3), at 100 pixels a unit, gives (-50, -50). A
    // sliced corner keeps its size, so this also fits a panel larger than its sprite.
    if (auto at = s->Anchor("close")) inset = (*at - s->max()) * CanvasPixelsPerUnit(*s);
  }
  button.rect().CentreOn(Anchor::TopRight, inset);
  return button;
}

namespace detail {

Popup::Parts BuildPopupFrame(Object& root, const PopupLook& look) {
  Popup::Parts parts;
  Object& back = Child(root, "Backdrop");
  back.Get<RectTransform>()->Stretch();
  // White only for now: FinishPopup sets the colour from the popup's settings.
  parts.backdrop = back.Add<Image>(Image::Settings{.color = Color::White()});

  // A size of zero means the sprite's own size. MakeImage does not slice, so the type is set
  // afterwards to let the window be resized later.
  Image& panel = look.size == glm::vec2(0.0f) ? MakeImage(root, look.panel, "Window") : MakePanel(root, look.panel, look.size, "Window");
  if (look.size == glm::vec2(0.0f)) panel.SetType(ImageType::Sliced);
  parts.window = panel.rect();
  root.Add<ScreenFit>(ScreenFit::Settings{.window = panel.rect()});

  // No popup is at hand here to close, so the button gets no action until FinishPopup adds one.
  if (!look.closeSprite.empty()) parts.close = MakeCornerButton(panel, look.closeSprite, nullptr);
  return parts;
}

// Needs the popup to hold its parts already. A missing backdrop or close button is skipped.
void FinishPopup(Popup& popup) {
  Object& root = popup.object();
  if (Image* b = popup.backdrop()) {
    b->SetColor(popup.settings().backdrop);
    if (popup.settings().closeOnBackdrop) b->object().Add<BackdropTap>(popup);
  }
  if (Button* close = popup.closeButton()) {
    // Captures a Ref, not the popup itself, so a click after the popup is destroyed finds null and
    // does nothing.
    close->OnClick.Add(popup, [p = Ref<Popup>(popup)] {
      if (Popup* q = p.get()) q->Close();
    });
  }
  // The popup starts hidden, so its root must be made active before it can be seen.
  root.SetActive(false);
}

}  // namespace detail
}  // namespace engine
