/*
 * Finds art files under one root folder and keeps loaded sheets, fonts and textures by name, so
 * later requests share them. A failed load is kept too, as null, and is not tried again while its
 * entry stays. Sprites are looked up through their sheet. Sheets are let go in two steps:
 * MarkSheetsLeaving must come first, because ReleaseLeavingSheets looks only at marked ones.
 */
#include "engine/render/asset_store.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/name_pattern.h"
#include "engine/render/atlas.h"
#include "engine/render/font.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::shared_ptr<AssetStore>& defaultStore() {
  static std::shared_ptr<AssetStore> store;
  return store;
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root) : rootFolder(std::move(root)) {}
AssetStore::~AssetStore() = default;

// SDL hands over the string, so it is freed here; when it can give no base path, the working
// folder is used.
std::filesystem::path AssetStore::DefaultRoot() {
  std::filesystem::path base;
  if (char* p = SDL_GetBasePath()) {
    base = p;
    SDL_free(p);
  } else {
    base = std::filesystem::current_path();
  }
  return base / "assets";
}

std::filesystem::path AssetStore::Resolve(std::string_view path) const {
  std::filesystem::path p(path);
  return p.is_absolute() ? p : rootFolder / p;
}

bool AssetStore::Exists(std::string_view path) const {
  std::error_code ec;
  return std::filesystem::exists(Resolve(path), ec);
}

// A folder that cannot be opened gives an empty list, and an error part way keeps the names read
// so far. Sorting is needed because directory order is unspecified.
std::vector<std::string> AssetStore::List(std::string_view folder, std::string_view pattern) const {
  std::vector<std::string> out;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(Resolve(folder), ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (MatchesPattern(pattern, name)) out.push_back(std::move(name));
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool AssetStore::FirstReport(const std::string& what) { return reported.insert(what).second; }

// The margin absorbs rounding in the scale.
bool AssetStore::WantsSmallSet() { return Screen::layout().scale <= kSmallSetScale + 0.01f; }

std::shared_ptr<const Atlas> AssetStore::FindSheet(std::string_view sheet) {
  // A screen that changed size since the sheets were loaded takes the other set from now on; what
  // is already on the screen keeps its pictures until it goes.
  if (const bool small = WantsSmallSet(); small != smallSet) {
    sheets.clear();
    smallSet = small;
  }
  auto it = sheets.find(sheet);
  if (it != sheets.end()) return it->second;
  auto path = Resolve("art/" + std::string(sheet) + ".atlas.json");
  std::shared_ptr<const Atlas> atlas;
  if (smallSet) {
    auto smallPath = Resolve("art/" + std::string(sheet) + ".small.atlas.json");
    if (std::filesystem::exists(smallPath)) {
      atlas = Atlas::Load(smallPath);
    } else if (std::filesystem::exists(path) && FirstReport("small:" + std::string(sheet))) {
      log::Info("sheet {} has no small set; its full pictures are drawn", sheet);
    }
  }
  // Also reached when the small manifest exists but fails to load.
  if (!atlas) atlas = Atlas::Load(path);
  if (!atlas && FirstReport("sheet:" + std::string(sheet))) log::Warning("missing sheet {} ({})", sheet, path.string());
  // A null is stored as well, which spares later calls the disk until the set changes.
  sheets.emplace(std::string(sheet), atlas);
  return atlas;
}

void AssetStore::PreloadSheet(std::string_view sheet) {
  if (auto atlas = FindSheet(sheet)) {
    for (auto& page : atlas->pages()) page->Realize();
  }
}

void AssetStore::PrefetchSheet(std::string_view sheet) {
  if (auto atlas = FindSheet(sheet)) {
    for (auto& page : atlas->pages()) page->Prefetch();
  }
}

// Names are kept, not pointers, because another pointer would raise the use count that
// ReleaseLeavingSheets tests.
void AssetStore::MarkSheetsLeaving() {
  for (const auto& [name, atlas] : sheets) {
    if (atlas) leaving.insert(name);
  }
}

std::vector<std::string> AssetStore::ReleaseLeavingSheets() {
  std::vector<std::string> released;
  for (const std::string& name : leaving) {
    auto it = sheets.find(name);
    // A count above 1 means someone besides the cache holds the atlas, so none of its pages are
    // touched.
    if (it == sheets.end() || !it->second || it->second.use_count() > 1) continue;
    std::vector<bool> inUse = it->second->pagesInUse();
    if (std::find(inUse.begin(), inUse.end(), true) == inUse.end()) {
      sheets.erase(it);
      released.push_back(name);
      continue;
    }
    // A sheet still in use keeps its manifest; the pages nothing shows leave memory until drawn again.
    for (size_t page = 0; page < inUse.size(); ++page) {
      if (!inUse[page]) it->second->pages()[page]->Unload();
    }
  }
  // Sheets that stayed lose their mark too, and must be marked again to be considered next time.
  leaving.clear();
  return released;
}

std::vector<std::string> AssetStore::loadedSheets() const {
  std::vector<std::string> out;
  for (const auto& [name, atlas] : sheets) {
    if (atlas) out.push_back(name);
  }
  return out;
}

// Splits at the first slash: "ui/icons/star" is picture "icons/star" of sheet "ui". A name without
// a slash finds nothing.
SpriteRef AssetStore::FindSprite(std::string_view name) {
  auto slash = name.find('/');
  SpriteRef sprite;
  if (slash != std::string_view::npos) {
    if (auto sheet = FindSheet(name.substr(0, slash))) sprite = sheet->Find(name.substr(slash + 1));
  }
  if (!sprite && FirstReport("sprite:" + std::string(name))) log::Error("missing picture {}", name);
  return sprite;
}

std::shared_ptr<Font> AssetStore::LoadFont(std::string_view path) {
  auto it = fonts.find(path);
  if (it != fonts.end()) return it->second;
  auto font = Font::Load(Resolve(path));
  if (!font && FirstReport("font:" + std::string(path))) log::Error("missing font {}", path);
  fonts.emplace(std::string(path), font);
  return font;
}

// The options are part of the key, so one file can be held in several forms: "a.png" with Nearest
// and no mipmaps is kept as "a.png#nearest#nomips".
std::shared_ptr<Texture> AssetStore::LoadTexture(std::string_view path, TextureOptions options) {
  std::string key = std::string(path) + (options.filter == TextureFilter::Nearest ? "#nearest" : "") +
                    (options.mipmaps ? "" : "#nomips");
  auto it = textures.find(key);
  if (it != textures.end()) return it->second;
  if (!Exists(path)) {
    // Reported by path alone, so asking with other options does not log the same missing file
    // again.
    if (FirstReport("texture:" + std::string(path))) log::Error("missing picture {}", path);
    textures.emplace(key, nullptr);
    return nullptr;
  }
  auto t = Texture::FromFile(Resolve(path), options);
  textures.emplace(key, t);
  return t;
}

// Not cached: each call reads the file again, and each failure is logged.
std::optional<PixelImage> AssetStore::LoadImage(std::string_view path) const {
  auto image = PixelImage::Load(Resolve(path));
  if (!image) log::Error("missing picture {}", path);
  return image;
}

AssetStore& AssetStore::Default() {
  auto& s = defaultStore();
  if (!s) s = std::make_shared<AssetStore>();
  return *s;
}

// After a null is set, the next Default call builds a new store. References from earlier calls
// dangle if nothing else holds the old one.
void AssetStore::SetDefault(std::shared_ptr<AssetStore> store) { defaultStore() = std::move(store); }

}  // namespace engine
