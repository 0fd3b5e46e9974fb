/*
 * Builds the whole more-apps interface under one root object: data components, the grid and
 * full-page layouts, the button, and the controls that tie them together. Settings and catalogues
 * come from shipped text files, and the data folder may override the settings. Both layouts are
 * built inactive and on canvases of their own, so the controls can show either above the rest.
 * Components that look each other up share the root, and the controls are added last because they
 * need references to the finished parts.
 */
#include "crosspromo/more_apps.h"

#include <nlohmann/json.hpp>

#include "crosspromo/grid_layout_controller.h"
#include "crosspromo/in_house_controls.h"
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
#include "engine/ui/canvas.h"
#include "engine/ui/screen_fit.h"
#include "engine/ui/ui_builders.h"

namespace crosspromo {
namespace {

using engine::Anchor;
using engine::Object;

// AssetText joins a file name straight onto this, so the closing slash is needed.
constexpr std::string_view kData = "data/crosspromo/";
// Under the town's interface, so its popups cover the button.
constexpr int kCanvasOrder = -1;
// An open layout sorts above the town's interface, so nothing of it answers behind the dimmer.
constexpr int kOpenLayoutOrder = 30;
// The button stands under the coin and spin counters at the top right.
constexpr glm::vec2 kButtonAt{-52.0f, -170.0f};
constexpr glm::vec2 kGridPanelSize{1120.0f, 660.0f};
// Leaves 80 units free on each side of the panel, (1120 - 960) / 2, and 90 above and below before
// kViewUnderRibbon lowers the view by 14, which makes that 104 above and 76 below.
constexpr glm::vec2 kGridViewSize{960.0f, 480.0f};
// Both panels sit a little low, clear of the counters along the top.
constexpr glm::vec2 kPanelAt{0.0f, -40.0f};
constexpr glm::vec2 kFullPageSize{1480.0f, 800.0f};
constexpr float kRibbonLift = 40.0f;
constexpr float kRibbonPictureScale = 0.62f;
constexpr float kGridSpacing = 40.0f;
// Room above the first row for the icons' lift when pressed, and for the ribbon above the view.
constexpr float kGridTop = 12.0f;
constexpr glm::vec2 kViewUnderRibbon{0.0f, -14.0f};
// Used twice and meant to agree: as the controller's reference cell size and as the size at which
// InHouseGrid first creates an icon.
constexpr int kIconCell = 190;
constexpr int kColumnsUpright = 2;
const engine::Color kDimmer = engine::Color::Hex(0x3B2C4A, 0.45f);

std::string AssetText(std::string_view name) {
  std::string error;
  auto text = engine::ReadFileText(engine::Assets().Resolve(std::string(kData) + std::string(name)), error);
  if (!text) engine::log::Warning("crosspromo: {} is missing from the game's data", name);
  // A missing file becomes empty text after the warning, which the components treat as nothing
  // assigned and the JSON readers here as no object.
  return text.value_or("");
}

std::optional<InHouseDataTemplate> Template() {
  nlohmann::json j = nlohmann::json::parse(AssetText("template.json"), nullptr, false);
  // Missing or malformed text parses to a discarded value, which is no object, so this one test
  // covers it before contains is asked.
  if (!j.is_object() || !j.contains("inHouseData")) return std::nullopt;
  // The inner object is turned back into text so that InHouseDataFromJson applies the same rules
  // to the template as to a stored catalogue.
  auto data = InHouseDataFromJson(j["inHouseData"].dump());
  if (!data) return std::nullopt;
  return InHouseDataTemplate{std::move(*data)};
}

// The defaults here hold for whatever neither settings file names.
struct Choices {
  S3DBHandler::Settings server;
  InHouseControls::InHouseLayout layout = InHouseControls::InHouseLayout::grid;
};

/// The shipped settings, with the data folder's choices over them.
Choices ReadChoices() {
  Choices c;
  // Each call changes only the members its text holds as strings, so the same reader serves both
  // the base settings and the override.
  auto read = [&c](const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return;
    if (j.contains("host") && j["host"].is_string()) c.server.host = j["host"];
    if (j.contains("versionHost") && j["versionHost"].is_string()) c.server.versionHost = j["versionHost"];
    if (j.contains("inHouseLayout") && j["inHouseLayout"].is_string()) {
      // Anything but "fullpage" means the grid, so an override with an unknown word also turns a
      // shipped full page back into the grid.
      c.layout = j["inHouseLayout"] == "fullpage" ? InHouseControls::InHouseLayout::fullpage : InHouseControls::InHouseLayout::grid;
    }
  };
  // The shipped file must be read first, since the later call wins wherever both name a member.
  read(AssetText("settings.json"));
  if (auto files = engine::GameFiles()) {
    if (auto text = files->ReadText(kSettingsOverride)) read(*text);
  }
  return c;
}

/// A soft veil over the street that takes every press behind the panel.
void AddDimmer(Object& parent) {
  engine::Image& veil = engine::MakeBox(parent, kDimmer, {0.0f, 0.0f}, "Dimmer");
  veil.rect().Stretch(glm::vec4(-400.0f));
}

/// The title ribbon across a panel's top, showing the button's picture in place of words.
void AddRibbon(engine::Image& panel) {
  engine::Image& ribbon = engine::MakeImage(panel.object(), "ui/ribbon_title");
  ribbon.rect().Place(Anchor::Top, {0.0f, kRibbonLift});
  engine::Image& picture = engine::MakeImage(ribbon.object(), "crosspromo/more_apps_1");
  picture.object().transform().SetLocalScale(kRibbonPictureScale);
  picture.SetRaycastTarget(false);
}

/// The cross in the panel's corner: it closes the layout as the more-apps button does.
void AddClose(engine::Image& panel) {
  engine::MakeCornerButton(panel, "ui/button_close", [] {
    // The controls are looked up at the press, not captured, because the layouts are built before
    // InHouseControls exists.
    if (InHouseControls* controls = InHouseControls::Instance()) controls->InHouseControlOnClick();
  }, "Close");
}

Object& AddGrid(Object& root, engine::Ref<engine::RectTransform>& container) {
  engine::RectTransform& layer = engine::MakeRect(root, "Grid");
  // overrideSorting gives the layer its own order of 30; the root canvas sits at -1, below the
  // town's interface.
  layer.object().Add<engine::Canvas>(engine::Canvas::Settings{.sortingOrder = kOpenLayoutOrder, .overrideSorting = true});
  // Made before the panel, so the veil comes earlier among the layer's children and the panel lies
  // over it.
  AddDimmer(layer.object());
  engine::Image& panel = engine::MakePanel(layer.object(), "ui/panel_popup", kGridPanelSize, "Panel");
  panel.rect().CentreOn(Anchor::Centre, kPanelAt);
  layer.object().Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = panel.rect()});
  engine::ScrollView& view = engine::MakeScrollView(panel.object(), kGridViewSize);
  view.rect().CentreOn(Anchor::Centre, kViewUnderRibbon);
  engine::RectTransform& content = *view.content();
  content.object().Add<engine::GridLayout>(engine::GridLayout::Settings{
      .spacing = glm::vec2(kGridSpacing), .padding = {.top = kGridTop}, .constraint = engine::GridLayout::Constraint::FixedColumns,
      .childAlignment = Anchor::Top});
  content.object().Add<GridLayoutController>(GridLayoutController::Settings{
      .referenceCellSize = kIconCell, .fixedColumnCount = kColumnsUpright, .content = engine::Ref<engine::RectTransform>(content)});
  // Handed back through the parameter so that InHouseGrid can parent its icons here. It must be
  // the object that carries the GridLayoutController, which the grid looks up on its container.
  container = engine::Ref<engine::RectTransform>(content);
  AddRibbon(panel);
  AddClose(panel);
  // Switched off once fully built; the layout stays hidden until the controls open it.
  layer.object().SetActive(false);
  return layer.object();
}

// Builds the same shell as AddGrid (canvas, dimmer, fitted panel, ribbon and cross) around a
// larger panel, with InHouseFullPage in place of the scrolling icons.
Object& AddFullPage(Object& root) {
  engine::RectTransform& layer = engine::MakeRect(root, "Full Page");
  layer.object().Add<engine::Canvas>(engine::Canvas::Settings{.sortingOrder = kOpenLayoutOrder, .overrideSorting = true});
  AddDimmer(layer.object());
  engine::Image& panel = engine::MakePanel(layer.object(), "ui/panel_popup", kFullPageSize, "Panel");
  panel.rect().CentreOn(Anchor::Centre, kPanelAt);
  layer.object().Add<engine::ScreenFit>(engine::ScreenFit::Settings{.window = panel.rect()});
  AddRibbon(panel);
  AddClose(panel);
  layer.object().Add<InHouseFullPage>();
  layer.object().SetActive(false);
  return layer.object();
}

engine::Image& AddButton(Object& root) {
  // Starts with the first of the pictures that the controls cycle through. No click action is
  // passed here.
  engine::Button& button = engine::MakeButton(root, "crosspromo/more_apps_0", nullptr, "More Apps Button");
  button.rect().Place(Anchor::TopRight, kButtonAt);
  button.object().Add<MoreAppsButtonHandler>();
  // Sorts above an open layout only while one is open (the controls raise it).
  button.object().Add<engine::Canvas>(engine::Canvas::Settings{.sortingOrder = kOpenLayoutOrder + 1});
  // Relies on MakeButton putting the image on the button's own object; the controls need that
  // image to change its picture.
  return *button.object().Get<engine::Image>();
}

}  // namespace

Object& MakeMoreApps(engine::Scene& scene) {
  Choices choices = ReadChoices();
  engine::Canvas& canvas = engine::MakeCanvas(scene, "More Apps", {.sortingOrder = kCanvasOrder});
  Object& root = canvas.object();
  // Sits on the root because InHouseGrid searches its own object for it. buildFromXML keeps its
  // default of false, so the XML text is handed over but not imported at start.
  root.Add<InHouseDataManager>(InHouseDataManager::Settings{
      .inHouseDataTemplate = Template(), .inHouseJsonFile = AssetText("in_house.json"), .xmlRawFile = AssetText("in_house.xml")});
  root.Add<S3DBHandler>(choices.server);
  root.Add<TexturePackerUtility>(TexturePackerUtility::Settings{.localSpriteSheetMeta = AssetText("icons.txt")});
  // Empty until AddGrid fills it, so the grid component can be added only after the layout is
  // built.
  engine::Ref<engine::RectTransform> container;
  Object& grid = AddGrid(root, container);
  Object& fullPage = AddFullPage(root);
  root.Add<InHouseGrid>(InHouseGrid::Settings{.iconImageTemplate = static_cast<float>(kIconCell), .iconsContainer = container});
  engine::Image& button = AddButton(root);
  // By now the button and both layouts exist, so each reference points at a finished object. The
  // layout chosen in the settings decides which of the two opens.
  root.Add<InHouseControls>(InHouseControls::Settings{
      .inHouseLayout = choices.layout,
      .gridLayout = engine::Ref<Object>(grid),
      .fullPageLayout = engine::Ref<Object>(fullPage),
      .MoreAppsSprites = {"crosspromo/more_apps_0", "crosspromo/more_apps_1", "crosspromo/more_apps_2"},
      .moreAppsButton = engine::Ref<engine::Image>(button),
      .showOnScene = std::string(kShowOnScene)});
  return root;
}

}  // namespace crosspromo
