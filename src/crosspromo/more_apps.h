#pragma once
// The more-apps object: the catalogue, the content-server client, the icon sheet, the grid and
// the button's owner on one root that lives for the whole run, with the button, the grid panel
// and the full-page panel as its children. Made once, in the first scene of the start-up chain.
#include <string>

#include "crosspromo/in_house_controls.h"

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace crosspromo {

/// The one scene in which the button shows.
inline constexpr std::string_view kShowOnScene = "TownScene";
/// A file in the data folder that names another content server: {"host": "name:port"}.
inline constexpr std::string_view kServerOverride = "content-server.json";

struct MoreAppsLook {
  InHouseControls::InHouseLayout layout = InHouseControls::InHouseLayout::grid;
};

engine::Object& MakeMoreApps(engine::Scene& scene, MoreAppsLook look = {});

}  // namespace crosspromo
