/*
 * Keeps the colouring record in memory and writes all of it back to the preferences after each
 * change. The record is loaded on creation, before the queries on it mean anything. Separately, a
 * scene that supplies a page template gets one entry per outline picture, built once the user's
 * icons are loaded. Pages handed out by name or at random are remembered until the next scene
 * start, so that a random pick can avoid them.
 */
#include "minigames/coloring/records/coloring_pages_handler.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/asset_store.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "foundation/coloring/user_icons_info.h"
#include "minigames/coloring/album/scroll_image.h"

namespace coloring {

namespace {

constexpr const char* kRecordKey = "UserColoringData";

// The search starts again from the front after each cut, so a match formed by the cut goes too:
// "x_out_outlineline" becomes "x_outline" and then "x". The part must not be empty, since an empty
// one is always found and the loop would not end.
std::string WithoutAll(std::string text, std::string_view part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
  return text;
}

}  // namespace

// An absent list is written as null and an empty one as [], so the difference survives a round
// trip through FromJson.
std::string UserColoringData::ToJson() const {
  nlohmann::ordered_json j;
  if (pagesInfo) {
    j["pagesInfo"] = nlohmann::ordered_json::array();
    for (const auto& p : *pagesInfo) j["pagesInfo"].push_back({{"pageId", p.pageId}, {"coloredPercentage", p.coloredPercentage}});
  } else {
    j["pagesInfo"] = nullptr;
  }
  if (pickedPages) {
    j["pickedPages"] = nlohmann::ordered_json::array();
    for (const auto& p : *pickedPages) j["pickedPages"].push_back({{"owner", p.owner}, {"pageId", p.pageId}});
  } else {
    j["pickedPages"] = nullptr;
  }
  return j.dump();
}

// A list that is missing or null stays unset. Within a list the reading is all or nothing: one
// entry without its key, or with a value of the wrong type, throws and makes the whole text count
// as unreadable.
std::optional<UserColoringData> UserColoringData::FromJson(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  UserColoringData d;
  try {
    if (j.contains("pagesInfo") && !j["pagesInfo"].is_null()) {
      d.pagesInfo.emplace();
      for (const auto& p : j.at("pagesInfo")) d.pagesInfo->push_back({p.at("pageId").get<std::string>(), p.at("coloredPercentage").get<float>()});
    }
    if (j.contains("pickedPages") && !j["pickedPages"].is_null()) {
      d.pickedPages.emplace();
      for (const auto& p : j.at("pickedPages")) d.pickedPages->push_back({p.at("owner").get<std::string>(), p.at("pageId").get<std::string>()});
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
  return d;
}

std::string ColoringPreferenceKeys::UserColoringDataSaver() { return engine::Prefs::GetString(kRecordKey, ""); }
void ColoringPreferenceKeys::UserColoringDataSaver(const std::string& value) { engine::Prefs::SetString(kRecordKey, value); }

void ColoringPagesHandler::OnCreated() { LoadUserColoringData(); }

// There are three cases: no text gives a fresh record, readable text replaces the one in memory,
// and unreadable text is copied to a key of its own before the fresh record is written over it.
void ColoringPagesHandler::LoadUserColoringData() {
  std::string text = ColoringPreferenceKeys::UserColoringDataSaver();
  if (text.empty()) {
    data = {};
    SaveUserColoringData();
  } else if (auto parsed = UserColoringData::FromJson(text)) {
    data = std::move(*parsed);
  } else {
    std::string stamp = engine::Time::Now().ToIso();
    std::string backup = fmt::format("{}.damaged-{}", kRecordKey, stamp);
    // If the stamped name is already taken, the suffixes -2, -3 and so on are tried, so an earlier
    // backup is not overwritten.
    for (int n = 2; engine::Prefs::HasKey(backup); ++n) backup = fmt::format("{}.damaged-{}-{}", kRecordKey, stamp, n);
    engine::Prefs::SetString(backup, text);
    engine::log::Warning("saved record {} could not be read; it is kept as {} and starts afresh", kRecordKey, backup);
    data = {};
    SaveUserColoringData();
  }
  loaded = true;
}

void ColoringPagesHandler::SaveUserColoringData() {
  ColoringPreferenceKeys::UserColoringDataSaver(data.ToJson());
  engine::log::Info("Save user coloring data.");
}

// The bound is inclusive, and a page without an entry counts as not completed.
bool ColoringPagesHandler::IsColoringPageCompleted(const std::string& pageId, float completionPercentage) const {
  if (!data.pagesInfo) return false;
  for (const auto& p : *data.pagesInfo) {
    if (p.pageId == pageId) return p.coloredPercentage >= completionPercentage;
  }
  return false;
}

// Takes over the pending result once it reaches the given share: it goes into the record and the
// pair is cleared, so a second call does not count it again. Below that share the pair stays for a
// later call. The value returned is the one read before clearing, and -1 means that none was
// pending.
float ColoringPagesHandler::GetColoredPageProgress(float successPercentage) {
  float p = engine::Prefs::GetFloat("currentColoringPagePercentage", -1.0f);
  if (p >= successPercentage) {
    SaveColoredPageProgress(engine::Prefs::GetString("currentColoringPage", ""), p);
    engine::Prefs::SetString("currentColoringPage", "");
    engine::Prefs::SetFloat("currentColoringPagePercentage", -1.0f);
  }
  return p;
}

// The newest share replaces the old one even when it is lower, so each page keeps a single entry.
void ColoringPagesHandler::SaveColoredPageProgress(const std::string& pageId, float percentage) {
  if (!data.pagesInfo) data.pagesInfo.emplace();
  auto it = std::find_if(data.pagesInfo->begin(), data.pagesInfo->end(), [&](const auto& p) { return p.pageId == pageId; });
  if (it != data.pagesInfo->end()) {
    it->coloredPercentage = percentage;
  } else {
    data.pagesInfo->push_back({pageId, percentage});
  }
  SaveUserColoringData();
}

bool ColoringPagesHandler::IsColoringPageExistOnData(const std::string& pageId) const {
  if (!data.pagesInfo) return false;
  return std::any_of(data.pagesInfo->begin(), data.pagesInfo->end(), [&](const auto& p) { return p.pageId == pageId; });
}

// With replaceFirst the owner's first entry is overwritten; without it a new pair is added unless
// the same pair is there. If A has p1 and picks p2, the first way leaves only A-p2, the second
// leaves A-p1 and A-p2. GetPickedPageByOwner returns the first match, which is p1 in the second
// case.
void ColoringPagesHandler::SavePickedPageWithOwner(const std::string& owner, const std::string& pageId, bool replaceFirst) {
  if (!data.pickedPages) data.pickedPages.emplace();
  bool stopped = false;
  for (auto& p : *data.pickedPages) {
    if (p.owner != owner) continue;
    if (replaceFirst) {
      p.pageId = pageId;
      stopped = true;
      break;
    }
    if (p.pageId == pageId) {
      stopped = true;
      break;
    }
  }
  if (!stopped) data.pickedPages->push_back({owner, pageId});
  SaveUserColoringData();
}

std::optional<std::string> ColoringPagesHandler::GetPickedPageByOwner(const std::string& owner) const {
  if (!data.pickedPages) return std::nullopt;
  for (const auto& p : *data.pickedPages) {
    if (p.owner == owner) return p.pageId;
  }
  return std::nullopt;
}

// Without any records the answer is the names of the page entries built in this scene. With
// records it is drawn from the recorded pages below the given share; when there are none,
// returnAll decides between the full list and an empty one.
std::vector<std::string> ColoringPagesHandler::GetUnCompletedColoringPagesIds(bool returnAll, float completionPercentage) const {
  std::vector<std::string> all;
  for (const auto& page : coloringPages) {
    if (auto* p = page.get()) all.push_back(p->object().name());
  }
  if (!data.pagesInfo || data.pagesInfo->empty()) return all;
  std::vector<std::string> out;
  for (const auto& p : *data.pagesInfo) {
    if (p.coloredPercentage < completionPercentage) out.push_back(p.pageId);
  }
  if (out.empty() && returnAll) return all;
  return out;
}

int ColoringPagesHandler::GetCompletedColoringPagesCount(float completionPercentage) const {
  if (!data.pagesInfo) return 0;
  return static_cast<int>(std::count_if(data.pagesInfo->begin(), data.pagesInfo->end(),
                                        [&](const auto& p) { return p.coloredPercentage >= completionPercentage; }));
}

// Only recorded pages are judged. An absent list gives false, while a list that is present but
// empty gives true.
bool ColoringPagesHandler::IsAllColoringPagesComplete(float completionPercentage) const {
  if (!data.pagesInfo) return false;
  return std::none_of(data.pagesInfo->begin(), data.pagesInfo->end(), [&](const auto& p) { return p.coloredPercentage < completionPercentage; });
}

// Pages are compared by address, so each is remembered once however often it is handed out.
void ColoringPagesHandler::Remember(ScrollImage& page) {
  for (const auto& p : pickedPages) {
    if (p.get() == &page) return;
  }
  pickedPages.emplace_back(page);
}

ScrollImage* ColoringPagesHandler::GetColoringPageByName(const std::string& picName, bool anyPage, float successColoringPercentage) {
  for (const auto& ref : coloringPages) {
    ScrollImage* page = ref.get();
    if (!page || page->object().name() != picName) continue;
    // Unless anyPage is set, a completed page is passed over and the search goes on.
    if (!anyPage && IsColoringPageCompleted(picName, successColoringPercentage)) continue;
    Remember(*page);
    return page;
  }
  return nullptr;
}

// Shuffles by giving each living page a random key and sorting on the key alone, then takes the
// first that may be used. Without anyPage, pages already handed out are skipped, and null is
// returned once all have been.
ScrollImage* ColoringPagesHandler::GetRandomColoringPage(bool anyPage) {
  if (coloringPages.empty()) return nullptr;
  std::vector<std::pair<float, ScrollImage*>> order;
  for (const auto& ref : coloringPages) {
    if (auto* p = ref.get()) order.emplace_back(engine::Rand().Value(), p);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [key, page] : order) {
    bool picked = std::any_of(pickedPages.begin(), pickedPages.end(), [&](const auto& r) { return r.get() == page; });
    if (anyPage || !picked) {
      Remember(*page);
      return page;
    }
  }
  return nullptr;
}

// The child's own icon comes first, then the stock picture of the same name. When neither is found
// the image keeps the sprite it had. The slot of the enclosing page is set in any case.
void ColoringPagesHandler::SetImageSprite(engine::Image& image, const std::string& imageName) {
  if (auto* scroll = image.object().GetInParent<ScrollImage>()) scroll->imageSlot = image;
  if (auto sprite = foundation::UserIconsInfo::Instance().GetIcon(imageName)) {
    image.SetSprite(sprite);
    return;
  }
  engine::Object* icons = settings.allIcons.get();
  engine::Object* stock = icons ? icons->Find(imageName) : nullptr;
  if (auto* stockImage = stock ? stock->Get<engine::Image>() : nullptr; stockImage && stockImage->sprite()) {
    image.SetSprite(stockImage->spriteName());
    return;
  }
  engine::log::Info("couldn't found pic  : {} in allIcons childs.", imageName);
}

void ColoringPagesHandler::OnSceneStart() {
  coloringPages.clear();
  pickedPages.clear();
  // A scene that only keeps the records (the album) has no page entries to build.
  if (settings.coloringPagePref) StartRoutine(GenerateColoringPages());
}

engine::Routine ColoringPagesHandler::GenerateColoringPages() {
  // SetImageSprite asks for the user's icons, so building an entry earlier could miss a picture
  // the child has coloured.
  co_await engine::WaitUntil{[] { return foundation::UserIconsInfo::Instance().Loaded(); }};
  auto outlines = engine::Assets().List(settings.iconsFolder, "*_outline.png");
  engine::Object* canvas = scene().Find("Canvas");
  if (!canvas) co_return;
  for (const std::string& file : outlines) {
    // The page id is the file name without its four-character extension and the suffix:
    // "cat_outline.png" becomes "cat_outline" and then "cat".
    std::string id = WithoutAll(file.substr(0, file.size() - 4), "_outline");
    engine::Object& entry = scene().Instantiate(settings.coloringPagePref, id, canvas);
    if (auto* page = entry.GetInChildren<ScrollImage>(true)) {
      if (auto* image = entry.GetInChildren<engine::Image>(true)) SetImageSprite(*image, id);
      coloringPages.emplace_back(*page);
    }
  }
  // Raised after the last entry, so whoever tests it finds the full list. Without a canvas the
  // routine ends earlier and does not raise it.
  generated = true;
}

}  // namespace coloring
