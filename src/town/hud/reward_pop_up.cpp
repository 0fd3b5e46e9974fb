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
  // The prize is handed over from where its picture is, and flies from there to the panel.
  if (ITownPrizes* prizes = prizeService.get()) {
    glm::vec3 from = settings.rewardIcon ? settings.rewardIcon->transform().position() : object().transform().position();
    prizes->CollectPrize(prize, from, true, nullptr, 0.0f, true);
  }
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
