/*
 * Turns the catalogue and the client request into JSON text, and reads the catalogue back from
 * JSON or XML. Writing fills an insertion-ordered object, so members appear in the order in which
 * they are assigned. Reading JSON lets a wrong member throw deep inside the helpers and catches it
 * once in InHouseDataFromJson, so a caller gets a complete catalogue or nothing. The XML import
 * appends to a list the caller owns, while the template sorts and thins its own list in place.
 */
#include "crosspromo/in_house_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace crosspromo {
namespace {

using Json = nlohmann::ordered_json;

// Categories travel as their enum numbers, so renumbering App::categories would change the meaning
// of stored text.
Json CategoriesJson(const std::vector<App::categories>& list) {
  Json out = Json::array();
  for (App::categories c : list) out.push_back(static_cast<int32_t>(c));
  return out;
}

Json AppJson(const App& app) {
  Json j = Json::object();
  j["appName"] = app.appName;
  j["androidAppId"] = app.androidAppId;
  j["iosAppId"] = app.iosAppId;
  j["category"] = CategoriesJson(app.category);
  j["priority"] = app.priority;
  j["iconSpriteId"] = app.iconSpriteId;
  j["pageSpriteId"] = app.pageSpriteId;
  return j;
}

// Readers take a member only when present; one of the wrong kind makes the whole text unreadable.
template <class T>
void Take(const Json& j, const char* name, T& into) {
  // An explicit null counts as absent and leaves the default in place. Otherwise get throws on a
  // value it cannot convert, which InHouseDataFromJson turns into an empty result.
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  into = it->get<T>();
}

void TakeCategories(const Json& j, const char* name, std::vector<App::categories>& into) {
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return;
  // A present list replaces the old one instead of adding to it. Asking for the array type makes
  // an object or a plain value throw, where looping over the JSON value itself would accept it.
  into.clear();
  for (const Json& c : it->get_ref<const Json::array_t&>()) into.push_back(static_cast<App::categories>(c.get<int32_t>()));
}

App ReadApp(const Json& j) {
  App app;
  if (!j.is_object()) throw std::runtime_error("an app is no object");
  Take(j, "appName", app.appName);
  Take(j, "androidAppId", app.androidAppId);
  Take(j, "iosAppId", app.iosAppId);
  TakeCategories(j, "category", app.category);
  Take(j, "priority", app.priority);
  Take(j, "iconSpriteId", app.iconSpriteId);
  Take(j, "pageSpriteId", app.pageSpriteId);
  return app;
}

}  // namespace

std::string ToJson(const InHouseData& data) {
  Json j = Json::object();
  j["gameEgnine"] = data.gameEgnine;
  j["availableSpace"] = data.availableSpace;
  j["iconsVersion"] = data.iconsVersion;
  j["inHouseJsonVersion"] = data.inHouseJsonVersion;
  Json apps = Json::array();
  for (const App& a : data.apps) apps.push_back(AppJson(a));
  j["apps"] = std::move(apps);
  // The replace handler swaps invalid UTF-8 bytes for the replacement character; the default
  // handler would throw on a badly encoded app name.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToJson(const ClientRequest& r) {
  Json j = Json::object();
  j["gameEgnine"] = r.gameEgnine;
  j["iconsCreationDate"] = r.iconsCreationDate;
  j["availableSpace"] = r.availableSpace;
  j["inHouseJsonCreationDate"] = r.inHouseJsonCreationDate;
  j["userAppName"] = r.userAppName;
  j["appCategories"] = CategoriesJson(r.appCategories);
  j["iconsVersion"] = r.iconsVersion;
  j["inHouseJsonVersion"] = r.inHouseJsonVersion;
  Json pages = Json::array();
  for (const FullPageData& p : r.fullPagesData) {
    Json pj = Json::object();
    pj["fullPageName"] = p.fullPageName;
    pj["fullPageCategory"] = static_cast<int32_t>(p.fullPageCategory);
    pj["fullPageCreationDate"] = p.fullPageCreationDate;
    pages.push_back(std::move(pj));
  }
  j["fullPagesData"] = std::move(pages);
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<InHouseData> InHouseDataFromJson(std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // line tests before any member is read.
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  try {
    InHouseData data;
    Take(j, "gameEgnine", data.gameEgnine);
    Take(j, "availableSpace", data.availableSpace);
    Take(j, "iconsVersion", data.iconsVersion);
    Take(j, "inHouseJsonVersion", data.inHouseJsonVersion);
    if (auto it = j.find("apps"); it != j.end() && !it->is_null()) {
      for (const Json& a : it->get_ref<const Json::array_t&>()) data.apps.push_back(ReadApp(a));
    }
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool AppendAppsFromXml(std::string_view xml, std::vector<App>& into) {
  pugi::xml_document doc;
  // Whitespace between elements is no child: positions count the elements and texts that matter.
  if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return false;
  // Parsing has succeeded by now, so a false result leaves the caller's list untouched. Category
  // and priority are not taken from the XML and keep their defaults.
  for (const pugi::xpath_node& node : doc.select_nodes("//apps/app")) {
    App app;
    int position = 0;
    for (pugi::xml_node child : node.node().children()) {
      std::string value = child.attribute("value").value();
      switch (position) {
        case 3: app.appName = value; break;
        case 4: app.iconSpriteId = value; break;
        case 6: app.iosAppId = value; break;
        case 8:
          // Takes the part between the first and second slash, or the rest when there is no
          // second: "a/bc/d" has slashes at 1 and 4, so two characters from index 2 give "bc".
          // Without a slash the id stays empty.
          if (auto slash = value.find('/'); slash != std::string::npos) {
            auto end = value.find('/', slash + 1);
            app.pageSpriteId = value.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
          }
          break;
        case 9: app.androidAppId = value; break;
        default: break;
      }
      // Counts skipped children too, since the case numbers are zero-based places among all
      // children.
      ++position;
    }
    into.push_back(std::move(app));
  }
  return true;
}

void InHouseDataTemplate::SortByName() {
  // Names compare byte by byte, so capitals sort before small letters; apps with equal names keep
  // their relative order.
  std::stable_sort(inHouseData.apps.begin(), inHouseData.apps.end(),
                   [](const App& a, const App& b) { return a.appName < b.appName; });
}

void InHouseDataTemplate::DeleteDuplicates() {
  auto& apps = inHouseData.apps;
  // Only neighbours are compared, so equal names must already stand together, as they do after
  // SortByName. Writing i + 1 < size() instead of i < size() - 1 keeps an empty list from wrapping
  // around to a huge bound.
  for (size_t i = 0; i + 1 < apps.size(); ++i) {
    if (apps[i + 1].appName == apps[i].appName) apps.erase(apps.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
}

}  // namespace crosspromo
