/*
 * Waits for ZipFileUtility::extractionDone, then loads either the shipped icon sheet or the
 * downloaded one, as the data manager decides. Both ways meet in LoadSpritesData, which gets the
 * picture, cuts one sprite per text line and fires onTextureLoadFinished after the last. It
 * chooses the picture by fromLocal and path, so these must be set before it starts. A missing
 * picture or an unreadable line ends it without the event, and sprites cut up to then stay in the
 * list.
 */
#include "crosspromo/texture_packer_utility.h"

#include <algorithm>
#include <charconv>

#include "crosspromo/in_house_data_manager.h"
#include "crosspromo/zip_file_utility.h"
#include "engine/core/log.h"
#include "engine/core/engine.h"
#include "engine/render/asset_store.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace crosspromo {
namespace {

using engine::log::Info;
using engine::log::Warning;

// The downloaded picture is given time to settle before and after it is taken up.
constexpr double kBeforeTakingPicture = 0.5;
constexpr double kAfterTakingPicture = 1.0;
// How far from the panel's middle a look at the icons scatters them.
constexpr int kScatter = 500;

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The whole part must be a number: " +12 " gives 12, while "12px" and an empty part fail. The plus
// is removed by hand because from_chars does not accept one.
bool ReadInt(std::string_view part, int& out) {
  part = Trim(part);
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return false;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
  return ec == std::errc() && end == part.data() + part.size();
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= a text ending in a newline yields one more, empty piece, which is dropped below:
  // "a\nb\n" gives "a" and "b". Blank lines in the middle stay, and an empty text gives no lines.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace

TexturePackerUtility::TexturePackerUtility(Settings s) : settings(std::move(s)) {}

void TexturePackerUtility::OnSceneStart() {
  sprites.clear();
  if (auto* manager = Get<InHouseDataManager>()) inHouseDataManager = engine::Ref<InHouseDataManager>(*manager);
  // Holds just the folder with its slash for now; the sheet text's name is added to a copy, the
  // picture's name later to the member itself.
  path = settings.subFolderName + "/";
  StartRoutine(LoadSpriteSheetDelayer());
}

// Has three outcomes: a value, nothing with an empty error for a line to skip, and nothing with an
// error text for a line that stops the cutting.
std::optional<SheetLine> TexturePackerUtility::ReadSheetLine(std::string_view line, std::string& error) {
  error.clear();
  if (line.find(';') == std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Stops after five parts and ignores what follows: "home;0;64;32;32;0.5" gives the name "home",
  // x 0, y 64, w 32 and h 32.
  while (parts.size() < 5) {
    size_t end = line.find(';', start);
    parts.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  SheetLine out;
  if (parts.size() < 5) {
    error = "fewer than five parts";
    return std::nullopt;
  }
  out.name = std::string(parts[0]);
  if (!ReadInt(parts[1], out.x) || !ReadInt(parts[2], out.y) || !ReadInt(parts[3], out.w) || !ReadInt(parts[4], out.h)) {
    error = "a coordinate is no whole number";
    return std::nullopt;
  }
  return out;
}

engine::Routine TexturePackerUtility::LoadSpriteSheetDelayer() {
  co_await engine::WaitUntil{[] { return ZipFileUtility::extractionDone; }};
  // Without a data manager the shipped sheet is used.
  bool local = true;
  if (inHouseDataManager) {
    inHouseDataManager->ReadFromJson();
    local = inHouseDataManager->IsLocalIconsLatest();
  }
  if (local) {
    fromLocal = true;
    LoadSpriteSheetFromText(settings.localSpriteSheetMeta);
    Info("load icons texture from resources file.");
  } else {
    fromLocal = false;
    LoadSpriteSheetFrom(path + settings.SheetMetaFileName);
    Info("load icons texture from external data path.");
  }
}

void TexturePackerUtility::LoadSpriteSheetFromText(std::string_view textasset) {
  loaded = false;
  std::vector<std::string> lines = SplitLines(textasset);
  if (!lines.empty()) StartRoutine(LoadSpritesData(std::move(lines)));
}

void TexturePackerUtility::LoadSpriteSheetFrom(std::string_view file) {
  loaded = false;
  if (file.empty()) {
    Info("erro");
    return;
  }
  auto files = engine::GameFiles();
  auto text = files ? files->ReadText(file) : std::nullopt;
  if (!text) {
    Warning("crosspromo: the downloaded sheet text {} is missing", file);
    return;
  }
  std::vector<std::string> lines = SplitLines(*text);
  for (std::string& l : lines) {
    // A text with CR LF line ends keeps the CR after splitting, so it is taken off before the
    // lines are parsed or logged.
    if (!l.empty() && l.back() == '\r') l.pop_back();
  }
  if (!lines.empty()) StartRoutine(LoadSpritesData(std::move(lines)));
}

// The early exits leave loaded false, which is what LoadSpritesData tests once this routine is
// over. On success loaded turns true only after both waits, 1.5 seconds in all.
engine::Routine TexturePackerUtility::LoadTexture(std::string file) {
  if (file.empty()) {
    Info("erro");
    co_return;
  }
  auto files = engine::GameFiles();
  auto full = files ? files->Resolve(file) : std::nullopt;
  if (!full || !files->Exists(file)) {
    Warning("crosspromo: the downloaded sheet picture {} is missing", file);
    co_return;
  }
  Info("requesting texture.");
  std::optional<engine::PixelImage> image = engine::PixelImage::Load(*full);
  if (!image || image->width() <= 0 || image->height() <= 0) {
    Warning("crosspromo: the downloaded sheet picture {} cannot be read", file);
    co_return;
  }
  co_await engine::Seconds{kBeforeTakingPicture};
  texture = engine::Texture::FromImage(*image);
  // Kept beside the texture because the rectangles of the sheet text are checked against it.
  pictureSize = {image->width(), image->height()};
  Info("getting texture content.");
  co_await engine::Seconds{kAfterTakingPicture};
  loaded = true;
  Info("textureLoaded = true.");
}

// The lines are taken by value because the routine runs on over many frames, long after its caller
// has returned.
engine::Routine TexturePackerUtility::LoadSpritesData(std::vector<std::string> spriteSheetLines) {
  if (fromLocal) {
    std::optional<engine::PixelImage> image = engine::Assets().LoadImage(settings.localSpriteSheetTexture);
    if (image) {
      texture = engine::Texture::FromImage(*image);
      pictureSize = {image->width(), image->height()};
      loaded = true;
    } else {
      Warning("crosspromo: the shipped sheet picture {} is missing", settings.localSpriteSheetTexture);
    }
  } else {
    // Turns the folder into the picture's path, "DataFromServer/" into "DataFromServer/icons.png"
    // with the default settings. OnSceneStart sets the folder anew.
    path += settings.SheetFileName;
    Info("texture path : {}", path);
    co_await LoadTexture(path);
  }
  if (!loaded) co_return;
  for (const std::string& line : spriteSheetLines) {
    // One line a frame spreads the cutting out; skipped lines take a frame as well.
    co_await engine::EndOfFrame{};
    std::string error;
    std::optional<SheetLine> icon = ReadSheetLine(line, error);
    if (!icon && error.empty()) continue;
    if (icon) {
      // The far edges may touch the picture's border: in a picture 64 wide, x 32 with w 32 passes
      // and x 33 with w 32 does not.
      bool inside = icon->w > 0 && icon->h > 0 && icon->x >= 0 && icon->y >= 0 && icon->x + icon->w <= pictureSize.x &&
                    icon->y + icon->h <= pictureSize.y;
      bool known = std::any_of(sprites.begin(), sprites.end(), [&](const auto& s) { return s.first == icon->name; });
      if (!inside) error = "a rectangle outside the picture";
      // When both checks fail, the repeated name is the reason that gets logged.
      if (known) error = "a name that was already cut";
    }
    if (!error.empty()) {
      Warning("crosspromo: sheet line \"{}\" is unreadable ({}); cutting stops", line, error);
      co_return;
    }
    sprites.emplace_back(icon->name, engine::Sprite::FromTexture(texture, {icon->x, icon->y, icon->w, icon->h}, {0.0f, 0.0f}));
  }
  co_await engine::EndOfFrame{};
  onTextureLoadFinished();
}

}  // namespace crosspromo

namespace crosspromo {

engine::Routine TexturePackerUtility::AssignSpritesToImages() {
  // Works on a copy, so a change to the member list between frames cannot upset the loop.
  SpriteSheet icons = sprites;
  for (size_t i = 0; i < icons.size(); ++i) {
    // Waits before icons 0, 2, 4 and so on, which makes two a frame.
    if (i % 2 == 0) co_await engine::EndOfFrame{};
    // Tested on each turn because the panel may have gone during the wait.
    if (!settings.ImagesPanel) co_return;
    engine::Object& o = settings.ImagesPanel->object().CreateChild(icons[i].first);
    auto& rect = o.Add<engine::RectTransform>();
    // One number gives both sides, so each image is a square, and the aspect setting below keeps
    // oblong icons undistorted in it.
    rect.SetSizeDelta(glm::vec2(settings.iconImageTemplate));
    auto& random = engine::Engine::Current().random();
    rect.SetAnchoredPosition({static_cast<float>(random.Range(-kScatter, kScatter)), static_cast<float>(random.Range(-kScatter, kScatter))});
    auto& image = o.Add<engine::Image>();
    image.SetSprite(icons[i].second);
    image.SetPreserveAspect(true);
  }
}

void TexturePackerUtility::LoadSpriteSheet() {
  auto sheet = engine::Assets().FindSheet(settings.builtInSheet);
  if (!sheet) return;
  for (const std::string& id : sheet->ids()) Info("sprite name : {}    sprite : {}", id, settings.builtInSheet + "/" + id);
}

}  // namespace crosspromo
