#pragma once
// Tools that stay locked in the bag until the child watches a video: each has its own advert badge;
// when the video pays, the badge goes and the tool can be picked up for the rest of the visit.
// Nothing of it is kept: the next visit finds every such tool locked again.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/vet/mission.h"

namespace engine {
class Collider;
}

namespace foundation {
class AdsService;
class Base3DButton;
}  // namespace foundation

namespace minigames {
class ActionItemBase;
}

namespace vet {

class PremiumItem : public engine::Component {
 public:
  struct Settings {
    engine::Ref<foundation::Base3DButton> buttonForUnlock{};
    engine::Ref<minigames::ActionItemBase> itemForUnlock{};
  };

  PremiumItem() = default;
  explicit PremiumItem(Settings s) : settings(std::move(s)) {}

  foundation::Base3DButton* ButtonForUnlock() const { return settings.buttonForUnlock.get(); }
  minigames::ActionItemBase* ItemForUnlock() const { return settings.itemForUnlock.get(); }
  /// With the tool's collider off it takes no finger at all.
  virtual void SetPurchased(bool state);
  bool purchased() const;

 private:
  void OnCreated() override;

  Settings settings;
  engine::Ref<engine::Collider> collider2D{};
};

class PremiumMissionBase : public MissionBase {
 public:
  struct Premium {
    std::vector<engine::Ref<PremiumItem>> premiumItems{};
  };

  PremiumMissionBase() = default;
  PremiumMissionBase(MissionBase::Settings s, Premium premium) : MissionBase(s), premium(std::move(premium)) {}
  void Construct(foundation::AdsService& ads);

  virtual void ShowAd(PremiumItem& item);
  virtual void UnlockItem();
  PremiumItem* clickedRewardButton() const { return clicked.get(); }

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

  Premium premium;
  engine::Ref<foundation::AdsService> adsService{};

 private:
  engine::Ref<PremiumItem> clicked{};
  std::vector<engine::ListenerId> buttonListeners;
  std::vector<engine::ListenerId> rewardListeners;
};

}  // namespace vet
