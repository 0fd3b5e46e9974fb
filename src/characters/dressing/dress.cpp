/*
 * Fills one wardrobe item from a garment record and its state, and passes the button's tap on as
 * the item's own event. Init may be called again on the same item, which is how the panel reuses
 * items and redraws a change of state. Switching the item off hides its tick and price tag, so
 * Init has to follow each reactivation.
 */
#include "characters/dressing/dress.h"

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace characters {

using foundation::ClothState;

std::string_view GroupName(foundation::ClothesGroup group) {
  switch (group) {
    case foundation::ClothesGroup::Hat: return "Hat";
    case foundation::ClothesGroup::Outfit: return "Outfit";
    case foundation::ClothesGroup::Other: return "Other";
  }
  return "";
}

namespace {

void ShowPart(const engine::Ref<engine::Image>& part, bool shown) {
  part.IfAlive([shown](engine::Image& image) { image.object().SetActive(shown); });
}

bool Shown(const engine::Ref<engine::Image>& part) {
  engine::Image* image = part.get();
  return image && image->object().activeSelf();
}

}  // namespace

void Dress::Init(const foundation::ClothesInfo& info, ClothState state) {
  _data = info;
  _state = state;
  // Cleared for every state, because only Selected raises the tick again.
  ShowPart(settings.isWorn, false);
  engine::Image* picture = settings.dress.get();
  switch (state) {
    case ClothState::Selected:
      ShowPart(settings.isWorn, true);
      // A worn garment is drawn as an owned one plus the tick, so it shares the picture and tag
      // handling below.
      [[fallthrough]];
    case ClothState::Available:
      if (picture) picture->SetSprite(info.cloth);
      if (Shown(settings.blockedCostPanel)) ShowPart(settings.blockedCostPanel, false);
      break;
    case ClothState::NoCloth:
      if (picture) picture->SetSprite(info.noCloth);
      settings.costText.IfAlive([&](engine::Label& label) { label.SetText(std::to_string(info.cost)); });
      // A garment with cost 0 gets the not-owned picture but does not raise the tag.
      if (!Shown(settings.blockedCostPanel) && info.cost > 0) ShowPart(settings.blockedCostPanel, true);
      break;
  }
}

void Dress::OnSceneStart() {
  settings.toBuyBt.IfAlive([this](engine::Button& button) { button.OnClick.Add(*this, [this] { OnClick(*this); }); });
}

void Dress::OnDeactivated() {
  ShowPart(settings.isWorn, false);
  ShowPart(settings.blockedCostPanel, false);
}

}  // namespace characters
