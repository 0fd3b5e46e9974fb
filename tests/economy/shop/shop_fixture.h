#pragma once
// The shop on a canvas of its own, with a plain no-money popup beside it, on the run's services as
// the game wires them. The apartment is an empty scene, so a load of it can be seen to arrive.
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include "economy/shop/package_item.h"
#include "economy/shop/shop_pop_up.h"
#include "economy/shop/shop_screen.h"
#include "engine/services/adverts.h"
#include "engine/services/services_system.h"
#include "engine/ui/ui_builders.h"
#include "foundation/session/session_data.h"
#include "foundation/ui/popups/no_money_pop_up.h"

namespace economy::testing {

class ShopTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    foundation::SessionData::Instance().BoughtCharacters.clear();
    engine->RegisterScene("ApartmentScene", [](engine::Scene&) {});
    build = [this](engine::Scene& s) {
      engine::Canvas& canvas = engine::MakeCanvas(s, "HUD");
      engine::Object& noMoneyObject = canvas.object().CreateChild("NoMoneyPopUp");
      noMoneyObject.Add<engine::RectTransform>();
      noMoney = &noMoneyObject.Add<foundation::NoMoneyPopUp>();
      noMoneyObject.SetActive(false);
      shop = &MakeShopPopUp(canvas.object(), noMoney.get());
    };
  }
  void TearDown() override {
    foundation::SessionData::Instance().BoughtCharacters.clear();
    EconomyTest::TearDown();
  }

  /// Only these friends are at home.
  void Own(std::initializer_list<foundation::CharactersName> friends) {
    for (foundation::CharactersName c : friends) save().OpenCharacter(c);
  }
  void OwnAllBut(std::initializer_list<foundation::CharactersName> missing) {
    for (foundation::CharactersName c : foundation::kFriends) {
      if (std::find(missing.begin(), missing.end(), c) == missing.end()) save().OpenCharacter(c);
    }
  }
  /// Opens the shop and lets it fill its cards.
  void Open() {
    shop->object().SetActive(true);
    Run(0.05);
  }
  /// The ids of the cards on screen, in strip order.
  std::vector<std::string> Shown() {
    std::vector<std::string> ids;
    for (const engine::Ref<PackageItem>& p : shop->parts().packageItems) {
      if (p->object().activeSelf() && p->Card()) ids.push_back(p->Card()->idCard);
    }
    return ids;
  }
  /// The card view on screen that holds this card.
  PackageItem& Card(const std::string& id) {
    for (const engine::Ref<PackageItem>& p : shop->parts().packageItems) {
      if (p->object().activeSelf() && p->Card() && p->Card()->idCard == id) return *p;
    }
    ADD_FAILURE() << "no card " << id << " on screen";
    return *shop->parts().packageItems.front();
  }
  void Tab(foundation::PackageType type) { shop->parts().togglesMap.at(type)->SetIsOn(true); }
  void Buy(const std::string& id) { Card(id).parts().buyBtn->OnClick(); }
  engine::LocalAdverts& adverts() { return engine->system<engine::ServicesSystem>()->adverts(); }
  std::string Stored() {
    return engine->system<engine::PreferenceSystem>()->store().GetString(foundation::SaveSystem::kUserKey, "");
  }

  engine::Ref<ShopPopUp> shop;
  engine::Ref<foundation::NoMoneyPopUp> noMoney;
};

}  // namespace economy::testing
