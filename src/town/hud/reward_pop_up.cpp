#include "town/hud/reward_pop_up.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace town {

void RewardPopUp::Show(const foundation::PrizeModel& won) {
  prize = won;
  settings.rewardIcon.IfAlive([&](engine::Image& i) { i.SetSprite(prize.sprite); });
  object().SetActive(true);
}

void RewardPopUp::Close() {
  // Handing the prize over (and flying its icon to the panel) waits for the economy's prize service.
  object().SetActive(false);
  OnClose();
}

void RewardPopUp::OnActivated() {
  settings.closeBt.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { Close(); }); });
}

void RewardPopUp::OnDeactivated() {
  settings.closeBt.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
}

}  // namespace town
