#pragma once
// A popup: a window that grows in over the screen with a small overshoot, on a soft backdrop that
// dims what is behind it and takes every press meant for it, and shrinks away when its cross is
// tapped. The game's popups derive from it and fill its window; MakePopup builds the frame:
//
//   class ShopPopup : public Popup { ... void Opening() override { RefreshPrices(); } };
//   auto& shop = MakePopup<ShopPopup>(hud, "Shop");
//   MakeButton(shop.window(), "ui/button_ok", [&] { shop.Close(); });
//   shop.Open();
//
// It starts closed (inactive). While it shrinks away its buttons are dead but its backdrop still
// blocks, so a second tap never lands on what is behind.
#include <string>

#include "engine/core/event.h"
#include "engine/core/tween.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

class Popup : public Component {
 public:
  struct Settings {
    float openSeconds = 0.4f;
    float closeSeconds = 0.22f;
    /// How far the grow-in overshoots (the back ease's overshoot).
    float overshoot = 1.70158f;
    Color backdrop = Color::Hex(0x3B2C4A, 0.3f);
    float backdropSeconds = 0.25f;
    /// A tap on the backdrop closes it too.
    bool closeOnBackdrop = false;
    /// Destroyed once closed, rather than put away for next time.
    bool destroyOnClose = false;
    std::string openSound = "pop";
  };

  /// The parts MakePopup builds.
  struct Parts {
    Ref<Image> backdrop{};
    Ref<RectTransform> window{};
    Ref<Button> close{};
  };

  Popup() = default;
  explicit Popup(Settings s) : config(std::move(s)) {}

  Event<> OnOpened;
  Event<> OnClosed;

  void Open();
  void Close();
  bool isOpen() const { return state == State::Open || state == State::Opening; }
  bool moving() const { return state == State::Opening || state == State::Closing; }

  /// Where the popup's content goes.
  Object& window() const;
  Image* backdrop() const { return parts.backdrop.get(); }
  Button* closeButton() const { return parts.close.get(); }
  const Settings& settings() const { return config; }

  /// For the builder: the frame to animate.
  void Attach(Parts p);

 protected:
  /// Just before it grows in; the place to fill in what it shows.
  virtual void Opening() {}
  /// Fully in.
  virtual void Opened() {}
  /// Just before it shrinks away.
  virtual void Closing() {}
  /// Fully away.
  virtual void Closed() {}

 private:
  enum class State { Closed, Opening, Open, Closing };

  CanvasGroup& Group();
  void Finish(State now);

  Settings config;
  Parts parts;
  State state = State::Closed;
  TweenId growth = 0;
  TweenId fade = 0;
};

}  // namespace engine
