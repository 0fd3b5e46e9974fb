#pragma once
// The more-apps object: the catalogue, the content-server client, the icon sheet, the grid and
// the button's owner on one root that lives for the whole run, with the button, the grid panel
// and the full-page panel as its children. Made once, in the first scene of the start-up chain.
#include <string_view>

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace crosspromo {

/// The one scene in which the button shows.
inline constexpr std::string_view kShowOnScene = "TownScene";
/// A file in the data folder whose members replace those of the shipped settings: another content
/// server ({"host": "name:port"}) or the other layout ({"inHouseLayout": "fullpage"}).
inline constexpr std::string_view kSettingsOverride = "more-apps.json";

engine::Object& MakeMoreApps(engine::Scene& scene);

}  // namespace crosspromo
