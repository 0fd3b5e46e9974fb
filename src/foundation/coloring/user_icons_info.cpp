/*
 * Keeps a table of thumbnail sprites by page id, filled from files by a routine that spreads the
 * reading over frames. The first keeper created registers itself in instance_ and is marked
 * persistent; a later one destroys its own object while the first lives. OnSceneStart begins
 * LoadImages, which sets loaded and schedules onLoadComplete, and RefreshCurrentIcon replaces a
 * single entry. Both read through CreateIconSprite.
 */
#include "foundation/coloring/user_icons_info.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/render/asset_store.h"
#include "engine/render/pixel_image.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace foundation {

engine::Ref<UserIconsInfo> UserIconsInfo::instance_;

namespace {

int IconSize(const char* key) {
  // Two reads with different fallbacks tell a value that is not a number from a stored -1, since
  // only the former returns both fallbacks. A stored -1 passes through, and CreateIconSprite
  // refuses it.
  if (engine::Prefs::HasKey(key) && engine::Prefs::GetInt(key, -1) == -1 && engine::Prefs::GetInt(key, -2) == -2) {
    engine::log::Warning("the thumbnail size {} is not a number; {} is used", key, UserIconsInfo::kDefaultIconSide);
    return UserIconsInfo::kDefaultIconSide;
  }
  return engine::Prefs::GetInt(key, UserIconsInfo::kDefaultIconSide);
}

// The part must not be empty: an empty one is found at every search and the loop would never end.
std::string WithoutAll(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}

}  // namespace

UserIconsInfo& UserIconsInfo::Instance() {
  if (UserIconsInfo* live = instance_.get()) return *live;
  static std::optional<UserIconsInfo> stray;
  // Destroys the previous stray, so a reference from such a call must not be kept past the next
  // one.
  stray.emplace();
  return *stray;
}

UserIconsInfo* UserIconsInfo::Existing() { return instance_.get(); }

void UserIconsInfo::OnCreated() {
  imagesDictionary_.clear();
  hasTable = true;
  if (UserIconsInfo* live = instance_.get(); live && live != this) {
    object().Destroy();
    return;
  }
  instance_ = this;
  object().MarkPersistent();
}

void UserIconsInfo::OnSceneStart() {
  // A duplicate waiting to be destroyed is not in instance_ and so starts no loading.
  if (instance_.get() == this) StartRoutine(LoadImages());
}

engine::SpriteRef UserIconsInfo::GetIcon(std::string_view iconName) const {
  auto it = imagesDictionary_.find(iconName);
  return it == imagesDictionary_.end() ? nullptr : it->second;
}

engine::SpriteRef UserIconsInfo::CreateIconSprite(const std::string& iconFileName) {
  auto files = engine::GameFiles();
  if (!files) return nullptr;
  auto bytes = files->ReadBytes(iconFileName);
  int w = IconSize("icon_width"), h = IconSize("icon_height");
  // The byte count must match the stored sizes exactly: 250 x 250 needs 250000 bytes. This also
  // keeps the indexes of the loop below in range.
  if (!bytes || w <= 0 || h <= 0 || bytes->size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return nullptr;
  engine::PixelImage image(w, h);
  auto pixels = image.pixels();
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {(*bytes)[4 * i], (*bytes)[4 * i + 1], (*bytes)[4 * i + 2], (*bytes)[4 * i + 3]};
  image.Upload(engine::TextureOptions{.filter = engine::TextureFilter::Smooth, .mipmaps = false});
  return image.CutSprite({0, 0, w, h}, {w * 0.5f, h * 0.5f});
}

void UserIconsInfo::RefreshCurrentIcon() {
  if (!hasTable || !engine::Prefs::HasKey("selected_image")) return;
  std::string id = engine::Prefs::GetString("selected_image");
  // A failed read leaves the earlier thumbnail in place. The key is the id without its extension,
  // as in LoadImages.
  if (auto sprite = CreateIconSprite("icons/" + id + ".jpg")) imagesDictionary_[id] = sprite;
}

const PictureMaterial& UserIconsInfo::VectorMaterial() {
  if (!material_) material_ = std::make_unique<PictureMaterial>();
  return *material_;
}

engine::SpriteRef UserIconsInfo::LoadSvgSprite(const std::string& picName) {
  auto image = engine::Assets().LoadImage("pictures/" + picName + "_outline.png");
  if (!image || image->empty()) return nullptr;
  engine::PixelImage square = VectorMaterial().DrawFitted(*image, glm::ivec2(kOutlineIconSide), 1);
  return square.CutSprite({0, 0, kOutlineIconSide, kOutlineIconSide}, {kOutlineIconSide * 0.5f, kOutlineIconSide * 0.5f});
}

engine::Routine UserIconsInfo::LoadImages() {
  auto files = engine::GameFiles();
  std::vector<std::string> names;
  if (files) {
    if (!files->Exists("icons")) {
      if (auto folder = files->Resolve("icons")) {
        std::error_code ignored;
        std::filesystem::create_directories(*folder, ignored);
      }
    }
    names = files->List("icons/*");
  }
  for (const std::string& path : names) {
    // A path without a slash is kept whole, since npos + 1 wraps to 0.
    std::string name = path.substr(path.rfind('/') + 1);
    if (auto sprite = CreateIconSprite(path)) imagesDictionary_[WithoutAll(name, ".jpg")] = sprite;
    co_await engine::NextFrame{};
  }
  // Set even when there were no files to read; Loaded() is true from here on, before the delayed
  // event fires.
  loaded = true;
  // The keeper may be destroyed during the delay, so the callback goes through a handle and does
  // nothing once it is gone.
  engine::Ref<UserIconsInfo> self(this);
  engine::tween::DelayedCall(kLoadCompleteDelay, [self] { self.IfAlive([](UserIconsInfo& u) { u.LoadComplete(); }); }).Owner(object());
}

void MakeUserIconsInfo(engine::Scene& scene) {
  if (UserIconsInfo::Existing()) return;
  scene.Create("UserIconsInfo").Add<UserIconsInfo>();
}

}  // namespace foundation
