// The designers' catalogues as shipped: every picture they name is in the baked sheets, every key
// is one the game knows, and the rows the game counts on are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <iterator>
#include <set>

#include "../../engine/core/test_support.h"
#include "engine/render/asset_store.h"
#include "engine/render/atlas.h"
#include "foundation/catalogues/repositories_installer.h"
#include "foundation/catalogues/spawn_settings.h"
#include "foundation/config/app_config.h"
#include "foundation/save/buildings_score.h"
#include "foundation/save/record_text.h"

namespace foundation {
namespace {

// The build directory is joined to the path at compile time, so these tests read the baked output
// of this build and not the source art.
constexpr const char* kAssets = PUDDLEWICK_BUILD_DIR "/assets";

// Loads the whole set of catalogues afresh for each test and offers sprite checks against the
// baked sheets. The tests then follow names from one catalogue into another, where a mistake in
// the data would otherwise show only in play.
class CatalogueData : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The default store has to be in place before anything is loaded, since the check below and
    // the catalogues read through it.
    engine::AssetStore::SetDefault(std::make_shared<engine::AssetStore>(kAssets));
    // A fatal failure in SetUp keeps the test body from running, so missing sheets give this one
    // message instead of hundreds about pictures.
    ASSERT_TRUE(engine::Assets().Exists("art/cast.atlas.json")) << "the sheets are baked with the build";
    data.LoadAll();
    carSpawn = CarSpawnSettings::Load();
    characterSpawn = CharacterSpawnSettings::Load();
  }
  void TearDown() override {
    // Cleared so that later tests in the same program do not find this store as their default.
    engine::AssetStore::SetDefault(nullptr);
    EngineTest::TearDown();
  }

  /// "sheet/id" is a sprite of a baked sheet.
  bool SpriteExists(const std::string& name) {
    // Splits at the first slash: "garage/hubcap_star" is the sprite "hubcap_star" of the sheet
    // "garage". A name without a slash cannot match.
    auto slash = name.find('/');
    if (slash == std::string::npos) return false;
    std::string sheet = name.substr(0, slash);
    // Each sheet is loaded once per test. A null result is remembered too, so a missing sheet is
    // not tried again and its sprites are reported as missing.
    if (!sheets.count(sheet)) sheets[sheet] = engine::Atlas::Load(std::string(kAssets) + "/art/" + sheet + ".atlas.json");
    return sheets[sheet] && sheets[sheet]->Find(name.substr(slash + 1));
  }
  // Not fatal, so one run lists all the missing pictures it comes across, each with the row that
  // names it.
  void ExpectSprite(const std::string& name, const std::string& where) {
    EXPECT_TRUE(SpriteExists(name)) << where << " names the missing picture \"" << name << "\"";
  }

  RepositoriesInstaller data;
  CarSpawnSettings carSpawn;
  CharacterSpawnSettings characterSpawn;
  std::map<std::string, std::shared_ptr<const engine::Atlas>> sheets;
};

// Reports a key that appears more than once. Lookups by key return one row, so a second row with
// the same key could never be reached. For keys a, b, a the third insert fails and "a" is named.
template <class List, class Key>
void ExpectUniqueKeys(const List& list, Key key, const char* what) {
  std::set<std::string> seen;
  for (const auto& row : list) {
    std::string k{key(row)};
    EXPECT_TRUE(seen.insert(k).second) << what << " lists \"" << k << "\" twice";
  }
}

TEST_F(CatalogueData, EveryFriendHasACardAndAWardrobeWithPicturesThatExist) {
  ExpectUniqueKeys(data.charRepository.characterList, [](auto& c) { return Name(c.name); }, "the cast");
  ExpectUniqueKeys(data.clothersRepository.kidCloths, [](auto& k) { return Name(k.kidName); }, "the wardrobes");
  // Walks the fixed list of friends and not the cast, so a friend left out of the catalogue is
  // found instead of passed over.
  for (CharactersName friendName : kFriends) {
    std::string who{Name(friendName)};
    const CharactersData* card = data.charRepository.GetInfo(friendName);
    // Fatal, because the card is dereferenced from here on.
    ASSERT_NE(card, nullptr) << who << " has no card";
    for (const std::string& icon : {card->avatarInfo.smallIcon, card->avatarInfo.defaultIcon, card->avatarInfo.clothsIcon}) {
      ExpectSprite(icon, who);
    }
    // The skeleton is a file of its own, not a sprite in a sheet, so it is looked up as an asset.
    EXPECT_TRUE(engine::Assets().Exists(card->avatarInfo.cardSkeletonData)) << who;
    const PersonalInfo& info = card->personalInfo;
    // False only if none of the three texts is empty.
    EXPECT_FALSE(info.displayName.empty() || info.birthday.empty() || info.description.empty()) << who;
    EXPECT_GT(info.characterCost, 0) << who;
    EXPECT_FALSE(info.activities.empty()) << who;
    for (const Activities& a : info.activities) {
      ExpectSprite(a.activityIcon, who + "'s activity");
      const BuildingInfo* building = data.buildingsRepository.GetInfo(a.activityName);
      ASSERT_NE(building, nullptr) << who << " likes a building that is not in the catalogue";
      // Two catalogues have to agree: a building among a friend's activities must list that friend
      // as a resident. The other direction is not asked for, so a resident need not have the
      // building among the activities.
      EXPECT_TRUE(std::any_of(building->residents.begin(), building->residents.end(), [&](auto& r) { return r.name == friendName; }))
          << who << " likes " << Name(a.activityName) << " but cannot play there";
    }
    for (const MapItem& m : info.mapInfo) ExpectSprite(m.icon, who + "'s map");

    auto wardrobe = std::find_if(data.clothersRepository.kidCloths.begin(), data.clothersRepository.kidCloths.end(),
                                 [&](auto& k) { return k.kidName == friendName; });
    ASSERT_NE(wardrobe, data.clothersRepository.kidCloths.end()) << who << " has no wardrobe";
    // One tab icon for each of the three clothes groups walked below.
    EXPECT_EQ(wardrobe->categoryIcons.size(), 3u) << who;
    for (const std::string& icon : wardrobe->categoryIcons) ExpectSprite(icon, who + "'s wardrobe tab");
    // Declared outside the loop over the groups, so a garment name must be unique in the whole
    // wardrobe: a hat and an outfit cannot share one.
    std::set<std::string> ids;
    for (ClothesGroup group : {ClothesGroup::Hat, ClothesGroup::Outfit, ClothesGroup::Other}) {
      EXPECT_FALSE(wardrobe->GetInfos(group)->empty()) << who;
      for (const ClothesInfo& c : *wardrobe->GetInfos(group)) {
        EXPECT_TRUE(ids.insert(c.clothName).second) << who << " has two garments \"" << c.clothName << "\"";
        // Each garment needs two pictures, and both are checked.
        ExpectSprite(c.noCloth, who + "'s " + c.clothName);
        ExpectSprite(c.cloth, who + "'s " + c.clothName);
      }
    }
  }
}

TEST_F(CatalogueData, EveryConfiguredBuildingHasPicturesAndOneToTenResidentFriends) {
  // The buildings come from the settings built into the game, so this needs no settings file.
  auto order = AppConfig::ParseConfig(AppConfig::kDefaultSettings);
  ASSERT_TRUE(order);
  ExpectUniqueKeys(data.buildingsRepository.buildList, [](auto& b) { return Name(b.name); }, "the buildings");
  // Only configured buildings are checked in full. Others in the catalogue are covered by the
  // check for double names alone.
  for (BuildingName name : order->buildings) {
    const BuildingInfo* b = data.buildingsRepository.GetInfo(name);
    ASSERT_NE(b, nullptr) << Name(name) << " has no entry";
    std::string where{Name(name)};
    ExpectSprite(b->active, where);
    ExpectSprite(b->passive, where);
    EXPECT_GE(b->residents.size(), 1u) << where;
    EXPECT_LE(b->residents.size(), 10u) << where;
    ExpectUniqueKeys(b->residents, [](auto& r) { return Name(r.name); }, where.c_str());
    for (const BuildingResident& r : b->residents) {
      // Being in the cast is not enough: a resident must be one of the friends.
      EXPECT_TRUE(std::count(std::begin(kFriends), std::end(kFriends), r.name)) << where << " lists a neighbour";
      EXPECT_NE(data.charRepository.GetInfo(r.name), nullptr) << where;
      ExpectSprite(r.activityIcon, where + "'s resident");
    }
  }
}

TEST_F(CatalogueData, TheStreetCarsAreTheFourThePlayerRecordStartsWith) {
  std::vector<std::string> names;
  for (const CarView& car : data.carRepository.carsList) {
    names.push_back(car.name);
    // A car is drawn from three sprites whose names are built from its template, so a template
    // "sheet/car" needs "sheet/car_body", "sheet/car_wheel_back" and "sheet/car_wheel_front".
    for (const char* part : {"_body", "_wheel_back", "_wheel_front"}) ExpectSprite(car.carTemplate + part, car.name);
  }
  // Compares order and number as well as names, so adding, removing or moving a car in the
  // catalogue means changing this list.
  EXPECT_EQ(names, (std::vector<std::string>{"zq_car_1", "zq_car_2", "zq_car_4", "zq_car_5"}));
}

TEST_F(CatalogueData, EveryPartSlotHasPartsAndEveryPrizeResolves) {
  const auto& parts = data.carsCustomizationRepository.CarsCustomizationDetails();
  ExpectUniqueKeys(parts, [](auto& p) { return p.id; }, "the car parts");
  std::set<PartType> slots;
  for (const CarCustomizationDetail& p : parts) {
    slots.insert(p.partType);
    ExpectSprite(p.icon, p.id);
    EXPECT_GE(p.price, 0) << p.id;
  }
  // The set holds each kind once however many parts it has. A new kind of part with entries in the
  // catalogue changes this number.
  EXPECT_EQ(slots.size(), 9u) << "every kind of part has at least one";

  const auto& prizes = data.prizesRepository.prizesData;
  ExpectUniqueKeys(prizes, [](auto& p) { return p.id; }, "the prizes");
  // These ids carry their meaning: "coins_250" must be of the Coins type with an amount of 250,
  // and "spin_2" of the Spin type with an amount of 2.
  for (const char* id : {"coins_50", "coins_100", "coins_250", "coins_500", "coins_750", "coins_1000", "spin_2", "spin_3"}) {
    const PrizeModel* p = data.prizesRepository.GetPrizeData(id);
    ASSERT_NE(p, nullptr) << id;
    EXPECT_EQ(p->purchaseType, PurchaseType::Consumables) << id;
    EXPECT_EQ(p->productType, std::string_view(id).starts_with("coins") ? ProductType::Coins : ProductType::Spin) << id;
    // Takes the text after the underscore and compares it with the amount written out, so
    // "coins_50" with an amount of 500 fails.
    EXPECT_EQ(std::to_string(p->amount), std::string_view(id).substr(std::string_view(id).find('_') + 1)) << id;
  }
  std::map<ProductType, int> kinds;
  for (const PrizeModel& p : prizes) {
    // A kind that never occurs reads as zero in the checks at the end.
    ++kinds[p.productType];
    ExpectSprite(p.sprite, p.id);
    // Whatever a draw may pick needs a weight; the shop's own items are never drawn.
    if (p.purchaseType != PurchaseType::None) {
      EXPECT_GT(p.weight, 0) << p.id;
    }
    if (p.productType == ProductType::CarCustomizationDetail) {
      // A part prize is tied to its part by having the same id, so renaming a part means renaming
      // its prize too.
      EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](auto& part) { return part.id == p.id; }))
          << "the part prize " << p.id << " is no car part";
    }
  }
  EXPECT_GE(kinds[ProductType::BuildingReward], 1);
  EXPECT_GE(kinds[ProductType::Decoration], 1);
  EXPECT_GE(kinds[ProductType::CarCustomizationDetail], 1);
}

TEST_F(CatalogueData, SpawnSettingsAndTheUnreadCataloguesLoad) {
  // Cars start at either end: the right end first, the left end at or before the middle.
  EXPECT_GT(carSpawn.positionX1, 0.0f);
  EXPECT_LE(carSpawn.positionX2, 0.0f);
  // The two start heights must differ, while the exact values are left to the designers.
  EXPECT_NE(carSpawn.positionY1, carSpawn.positionY2);
  EXPECT_GT(carSpawn.carSpawnTime, 0.0f);
  EXPECT_GT(carSpawn.speed, 0.0f);
  // Here the first position is the left one, the other way round from the cars.
  EXPECT_LT(characterSpawn.positionX1, characterSpawn.positionX2);
  // Both catalogues ship without rows, so filling either one means changing this test.
  EXPECT_TRUE(data.decorationRepository.DecorList().empty());
  EXPECT_TRUE(data.stickerBookRepository.stickerGames.empty());
}

// The shop's cards: each dressed by a look of its own id, each item a prize of its own kind, one
// card per shop friend, an all-friends card for every count from two to seven, and one free card.
TEST_F(CatalogueData, EveryShopCardHasItsLookAndPrizesAndOneIsFree) {
  const PackageInfo& shop = data.packageRepository;
  ASSERT_NE(shop.GetPackage("#_characters"), nullptr);
  std::set<std::string> friends, groups;
  int free = 0;
  for (const PackageCard* card : shop.GetAllPackageModels()) {
    // The looks and the cards are separate lists joined by id; this looks up the look that belongs
    // to the card.
    EXPECT_NE(shop.GetPackage(card->idCard), nullptr) << card->idCard << " has no look";
    EXPECT_EQ(card->packagePurchaseMethod, PackagePurchaseMethod::Coins) << card->idCard;
    EXPECT_FALSE(card->items.empty()) << card->idCard;
    if (card->priceInCoins == 0) ++free;
    // Sets do not show repeats, so these two checks compare which cards exist, not how many share
    // an id.
    if (card->packageType == PackageType::Character) friends.insert(card->idCard);
    if (card->packageType == PackageType::AllCharacters) groups.insert(card->idCard);
    for (const PrizeItem& item : card->items) {
      EXPECT_NE(item.productType, ProductType::Decoration) << card->idCard;
      EXPECT_NE(item.productType, ProductType::Clothes) << card->idCard;
      // Fatal, because the prize is dereferenced just below.
      const PrizeModel* prize = data.prizesRepository.GetPrizeData(item.idPrize);
      ASSERT_NE(prize, nullptr) << card->idCard << " gives the unknown prize " << item.idPrize;
      // The kind is written twice, on the card's item and on the prize, and the two must agree.
      EXPECT_EQ(prize->productType, item.productType) << card->idCard;
      ExpectSprite(prize->sprite, "prize " + prize->id);
    }
  }
  // Counted over all cards, so a second free card fails just as none at all does.
  EXPECT_EQ(free, 1);
  EXPECT_EQ(friends, (std::set<std::string>{"Dunmo", "Jelvy", "Grizzet", "Scowlox", "Lunabel", "Fennaby", "Dabbit"}));
  EXPECT_EQ(groups, (std::set<std::string>{"2_characters", "3_characters", "4_characters", "5_characters", "6_characters",
                                           "7_characters"}));
  EXPECT_NE(data.prizesRepository.GetPrizeData("all_characters"), nullptr);
}

// The score ladders belong to the score service; here the file reads as its table and keeps to
// the table's rules.
TEST_F(CatalogueData, EveryConfiguredBuildingHasScoreLaddersThatClimb) {
  std::ifstream in(std::string(kAssets) + "/data/score/buildings_score.json");
  // Reads the whole file into one string. The braces keep this from being parsed as a function
  // declaration.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  BuildingsScore table;
  // A table that does not fit its record throws, and the test stops here instead of going on with
  // a partly filled table.
  ASSERT_NO_THROW(ReadText(text, table));
  auto order = AppConfig::ParseConfig(AppConfig::kDefaultSettings);
  std::vector<BuildingName> buildings;
  for (const BuildingScore& row : table.buildingScores) {
    buildings.push_back(row.buildingName);
    std::string building{Name(row.buildingName)};
    const BuildingInfo* info = data.buildingsRepository.GetInfo(row.buildingName);
    ASSERT_NE(info, nullptr) << building;
    for (const CharacterScore& ladder : row.charatcerScores) {
      std::string where = building + ": " + std::string(Name(ladder.charactersName));
      // A ladder makes sense only for a friend who can play in that building.
      EXPECT_TRUE(std::any_of(info->residents.begin(), info->residents.end(),
                              [&](auto& r) { return r.name == ladder.charactersName; })) << where;
      // Together the three checks give 0 < step <= startingScore <= maxScore. A step of 5, a start
      // of 10 and a top of 50 pass; a step of 10 with a start of 5 fails.
      EXPECT_GT(ladder.step, 0) << where;
      EXPECT_GE(ladder.startingScore, ladder.step) << where;
      EXPECT_GE(ladder.maxScore, ladder.startingScore) << where;
      EXPECT_FALSE(ladder.firstDescriptionPart.empty() || ladder.secondDescriptionPart.empty()) << where;
      ExpectSprite(ladder.scoreIcon, where);
    }
  }
  std::vector<BuildingName> expected = order->buildings;
  // Both lists are sorted, so the order of rows in the file is free, but a missing building, an
  // extra one or a second row for the same one still makes them differ.
  std::sort(buildings.begin(), buildings.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(buildings, expected) << "one row per building";
}

}  // namespace
}  // namespace foundation
