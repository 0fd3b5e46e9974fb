/*
 * Returns a recipe that builds one garment item under a given root: a button as the frame, the
 * garment picture inside it, then a price tag and a tick beside the button. The Dress component is
 * added last, because its settings take handles to the parts made before it.
 */
#include "characters/dressing/dress_layout.h"

#include "characters/dressing/dress.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"

namespace characters {
namespace {

using engine::Anchor;

constexpr glm::vec2 kCell{170.0f, 170.0f};
constexpr glm::vec2 kGarmentBox{118.0f, 104.0f};
constexpr glm::vec2 kTagSize{150.0f, 56.0f};
constexpr float kTagCoinScale = 0.7f;

}  // namespace

engine::Template DressItemTemplate() {
  return [](engine::Object& root) {
    root.Add<engine::RectTransform>().SetSizeDelta(kCell);
    engine::Button& frame = engine::MakeButton(root, "ui/slot_character", nullptr, "Frame");
    frame.rect().Stretch();
    // This sprite is only a starting picture; Dress::Init replaces it in each of its states.
    engine::Image& garment = engine::MakeImage(frame.object(), "cast/hat_cap", "Garment");
    garment.SetPreserveAspect(true);
    // The picture, tag, coin and tick ignore raycasts so that a tap on them is not kept from the
    // button.
    garment.SetRaycastTarget(false);
    garment.rect().CentreOn(Anchor::Centre, {0.0f, 4.0f});
    garment.rect().SetSizeDelta(kGarmentBox);

    engine::Image& tag = engine::MakePanel(root, "ui/counter_coins", kTagSize, "Price");
    tag.SetRaycastTarget(false);
    tag.rect().CentreOn(Anchor::Bottom, {0.0f, -8.0f});
    engine::Image& coin = engine::MakeImage(tag.object(), "ui/icon_coin", "Coin");
    coin.SetRaycastTarget(false);
    coin.rect().CentreOn(Anchor::Left, {26.0f, 0.0f});
    coin.transform().SetLocalScale(kTagCoinScale);
    engine::Label& cost = engine::MakeLabel(tag.object(), "0", {.size = 34, .color = foundation::kInk}, "Cost");
    cost.rect().Stretch({50, 0, 12, 0});

    engine::Image& worn = engine::MakeImage(root, "ui/icon_check", "Worn");
    worn.SetRaycastTarget(false);
    worn.rect().CentreOn(Anchor::TopRight, {-20.0f, -20.0f});
    worn.object().SetActive(false);
    // The tag and the tick both start hidden, and Dress::Init raises whichever the state calls
    // for.
    tag.object().SetActive(false);

    root.Add<Dress>(Dress::Settings{
        .dress = garment, .toBuyBt = frame, .costText = cost, .blockedCostPanel = tag, .isWorn = worn});
  };
}

}  // namespace characters
