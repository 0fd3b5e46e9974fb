// The navigator steps through the child's friends, marks those in the other place, reports a tap
// on the face, and in the testing mode shows and sets the needs with its sliders.
#include <gtest/gtest.h>

#include "../creators/creators_fixture.h"
#include "characters/navigator/character_navigator.h"
#include "characters/navigator/character_selection_popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/save/user_data.h"

namespace characters::testing {
namespace {

using enum foundation::CharactersName;

// Supplies the services the navigator needs and a catalogue of three friends, then builds the
// navigator's canvas by hand. Tests call Build first, since navigator, save and needs are set
// while the scene and its services are being made.
class CharacterNavigatorTest : public CreatorsTest {
 protected:
  void SetUp() override {
    CreatorsTest::SetUp();
    // Set before any scene starts. The installer binds the save system, the needs controller and
    // the catalogue into the container, and the save and needs objects live on the persistent
    // scene.
    engine->SetApplicationInstaller([this](
                                        engine::Container& c, engine::Scene& persistent) {
      save = &persistent.Create("Save").Add<foundation::SaveSystem>();
      c.BindInstance(*save);
      // Needs that stay still, so a slider changes because a test set it and not because time
      // passed.
      needs = &persistent.Create("Needs").Add<CharactersNeedsController>(StillNeeds());
      c.BindInstance(*needs);
      repository.characterList = {Friend(Torvik, "ui/avatar_torvik"), Friend(Tibbet, "ui/avatar_tibbet"),
                                  Friend(Dunmo, "ui/avatar_dunmo")};
      c.BindInstance(repository);
    });
  }
  void TearDown() override {
    // The flag is static, so a test that turned it on would otherwise leave the sliders showing in
    // later tests.
    foundation::UserData::testingMode = false;
    CreatorsTest::TearDown();
  }
  static foundation::CharactersData Friend(CharactersName name, std::string icon) {
    foundation::CharactersData d;
    d.name = name;
    d.avatarInfo.smallIcon = icon;
    // The two icons get different names so a test can tell which one was used: the navigator's
    // face takes the small one, the selection list the default one.
    d.avatarInfo.defaultIcon = icon + "_big";
    return d;
  }

  /// A navigator with its face, arrows, location marker and the three sliders with labels.
  void Build() {
    Place("TownScene", [this](engine::Scene& s) {
      engine::Object& canvas = s.Create("Canvas");
      canvas.Add<engine::Canvas>();
      auto button = [&](const char* name) -> engine::Button& {
        engine::Object& o = s.Create(name, &canvas);
        o.Add<engine::Image>();
        return o.Add<engine::Button>();
      };
      auto slider = [&](const char* name) -> engine::Slider& {
        engine::Object& o = s.Create(name, &canvas);
        // The fill is created before the slider is added to its parent, and the colour test looks
        // it up by the path Energy/Fill.
        s.Create("Fill", &o).Add<engine::Image>();
        return o.Add<engine::Slider>();
      };
      CharacterNavigator::Settings settings;
      settings._characterButton = button("Face");
      settings._nextButton = button("Next");
      settings._previousButton = button("Previous");
      settings.energySlider = slider("Energy");
      settings.bathroomSlider = slider("Bathroom");
      settings.satiationSlider = slider("Satiation");
      settings.energyValueText = s.Create("Energy %", &canvas).Add<engine::Label>();
      settings.bathroomValueText = s.Create("Bathroom %", &canvas).Add<engine::Label>();
      settings.satiationValueText = s.Create("Satiation %", &canvas).Add<engine::Label>();
      settings.characterLocationIcon = s.Create("Elsewhere", &canvas);
      navigator = &s.Create("Navigator", &canvas).Add<CharacterNavigator>(settings);
    });
    engine->Start("TownScene");
    // One tick lets the new objects start before a test calls them.
    engine->Tick();
  }
  // Needs at least one listed friend, since the index is used without a check.
  CharactersName Current() const { return navigator->characters()[static_cast<size_t>(navigator->currentCharacterIndex())]; }
  std::string Face() const { return engine->activeScene().Find("Canvas/Face")->Get<engine::Image>()->spriteName(); }
  bool MarkedElsewhere() const { return engine->activeScene().Find("Canvas/Elsewhere")->activeSelf(); }

  CharacterNavigator* navigator = nullptr;
  foundation::CharactersRepository repository;
};

TEST_F(CharacterNavigatorTest, StepsRoundInBothDirections) {
  Build();
  // Torvik and Tibbet are here and Dunmo is in the other place, so the marker should show for
  // Dunmo alone.
  navigator->SetCharacters({{Torvik, true}, {Tibbet, true}, {Dunmo, false}});
  struct Step {
    bool next;
    CharactersName shown;
  } steps[] = {{true, Tibbet}, {true, Dunmo}, {true, Torvik}, {false, Dunmo}, {false, Tibbet}, {false, Torvik}, {false, Dunmo}};
  for (const Step& s : steps) {
    s.next ? navigator->OnNextClick() : navigator->OnPreviousClick();
    EXPECT_EQ(Current(), s.shown);
    EXPECT_EQ(Face(), "ui/avatar_" + std::string(s.shown == Torvik ? "torvik" : s.shown == Tibbet ? "tibbet" : "dunmo"));
    EXPECT_EQ(MarkedElsewhere(), s.shown == Dunmo);
  }
}

TEST_F(CharacterNavigatorTest, ATapOnTheFaceReportsTheFriendAndWhetherItIsHere) {
  Build();
  navigator->SetCharacters({{Torvik, true}, {Dunmo, false}});
  std::vector<std::pair<CharactersName, bool>> reported;
  // Records both arguments of every report, so the comparison below also catches a missing,
  // repeated or misordered click.
  navigator->onCharacterClick.Add([&](CharactersName n, bool here) { reported.emplace_back(n, here); });
  navigator->CharacterClicked();
  navigator->OnNextClick();
  navigator->CharacterClicked();
  EXPECT_EQ(reported, (CharacterPlaces{{Torvik, true}, {Dunmo, false}}));
}

TEST_F(CharacterNavigatorTest, AddingAFriendListsItOnceAndShowsItOnAnEmptyNavigator) {
  Build();
  navigator->AddNewCharacter(Tibbet, true);
  EXPECT_EQ(navigator->characters(), std::vector{Tibbet});
  EXPECT_EQ(Face(), "ui/avatar_tibbet") << "shown at once";
  navigator->AddNewCharacter(Torvik, false);
  // The second call for Torvik differs only in place, which changes from elsewhere to here while
  // the list keeps its two entries.
  navigator->AddNewCharacter(Torvik, true);
  EXPECT_EQ(navigator->characters(), (std::vector{Tibbet, Torvik})) << "a friend listed already is not listed again";
  EXPECT_TRUE(navigator->IsCharacterOnScene(Torvik)) << "only its place changes";
}

TEST_F(CharacterNavigatorTest, AFriendTheCatalogueDoesNotKnowIsLeftOut) {
  Build();
  // Lunabel is not in the fixture's catalogue, so there is no icon to show and the list closes up
  // to Torvik alone.
  navigator->SetCharacters({{Lunabel, true}, {Torvik, true}});
  EXPECT_EQ(navigator->characters(), std::vector{Torvik});
}

TEST_F(CharacterNavigatorTest, WithoutTheTestingModeTheSlidersAreHidden) {
  Build();
  EXPECT_FALSE(engine->activeScene().Find("Canvas/Energy")->activeSelf());
  EXPECT_FALSE(engine->activeScene().Find("Canvas/Satiation")->activeSelf());
}

TEST_F(CharacterNavigatorTest, InTheTestingModeTheSlidersShowAndSetTheNeeds) {
  // Turned on before Build, so the navigator already finds the mode set when it starts.
  foundation::UserData::testingMode = true;
  Build();
  // The friend has to be owned before its needs can be set and read back.
  save->OpenCharacter(Torvik);
  navigator->SetCharacters({{Torvik, true}});
  // Lets a refresh bring the sliders in line with the needs, so the satiation value noted below is
  // a settled one.
  Run(1.1);
  auto* energy = engine->activeScene().Find("Canvas/Energy")->Get<engine::Slider>();
  auto* satiation = engine->activeScene().Find("Canvas/Satiation")->Get<engine::Slider>();
  ASSERT_TRUE(energy->object().activeSelf());
  float satiationBefore = satiation->value();
  energy->SetValue(0.25f);
  satiation->SetValue(0.1f);
  // Read without running the clock: moving the energy slider writes the need straight away.
  EXPECT_FLOAT_EQ(save->GetCharacterNeedValue(Torvik, foundation::CharacterNeedType::Energy), 0.25f);
  Run(1.0);
  EXPECT_EQ(engine->activeScene().Find("Canvas/Energy %")->Get<engine::Label>()->text(), "25%");
  // Satiation was moved to 0.1, but that change is not kept, so the refresh restores the earlier
  // value.
  EXPECT_FLOAT_EQ(satiation->value(), satiationBefore) << "hunger springs back at the next refresh";
  // An empty need is the far end of the colour scale: full red and no green.
  energy->SetValue(0.0f);
  Run(1.0);
  engine::Color fill = engine->activeScene().Find("Canvas/Energy/Fill")->Get<engine::Image>()->color();
  EXPECT_EQ(fill.r, 1.0f);
  EXPECT_EQ(fill.g, 0.0f) << "an empty need is red";
}

// A plain test without the fixture, because the text comes from a static function. Trailing zeros
// are dropped, so 0.125 reads 12.5%. The last case is 0.125 percent, halfway between 0.12 and
// 0.13, and goes to the even digit, 0.12.
TEST(CharacterNavigatorText, ANeedReadsAsAPercentWithTwoDecimalsHalvesToEven) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{0.25f, "25%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.125f, "12.5%"}, {1.0f / 3.0f, "33.33%"}, {0.00125f, "0.12%"}};
  for (const Case& c : cases) EXPECT_EQ(CharacterNavigator::PercentText(c.value), c.text) << c.value;
}

TEST_F(CharacterNavigatorTest, TheSelectionListHasAButtonForEachSupportedFriendInCatalogueOrder) {
  Place("TownScene", [this](engine::Scene& s) {
    engine::Object& canvas = s.Create("Canvas");
    canvas.Add<engine::Canvas>();
    engine::Object& list = s.Create("List", &canvas);
    engine::Object& button = s.Create("Friend", &list);
    button.Add<engine::Image>();
    list.Add<CharacterSelectionPopup>(CharacterSelectionPopup::Settings{.characterButton = button.Add<engine::Button>(),
                                                                         .supportedCharacters = {Dunmo, Torvik}});
  });
  engine->Start("TownScene");
  Run(0.05);
  engine::Object& list = *engine->activeScene().Find("Canvas/List");
  // The template button stays as child 0, followed by a copy for each of the two supported
  // friends.
  ASSERT_EQ(list.childCount(), 3u);
  EXPECT_EQ(list.child(0).Get<engine::Image>()->spriteName(), "") << "the template is left as it is";
  EXPECT_EQ(list.child(1).Get<engine::Image>()->spriteName(), "ui/avatar_torvik_big");
  EXPECT_EQ(list.child(2).Get<engine::Image>()->spriteName(), "ui/avatar_dunmo_big");
}

}  // namespace
}  // namespace characters::testing
