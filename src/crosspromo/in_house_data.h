#pragma once
// The catalogue of our other apps that the more-apps grid shows, and the request that tells the
// content server which catalogue and icon sheet this install already holds. Both travel as compact
// JSON with every member present, in field order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crosspromo {

/// The word by which the content server knows what our apps are built with.
inline constexpr std::string_view kEngineWord = "town";

/// One of our apps as the grid shows it.
struct App {
  enum class categories : int32_t {
    education = 0,
    coloring = 1,
    racing = 2,
    puzzles = 3,
    girls = 4,
    boys = 5,
    kids = 6,
    preschool = 7,
    pretendplay = 8,
    math = 9,
    memory = 10,
    animals = 11,
    dinosaurs = 12,
    cars = 13,
  };

  std::string appName;
  /// "None" or empty: the app has no store page here.
  std::string androidAppId;
  std::string iosAppId;
  std::vector<categories> category;
  int32_t priority = 0;
  /// The icon's name in the icon sheet.
  std::string iconSpriteId;
  std::string pageSpriteId;

  bool hasStorePage() const { return !androidAppId.empty() && androidAppId != "None"; }
};

struct InHouseData {
  std::string gameEgnine{kEngineWord};
  /// Free storage in megabytes.
  int32_t availableSpace = 0;
  int32_t iconsVersion = 0;
  int32_t inHouseJsonVersion = 0;
  std::vector<App> apps;
};

struct FullPageData {
  std::string fullPageName;
  App::categories fullPageCategory = App::categories::education;
  double fullPageCreationDate = 0.0;
};

struct ClientRequest {
  std::string gameEgnine{kEngineWord};
  double iconsCreationDate = 0.0;
  int32_t availableSpace = 0;
  double inHouseJsonCreationDate = 0.0;
  std::string userAppName;
  std::vector<App::categories> appCategories;
  int32_t iconsVersion = 0;
  int32_t inHouseJsonVersion = 0;
  std::vector<FullPageData> fullPagesData;
};

std::string ToJson(const InHouseData& data);
std::string ToJson(const ClientRequest& request);
/// Members the text lacks keep their defaults and unknown members are ignored; nothing when the
/// text is no JSON object or a member has the wrong kind.
std::optional<InHouseData> InHouseDataFromJson(std::string_view text);

/// Apps read from the XML form of the catalogue ("//apps/app", each field a child by position),
/// appended to `into`. False when the text is no XML.
bool AppendAppsFromXml(std::string_view xml, std::vector<App>& into);

/// The catalogue that a fresh install starts from.
struct InHouseDataTemplate {
  InHouseData inHouseData;

  /// Keeps the apps in name order whenever the template is taken up.
  void OnActivated() { SortByName(); }
  void SortByName();
  /// Drops an app whose name equals the one before it, stepping past each pair it looked at.
  void DeleteDuplicates();
};

}  // namespace crosspromo
