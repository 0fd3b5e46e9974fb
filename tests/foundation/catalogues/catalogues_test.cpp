/*
 * Checks how the catalogues look up rows, draw prizes, copy a part, read JSON and get bound in the
 * container. Most tests use small records filled in code or a short JSON text written to a
 * temporary file and read back through the catalogue's own Load. Unfit data must leave an empty
 * catalogue and one logged error, which the test takes from the log. The last test alone uses the
 * shipped assets, so it sets the default asset store and clears it again at the end.
 */
#include <gtest/gtest.h>

#include <map>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/render/asset_store.h"
#include "foundation/catalogues/repositories_installer.h"
#include "foundation/catalogues/spawn_settings.h"
#include "foundation/save/user_data.h"

namespace foundation {
namespace {

using engine::testing::EngineTest;

// The temporary folder is a member, so each test gets its own and cannot see a file left by
// another.
class CataloguesTest : public EngineTest {
 protected:
  /// Writes a catalogue file and reads it back as that catalogue.
  template <class T>
  T Read(const std::string& json) {
    // Every call writes over the same file, and its name is what an error about unreadable JSON is
    // expected to mention.
    engine::testing::WriteAll(dir / "catalogue.json", json);
    return T::Load((dir / "catalogue.json").string());
  }
  engine::testing::TempFolder dir;
};

// Starts from a default record and lets the caller set only the members a test cares about, so
// that a record can be built inside a push_back.
template <class T, class F>
T Made(F fill) {
  T t;
  fill(t);
  return t;
}

TEST_F(CataloguesTest, LookupsTakeTheFirstMatchAndGiveNullForUnknownKeys) {
  BuildingsRepository buildings;
  // Two rows share a key and differ only in the picture, so the picture tells which row was found.
  for (const char* picture : {"first", "second"}) {
    buildings.buildList.push_back(Made<BuildingInfo>([&](auto& b) { b.name = BuildingName::Vet, b.active = picture; }));
  }
  ASSERT_NE(buildings.GetInfo(BuildingName::Vet), nullptr);
  EXPECT_EQ(buildings.GetInfo(BuildingName::Vet)->active, "first");
  EXPECT_EQ(buildings.GetInfo(BuildingName::Farm), nullptr);

  CharactersRepository cast;
  for (CharactersName n : {CharactersName::Jelvy, CharactersName::Torvik}) {
    cast.characterList.push_back(Made<CharactersData>([&](auto& c) { c.name = n; }));
  }
  // The lookup points into the catalogue's own list and makes no copy, so the pointer holds only
  // while that list is not resized.
  EXPECT_EQ(cast.GetInfo(CharactersName::Torvik), &cast.characterList[1]);
  EXPECT_EQ(cast.GetInfo(CharactersName::Zindle), nullptr);

  KidCloth wardrobe;
  wardrobe.hatsInfos.resize(1);
  wardrobe.outfitInfos.resize(2);
  wardrobe.shoesInfos.resize(3);
  EXPECT_EQ(wardrobe.GetInfos(ClothesGroup::Hat), &wardrobe.hatsInfos);
  EXPECT_EQ(wardrobe.GetInfos(ClothesGroup::Outfit), &wardrobe.outfitInfos);
  EXPECT_EQ(wardrobe.GetInfos(ClothesGroup::Other), &wardrobe.shoesInfos);
  // A value outside the three groups gives null, not some default list.
  EXPECT_EQ(wardrobe.GetInfos(ClothesGroup(3)), nullptr);

  PrizesInfo prizes;
  for (int amount : {50, 99}) {
    prizes.prizesData.push_back(Made<PrizeModel>([&](auto& p) { p.id = "coins_50", p.amount = amount; }));
  }
  EXPECT_EQ(prizes.GetPrizeData("coins_50")->amount, 50);
  EXPECT_EQ(prizes.GetPrizeData("Coins_50"), nullptr);  // ids compare exactly
  EXPECT_EQ(prizes.GetPrizeData(""), nullptr);

  PackageInfo shop;
  for (const char* id : {"spins", "Torvik"}) {
    shop.packageViews.push_back(Made<PackageViewInfo>([&](auto& v) { v.id = id; }));
    shop.packageModels.push_back(Made<PackageCard>([&](auto& c) { c.idCard = id; }));
  }
  EXPECT_EQ(shop.GetPackage("Torvik"), &shop.packageViews[1]);
  EXPECT_EQ(shop.GetPackage("torvik"), nullptr);
  // Both lists come back as pointers to the stored rows, in stored order.
  EXPECT_EQ(shop.GetAllPackages(), (std::vector<const PackageViewInfo*>{&shop.packageViews[0], &shop.packageViews[1]}));
  EXPECT_EQ(shop.GetAllPackageModels(), (std::vector<const PackageCard*>{&shop.packageModels[0], &shop.packageModels[1]}));
}

TEST_F(CataloguesTest, AShopItemGivesItsOwnPrizeOrAnUnownedDecorationOrPart) {
  engine::Engine engine(engine::testing::ManualSettings());
  PrizesInfo prizes;
  auto add = [&](ProductType type, const char* id) {
    prizes.prizesData.push_back(Made<PrizeModel>([&](auto& p) { p.productType = type, p.id = id; }));
  };
  add(ProductType::Coins, "coins_50");
  // The order of adding fixes the indices used below: coins at 0, tree at 1, bench at 2, lamp at
  // 3, then siren at 4 and fin at 5.
  for (const char* id : {"tree", "bench", "lamp"}) add(ProductType::Decoration, id);
  for (const char* id : {"siren", "fin"}) add(ProductType::CarCustomizationDetail, id);
  UserData player(UserData::CarStep::Skip);
  // With tree and fin owned, a draw is left with bench and lamp among the decorations and siren
  // alone among the parts.
  player.decorNames.Add("tree");
  player.customizationPartNames.Add("fin");

  auto item = [](ProductType type, const char* id) {
    return Made<PrizeItem>([&](auto& i) { i.productType = type, i.idPrize = id; });
  };
  // A named prize is found by its id alone: the item says Decoration, yet the coins prize is
  // returned.
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Decoration, "coins_50"), player), &prizes.prizesData[0]);
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Decoration, "tree"), player), &prizes.prizesData[1]);  // named: owned or not
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Decoration, "swing"), player), nullptr);
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Coins, ""), player), nullptr);
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Spin, ""), player), nullptr);

  std::map<std::string, int> drawn;
  // An even draw gives each of the two about 200 of 400, with a standard deviation of 10. The
  // limit of 140 lies six deviations lower, so chance will hardly ever fail it, while a strong
  // bias will.
  for (int i = 0; i < 400; ++i) ++drawn[prizes.GetPrizeData(item(ProductType::Decoration, ""), player)->id];
  // Two names and no more: the owned tree is never drawn.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn["bench"], 140);
  EXPECT_GT(drawn["lamp"], 140);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(prizes.GetPrizeData(item(ProductType::CarCustomizationDetail, ""), player)->id, "siren");

  player.decorNames.Add("bench");
  player.decorNames.Add("lamp");
  // With all three decorations owned, the same request that drew one before now gives null, so
  // callers have to expect it.
  EXPECT_EQ(prizes.GetPrizeData(item(ProductType::Decoration, ""), player), nullptr);
}

TEST_F(CataloguesTest, ACopiedCarPartHasNoEffect) {
  engine::Engine engine(engine::testing::ManualSettings());
  engine.RegisterScene("Garage", [](engine::Scene&) {});
  // The effect is an object in a scene, so a scene has to be running before the part can be given
  // one.
  engine.Start("Garage");
  CarCustomizationDetail part;
  part.id = "tasat_star";
  part.partType = PartType::Tasat;
  part.icon = "garage/hubcap_star";
  part.color = engine::Color::Hex(0xFF6B5E);
  part.price = 150;
  part.onlyAds = true;
  part.particle = engine.activeScene().Create("Sparkles");
  CarCustomizationDetail copy = CarCustomizationDetail::CopyOf(part);
  // The copy leaves out the particle and the original keeps its own; the other members are carried
  // over unchanged.
  EXPECT_FALSE(copy.particle);
  EXPECT_TRUE(part.particle);
  EXPECT_EQ(copy.id, part.id);
  EXPECT_EQ(copy.partType, part.partType);
  EXPECT_EQ(copy.icon, part.icon);
  EXPECT_EQ(copy.color, part.color);
  EXPECT_EQ(copy.price, part.price);
  EXPECT_EQ(copy.onlyAds, part.onlyAds);
}

TEST_F(CataloguesTest, DataReadsEnumerationsByNameOrNumberAndKeepsDefaultsForAbsentMembers) {
  auto parts = Read<CarsCustomizationRepository>(R"({"carsCustomizationDetails": [
      {"id": "siren", "partType": "Siren", "color": [1, 0.5, 0, 1], "price": 250},
      {"id": "fin", "partType": 7}]})");
  ASSERT_EQ(parts.CarsCustomizationDetails().size(), 2u);
  EXPECT_EQ(parts.CarsCustomizationDetails()[0].partType, PartType::Siren);
  EXPECT_EQ(parts.CarsCustomizationDetails()[0].color, (engine::Color{1, 0.5f, 0, 1}));
  // The number 7 stands for Mixer, so reordering the enumeration would change the meaning of data
  // written with numbers. Names in the data do not depend on the order.
  EXPECT_EQ(parts.CarsCustomizationDetails()[1].partType, PartType::Mixer);
  EXPECT_EQ(parts.CarsCustomizationDetails()[1].color, engine::Color::White());

  auto prizes = Read<PrizesInfo>(R"({"prizesData": [{"id": "x", "purchaseType": 1, "productType": "ShopCharacter"}]})");
  ASSERT_EQ(prizes.prizesData.size(), 1u);
  EXPECT_EQ(prizes.prizesData[0].purchaseType, PurchaseType::NonConsumables);
  EXPECT_EQ(prizes.prizesData[0].productType, ProductType(11));

  auto cars = Read<CarSpawnSettings>(R"({"positionY1": -3.9, "speed": 1.5})");
  EXPECT_FLOAT_EQ(cars.positionY1, -3.9f);
  EXPECT_FLOAT_EQ(cars.speed, 1.5f);
  // The member is absent from the JSON and keeps the default of its record.
  EXPECT_FLOAT_EQ(cars.positionX2, 0.0f);
}

// Designer data that does not fit its record is an error naming the place, and the catalogue is
// empty rather than half read.
TEST_F(CataloguesTest, DataThatDoesNotFitIsAnErrorNamingTheMember) {
  // Pairs a faulty text with the part of the error that must point to the fault. Positions count
  // from zero, so an unknown name in the second building is reported at "[1] name".
  struct Case {
    const char* json;
    const char* named;
  };
  const Case cases[] = {
      {R"({"buildList": [{"name": "Vet"}, {"name": "Bakery"}]})", "buildList: [1] name"},
      {R"({"buildList": [{"name": "Vet", "residents": [{"name": 40}]}]})", "residents: [0] name"},
      {R"({"buildList": [{"name": "Vet", "seconds": "ten"}]})", "seconds"},
      {R"({"buildList": [{"name": "Vet", "seconds": 1.5}]})", "seconds"},
      {R"({"buildList": {"name": "Vet"}})", "buildList"},
      {R"({"buildList": [)", "catalogue.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // Holds also where an earlier row was good: the valid "Vet" before the unknown "Bakery" is
    // dropped as well.
    EXPECT_TRUE(Read<BuildingsRepository>(c.json).buildList.empty());
    // Taking the errors also empties the log, so each case sees its own single error.
    auto errors = engine::log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
  }
  // A missing file behaves like unfit data: an empty catalogue and one error, with no exception to
  // catch.
  EXPECT_TRUE(BuildingsRepository::Load((dir / "missing.json").string()).buildList.empty());
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

TEST_F(CataloguesTest, TheInstallerBindsEachCatalogueForTheRun) {
  engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(PUDDLEWICK_BUILD_DIR "/assets"));
  engine::Container container;
  RepositoriesInstaller::InstallBindings(container);
  auto& installer = container.Resolve<RepositoriesInstaller>();
  // The addresses are equal, so the container hands out the installer's own members and not
  // copies. A change made through one is seen through the other.
  EXPECT_EQ(&container.Resolve<CharactersRepository>(), &installer.charRepository);
  EXPECT_EQ(&container.Resolve<PrizesInfo>(), &installer.prizesRepository);
  EXPECT_EQ(&container.Resolve<CarsCustomizationRepository>(), &installer.carsCustomizationRepository);
  EXPECT_TRUE(container.Has<CarRepository>() && container.Has<BuildingsRepository>() &&
              container.Has<ClothersRepositoty>() && container.Has<DecorationRepository>() &&
              container.Has<StickerBookRepository>() && container.Has<PackageInfo>());
  // Counts the shipped cast, so adding or removing a character means changing this number.
  EXPECT_EQ(container.Resolve<CharactersRepository>().characterList.size(), 9u);
  EXPECT_NE(container.Resolve<PrizesInfo>().GetPrizeData("coins_1000"), nullptr);
  // The checks above do not end the test early, so this line is reached even when one of them
  // fails.
  engine::AssetStore::SetDefault(nullptr);
}

}  // namespace
}  // namespace foundation
