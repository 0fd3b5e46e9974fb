/*
 * Builds the level map's scene: a vertical scroll view that carries the manager, and with it the
 * balloon, the sign, the buttons, the level popup and a sheet of clouds. Pages and level buttons
 * are only described here, as templates that WorldMapManager instantiates once the scene starts.
 * Much of the wiring goes by object name ("OtherAudioSource", "BalloonCanvas", "NextLevelPanel",
 * "NextLevelText", "CloudsLoadingScreen"), so renaming one here silently cuts off the manager's
 * lookup. The click handlers hold Refs and check them, since they run after the builder has
 * returned.
 */
#include "minigames/car_race/map/map_scene.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_builders.h"
#include "foundation/names.h"
#include "foundation/scene/scene_pieces.h"
#include "minigames/car_race/map/world_map_manager.h"
#include "minigames/car_race/old_screens.h"

namespace car_race {
namespace {

using engine::Anchor;
using engine::Object;
using engine::Ref;

constexpr engine::Color kSky = engine::Color::Hex(0xBFE8F7);
constexpr float kPageHeight = 1080.0f;
constexpr float kMarkerScale = 1.35f;
// Thirty pages of seven, the last few slots past the last level left empty.
constexpr int kLevelCount = 203;

// A pivot measured within the sprite's rect becomes a fraction of it, as SetPivot takes: (50, 20)
// in a 100 by 80 rect gives (0.5, 0.25).
glm::vec2 Normalised(const engine::Sprite& s) { return s.pivot / glm::vec2(static_cast<float>(s.rect.w), static_cast<float>(s.rect.h)); }

// A page: the drawn road with its seven level places "Loc1" to "Loc7" as its first children,
// stacked above the pages made before it.
engine::Template PageTemplate(const std::string& sprite) {
  // The sprite name is captured by value, because the template runs after the caller's string is
  // gone.
  return [sprite](Object& root) {
    // The page's place among its siblings decides its height on the map, so it must already hang
    // under the content when this runs: the fourth page has index 3 and starts at 3 * 1080 = 3240.
    const int index = root.siblingIndex();
    auto& rect = root.Add<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    auto& picture = root.Add<engine::Image>(engine::Image::Settings{.sprite = sprite});
    picture.SetRaycastTarget(false);
    const engine::Sprite* drawn = picture.sprite();
    // Size and marker anchors are scaled by the same factor, which keeps the markers on the drawn
    // road. Without a sprite the page still gets a size, 2520 by 1080.
    const float k = drawn ? engine::CanvasPixelsPerUnit(*drawn) : 1.0f;
    rect.SetSizeDelta(drawn ? drawn->size() * k : glm::vec2{2520.0f, kPageHeight});
    rect.SetAnchoredPosition({0.0f, static_cast<float>(std::max(index, 0)) * kPageHeight});
    for (int m = 1; m <= WorldMapManager::kPerPage; ++m) {
      auto& loc = engine::MakeRect(root, "Loc" + std::to_string(m));
      loc.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
      loc.SetSizeDelta({0.0f, 0.0f});
      // The fallback when the sprite is missing or has no such marker: a straight column from 140
      // up to 980, inside the 1080 of the page.
      glm::vec2 at{0.0f, 140.0f * static_cast<float>(m)};
      if (drawn) {
        if (auto a = drawn->Anchor("marker_" + std::to_string(m))) at = *a * k;
      }
      loc.SetAnchoredPosition(at);
      // Where the balloon ties on when the child's level is here; the level's button comes after it.
      engine::MakeRect(loc.object(), "Spot");
    }
  };
}

engine::Template LevelButtonTemplate() {
  return [](Object& root) {
    auto& picture = root.Add<engine::Image>(engine::Image::Settings{.sprite = "carrace/cr_map_marker"});
    auto& rect = picture.rect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    glm::vec2 numberAt{0.0f, 66.0f};
    if (const engine::Sprite* drawn = picture.sprite()) {
      const float k = engine::CanvasPixelsPerUnit(*drawn) * kMarkerScale;
      rect.SetSizeDelta(drawn->size() * k);
      // The button takes over the sprite's own pivot, so LevelButtonRelocator can set it to zero
      // under a marker and have that point of the picture land on the road.
      rect.SetPivot(Normalised(*drawn));
      if (auto a = drawn->Anchor("number")) numberAt = *a * k;
    }
    root.Add<engine::Button>();
    auto& holder = engine::MakeRect(root, "Number");
    // Anchored at the button's pivot, so numberAt is an offset from the pivot and not from the
    // middle of the picture.
    holder.SetAnchors(rect.pivot(), rect.pivot());
    holder.SetSizeDelta({120.0f, 70.0f});
    holder.SetAnchoredPosition(numberAt);
    // MapsGenerator finds this label by name and writes the level into it. CurrentTarget later
    // compares the text with the stored level, so it has to stay a bare number.
    engine::MakeLabel(holder.object(), "1", NumberLook(50), "LevelText");
  };
}

// A tap beside the popup's window closes it, as it does every popup's.
class BesideTheWindow : public engine::Component, public engine::PointerClickHandler {
 private:
  // The manager is looked up at the moment of the tap, because this panel is built before the
  // manager exists.
  void OnPointerClick(engine::PointerEventData&) override {
    if (auto* map = scene().FindObjectOfType<WorldMapManager>()) map->NextLevelExitButtonOnClick();
  }
};

// The popup of a level: its number on a big marker, play, and the cross. The dimmed screen
// behind the window takes every press meant for the map.
struct NextLevelPanel {
  // Plain references, for use while the scene is being built; the handlers that run later go
  // through Refs.
  Object& panel;
  engine::Label& number;
  engine::Button& play;
  engine::Button& cross;
};

// The window has to stay the panel's first child: PlayPop animates that child, and
// RefreshNextLevelOLD searches under it for "NextLevelText".
NextLevelPanel AddNextLevelPanel(Object& canvas) {
  auto& dim = engine::MakeBox(canvas, engine::Color::Hex(0x3B2C4A, 0.35f), {0.0f, 0.0f}, "NextLevelPanel");
  dim.rect().Stretch();
  Object& panel = dim.object();
  panel.Add<BesideTheWindow>();
  engine::Image& window = engine::MakePanel(panel, "ui/panel_popup", {820.0f, 560.0f}, "Window");
  window.rect().CentreOn(Anchor::Centre);
  window.object().Add<PanelAnimator>();
  engine::Label& text = engine::MakeLabel(window.object(), "Level 1", NumberLook(60), "NextLevelText");
  text.rect().Place(Anchor::Top, {0.0f, -90.0f}, glm::vec2{600.0f, 90.0f});
  engine::Image& marker = PlacedPicture(window.object(), "carrace/cr_map_marker_current", "Marker", Anchor::Centre, {-160.0f, -20.0f}, 1.8f);
  engine::Label& number = engine::MakeLabel(marker.object(), "1", NumberLook(72), "Number");
  number.rect().Place(Anchor::Centre, {0.0f, 40.0f}, glm::vec2{160.0f, 100.0f});
  engine::Button& play = engine::MakeButton(window.object(), "ui/button_play", nullptr, "Play");
  play.SetSound("");  // the map clicks for it
  play.rect().CentreOn(Anchor::Centre, {170.0f, -40.0f});
  play.rect().SetSizeDelta(glm::vec2{129.0f, 141.0f} * 1.5f);
  engine::Button& cross = engine::MakeCornerButton(window, "ui/button_close", nullptr, "Close");
  // Starts hidden, because NextLevelPanelActivator ignores a panel that is already active.
  panel.SetActive(false);
  return {panel, number, play, cross};
}

// Clouds over the map while it is laid out; they drift once the screen has started.
Object& AddClouds(Object& canvas) {
  // UnFreezeLoadingScreen finds this object by name, and MapsGenerator hides it after the last
  // page is built.
  auto& sky = engine::MakeBox(canvas, kSky, {0.0f, 0.0f}, "CloudsLoadingScreen");
  sky.rect().Stretch();
  Object& clouds = sky.object();
  // The animator moves every direct child that has a RectTransform, so the loading dots below sway
  // along with the clouds.
  clouds.Add<CloudsAnimator>();
  const struct {
    const char* sprite;
    glm::vec2 at;
    float scale;
  } banks[] = {{"carmap/cm_cloud_bank", {-520.0f, 230.0f}, 1.0f}, {"carmap/cm_cloud_bank_small", {480.0f, 300.0f}, 1.0f},
               {"carmap/cm_cloud_bank", {380.0f, -200.0f}, 1.15f}, {"carmap/cm_cloud_bank_small", {-420.0f, -280.0f}, 1.2f}};
  int n = 0;
  for (const auto& bank : banks) PlacedPicture(clouds, bank.sprite, "Cloud " + std::to_string(++n), Anchor::Centre, bank.at, bank.scale);
  for (int i = 0; i < 3; ++i) {
    // (i - 1) * 70 puts the three dots at -70, 0 and 70. Their tweens start 0.13 seconds apart, so
    // they swell one after another.
    engine::Image& dot = PlacedPicture(clouds, "ui/loading_dot", "Dot " + std::to_string(i), Anchor::Centre, {(static_cast<float>(i) - 1.0f) * 70.0f, 0.0f}, 1.4f);
    engine::tween::ScaleTo(dot.transform(), 1.4f, 0.4f).Delay(0.13f * static_cast<float>(i)).Loops(-1, engine::Loop::PingPong);
  }
  return clouds;
}

// Starts the clouds drifting as the screen starts.
class MapScreen : public engine::Component {
 public:
  explicit MapScreen(Ref<WorldMapManager> map) : map(std::move(map)) {}

 private:
  void OnSceneStart() override {
    // The routine belongs to the manager; this component only gives the signal to start it.
    if (map) map->StartRoutine(map->UnFreezeLoadingScreen());
  }
  Ref<WorldMapManager> map;
};

}  // namespace

void BuildLevelMap(engine::Scene& s) {
  AddLegacyServices(s);
  foundation::AddCamera(s, 0.0f, kSky);
  // PlayClick looks for this object by name and stays silent without it.
  s.Create("OtherAudioSource").Add<engine::AudioSource>();
  engine::Canvas& canvas = engine::MakeCanvas(s, "Level Map");

  // Has to agree with the page count the manager works out for itself in OnSceneStart: 203 / 7 + 1
  // = 30, which makes the content 30 * 1080 = 32400 high. Buttons stop at kMostLevels, so the
  // thirtieth page has none.
  const int pages = kLevelCount / WorldMapManager::kPerPage + 1;
  engine::ScrollView& view = engine::MakeScrollView(canvas.object(), {1920.0f, kPageHeight}, {.horizontal = false, .vertical = true}, "Map");
  view.rect().Stretch();
  engine::RectTransform& content = *view.content();
  content.SetSizeDelta({0.0f, static_cast<float>(pages) * kPageHeight});
  content.object().SetName("Content");

  // The balloon that floats over the child's level once the map has glided there.
  Object& balloon = engine::MakeRect(canvas.object(), "BalloonCanvas").object();
  // The canvas is only a first parent: RewardBalloonRelocator finds the balloon by name and hangs
  // it under a marker on the map.
  balloon.Get<engine::RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  balloon.Get<engine::RectTransform>()->SetAnchoredPosition({-150.0f, -30.0f});
  engine::Image& string = PlacedPicture(balloon, "toys/balloon_red", "Balloon", Anchor::Centre, {0.0f, 0.0f}, 1.1f);
  engine::tween::LocalMoveY(string.transform(), 18.0f, 1.2f).Relative().Loops(-1, engine::Loop::PingPong);
  balloon.SetActive(true);

  Object& soon = engine::MakeRect(canvas.object(), "Coming Soon").object();
  soon.Get<engine::RectTransform>()->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  soon.Get<engine::RectTransform>()->SetAnchoredPosition({420.0f, 760.0f});
  PlacedPicture(soon, "carmap/cm_coming_soon", "Sign", Anchor::Centre, {0.0f, 0.0f});
  // Hidden until MapsGenerator makes the button of level 200, then moved under that page and
  // shown.
  soon.SetActive(false);

  AddWayBack(s, canvas.object(), std::string(foundation::Name(foundation::BuildingName::ApartmentScene)));
  PurseCounter purse = AddPurseCounter(canvas.object(), Anchor::TopRight, {-230.0f, -100.0f});
  // OnActivated plays the idle beat through this animator, and skips it if there is none.
  purse.frame.object().Add<PanelAnimator>();
  engine::Button& home = engine::MakeButton(canvas.object(), "carmap/cm_find_me", nullptr, "Find Me");
  home.SetSound("");
  home.rect().CentreOn(Anchor::BottomRight, {-130.0f, 130.0f});

  NextLevelPanel popup = AddNextLevelPanel(canvas.object());
  Object& clouds = AddClouds(canvas.object());

  Ref<engine::Object> balloonRef(balloon);
  // The manager must sit on the scroll view's own object, since it reads the ScrollView from
  // there. The spinner, shop and extra lives panels are left empty, which its methods check for;
  // the target is filled in by the button hook below.
  auto& map = view.object().Add<WorldMapManager>(WorldMapManager::Settings{
      .mapPageTemplate = PageTemplate("carrace/cr_map_page_1"),
      .mapPage2Template = PageTemplate("carrace/cr_map_page_2"),
      .mapPage3Template = PageTemplate("carrace/cr_map_page_3"),
      .levelButtonTemplate = LevelButtonTemplate(),
      .levelCount = kLevelCount,
      .content = Ref(content.object()),
      .mapLoadingImg = Ref(clouds),
      .nextLevelPanel = Ref(popup.panel),
      .coinsCounter = Ref(purse.frame.object()),
      .comingSoonPanel = Ref(soon)});
  Ref<WorldMapManager> mapRef(map);
  Ref<engine::Label> popupNumber(popup.number);
  // Set after the manager is added, because the hook needs a Ref to it, and before the scene
  // starts, because MapsGenerator calls the hook as it makes each button.
  map.SetLevelButtonHook([mapRef, popupNumber](Object& button, int level) {
    // With nothing stored the level reads 0, and level 1 is opened instead. With 12 stored, levels
    // 1 to 11 can be pressed, 12 gets the current marker and becomes the target, and 13 onwards
    // are grey and locked.
    const int open = std::max(WorldMapManager::CurrentLevel(), 1);
    auto* picture = button.Get<engine::Image>();
    if (level == open && picture) picture->SetSprite("carrace/cr_map_marker_current");
    if (level > open && picture) picture->SetGreyscale(true);
    if (level == open) mapRef.IfAlive([&](WorldMapManager& m) { m.SetTarget(*button.Get<engine::RectTransform>()); });
    auto* press = button.Get<engine::Button>();
    if (press && level > open) press->SetInteractable(false);
    if (!press || level > open) return;
    press->OnClick.Add(*press, [mapRef, popupNumber, level] {
      popupNumber.IfAlive([level](engine::Label& n) { n.SetText(std::to_string(level)); });
      mapRef.IfAlive([level](WorldMapManager& m) {
        // The index goes first, because RefreshNextLevelOLD writes the popup's title from it; the
        // panel is shown last, with its texts already right.
        m.setNextLevelIndex(level);
        m.RefreshNextLevelOLD();
        m.NextLevelPanelActivator();
      });
    });
  });
  popup.play.OnClick.Add(map, [mapRef] {
    mapRef.IfAlive([](WorldMapManager& m) {
      m.NextLevelPlayButtonOnClick();
      m.NextLevelExitButtonOnClick();
    });
  });
  popup.cross.OnClick.Add(map, [mapRef] { mapRef.IfAlive([](WorldMapManager& m) { m.NextLevelExitButtonOnClick(); }); });
  home.OnClick.Add(map, [mapRef] { mapRef.IfAlive([](WorldMapManager& m) { m.LocationButtonOnClick(); }); });
  s.Create("Map Screen").Add<MapScreen>(mapRef);
}

void RegisterMapScenes(engine::Engine& e) { e.RegisterScene(kLevelMapScene, BuildLevelMap); }

}  // namespace car_race
