// The dressing-up bay played by taps: parts go on a copy of the car's look and are kept at OK,
// leaving without OK keeps the old look, buying takes coins, an advert unlocks a card for this
// visit, and the photo after OK lands in the town's album (or is skipped).
#include <gtest/gtest.h>

#include "bay_fixture.h"
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace garage {
namespace {

using foundation::CarType;
using foundation::CustomizePartData;
using foundation::PartType;

class CustomizationSceneTest : public testing::BayTest {};

TEST_F(CustomizationSceneTest, PartsGoOnACopyAndOkReplacesTheStoredLookOnce) {
  StoreLook(CarType::Car3, {{PartType::Tasat, "tasat_star"}, {PartType::Ribbon, "ribbon_stripes"}});
  save().userData.customizationPartNames.Add("tasat_flower");
  Open(CarType::Car3);
  EXPECT_EQ(Look(PartType::Tasat), (std::vector<std::string>{"garage/hubcap_star", "garage/hubcap_star"}));

  TapCard(PartType::Tasat, "tasat_flower");
  EXPECT_EQ(Look(PartType::Tasat), (std::vector<std::string>{"garage/hubcap_flower", "garage/hubcap_flower"}));
  EXPECT_EQ(journal.back(), "PuttingNewStuff");
  // Until OK the stored look is the old one, in memory and on disk.
  EXPECT_EQ(save().carsData.GetCarData(CarType::Car3).customizePartsData[0].partId, "tasat_star");

  // A reset takes off the saved parts as well, and still leaves the stored look alone.
  ASSERT_TRUE(ResetButton().object().activeSelf());
  Tap(ResetButton());
  EXPECT_EQ(Look(PartType::Ribbon), (std::vector<std::string>{"-"}));
  EXPECT_FALSE(ResetButton().object().activeSelf());
  EXPECT_TRUE(save().carsData.HasCarData(CarType::Car3));

  TapCard(PartType::Tasat, "tasat_flower");
  PressOk();
  Tap(Ok());  // OK is still on screen while it leaves: a second tap ends nothing twice
  Run(1.0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "ok"), 1);
  auto stored = foundation::CarsData{};
  ASSERT_NO_THROW(foundation::ReadText(engine::Prefs::GetString(foundation::SaveSystem::kCarsKey), stored));
  ASSERT_EQ(stored.carsData.size(), 1u);
  EXPECT_EQ(stored.carsData[0].customizePartsData, (std::vector<CustomizePartData>{{PartType::Tasat, "tasat_flower"}}));
}

TEST_F(CustomizationSceneTest, LeavingWithoutOkKeepsTheOldLookForTheNextVisit) {
  StoreLook(CarType::Car1, {{PartType::Mixer, "mixer_luggage"}});
  save().userData.customizationPartNames.Add("mixer_spoiler_wing");
  Open(CarType::Car1);
  TapCard(PartType::Mixer, "mixer_spoiler_wing");
  Tap(ResetButton());
  EXPECT_EQ(Look(PartType::Mixer), (std::vector<std::string>{"-"}));

  Open(CarType::Car1);  // the game was left by the exit popup and played again
  EXPECT_EQ(Look(PartType::Mixer), (std::vector<std::string>{"garage/roof_luggage"}));
  EXPECT_EQ(save().carsData.GetCarData(CarType::Car1).customizePartsData,
            (std::vector<CustomizePartData>{{PartType::Mixer, "mixer_luggage"}}));
}

TEST_F(CustomizationSceneTest, BuyingTakesTheCoinsOnlyWhenThereAreEnough) {
  struct Case {
    int coins;
    bool bought;
  };
  // tasat_star costs 150.
  for (Case c : {Case{500, true}, Case{150, true}, Case{149, false}}) {
    SCOPED_TRACE(c.coins);
    while (save().userData.customizationPartNames.Remove("tasat_star")) {
    }
    Open(CarType::Car3);
    GiveCoins(c.coins);
    TapTab(PartType::Tasat);
    PartSelectionButton& card = Card("tasat_star");
    ASSERT_TRUE(card.IsLocked());
    Tap(*card.button());  // a locked card does not go on
    EXPECT_EQ(Look(PartType::Tasat)[0], "-");

    size_t owned = save().userData.customizationPartNames.size();
    Tap(*card.buyButton());
    EXPECT_EQ(NoMoneyShown(), !c.bought);
    EXPECT_EQ(card.IsLocked(), !c.bought);
    EXPECT_EQ(save().userData.GetCoins(), c.bought ? c.coins - 150 : c.coins);
    EXPECT_EQ(save().userData.customizationPartNames.size(), owned + (c.bought ? 1 : 0));
    if (!c.bought) continue;
    // Bought is written at once, and the counter shows the loss before it counts down.
    EXPECT_NE(engine::Prefs::GetString(foundation::SaveSystem::kUserKey).find("tasat_star"), std::string::npos);
    Run(1.5);
    Tap(*card.button());
    EXPECT_EQ(Look(PartType::Tasat)[0], "garage/hubcap_star");
  }
}

TEST_F(CustomizationSceneTest, AnAdvertUnlocksACardForThisVisitOnly) {
  Open(CarType::Car3);
  TapTab(PartType::Tasat);
  PartSelectionButton& card = Card("tasat_spokes");
  ASSERT_TRUE(card.OnlyAds());
  ASSERT_TRUE(card.adButton()->object().activeSelf());
  Tap(*card.adButton());
  Run(engine::LocalAdverts::kRewardedSeconds + 0.5);
  EXPECT_FALSE(card.OnlyAds());
  Tap(*card.button());
  EXPECT_EQ(Look(PartType::Tasat)[0], "garage/hubcap_spokes");

  Open(CarType::Car3);
  TapTab(PartType::Tasat);
  EXPECT_TRUE(Card("tasat_spokes").OnlyAds());
}

TEST_F(CustomizationSceneTest, ShelvesHoldOnlyTheCarsKindsAndNoMoreCardsThanTheCatalogue) {
  Open(CarType::Car2);
  std::vector<PartType> kinds;
  for (auto* shelf : bay->usedPartsSelections()) kinds.push_back(shelf->PartType());
  EXPECT_EQ(kinds, (std::vector<PartType>{PartType::Glass, PartType::Tasat, PartType::Wheel, PartType::Siren,
                                          PartType::Ribbon}));
  EXPECT_EQ(Shelf(PartType::Siren).cards().size(), 1u);
  EXPECT_EQ(Shelf(PartType::Tasat).cards().size(), 3u);
  // The glass card plays its own sound.
  save().userData.customizationPartNames.Add("glass_sea");
  Open(CarType::Car2);
  TapCard(PartType::Glass, "glass_sea");
  EXPECT_EQ(journal.back(), "Correct");
}

TEST_F(CustomizationSceneTest, OkDropsInOnceEveryTabHasBeenOpenedOrAfterSevenSeconds) {
  Open(CarType::Car3);
  auto& ui = Ui();
  EXPECT_EQ(ui.openedPanels(), 1);  // the first tab opens by itself
  for (PartType kind : {PartType::Tasat, PartType::Tasat, PartType::Wheel, PartType::Mixer})
    TapTab(kind);
  EXPECT_EQ(ui.openedPanels(), 4);  // a tab opened again is not counted again
  EXPECT_FALSE(ui.okButtonShowed());
  TapTab(PartType::Ribbon);
  EXPECT_TRUE(ui.okButtonShowed());

  Open(CarType::Car3);
  Run(5.0);
  EXPECT_FALSE(Ui().okButtonShowed());
  Run(2.5);
  EXPECT_TRUE(Ui().okButtonShowed());
}

TEST_F(CustomizationSceneTest, ThePhotoLandsInTheTownsAlbumAndContinueTakesNone) {
  for (bool photo : {true, false}) {
    SCOPED_TRACE(photo);
    size_t before = Pictures().size();
    Open(CarType::Car4);
    PressOk();
    Run(1.0);
    ASSERT_TRUE(ContinueButton().object().activeSelf());
    Tap(photo ? PhotoButton() : ContinueButton());
    Run(0.5);
    EXPECT_EQ(journal.back(), photo ? "ok" : "GassCharging");
    Run(3.0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "car gone"), 1);
    journal.clear();
    EXPECT_EQ(Pictures().size(), before + (photo ? 1 : 0));
    EXPECT_EQ(Album().albumPics().Pics.size(), before + (photo ? 1 : 0));
    if (photo) {
      EXPECT_TRUE(std::filesystem::exists(Album().path()));
    }
  }
}

TEST_F(CustomizationSceneTest, AFolderThatCannotTakeThePhotoLeavesNoEntryAndTheStepGoesOn) {
  std::filesystem::create_directories(folder.path());
  // A file where the picture folder belongs: nothing can be written under it.
  { std::ofstream(folder.path() / "Screenshots") << "x"; }
  Open(CarType::Car4);
  PressOk();
  Run(1.0);
  Tap(PhotoButton());
  Run(4.0);
  engine::log::TakeErrors();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "car gone"), 1);
  EXPECT_TRUE(Album().albumPics().Pics.empty());
}

TEST_F(CustomizationSceneTest, ARecordWithoutBoughtPartsGetsAnEmptyListSaved) {
  save().SaveUserData();
  std::string text = engine::Prefs::GetString(foundation::SaveSystem::kUserKey);
  auto json = nlohmann::json::parse(text);
  json.erase("customizationPartNames");
  engine::Prefs::SetString(foundation::SaveSystem::kUserKey, json.dump());
  Open(CarType::Car3);
  auto saved = nlohmann::json::parse(engine::Prefs::GetString(foundation::SaveSystem::kUserKey));
  EXPECT_EQ(saved["customizationPartNames"], nlohmann::json::array());
}

}  // namespace
}  // namespace garage

namespace garage {
namespace {

TEST_F(CustomizationSceneTest, SavedCarsOfAnUnknownTypeOrPartAreLeftOutAndTheRestLoads) {
  // A car type and a part kind this game does not know, and a part the catalogue does not have.
  engine::Prefs::SetString(foundation::SaveSystem::kCarsKey, R"({"carsData":[
      {"carType":9,"customizePartsData":[{"partType":3,"partId":"tasat_star"}]},
      {"carType":2,"customizePartsData":[{"partType":3,"partId":"no_such_cap"},{"partType":40,"partId":"x"},
                                         {"partType":8,"partId":"ribbon_flames"}]}]})");
  Open(CarType::Car3);
  ASSERT_EQ(save().carsData.carsData.size(), 1u);
  EXPECT_EQ(Look(PartType::Ribbon), (std::vector<std::string>{"garage/deco_flames"}));
  EXPECT_EQ(Look(PartType::Tasat), (std::vector<std::string>{"-", "-"}));
  PressOk();
  Run(1.0);
  foundation::CarsData stored;
  foundation::ReadText(engine::Prefs::GetString(foundation::SaveSystem::kCarsKey), stored);
  ASSERT_EQ(stored.carsData.size(), 1u);
  EXPECT_EQ(stored.carsData[0].customizePartsData,
            (std::vector<CustomizePartData>{{PartType::Ribbon, "ribbon_flames"}}));
}

}  // namespace
}  // namespace garage
