// Granting one catalogue prize: each kind through its handler, coins and spins left to the caller,
// the record saved, the listeners told and "prize" played.
#include <algorithm>
#include <string>
#include <vector>

#include "../economy_fixture.h"
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace economy {
namespace {

using foundation::CharactersName;
using foundation::ProductType;
using foundation::PrizeModel;

class PrizeServiceTest : public testing::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    Start();
    // The listener is added after Start(), so `heard` holds only what the test itself collects, in
    // order and with repeats.
    Service<PrizeService>().OnPrizeRecieved.Add([this](const PrizeModel& p, glm::vec3, bool, engine::Object*, float) {
      heard.push_back(p.id);
    });
  }
  /// The player record as the store holds it now.
  std::string Stored() { return engine->system<engine::PreferenceSystem>()->store().GetString(foundation::SaveSystem::kUserKey, ""); }
  bool Owns(CharactersName c) { return save().IsCharacterOpened(c); }
  std::vector<std::string> heard;
};

TEST_F(PrizeServiceTest, EachKindReachesTheRecordThroughItsHandlerAndIsSavedAndAnnounced) {
  PrizeService& service = Service<PrizeService>();
  // A reference to the live record: the checks below see each change at once, while Stored() shows
  // only what has been written out.
  auto& user = save().userData;
  // The checks compare against the starting counts, so they don't depend on what a new player is
  // given.
  int coins = user.GetCoins(), spins = user.GetSpins();

  // Coins and spins: the caller counts them; the service only saves and announces.
  user.ChangeCoins(100);
  // The prize is worth 250 but the caller added 100. A total of +100 and not +350 shows that the
  // service leaves the counting alone.
  service.CollectPrize(Prize("coins_250"), {1, 2, 0}, true, nullptr, 0, true);
  EXPECT_EQ(user.GetCoins(), coins + 100);
  EXPECT_EQ(nlohmann::json::parse(Stored()).at("coins").get<int>(), coins + 100) << "the caller's change is saved";
  // Looking before the tick as well as after it pins the delay: nothing is played inside the call
  // itself.
  EXPECT_EQ(audio->TakePlayedSounds().size(), 0u) << "the sound waits for the next tick";
  Run(engine::kTickSeconds);
  EXPECT_EQ(audio->TakePlayedSounds(), (std::vector<std::string>{"prize"}));
  service.CollectPrize(Prize("spin_3"), {}, false, nullptr, 0, false);
  EXPECT_EQ(user.GetSpins(), spins);

  service.CollectPrize(Prize("light_sun"), {}, true, nullptr, 0, false);
  service.CollectPrize(Prize("light_sun"), {}, true, nullptr, 0, false);
  EXPECT_EQ(std::count(user.customizationPartNames.begin(), user.customizationPartNames.end(), "light_sun"), 2)
      << "a part is given again even when owned";
  EXPECT_EQ(user.GetCoins(), coins + 100) << "at no cost";

  // The second bench leaves the record as it was but is still announced, which is why decor_bench
  // appears twice in the list at the end.
  service.CollectPrize(Prize("decor_bench"), {}, true, nullptr, 0, false);
  service.CollectPrize(Prize("decor_bench"), {}, true, nullptr, 0, false);
  EXPECT_EQ(std::count(user.decorNames.begin(), user.decorNames.end(), "decor_bench"), 1) << "a decoration is owned once";

  service.CollectPrize(Prize("apartment_lamp"), {}, true, nullptr, 0, false);
  EXPECT_TRUE(save().IsApartementPrizeUnlocked("apartment_lamp"));

  // Torvik must be owned beforehand: that is what makes the prize "0 1" go on to its second
  // character.
  ASSERT_TRUE(save().OpenCharacter(CharactersName::Torvik));
  service.CollectPrize(Prize("0 1"), {}, true, nullptr, 0, false);
  EXPECT_TRUE(Owns(CharactersName::Torvik));
  EXPECT_TRUE(Owns(CharactersName::Tibbet)) << "the second of the id is added when the first is owned";

  // Tibbet was only gained by the step before, so this has to come after it. The need is lowered
  // to 0.2 first so that the refill to 1.0 is visible.
  save().SetCharacterNeedValue(CharactersName::Tibbet, foundation::CharacterNeedType::Energy, 0.2f);
  service.CollectPrize(Prize("energy_all"), {}, true, nullptr, 0, false);
  EXPECT_FLOAT_EQ(save().GetCharacterNeedValue(CharactersName::Tibbet, foundation::CharacterNeedType::Energy), 1.0f);

  // Nine collections give nine announcements in call order, including the repeats and the spins
  // that the service did not count.
  EXPECT_EQ(heard, (std::vector<std::string>{"coins_250", "spin_3", "light_sun", "light_sun", "decor_bench", "decor_bench", "apartment_lamp", "0 1",
                                             "energy_all"}));
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(PrizeServiceTest, AKindWithoutHandlerIsRefusedWithItsLogLineAndChangesNothing) {
  PrizeService& service = Service<PrizeService>();
  // The snapshot is taken before the coins change, so any write by the refused prize would store
  // 40 more coins and break the comparison below.
  std::string before = Stored();
  save().userData.ChangeCoins(40);  // not saved: a refused prize must not write it either
  service.CollectPrize(Prize("street_reward"), {}, true, nullptr, 0, true);
  EXPECT_EQ(engine::log::TakeErrors(), (std::vector<std::string>{"productHandlers doesn't contain key: BuildingReward"}));
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(heard.empty());
  // The prize sound comes a tick late, so checking without running one would prove nothing.
  Run(engine::kTickSeconds);
  EXPECT_TRUE(audio->TakePlayedSounds().empty());

  // A table naming a handler we lack leaves that kind unserved.
  PrizeService odd({{ProductType::Coins, "NoSuchPrize"}});
  // The unknown handler name is logged once and its entry is dropped, so the map stays empty
  // rather than holding an entry that cannot be served.
  EXPECT_TRUE(odd.productHandlers.empty());
  EXPECT_EQ(engine::log::TakeErrors().size(), 1u);
}

TEST(CharacterPrizeIds, NumbersSplitAtEverySpaceAndBadPiecesAreLoggedAndSkipped) {
  struct Case {
    std::string id;
    std::vector<int> names;
    size_t errors;
  };
  // Each single space is a separator, so "3  4" splits into "3", an empty piece and "4", and the
  // empty piece is the one error. "2 " and "" fail on an empty piece too. "5a" is refused whole
  // and not read as 5.
  const Case cases[] = {
      {"0 1", {0, 1}, 0}, {"7", {7}, 0}, {"2 ", {2}, 1}, {"3  4", {3, 4}, 1}, {"", {}, 1}, {"x 5", {5}, 1}, {"5a", {}, 1},
  };
  for (const Case& c : cases) {
    // Lines left by earlier work are dropped first, so that the count below belongs to this id
    // alone.
    engine::log::TakeErrors();
    std::vector<int> got;
    for (CharactersName n : PrizeService::GetCharactersNameFromPrizeId(c.id)) got.push_back(static_cast<int>(n));
    EXPECT_EQ(got, c.names) << '"' << c.id << '"';
    auto errors = engine::log::TakeErrors();
    EXPECT_EQ(errors.size(), c.errors) << '"' << c.id << '"';
    // Each line quotes the whole id and not only the bad piece, so the faulty catalogue row can be
    // found from the log.
    for (const auto& e : errors) EXPECT_NE(e.find(" found inside " + c.id + " parse to character name error"), std::string::npos) << e;
  }
}

}  // namespace
}  // namespace economy
