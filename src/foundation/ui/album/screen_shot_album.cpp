/*
 * Keeps an album of photos as a JSON index of ids and paths, the picture files themselves, and a
 * grid cell for each picture shown. On creation the index is read and the cells are then built
 * from it, one picture a frame. A capture draws a free name, renders a camera into a texture,
 * writes the PNG and ends in SavePicToAlbum, which extends the index and adds the cell. Both paths
 * go through LoadImageFromFile, so a new photo is shown from its file just like an old one. The
 * last function assembles the panel with its pages and toggles.
 */
#include "foundation/ui/album/screen_shot_album.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/album/album_toggles_handler.h"
#include "foundation/ui/popups/panel_frame.h"

namespace foundation {
namespace {

using json = nlohmann::ordered_json;

constexpr std::string_view kPrefix = "_car_";
// Draws of a picture number before the free ones are looked for in order.
constexpr int kDraws = 32;

// The book's spread: one column of two photos a page, a view of the two pages at a time.
constexpr glm::vec2 kPhotoWindow{380.0f, 171.0f};
// Where the frame's border lies round its window: left, bottom, right, top.
constexpr glm::vec4 kFrameBorder{29.5f, 32.0f, 30.0f, 29.5f};
constexpr glm::vec2 kSpread{1100.0f, 600.0f};
constexpr glm::vec2 kSpreadAt{0.0f, 18.0f};
constexpr float kRowGap = 70.0f;
constexpr float kDotGap = 10.0f;
constexpr glm::vec2 kDotsAt{0.0f, 34.0f};

void MakePhotoCell(engine::Object& cell) {
  // The photo first, its frame over it: the frame's window is empty.
  cell.Add<engine::Image>(engine::Image::Settings{.preserveAspect = true}).rect().SetSizeDelta(kPhotoWindow);
  engine::Image& frame = engine::MakeImage(cell, "ui/album_photo_frame", "Frame");
  frame.SetType(engine::ImageType::Sliced);
  frame.SetRaycastTarget(false);
  frame.rect().Stretch(-kFrameBorder);
}

void MakePageDot(engine::Object& dot) {
  dot.Add<engine::Image>(engine::Image::Settings{.sprite = "ui/album_toggle_off"}).SetNativeSize();
  dot.Add<engine::Toggle>(engine::Toggle::Settings{.onSprite = "ui/album_toggle_on", .offSprite = "ui/album_toggle_off"});
}

// Takes the cell's own image first and otherwise looks among its children, so a template may place
// it on the root or deeper. The result can be null, which AssignTextureIntoImage accepts.
engine::Image* PictureOf(engine::Object& cell) {
  if (auto* own = cell.Get<engine::Image>()) return own;
  return cell.GetInChildren<engine::Image>(true);
}

}  // namespace

// The index's text.

std::string AlbumPics::ToJson() const {
  json pics = json::array();
  for (const AlbumPic& p : Pics) pics.push_back(json{{"id", p.id}, {"path", p.path}});
  return json{{"Pics", pics}}.dump();
}

// Tells an empty album from a damaged one, as Load sets aside only the latter. {} gives an empty
// album, {"Pics": 5} gives nullopt, and an entry with just an id is kept with its path left unset.
// One entry of the wrong type rejects the whole text.
std::optional<AlbumPics> AlbumPics::FromJson(std::string_view text) {
  // With these arguments a syntax error yields a discarded value instead of an exception.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  AlbumPics out;
  auto pics = doc.find("Pics");
  if (pics == doc.end() || pics->is_null()) return out;
  if (!pics->is_array()) return std::nullopt;
  for (const json& entry : *pics) {
    if (!entry.is_object()) return std::nullopt;
    AlbumPic pic;
    for (auto [member, field] : {std::pair{"id", &pic.id}, std::pair{"path", &pic.path}}) {
      auto it = entry.find(member);
      if (it == entry.end() || it->is_null()) continue;
      if (!it->is_string()) return std::nullopt;
      *field = it->get<std::string>();
    }
    out.Pics.push_back(std::move(pic));
  }
  return out;
}

// Opening the album.

void ScreenShotAlbum::OnCreated() {
  Init();
  Load();
  if (settings.albumContainer && settings.imageTemplate) StartRoutine(BuildAlbumInScrollView());
}

void ScreenShotAlbum::Init() {
  files = engine::GameFiles();
  if (files) indexPath = (files->root() / settings.fileName).string();
}

void ScreenShotAlbum::Load() {
  if (!files) return;
  if (!files->Exists(settings.fileName)) {
    Save();
    return;
  }
  std::optional<std::string> text = files->ReadText(settings.fileName);
  std::optional<AlbumPics> read = text ? AlbumPics::FromJson(*text) : std::nullopt;
  if (read) {
    index = std::move(*read);
    return;
  }
  // A damaged index is kept aside for a look later; the album starts again with no photos, while
  // the pictures themselves stay in their folder.
  std::optional<std::string> aside = files->SetAside(settings.fileName);
  engine::log::Warning("album: the index {} cannot be read; kept as {}, starting a fresh one", settings.fileName,
                       aside.value_or("(not moved)"));
  index = {};
  // This must follow SetAside, because Save writes to the same name the damaged index had.
  Save();
}

void ScreenShotAlbum::Save() {
  if (files) files->WriteText(settings.fileName, index.ToJson());
}

engine::Routine ScreenShotAlbum::BuildAlbumInScrollView() {
  if (index.Pics.empty()) co_return;
  if (settings.keepShowingThumbnails) {
    StartRoutine(KeepShowingThumbnails());
  } else {
    GenerateAlbumThumbnail();
  }
  // Later pictures may join while the album is built; these are the ones it opened with.
  std::vector<AlbumPic> pics = index.Pics;
  // Walking a copy matters because a capture may push into index.Pics during the wait and move its
  // storage. One picture a frame spreads the work, since LoadImageFromFile reads and decodes
  // without a pause.
  for (const AlbumPic& pic : pics) {
    GenerateImage(pic);
    co_await engine::EndOfFrame{};
  }
}

engine::Routine ScreenShotAlbum::KeepShowingThumbnails() {
  if (!settings.thumbnailImg) co_return;
  for (;;) {
    GenerateAlbumThumbnail();
    co_await engine::Seconds{kThumbnailSeconds};
  }
}

// Showing the pictures.

void ScreenShotAlbum::ShowAlbum(bool enable) {
  // The panel changes first and the event follows, so the listener set up in MakeScreenShotAlbum
  // rebuilds the toggles in a panel that is already shown.
  if (engine::RectTransform* panel = settings.album.get()) panel->object().SetActive(enable);
  OnShowAlbum(enable);
}

void ScreenShotAlbum::GenerateAlbumThumbnail() {
  if (!settings.thumbnailImg || index.Pics.empty()) return;
  int drawn = engine::Rand().Range(0, static_cast<int>(index.Pics.size()));
  engine::Ref<ScreenShotAlbum> self(*this);
  StartRoutine(LoadImageFromFile(index.Pics[static_cast<size_t>(drawn)].path, [self](engine::PixelImage& picture) {
    self.IfAlive([&](ScreenShotAlbum& album) { album.AssignTextureIntoImage(album.settings.thumbnailImg.get(), picture); });
  }));
}

void ScreenShotAlbum::GenerateImage(const AlbumPic& pic) {
  engine::RectTransform* container = settings.albumContainer.get();
  if (!container || !settings.imageTemplate) return;
  // Held as references that can be tested, since the album or its container may be gone when the
  // picture is ready.
  engine::Ref<ScreenShotAlbum> self(*this);
  engine::Ref<engine::RectTransform> into(*container);
  std::string id = pic.id;
  StartRoutine(LoadImageFromFile(pic.path, [self, into, id](engine::PixelImage& picture) {
    ScreenShotAlbum* album = self.get();
    engine::RectTransform* parent = into.get();
    if (!album || !parent) return;
    // Checked before the cell is made, so a picture that is too small leaves no blank cell in the
    // book.
    if (picture.width() < album->settings.width || picture.height() < album->settings.height) {
      engine::log::Warning("album: the picture {} is {}x{}, smaller than a photo; left out", id, picture.width(),
                           picture.height());
      return;
    }
    engine::Object& cell = album->scene().Instantiate(album->settings.imageTemplate, id, &parent->object());
    // Keeps the cells in the order the pictures were loaded, with a new photo at the end.
    cell.SetAsLastSibling();
    album->AssignTextureIntoImage(PictureOf(cell), picture);
  }));
}

engine::Routine ScreenShotAlbum::LoadImageFromFile(std::string path, std::function<void(engine::PixelImage&)> onComplete) {
  std::optional<engine::Files> folder = engine::GameFiles();
  if (!folder) co_return;
  std::optional<std::vector<uint8_t>> bytes = folder->ReadBytes(path);
  if (!bytes) {
    engine::log::Warning("album: the picture {} is missing", path);
    co_return;
  }
  std::optional<engine::PixelImage> picture = engine::PixelImage::Decode(*bytes);
  if (!picture) {
    engine::log::Warning("album: the picture {} cannot be read", path);
    co_return;
  }
  // The picture belongs to this routine, so the callback has to use it before returning and must
  // not keep the reference.
  if (onComplete) onComplete(*picture);
}

// Crops and does not scale: with a size of 400 by 300, a picture of 800 by 600 shows only the 400
// by 300 part at its origin. A null image or a smaller picture returns false and leaves the image
// as it was.
bool ScreenShotAlbum::AssignTextureIntoImage(engine::Image* image, engine::PixelImage& texture) const {
  if (!image) return false;
  if (texture.width() < settings.width || texture.height() < settings.height) return false;
  image->object().SetActive(true);
  glm::vec2 centre(static_cast<float>(settings.width) * 0.5f, static_cast<float>(settings.height) * 0.5f);
  image->SetSprite(texture.CutSprite({0, 0, settings.width, settings.height}, centre, 100.0f));
  image->SetColor(engine::Color::White());
  image->SetPreserveAspect(true);
  return true;
}

// Takes the nearest pixel without blending: going from 4 wide to 2 reads columns 0 and 2, and from
// 2 to 4 reads 0, 0, 1, 1. Negative sizes become 0, and an empty source returns the new picture
// unfilled.
engine::PixelImage ScreenShotAlbum::Resize(engine::PixelImage source, int newWidth, int newHeight) {
  engine::PixelImage out(std::max(newWidth, 0), std::max(newHeight, 0));
  if (source.empty()) return out;
  for (int y = 0; y < out.height(); ++y) {
    // The product is made in 64 bits so that large pictures do not overflow it; as y stays below
    // the new height, sy stays below the source's.
    int sy = static_cast<int>(static_cast<int64_t>(y) * source.height() / out.height());
    for (int x = 0; x < out.width(); ++x) {
      int sx = static_cast<int>(static_cast<int64_t>(x) * source.width() / out.width());
      out.Set(x, y, source.Get(sx, sy));
    }
  }
  return out;
}

// Taking a picture.

void ScreenShotAlbum::TakeAScreenshot(std::function<void(const std::string&)> onComplete) {
  StartRoutine(CaptureScreenshot(std::move(onComplete)));
}

std::string ScreenShotAlbum::PictureName(int number) const {
  return std::string(kPrefix) + std::to_string(number) + "_" + std::to_string(settings.width) + "X" +
         std::to_string(settings.height) + ".png";
}

// A name can be held in three places: by a capture not yet written, by the index, or by a file
// alone, as when a damaged index was set aside and its pictures stayed. Testing the disk keeps
// those pictures from being overwritten.
bool ScreenShotAlbum::NameTaken(const std::string& name) const {
  if (capturing.contains(name)) return true;
  if (std::any_of(index.Pics.begin(), index.Pics.end(), [&](const AlbumPic& p) { return p.id == name; })) return true;
  return files && files->Exists(std::string(kFolder) + "/" + name);
}

std::string ScreenShotAlbum::DrawPictureName() {
  int number = 1;
  for (int i = 0; i < kDraws; ++i) {
    number = engine::Rand().Range(1, kLargestNumber + 1);
    if (!NameTaken(PictureName(number))) return PictureName(number);
  }
  // A nearly full album: the next free number after the last one drawn.
  for (int step = 1; step < kLargestNumber; ++step) {
    // Goes round the numbers from the last draw: if the largest were 10 and 9 was drawn, next come
    // 10, 1, 2 and so on up to 8. The drawn number itself was tested above.
    int next = (number - 1 + step) % kLargestNumber + 1;
    if (!NameTaken(PictureName(next))) return PictureName(next);
  }
  return {};
}

// The work is spread over several frames, and onComplete runs only once the file is written; a
// failure ends the routine without calling it.
engine::Routine ScreenShotAlbum::CaptureScreenshot(std::function<void(const std::string&)> onComplete) {
  co_await engine::EndOfFrame{};
  if (!files) co_return;
  std::string name = DrawPictureName();
  if (name.empty()) {
    engine::log::Error("album: every picture number is taken; no picture taken");
    co_return;
  }
  // Reserved before the next wait, so another capture started meanwhile cannot draw the same name;
  // both the empty picture and the finished write release it.
  capturing.insert(name);
  std::string relative = std::string(kFolder) + "/" + name;
  std::string full = files->root().string() + "/" + relative;
  co_await engine::EndOfFrame{};

  engine::PixelImage picture;
  if (engine::Camera* camera = settings.screenshotCamera.get()) {
    auto target = engine::RenderTexture::Create(settings.width, settings.height);
    std::shared_ptr<engine::RenderTexture> screen = camera->settings.target;
    camera->settings.target = target;
    // Cameras with a target draw in every tick's drawing phase, before the end of the frame.
    co_await engine::EndOfFrame{};
    // The camera may have gone during the wait, so it is looked up again before its earlier target
    // is put back.
    if (engine::Camera* still = settings.screenshotCamera.get()) still->settings.target = screen;
    picture = target->ReadPixels();
  }
  co_await engine::EndOfFrame{};

  if (picture.empty()) {
    engine::log::Error("album: nothing to take a picture with");
    capturing.erase(name);
    co_return;
  }
  std::vector<uint8_t> png = picture.EncodePng();
  engine::log::Info("imagesBytes={}", png.size());
  bool written = files->WriteBytes(relative, png);
  co_await engine::EndOfFrame{};

  // After a successful write the file itself keeps the name taken.
  capturing.erase(name);
  if (!written) co_return;
  if (onComplete) onComplete(full);
  SavePicToAlbum(name, full);
}

// The entry is saved before the cell is made, so the photo joins the index even where there is no
// container to show it in.
void ScreenShotAlbum::SavePicToAlbum(std::string picName, std::string picPath) {
  AlbumPic pic{std::move(picName), std::move(picPath)};
  index.Pics.push_back(pic);
  Save();
  GenerateImage(pic);
}

ScreenShotAlbum& MakeScreenShotAlbum(engine::Object& parent, engine::Ref<engine::Camera> camera,
                                     engine::Ref<engine::Image> thumbnail, std::string name) {
  // The album lives on while its panel is put away: the thumbnail goes on changing.
  engine::Object& root = parent.CreateChild(std::move(name));
  root.Add<engine::RectTransform>().Stretch();
  engine::RectTransform& panel = engine::MakeRect(root, "Panel");
  panel.object().Add<engine::Image>(engine::Image::Settings{.color = kPanelBackdrop});
  engine::Image& book = engine::MakeImage(panel.object(), "ui/album_panel", "Book");

  // A framed cell is 439.5 by 232.5. Half the spread is 550 wide, so margin is 55.25, and a gap of
  // two margins centres one column in each half. Two rows with the 70 gap take 535 of the 600,
  // leaving 32.5 at the top.
  glm::vec2 cell = kPhotoWindow + glm::vec2(kFrameBorder.x + kFrameBorder.z, kFrameBorder.y + kFrameBorder.w);
  float margin = (kSpread.x * 0.5f - cell.x) * 0.5f;
  engine::ScrollView& pages = engine::MakeScrollView(book.object(), kSpread, {.horizontal = true, .vertical = false, .paged = true},
                                                     "Pages");
  pages.rect().CentreOn(engine::Anchor::Centre, kSpreadAt);
  pages.content()->object().Add<engine::GridLayout>(engine::GridLayout::Settings{
      .cellSize = cell,
      .spacing = {2.0f * margin, kRowGap},
      .padding = {.left = margin, .right = margin, .top = (kSpread.y - 2.0f * cell.y - kRowGap) * 0.5f},
      .constraint = engine::GridLayout::Constraint::FixedRows,
      .count = 2,
      .fitWidth = true});

  engine::RectTransform& dots = engine::MakeRect(book.object(), "PageDots");
  dots.Place(engine::Anchor::Bottom, kDotsAt, glm::vec2(0.0f));
  dots.object().Add<engine::HorizontalLayout>(engine::RowLayout::Settings{
      .spacing = kDotGap, .childAlignment = engine::Anchor::Centre, .fitWidth = true, .fitHeight = true});
  PaginationManager& pagination = dots.object().Add<PaginationManager>(PaginationManager::Settings{.scrollView = pages});
  // This sits on the scroll view's object because BuildToggles looks for the view there.
  AlbumTogglesHandler& toggles = pages.object().Add<AlbumTogglesHandler>(
      AlbumTogglesHandler::Settings{.paginationManager = pagination, .toggleTemplate = MakePageDot});

  ScreenShotAlbum& album = root.Add<ScreenShotAlbum>(ScreenShotAlbum::Settings{.album = panel,
                                                                              .albumContainer = *pages.content(),
                                                                              .imageTemplate = MakePhotoCell,
                                                                              .thumbnailImg = std::move(thumbnail),
                                                                              .screenshotCamera = std::move(camera)});
  engine::MakeCornerButton(book, "ui/button_close", [&album] { album.ShowAlbum(false); });
  // Photos taken since it was last open may have added a page.
  album.OnShowAlbum.Add(toggles, [&toggles](bool shown) {
    if (shown) toggles.BuildToggles();
  });
  panel.object().SetActive(false);
  return album;
}

}  // namespace foundation
