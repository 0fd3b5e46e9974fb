/*
 * Makes a pin for each map item, shows or hides the panel, and clears it again; localList_ holds
 * the pins and currentState_ decides what the next OpenClose does.
 */
#include "characters/card/map_panel.h"

#include "engine/core/tween.h"
#include "engine/ui/image.h"

namespace characters {

void MapPanel::InitPanel(const std::vector<foundation::MapItem>& mapInfo) {
  if (!settings.mapItemTemplate) return;
  for (const foundation::MapItem& item : mapInfo) {
    engine::Object& pin = scene().Instantiate(settings.mapItemTemplate, "Pin", &object());
    if (auto* image = pin.GetInChildren<engine::Image>(true)) image->SetSprite(item.icon);
    localList_.emplace_back(pin);
  }
}

void MapPanel::OpenClose() {
  const bool show = currentState_ == MapState::Close;
  object().SetActive(show);
  currentState_ = show ? MapState::Open : MapState::Close;
}

void MapPanel::ResetPanel() {
  // The pins move to a list of their own for the delayed call, so pins that InitPanel adds before
  // it runs are not destroyed with them.
  std::vector<engine::Ref<engine::Object>> pins = std::move(localList_);
  localList_.clear();
  // The pins go a moment later, once the card has begun to close.
  engine::tween::DelayedCall(kPinsGoneSeconds, [pins] {
    for (auto& pin : pins) pin.IfAlive([](engine::Object& o) { o.Destroy(); });
  }).Owner(object());
  currentState_ = MapState::Close;
  object().SetActive(false);
}

}  // namespace characters
