#include "crosspromo/more_apps.h"

#include <nlohmann/json.hpp>

#include "crosspromo/grid_layout_controller.h"
#include "crosspromo/in_house_data_manager.h"
#include "crosspromo/in_house_full_page.h"
#include "crosspromo/in_house_grid.h"
#include "crosspromo/more_apps_button_handler.h"
#include "crosspromo/s3db_handler.h"
#include "crosspromo/texture_packer_utility.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/asset_store.h"
#include "engine/storage/files.h"
#include "engine/ui/ui_builders.h"

namespace crosspromo {
namespace {

using engine::Anchor;
using engine::Object;

constexpr std::string_view kData = "data/crosspromo/";
// Under the town's interface, so its popups cover the button.
constexpr int kCanvasOrder = -1;
// The button stands under the coin and spin counters at the top right.
constexpr glm::vec2 kButtonAt{-52.0f, -170.0f};
constexpr glm::vec2 kGridPanelSize{1120.0f, 720.0f};
constexpr glm::vec2 kGridViewSize{960.0f, 560.0f};
constexpr float kGridSpacing = 40.0f;
constexpr int kIconCell = 190;
constexpr int kColumnsUpright = 2;
constexpr glm::vec4 kFullPageMargins{150.0f, 90.0f, 150.0f, 90.0f};
const engine::Color kDimmer = engine::Color::Hex(0x3B2C4A, 0.45f);

std::string AssetText(std::string_view name) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(std::string(kData) + std::string(name)), error);
  if (!text) engine::log::Warning("crosspromo: {} is missing from the game's data", name);
  return text.value_or("");
}

std::optional<InHouseDataTemplate> Template() {
  nlohmann::json j = nlohmann::json::parse(AssetText("template.json"), nullptr, false);
  if (!j.is_object() || !j.contains("inHouseData")) return std::nullopt;
  auto data = InHouseDataFromJson(j["inHouseData"].dump());
  if (!data) return std::nullopt;
  return InHouseDataTemplate{std::move(*data)};
}

/// The shipped server settings, with the data folder's choice of host over them.
S3DBHandler::Settings Server() {
  S3DBHandler::Settings s;
  auto read = [&s](const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return;
    if (j.contains("host") && j["host"].is_string()) s.host = j["host"];
    if (j.contains("versionHost") && j["versionHost"].is_string()) s.versionHost = j["versionHost"];
  };
  read(AssetText("server.json"));
  if (auto files = engine::GameFiles()) {
    if (auto text = files->ReadText(kServerOverride)) read(*text);
  }
  return s;
}

/// A soft veil over the street that takes every press behind the panel.
void AddDimmer(Object& parent) {
  engine::Image& veil = engine::MakeBox(parent, kDimmer, {0.0f, 0.0f}, "Dimmer");
  veil.rect().Stretch(glm::vec4(-400.0f));
}

Object& AddGrid(Object& root, engine::Ref<engine::RectTransform>& container) {
  engine::RectTransform& layer = engine::MakeRect(root, "Grid");
  AddDimmer(layer.object());
  engine::Image& panel = engine::MakePanel(layer.object(), "ui/panel_popup", kGridPanelSize, "Panel");
  engine::ScrollView& view = engine::MakeScrollView(panel.object(), kGridViewSize);
  engine::RectTransform& content = *view.content();
  content.object().Add<engine::GridLayout>(engine::GridLayout::Settings{
      .spacing = glm::vec2(kGridSpacing), .constraint = engine::GridLayout::Constraint::FixedColumns,
      .childAlignment = Anchor::Top});
  content.object().Add<GridLayoutController>(GridLayoutController::Settings{
      .referenceCellSize = kIconCell, .fixedColumnCount = kColumnsUpright, .content = engine::Ref<engine::RectTransform>(content)});
  container = engine::Ref<engine::RectTransform>(content);
  layer.object().SetActive(false);
  return layer.object();
}

Object& AddFullPage(Object& root) {
  engine::RectTransform& layer = engine::MakeRect(root, "Full Page");
  AddDimmer(layer.object());
  engine::Image& panel = engine::MakePanel(layer.object(), "ui/panel_popup", {0.0f, 0.0f}, "Panel");
  panel.rect().Stretch(kFullPageMargins);
  layer.object().Add<InHouseFullPage>();
  layer.object().SetActive(false);
  return layer.object();
}

engine::Image& AddButton(Object& root) {
  engine::Button& button = engine::MakeButton(root, "crosspromo/more_apps_0", nullptr, "More Apps Button");
  button.rect().Place(Anchor::TopRight, kButtonAt);
  button.object().Add<MoreAppsButtonHandler>();
  return *button.object().Get<engine::Image>();
}

}  // namespace

Object& MakeMoreApps(engine::Scene& scene, MoreAppsLook look) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "More Apps", {.sortingOrder = kCanvasOrder});
  Object& root = canvas.object();
  root.Add<InHouseDataManager>(InHouseDataManager::Settings{
      .inHouseDataTemplate = Template(), .inHouseJsonFile = AssetText("in_house.json"), .xmlRawFile = AssetText("in_house.xml")});
  root.Add<S3DBHandler>(Server());
  root.Add<TexturePackerUtility>(TexturePackerUtility::Settings{.localSpriteSheetMeta = AssetText("icons.txt")});
  engine::Ref<engine::RectTransform> container;
  Object& grid = AddGrid(root, container);
  Object& fullPage = AddFullPage(root);
  root.Add<InHouseGrid>(InHouseGrid::Settings{.iconImageTemplate = static_cast<float>(kIconCell), .iconsContainer = container});
  engine::Image& button = AddButton(root);
  root.Add<InHouseControls>(InHouseControls::Settings{
      .inHouseLayout = look.layout,
      .gridLayout = engine::Ref<Object>(grid),
      .fullPageLayout = engine::Ref<Object>(fullPage),
      .MoreAppsSprites = {"crosspromo/more_apps_0", "crosspromo/more_apps_1", "crosspromo/more_apps_2"},
      .moreAppsButton = engine::Ref<engine::Image>(button),
      .showOnScene = std::string(kShowOnScene)});
  return root;
}

}  // namespace crosspromo
