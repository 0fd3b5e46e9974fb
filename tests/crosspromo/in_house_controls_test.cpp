/*
 * Tests the "more apps" button and the grid of icons it can open. The first half builds an owner
 * that outlives scene changes, moves between scenes and presses the button, checking what is
 * visible and what is logged. The second half feeds a small catalogue and sprite sheet to the grid
 * and checks which icons appear, in what order and how fast, and where a tap leads.
 */
#include "crosspromo/in_house_controls.h"

#include "crosspromo/in_house_grid.h"
#include "crosspromo/more_apps_button_handler.h"
#include "engine/core/scene.h"
#include "engine/services/analytics.h"
#include "engine/services/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/crosspromo_fixture.h"

namespace crosspromo::testing {
namespace {

class InHouseControlsTest : public CrossPromoTest {
 protected:
  /// The owner with a button, a grid and a full page under it, made in "Start"; "Street" is
  /// where it shows.
  void Build(InHouseControls::Settings s, bool withButtonHandler = true) {
    // The settings are captured by value and the lambda is mutable because the references to the
    // grid, page and button can be filled in only once those objects exist, when the scene is
    // built.
    Scene("Start", [this, s, withButtonHandler](engine::Scene& scene) mutable {
      engine::Object& root = scene.Create("More Apps");
      root.Add<engine::RectTransform>();
      engine::Object& b = root.CreateChild("Button");
      b.Add<engine::RectTransform>();
      button = &b.Add<engine::Image>();
      button->SetSprite("ui/button_home");
      b.Add<engine::Button>();
      if (withButtonHandler) b.Add<MoreAppsButtonHandler>();
      grid = &root.CreateChild("Grid");
      page = &root.CreateChild("Full Page");
      grid->SetActive(false);
      page->SetActive(false);
      s.gridLayout = engine::Ref<engine::Object>(*grid);
      s.fullPageLayout = engine::Ref<engine::Object>(*page);
      s.moreAppsButton = engine::Ref<engine::Image>(*button);
      s.showOnScene = "Street";
      controls = &root.Add<InHouseControls>(s);
    });
    Scene("Street", [](engine::Scene&) {});
    Scene("Home", [](engine::Scene&) {});
    Start("Start");
  }
  void Click() { button->object().Get<engine::Button>()->OnClick(); }
  size_t Clicks() {
    size_t n = 0;
    // The comparison adds 1 for each matching event and 0 for the others.
    for (auto& e : services->analytics().events()) n += e.name == "in_house_ads_grid_clicked";
    return n;
  }

  // Set when the "Start" scene is built, so they are null before Build and point at new objects
  // after each further Build.
  InHouseControls* controls = nullptr;
  engine::Image* button = nullptr;
  engine::Object* grid = nullptr;
  engine::Object* page = nullptr;
};

TEST_F(InHouseControlsTest, TheButtonOpensAndClosesTheChosenLayoutAndLogsEachPress) {
  // Each layout gets a pass of its own: the first press opens it, the second closes it, and the
  // other layout stays shut. Both presses are logged, whichever way they switch.
  for (auto layout : {InHouseControls::InHouseLayout::grid, InHouseControls::InHouseLayout::fullpage}) {
    Build({.inHouseLayout = layout});
    Open("Street");
    Run(0.1);
    engine::Object* chosen = layout == InHouseControls::InHouseLayout::grid ? grid : page;
    engine::Object* other = chosen == grid ? page : grid;
    Click();
    EXPECT_TRUE(chosen->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    Click();
    EXPECT_FALSE(chosen->activeSelf());
    EXPECT_EQ(Clicks(), 2u);
    Restart();
  }
}

TEST_F(InHouseControlsTest, OtherScenesHideEverythingAndTheStreetShowsOnlyTheButton) {
  Build({});
  EXPECT_FALSE(button->object().activeSelf()) << "hidden in the scene that made it";
  Open("Street");
  EXPECT_TRUE(button->object().activeSelf());
  Run(0.1);
  Click();
  // Leaving the street closes the open grid as well as the button. Coming back shows the button
  // alone, so the grid doesn't remember that it was open.
  Open("Home");
  EXPECT_FALSE(button->object().activeSelf());
  EXPECT_FALSE(grid->activeSelf());
  Open("Street");
  EXPECT_TRUE(button->object().activeSelf());
  EXPECT_FALSE(grid->activeSelf());
  // The owner made in "Start" is still the registered instance after three scene changes.
  EXPECT_EQ(InHouseControls::Instance(), controls);
}

TEST_F(InHouseControlsTest, TheButtonCyclesItsPicturesOnePeriodApart) {
  // No period is given, so the default applies, which the checks below put at three seconds.
  Build({.MoreAppsSprites = {"crosspromo/more_apps_0", "crosspromo/more_apps_1", "crosspromo/more_apps_2"}});
  Open("Street");
  std::vector<std::string> seen;
  for (int second = 1; second <= 12; ++second) {
    Run(1.0);
    seen.push_back(button->spriteName());
  }
  // seen[i] is the picture after i + 1 seconds. After two seconds the button still has its own
  // picture; the others follow at 3, 6 and 9 seconds, and at 12 the cycle is back at the first.
  EXPECT_EQ(seen[1], "ui/button_home");
  EXPECT_EQ(seen[2], "crosspromo/more_apps_0");
  EXPECT_EQ(seen[5], "crosspromo/more_apps_1");
  EXPECT_EQ(seen[8], "crosspromo/more_apps_2");
  EXPECT_EQ(seen[11], "crosspromo/more_apps_0");
}

TEST_F(InHouseControlsTest, AButtonGoneSinceAnEarlierVisitIsLeftAlone) {
  Build({.MoreAppsSprites = {"crosspromo/more_apps_0"}, .spriteSwitchDuration = 1});
  Open("Street");
  // The owner still has its reference to this button when the street opens again. Three seconds
  // with a period of one give the picture cycle time to run into it.
  button->object().Destroy();
  Run(0.1);
  Open("Home");
  Open("Street");
  Run(3.0);
  EXPECT_TRUE(engine::log::TakeErrors().empty());
}

TEST_F(InHouseControlsTest, ASceneButtonWithoutAnOwnerOnlyWarns) {
  std::vector<std::string> said;
  int sink = engine::log::AddSink([&said](engine::LogLevel level, std::string_view line) {
    // Only warnings are collected, so the expected line must be logged at exactly that level.
    if (level == engine::LogLevel::Warning) said.emplace_back(line);
  });
  Scene("Lonely", [](engine::Scene& s) {
    engine::Object& b = s.Create("Button");
    b.Add<engine::RectTransform>();
    b.Add<engine::Image>();
    b.Add<engine::Button>();
    b.Add<MoreAppsButtonHandler>();
  });
  Start("Lonely");
  Run(0.1);
  engine::log::RemoveSink(sink);
  EXPECT_NE(std::find(said.begin(), said.end(), "Couldn't find InHouseControls object/script anywhere in the scene."), said.end());
}

TEST(StoreLink, ThePackageIdIsPercentEncoded) {
  struct Case {
    const char* id;
    const char* link;
  };
  // Letters, digits, dots and hyphens stay as they are, and every other byte here becomes % and
  // two capital hex digits. A space turns into %20, and the two UTF-8 bytes of an accented e give
  // %C3%A9. Encoding & and = keeps "a b&c=d" a single id, where it would otherwise add a parameter
  // to the link.
  Case cases[] = {
      {"com.example.cello", "market://details?id=com.example.cello"},
      {"a b&c=d", "market://details?id=a%20b%26c%3Dd"},
      {"x;rm -rf /", "market://details?id=x%3Brm%20-rf%20%2F"},
      {"\xc3\xa9t\xc3\xa9", "market://details?id=%C3%A9t%C3%A9"},
  };
  for (const Case& c : cases) EXPECT_EQ(InHouseGrid::StoreLink(c.id), c.link) << c.id;
}

// Builds the data manager, the server handler, the sprite sheet and the grid on one object,
// without the owner and button used above.
class InHouseGridTest : public CrossPromoTest {
 protected:
  // The given apps go into the template while the JSON catalogue is empty, so the icons shown come
  // from the template. Each line of the sheet text holds a picture's name, its position and its
  // size. It returns as soon as the sheet has loaded, before the grid has made an icon.
  void StartGrid(std::vector<App> apps, std::string sheetText) {
    Scene("Promo", [this, apps, sheetText](engine::Scene& s) {
      engine::Object& o = s.Create("Cross Promo");
      o.Add<engine::RectTransform>();
      o.Add<InHouseDataManager>(InHouseDataManager::Settings{
          .inHouseDataTemplate = InHouseDataTemplate{Catalogue(1, apps)}, .inHouseJsonFile = ToJson(Catalogue(1, {}))});
      o.Add<S3DBHandler>(S3DBHandler::Settings{});
      sheet = &o.Add<TexturePackerUtility>(TexturePackerUtility::Settings{
          .localSpriteSheetTexture = (folder / "shipped.png").string(), .localSpriteSheetMeta = sheetText});
      sheet->onTextureLoadFinished.Add([this] { sheetDone = true; });
      engine::Object& c = o.CreateChild("Icons");
      container = &c.Add<engine::RectTransform>();
      o.Add<InHouseGrid>(InHouseGrid::Settings{.iconsContainer = engine::Ref<engine::RectTransform>(*container)});
    });
    Start("Promo");
    ASSERT_TRUE(RunUntil([this] { return sheetDone; }));
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (size_t i = 0; i < container->object().childCount(); ++i) {
      engine::Object& c = container->object().child(i);
      // A child whose removal has been requested can still be in the list, so it is left out here.
      if (!c.destroyRequested()) out.push_back(c.name());
    }
    return out;
  }
  engine::RectTransform* container = nullptr;
};

TEST_F(InHouseGridTest, OnlyAppsWithAStorePageStayAndATapOpensTheirPage) {
  // Only Cello has a usable package id. "None" and an empty id both count as having no store page,
  // and the picture u belongs to no app, so one icon of four remains.
  StartGrid({MakeApp("Cello", "com.example.cello", "c"), MakeApp("Drum", "None", "d"), MakeApp("Flute", "", "f")},
            "c;0;0;16;16\nd;16;0;16;16\nf;32;0;16;16\nu;48;0;16;16");
  Run(0.2);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"c"}));
  container->object().child(0).Get<engine::Button>()->OnClick();
  EXPECT_EQ(services->platform().openedLinks(), (std::vector<std::string>{"market://details?id=com.example.cello"}));
  // The event carries the app's name, "Cello", and not the name of its picture, "c".
  EXPECT_EQ(services->analytics().events().back(), (engine::AnalyticsEvent{"ostrel_icon_popup_clicked", "name", std::string("Cello")}));
}

TEST_F(InHouseGridTest, IconsComeTwoAFrame) {
  StartGrid({MakeApp("A", "com.example.a", "a"), MakeApp("B", "com.example.b", "b"), MakeApp("C", "com.example.c", "c")},
            "a;0;0;16;16\nb;16;0;16;16\nc;32;0;16;16");
  // No time is run before this check, because the test counts single frames: none at first, two
  // after one tick, and the third after the next.
  EXPECT_EQ(Shown().size(), 0u);
  engine->Tick();
  EXPECT_EQ(Shown().size(), 2u);
  engine->Tick();
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(InHouseGridTest, EachFillDrawsANewOrder) {
  std::vector<App> apps;
  std::string text;
  for (int i = 0; i < 8; ++i) {
    std::string n = "i" + std::to_string(i);
    apps.push_back(MakeApp(n, "com.example." + n, n));
    // The pictures lie side by side, eight pixels apart, so the fourth line reads "i3;24;0;8;8".
    text += n + ";" + std::to_string(i * 8) + ";0;8;8\n";
  }
  StartGrid(apps, text);
  Run(0.2);
  std::vector<std::string> first = Shown();
  ASSERT_EQ(first.size(), 8u);
  // Raising the event by hand fills the grid a second time. The first icons stay, so there are 16,
  // and the new ones begin at the ninth.
  sheet->onTextureLoadFinished();
  Run(0.2);
  std::vector<std::string> both = Shown();
  ASSERT_EQ(both.size(), 16u);
  // Eight icons can stand in 40320 orders, which makes a repeat by chance unlikely.
  EXPECT_NE(std::vector<std::string>(both.begin() + 8, both.end()), first);
}

}  // namespace
}  // namespace crosspromo::testing
