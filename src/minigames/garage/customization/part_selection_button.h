#pragma once
// One card on a shelf of car parts: the part's picture, and over it a price tag to buy it or a
// film badge to unlock it by watching an advert.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/catalogues/cars_customization_repository.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace garage {

class PartSelectionButton : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Image> spriteHolder{};
    engine::Ref<engine::Button> button{};
    engine::Ref<engine::Button> adButton{};
    engine::Ref<engine::Button> buyButton{};
    engine::Ref<engine::Label> priceText{};
  };

  PartSelectionButton() = default;
  explicit PartSelectionButton(Settings s) : settings(std::move(s)) {}

  void Init(const foundation::CarCustomizationDetail& carCustomizationDetail);
  /// The card was tapped: heard only once it is neither locked nor advert-only.
  void Button_OnClick();
  void SubscribeToBuyButton(std::function<void(PartSelectionButton&)> action);
  void SubscribeToAdButton(std::function<void(PartSelectionButton&)> action);
  /// Lifts the coin lock, or else the advert lock.
  void Unlock();

  std::string Sprite() const;
  bool OnlyAds() const { return onlyAds; }
  int Price() const { return price; }
  bool IsLocked() const { return isLocked; }
  const std::string& PartID() const { return partID; }
  engine::Button* buyButton() const { return settings.buyButton.get(); }
  engine::Button* adButton() const { return settings.adButton.get(); }
  engine::Button* button() const { return settings.button.get(); }

  engine::Event<> OnClick;

 private:
  Settings settings;
  bool onlyAds = false;
  int price = 0;
  bool isLocked = false;
  std::string partID;
  bool listening = false;
};

}  // namespace garage
