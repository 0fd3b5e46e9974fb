/*
 * Runs the dressing room inside a full engine that draws offscreen and opens no audio device, so
 * tests can press its buttons and read its state without a window. A test calls Prepare to write
 * the saved record, then Open to start the scene, and from there reaches live objects through Find
 * and the accessors built on it. Nothing moves by itself: timers, tweens and input advance when
 * Run steps the manual clock and ticks the engine. Saved garments, analytics events and the rig's
 * garments are read back as plain strings and maps for easy comparison.
 */
#pragma once
// The dressing room as the game builds it, with the run's services as the game wires them, a fresh
// data folder and a player record prepared by the test, on a clock the test moves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <variant>
#include <string>
#include <vector>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "characters/scene/dressing_room_scene.h"
#include "app/wiring/application_installer.h"
#include "characters/card/card.h"
#include "characters/dressing/coin_counter.h"
#include "characters/dressing/dressing_scene_controller.h"
#include "characters/views/dressing_character.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/audio/audio_system.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/services/analytics.h"
#include "engine/services/services_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "foundation/session/session_data.h"
#include "foundation/ui/popups/basic_popup.h"
#include "town/hud/no_money_pop_up.h"

namespace characters::testing {

class DressingTest : public engine::testing::EngineTest {
 protected:
  static constexpr int kWindowWidth = 1280;
  static constexpr int kWindowHeight = 720;

  void SetUp() override {
    EngineTest::SetUp();
    auto settings = engine::testing::ManualSettings();
    // Taken before the settings are moved into the engine on the next line, because afterwards
    // this local no longer holds the clock. The cast relies on ManualSettings supplying a
    // ManualClock.
    clock = static_cast<engine::ManualClock*>(settings.clock.get());
    engine = std::make_unique<engine::Engine>(std::move(settings));
    std::string assets = std::string(PUDDLEWICK_BUILD_DIR) + "/assets";
    store = std::make_shared<engine::AssetStore>(assets);
    engine->AddSystem<engine::PreferenceSystem>(folder.path());
    // Preferences and services share the temporary folder, so one test's saved data cannot reach
    // another.
    services = &engine->AddSystem<engine::ServicesSystem>(engine::ServicesSettings{.dataFolder = folder.path()});
    engine->AddSystem<engine::RenderSystem>(engine::RenderSettings{
        .output = engine::RenderSettings::Output::Offscreen, .size = {kWindowWidth, kWindowHeight}, .assets = store});
    engine->AddSystem<engine::AudioSystem>(engine::AudioSystem::Settings{.assetsDir = assets, .device = false});
    input = &engine->AddSystem<engine::InputSystem>();
    input->SetWindowSize(kWindowWidth, kWindowHeight);
    engine->AddSystem<engine::TweenSystem>();
    engine->AddSystem<engine::AnimationSystem>(assets + "/rigs");
    engine->AddSystem<engine::UiSystem>();
    engine->SetApplicationInstaller(app::InstallApplication);
    // Registered empty: leaving the dressing room needs a scene of this name to go to, but its
    // contents do not matter here.
    engine->RegisterScene("ApartmentScene", [](engine::Scene&) {});
    engine->RegisterScene("DressingRoomScene", characters::BuildDressingRoom);
    // The session object is a singleton that outlives the engine, so the active friend is put back
    // both here and in TearDown.
    foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Torvik;
  }

  void TearDown() override {
    // The engine goes first, while the asset store and the data folder it was given still exist.
    engine.reset();
    // The default store is static, so it is cleared to keep this test's store from showing up in
    // the next one.
    engine::AssetStore::SetDefault(nullptr);
    foundation::SessionData::Instance().ActiveCharacter = foundation::CharactersName::Torvik;
    EngineTest::TearDown();
  }

  /// The player record the run starts from, as its saved text.
  void Prepare(const std::string& userRecord) {
    // Goes through the engine's own preference store, so it has to follow SetUp and come before
    // Open.
    engine->system<engine::PreferenceSystem>()->store().SetString("UserSaver", userRecord);
  }

  /// Opens the dressing room for a friend and lets the card open.
  void Open(foundation::CharactersName name = foundation::CharactersName::Torvik) {
    foundation::SessionData::Instance().ActiveCharacter = name;
    engine->Start("DressingRoomScene");
    Run(0.05);
    // Drops the events that opening the room produced, so Events reports what the test itself
    // caused.
    services->analytics().TakeEvents();
  }

  // Turns seconds into whole ticks, rounded to the nearest: adding 0.5 before the cast makes a
  // quotient of 2.9999 give 3 ticks instead of 2. Less than half a tick runs none.
  void Run(double seconds) {
    int ticks = static_cast<int>(seconds / engine::kTickSeconds + 0.5);
    for (int i = 0; i < ticks; ++i) {
      // The clock moves before the tick, so the systems see the new time within that same tick.
      clock->Advance(engine::kTickSeconds);
      engine->Tick();
    }
  }

  template <class T>
  T& Find() {
    T* found = engine->activeScene().FindObjectOfType<T>(true);
    // Throwing ends the test with a readable message, where a null reference would crash the whole
    // run.
    if (!found) throw std::runtime_error("nothing of the type in the dressing room");
    return *found;
  }

  Card& card() { return Find<Card>(); }
  BackSide& back() { return *card().parts().backSidePanel; }
  DressPanel& panel(foundation::ClothesGroup group) {
    for (auto& entry : back().parts().category) {
      if (entry.group == group) return *entry.panel;
    }
    throw std::runtime_error("no such tab");
  }
  /// The shown items of a list, in order.
  std::vector<Dress*> Shown(DressPanel& list) {
    // Skips empty slots and inactive items. The pointers are borrowed from the list, so they
    // should not be kept after it is rebuilt.
    std::vector<Dress*> out;
    for (auto& item : list.items()) {
      if (item && item->object().activeSelf()) out.push_back(item.get());
    }
    return out;
  }
  // Searches the shown items, so a garment that exists but is hidden is reported as missing.
  Dress& Item(DressPanel& list, const std::string& clothName) {
    for (Dress* d : Shown(list)) {
      if (d->Data().clothName == clothName) return *d;
    }
    throw std::runtime_error("no item " + clothName);
  }
  foundation::BasicPopup& confirmation() { return Find<foundation::BasicPopup>(); }
  town::NoMoneyPopUp& noMoney() { return Find<town::NoMoneyPopUp>(); }
  foundation::SaveSystem& save() { return engine->appContext().Resolve<foundation::SaveSystem>(); }
  const foundation::CharacterData& Friend(foundation::CharactersName name = foundation::CharactersName::Torvik) {
    const foundation::CharacterData* data = save().userData.GetCharacter(name);
    if (!data) throw std::runtime_error("the friend is not owned");
    return *data;
  }
  /// The states of the friend's saved garments, by name.
  std::map<std::string, foundation::ClothState> Saved(foundation::CharactersName name = foundation::CharactersName::Torvik) {
    std::map<std::string, foundation::ClothState> out;
    // Keyed by name: if a garment were saved twice, the later entry's state would win.
    for (auto& c : Friend(name).clothers) out[c.name] = c.state;
    return out;
  }
  /// "name=value" of each analytics event since the last call.
  std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (auto& e : services->analytics().TakeEvents()) {
      // An event whose value is not a string still gets an entry, with nothing after the equals
      // sign, as in "name:parameter=".
      const std::string* value = std::get_if<std::string>(&e.value);
      out.push_back(e.name + ":" + e.parameter + "=" + (value ? *value : std::string()));
    }
    return out;
  }
  /// The garments the friend's rig on the card wears.
  std::vector<std::string> RigGarments() {
    auto* view = dynamic_cast<SkeletalDressingCharacter*>(back().CurrentDressingCharacter());
    // A recognisable entry instead of an empty list, so a missing rig cannot be mistaken for a
    // friend wearing nothing.
    if (!view || !view->Skeleton()) return {"no rig"};
    return view->Skeleton()->garments();
  }
  /// A tap at the centre of an element, fed as the driver would.
  void Tap(const engine::RectTransform& rt) {
    auto c = rt.WorldCorners();
    // The midpoint of two opposite corners. It then goes from world to screen through the root
    // canvas, and from screen to window, which is the space Feed takes. Without a canvas the world
    // x and y serve as screen coordinates.
    glm::vec3 centre = (c[0] + c[2]) * 0.5f;
    const engine::Canvas* canvas = rt.object().GetInParent<engine::Canvas>();
    glm::vec2 screen = canvas ? canvas->rootCanvas().WorldToScreen(centre) : glm::vec2(centre);
    glm::vec2 at = input->screen().ScreenToWindow(screen);
    input->Feed(0, engine::PointerPhase::Down, at);
    // Press and release are both queued before the single tick below, so the tap is complete when
    // the engine handles it.
    input->Feed(0, engine::PointerPhase::Up, at);
    Run(engine::kTickSeconds);
  }

  engine::testing::TempFolder folder;
  std::unique_ptr<engine::Engine> engine;
  // The clock, services and input pointers are borrowed from the engine and dangle once TearDown
  // resets it.
  engine::ManualClock* clock = nullptr;
  std::shared_ptr<engine::AssetStore> store;
  engine::ServicesSystem* services = nullptr;
  engine::InputSystem* input = nullptr;
};

/// Torvik owned, wearing the cap, with the beanie in the cupboard.
inline constexpr const char* kTorvikInCap =
    R"({"coins":400,"characters":[{"name":0,"clothers":[{"name":"hat_cap","state":2,"group":0},)"
    R"({"name":"hat_beanie","state":1,"group":0}],"carriedPrizes":[]}]})";

}  // namespace characters::testing
