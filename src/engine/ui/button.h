#pragma once
// A button: a picture that does something when tapped. Pressed, it shows its sheet's "_pressed"
// twin (ui/button_ok_pressed for ui/button_ok) or, without one, a darker tint, squashes and plays
// its sound, all at once; the click comes on release, if the finger is still on it and it can
// still be used. Inside a scroll view a drag is the scroll view's: the button lets go and does
// not click.
#include <string>

#include "engine/core/event.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

class Button : public Control, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler,
               public SubmitHandler {
 public:
  enum class Look { Auto, SpriteSwap, Tint, None };

  struct Settings {
    /// The picture that shows the press; empty: the Image on the same object.
    Ref<Image> target{};
    /// Auto swaps to the "_pressed" twin when the sheet has one, and tints otherwise.
    Look look = Look::Auto;
    Color pressedTint = Color{0.82f, 0.82f, 0.82f, 1.0f};
    /// How it looks while it cannot be used.
    bool greyWhenDisabled = true;
    PressMotion motion{};
    /// Played on the press; empty: none.
    std::string sound = "click";
  };

  Button() = default;
  explicit Button(Settings s) : config(std::move(s)) {}

  Event<> OnClick;

  const Settings& settings() const { return config; }
  void SetSound(std::string name) { config.sound = std::move(name); }

 private:
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void ShowUsable(bool usable) override;

  Image* TargetImage() const;
  void ShowPressed(bool down);

  Settings config;
  std::string restSprite;
  Color restColor = Color::White();
  bool showingPressed = false;
};

}  // namespace engine
