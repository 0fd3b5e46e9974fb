// The old launcher on a scene of its own with a stand-in game: a friend is taken on for nothing,
// a start costs energy and starts the game, and energy is topped up but never past full. Played
// by taps on the rows' buttons.
#include <gtest/gtest.h>

#include "../framework/mini_game_fixture.h"
#include "engine/ui/layout.h"
#include "minigames/car_race/menus/launcher.h"

namespace car_race::testing {
namespace {

using foundation::CharactersName;
using foundation::PlayerDatabase;

/// A game that starts only when the launcher starts it.
class StandInGame : public minigames::MiniGame {
 public:
  using ConstructBase = minigames::MiniGame;
  using MiniGame::MiniGame;
  // Each start is recorded here in order, so a test can tell how many starts there were and with
  // whom, and an empty list means that no tap got as far as the game.
  std::vector<CharactersName> started;

 private:
  void Init() override {}
  // The character is recorded first and then handed to the base, so a start here still does what
  // MiniGame does at a start; the override adds nothing but the record.
  void StartGame(CharactersName character) override {
    started.push_back(character);
    MiniGame::StartGame(character);
  }
};

class LauncherTest : public minigames::testing::MiniGameTest {
 protected:
  // The base goes first because the scene is registered on `engine`. Registering only names the
  // builder; a test can still store energies before engine->Start, and the rows then come up with
  // them.
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->RegisterScene("Launcher", [this](engine::Scene& s) { BuildLauncher(s); });
  }

  void BuildLauncher(engine::Scene& s) {
    engine::Object& cam = s.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
    engine::Canvas& canvas = engine::MakeCanvas(s, "Canvas");
    // The game's services, as every game scene's installer brings them.
    minigames::CoinFrame& frame = minigames::MakeCoinFrame(canvas.object());
    s.Create("Installer").Add<minigames::MiniGameInstaller>(frame);
    s.Create("Input").Add<minigames::InputController>(minigames::InputController::Settings{.graphicRaycaster = canvas});
    // The two friends allowed here give the two rows, and their order is the row order the tests
    // count on: row 0 is Torvik, row 1 is Dunmo.
    game = &s.Create("Game").Add<StandInGame>(minigames::MiniGame::Settings{
        .gameName = foundation::BuildingName::Garage, .posibleAnimals = {CharactersName::Torvik, CharactersName::Dunmo}});
    auto& listPanel = engine::MakeRect(canvas.object(), "List");
    auto& rows = engine::MakeRect(listPanel.object(), "Rows");
    // With rows 160 high and 40 between them, neighbouring rows stand 200 apart, so a tap on one
    // row's button does not land on another's.
    rows.object().Add<engine::VerticalLayout>(engine::RowLayout::Settings{.spacing = 40.0f, .childAlignment = engine::Anchor::Centre});
    list = &listPanel.object().Add<ChooseGameCharacter>(ChooseGameCharacter::Settings{
        .characterView = [](engine::Object& root) {
          auto& rect = root.Add<engine::RectTransform>();
          rect.SetSizeDelta({900.0f, 160.0f});
          // The same 160 as the rect's height above: the layout and the rect have to agree on how
          // tall a row is, so change both together.
          root.Add<engine::LayoutElement>(engine::LayoutElement::Settings{.preferredHeight = 160.0f});
          auto& name = engine::MakeLabel(root, "", {}, "Name");
          name.rect().Place(engine::Anchor::Left, {0, 0}, glm::vec2{300, 100});
          // "Start" here and "Add" below are the names RowButton looks up; renaming either leaves
          // it dereferencing a null object.
          auto& start = engine::MakeButton(root, "ui/button_play", nullptr, "Start");
          start.rect().CentreOn(engine::Anchor::Centre, {0, 0});
          // Hung on the start button, not on the row, which gives the path "Start/Energy" used by
          // Shown. One label serves both states: "Buy" before the friend is taken on, the energy
          // afterwards.
          auto& energy = engine::MakeLabel(start.object(), "", {}, "Energy");
          auto& add = engine::MakeButton(root, "ui/button_plus", nullptr, "Add");
          add.rect().CentreOn(engine::Anchor::Right, {-60, 0});
          // energyAmount is the price of a start: with 30, an energy of 100 becomes 70 and one of
          // 20 becomes -10.
          root.Add<CharacterView>(CharacterView::Settings{.title = engine::Ref(name), .buttonTitle = engine::Ref(energy),
                                                          .startGame = engine::Ref(start), .addEnergy = engine::Ref(add), .energyAmount = 30});
        },
        .parent = engine::Ref(rows.object())});
    // The list starts closed, so the rows can be tapped only after the menu's button has opened
    // it.
    listPanel.object().SetActive(false);
    auto& menuPanel = engine::MakeRect(canvas.object(), "Menu");
    auto& menu = menuPanel.object().Add<Menu>(Menu::Settings{.chooseGameCharacter = engine::Ref(*list)});
    gameButton = &engine::MakeButton(menuPanel.object(), "ui/button_play", nullptr, "Choose Game");
    // `game` is read through `this` at the moment of the tap, while `menu` is held by reference
    // and lives as long as the scene.
    gameButton->OnClick.Add(menu, [&menu, this] { menu.ChooseMiniGame(*game); });
  }

  // Rows are looked up afresh on each call, closed ones included (the `true`), so no pointer to a
  // row is kept between taps. A missing row makes at() throw instead of reading past the end.
  CharacterView& Row(int index) {
    auto views = engine->activeScene().FindObjectsOfType<CharacterView>(true);
    return *views.at(static_cast<size_t>(index));
  }
  engine::Button& RowButton(int index, const char* name) { return *Row(index).object().Find(name)->Get<engine::Button>(); }
  std::string Shown(int index) { return Row(index).object().Find("Start/Energy")->Get<engine::Label>()->text(); }

  // These three are null until BuildLauncher has run, so a test uses them after engine->Start. The
  // scene owns the objects.
  StandInGame* game = nullptr;
  ChooseGameCharacter* list = nullptr;
  engine::Button* gameButton = nullptr;
};

TEST_F(LauncherTest, AFriendIsTakenOnThenEachStartCostsEnergyAndStartsTheGame) {
  // Energy is stored under the friend's name. Dunmo has a key and so counts as taken on; Torvik
  // has none, and his row offers "Buy".
  engine::Prefs::SetInt("Dunmo", 95);
  engine->Start("Launcher");
  Run(0.05);
  Tap(*gameButton);
  Run(0.1);
  ASSERT_EQ(engine->activeScene().FindObjectsOfType<CharacterView>(true).size(), 2u) << "one row per friend the game allows";
  EXPECT_EQ(Shown(0), "Buy");
  EXPECT_EQ(Shown(1), "95");

  Tap(RowButton(0, "Add"));
  EXPECT_FALSE(PlayerDatabase::IsCharacterUnlocked(CharactersName::Torvik)) << "a friend not taken on gets no energy";
  // The same button does two jobs: this first tap takes Torvik on with a full 100, and the later
  // one pays 30 and starts the game.
  Tap(RowButton(0, "Start"));
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(CharactersName::Torvik), 100);
  EXPECT_EQ(Shown(0), "100");
  EXPECT_TRUE(game->started.empty()) << "taking a friend on starts nothing";

  Tap(RowButton(1, "Add"));
  EXPECT_EQ(Shown(1), "100") << "topped up, never past full";
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(CharactersName::Dunmo), 100);

  Tap(RowButton(0, "Start"));
  Run(0.1);
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(CharactersName::Torvik), 70);
  ASSERT_EQ(game->started.size(), 1u);
  EXPECT_EQ(game->started[0], CharactersName::Torvik);
  bool logged = false;
  // rfind with position 0 can match only at the front, so this asks whether a line begins with
  // "game_started", whatever follows the name.
  for (const auto& line : EventLines()) logged = logged || line.rfind("game_started", 0) == 0;
  EXPECT_TRUE(logged);
  EXPECT_FALSE(list->object().activeSelf()) << "the list closes";
}

// A start asks for some energy, not for the whole price: 20 is enough to begin, and 20 - 30 leaves
// -10. At -10 the next tap neither starts nor charges.
TEST_F(LauncherTest, AStartWithEnergyLeftGoesBelowNothingAndTheNextIsRefused) {
  engine::Prefs::SetInt("Torvik", 20);
  engine->Start("Launcher");
  Run(0.05);
  Tap(*gameButton);
  Run(0.1);
  Tap(RowButton(0, "Start"));
  Run(0.1);
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(CharactersName::Torvik), -10);
  EXPECT_EQ(game->started.size(), 1u);
  // The list is shown again for a second try, which is refused.
  list->Show(*game);
  Run(0.1);
  Tap(RowButton(0, "Start"));
  Run(0.1);
  EXPECT_EQ(game->started.size(), 1u) << "no energy, no start";
  EXPECT_EQ(PlayerDatabase::GetCharacterEnergy(CharactersName::Torvik), -10);
}

// Both calls compare the present energy with the amount, adding included: 5 is under 10, so
// neither moves it, while 20 + 10 gives 30. Equal is enough, so 30 - 30 reaches 0. The launcher's
// own charge is not bound by this, since it goes below zero.
TEST(GameCharacterTest, EnergyMovesOnlyWhenThereIsAtLeastTheAmount) {
  GameCharacter c;
  c.energy = 5;
  c.AddEnergy(10);
  EXPECT_EQ(c.energy, 5);
  c.SubstactEnergy(10);
  EXPECT_EQ(c.energy, 5);
  c.energy = 20;
  c.AddEnergy(10);
  EXPECT_EQ(c.energy, 30);
  c.SubstactEnergy(30);
  EXPECT_EQ(c.energy, 0);
}

}  // namespace
}  // namespace car_race::testing
