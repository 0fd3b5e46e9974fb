#pragma once
// Where pictures and fonts come from: the folder "assets" beside the executable unless told
// otherwise. Sheets load on first use by name. A missing picture is logged once, by name, and
// draws nothing; play goes on.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixel_image.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class Atlas;
class Font;

inline constexpr std::string_view kDefaultFont = "fonts/Quicksand-Bold.ttf";
/// Every sheet is also baked at two thirds of its size (art/NAME.small.atlas.json): a screen that
/// draws the logical screen at that scale or less (1280x720 and below) loads those, drawn at about
/// their baked size and a little over half the memory.
inline constexpr float kSmallSetScale = 2.0f / 3.0f;

class AssetStore {
 public:
  explicit AssetStore(std::filesystem::path root = DefaultRoot());
  ~AssetStore();
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;

  /// The folder "assets" beside the running executable.
  static std::filesystem::path DefaultRoot();
  const std::filesystem::path& root() const { return rootFolder; }
  /// A path under the root; an absolute path is taken as it is.
  std::filesystem::path Resolve(std::string_view path) const;

  bool Exists(std::string_view path) const;
  /// The names in a folder (files and folders, not recursive) that match a pattern of * and ?,
  /// sorted. A missing folder lists nothing.
  std::vector<std::string> List(std::string_view folder, std::string_view pattern = "*") const;

  /// A sprite by sheet and id, "town/cloud_1". Null when missing (logged once per name).
  SpriteRef FindSprite(std::string_view name);
  /// A sheet from art/NAME.atlas.json, or its small set on a small screen, loaded on first ask.
  /// Null when missing (logged once); a sheet without a small set is drawn from its full one.
  std::shared_ptr<const Atlas> FindSheet(std::string_view sheet);
  /// Decodes and uploads a sheet's pages now (a loading screen's work), rather than at first draw.
  void PreloadSheet(std::string_view sheet);
  /// Starts decoding a sheet's pages on worker threads, so they are ready when first drawn (the
  /// next place's pictures, read while the current one is still on the screen).
  void PrefetchSheet(std::string_view sheet);

  /// The sheets loaded so far become the leaving place's: the next ReleaseLeavingSheets lets go of
  /// those that nothing holds a picture of by then.
  void MarkSheetsLeaving();
  /// Lets go of every leaving sheet that no sprite, picture or renderer outside the store holds,
  /// so its pages leave memory; a later ask loads it afresh. A sheet still in use stays, but its
  /// pages that nothing holds a picture of leave memory until one is drawn again. The names of
  /// the sheets let go, sorted.
  std::vector<std::string> ReleaseLeavingSheets();
  /// The names of the sheets loaded now, sorted (a missing sheet is not listed).
  std::vector<std::string> loadedSheets() const;
  /// Null when missing (logged once).
  std::shared_ptr<Font> LoadFont(std::string_view path = kDefaultFont);
  /// A picture file as a texture (decoded when first drawn).
  std::shared_ptr<Texture> LoadTexture(std::string_view path, TextureOptions options = {});
  std::optional<PixelImage> LoadImage(std::string_view path) const;

  /// The store game code reaches through Assets(); made at the default root on first use.
  static AssetStore& Default();
  static void SetDefault(std::shared_ptr<AssetStore> store);

 private:
  bool FirstReport(const std::string& what);
  static bool WantsSmallSet();

  std::filesystem::path rootFolder;
  std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> sheets;
  bool smallSet = false;  // which set `sheets` holds
  std::set<std::string, std::less<>> leaving;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> reported;
};

/// The default asset store.
inline AssetStore& Assets() { return AssetStore::Default(); }

}  // namespace engine
