#pragma once
// The dressing-up bay on a scene of its own, as the garage builds it after a repair: the bay's
// backdrop, a camera and the bay with its photo, with the run's services as the game wires them.
// The garage's door and sounds are stood for by a journal.
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../framework/mini_game_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/adverts.h"
#include "foundation/save/record_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "foundation/ui/album/screen_shot_album.h"
#include "minigames/garage/customization/customization_builder.h"
#include "minigames/garage/customization/customization_garage_car.h"
#include "minigames/garage/customization/customization_scene.h"
#include "minigames/garage/customization/customization_scene_ui.h"
#include "minigames/garage/customization/part_selection_button.h"
#include "minigames/garage/customization/parts_selection.h"
#include "minigames/garage/garage_installer.h"
#include "town/traffic/customization_car_base.h"

namespace garage::testing {

class BayTest : public minigames::testing::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->RegisterScene("Bay", [this](engine::Scene& s) { BuildBay(s); });
  }

  void BuildBay(engine::Scene& s) {
    engine::Object& cam = s.Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    auto& camera = cam.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f});
    engine::Object& back = s.Create("Backdrop");
    back.transform().SetPosition({0.0f, -5.4f, 1.0f});
    back.Add<engine::SpriteRenderer>(
        engine::SpriteRenderer::Settings{.sprite = "garage/bg_custom_bay", .sortingLayer = "Background"});
    s.Create("Cars").Add<GarageCarInstaller>(std::vector<CarData>{}, MakeCustomizationCarsList());
    bayCanvas = &engine::MakeCanvas(s, "Canvas");
    engine::Object& world = s.Create("Garage");
    CustomizationWiring wiring{.canvas = bayCanvas->object(), .camera = camera};
    wiring.hooks.hideDoor = [this](std::function<void()> done) {
      journal.push_back("door up");
      done();
    };
    wiring.hooks.playSound = [this](const std::string& name) { journal.push_back(name); };
    bay = &AddCustomizationScene(s, world, std::move(wiring));
    bay->OnCustomizationComplete.Add([this] { journal.push_back("ok"); });
    bay->OnComplete.Add([this] { journal.push_back("car gone"); });
  }

  /// Opens the bay for a car model and waits until its panel has slid in.
  void Open(foundation::CarType type) {
    save();  // the run's services stand before the first scene, as after the town
    if (started) {
      engine->LoadScene("Bay");
    } else {
      engine->Start("Bay");
      started = true;
    }
    Run(0.05);
    bay->Init(type);
    Run(1.0);
  }

  PartsSelection& Shelf(foundation::PartType kind) {
    for (auto* shelf : bay->usedPartsSelections())
      if (shelf->PartType() == kind) return *shelf;
    throw std::runtime_error("no shelf");
  }
  PartSelectionButton& Card(const std::string& id) {
    for (auto* shelf : bay->usedPartsSelections())
      for (auto* card : shelf->cards())
        if (card->PartID() == id) return *card;
    throw std::runtime_error("no card " + id);
  }
  CustomizationSceneUI& Ui() { return *bayCanvas->object().Find("Customization UI")->Get<CustomizationSceneUI>(); }
  engine::Toggle& Tab(foundation::PartType kind) {
    return *bayCanvas->object().Find(std::string("Tabs/Tab ") + std::string(foundation::Name(kind)))->Get<engine::Toggle>();
  }
  void TapTab(foundation::PartType kind) {
    Tap(Tab(kind).rect());
    Run(0.1);
  }
  /// Opens the card's tab and taps the card.
  void TapCard(foundation::PartType kind, const std::string& id) {
    TapTab(kind);
    Tap(*Card(id).button());
  }
  engine::Button& Ok() { return *bayCanvas->object().Find("Ok Holder/Ok")->Get<engine::Button>(); }
  engine::Button& PhotoButton() { return *bayCanvas->object().Find("Photo UI/Photo Button")->Get<engine::Button>(); }
  engine::Button& ContinueButton() { return *bayCanvas->object().Find("Continue Button")->Get<engine::Button>(); }
  engine::Button& ResetButton() { return *bayCanvas->object().Find("Reset")->Get<engine::Button>(); }
  bool NoMoneyShown() { return bayCanvas->object().Find("NoMoneyPopUp")->activeSelf(); }

  /// What each slot of the bay's car shows now: the part's picture, or "-" for its own drawing.
  std::vector<std::string> Look(foundation::PartType kind) {
    std::vector<std::string> out;
    for (const auto& slot : bay->customizationGarageCar()->CustomizationCarBase()->customizeParts()) {
      if (slot.partType != kind) continue;
      auto* part = slot.SpriteRenderer();
      out.push_back(part && !part->spriteName().empty() ? part->spriteName() : "-");
    }
    return out;
  }

  /// The pictures in the album's folder of the data folder.
  std::vector<std::string> Pictures() {
    std::vector<std::string> out;
    auto dir = folder.path() / "Screenshots";
    if (!std::filesystem::exists(dir)) return out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().extension() == ".png") out.push_back(e.path().filename().string());
    return out;
  }
  foundation::ScreenShotAlbum& Album() {
    return *bayCanvas->object().Find("Garage Album")->Get<foundation::ScreenShotAlbum>();
  }

  void GiveCoins(int coins) { save().userData.coins.SetAndNotify(coins); }
  /// Stores a look for a car model, as an earlier visit left it.
  void StoreLook(foundation::CarType type, std::vector<foundation::CustomizePartData> parts) {
    save().carsData.DeleteCarData(type);
    save().carsData.SaveCarData({type, std::move(parts)});
    save().SaveCarsData();
  }
  /// Waits out the 7 s after which OK drops in, then taps it.
  void PressOk() {
    Run(8.5);
    Tap(Ok());
  }

  engine::Canvas* bayCanvas = nullptr;
  CustomizationScene* bay = nullptr;
  std::vector<std::string> journal;
  bool started = false;
};

}  // namespace garage::testing
