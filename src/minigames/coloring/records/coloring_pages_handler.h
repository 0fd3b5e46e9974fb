#pragma once
// The child's colouring records: how far each page has been coloured and which page each friend
// picked last, kept as "UserColoringData" in the preference store, and the pending pair a visit to
// the colouring screen leaves behind ("currentColoringPage", "currentColoringPagePercentage").
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"

namespace engine {
class Image;
}

namespace coloring {

class ScrollImage;

struct UserColoringPageInfo {
  std::string pageId;
  float coloredPercentage = 0.0f;
};

struct PickedColoringPage {
  std::string owner;
  std::string pageId;
};

struct UserColoringData {
  std::optional<std::vector<UserColoringPageInfo>> pagesInfo;
  std::optional<std::vector<PickedColoringPage>> pickedPages;

  std::string ToJson() const;
  /// Nothing when the text is not such a record.
  static std::optional<UserColoringData> FromJson(const std::string& text);
};

struct ColoringPreferenceKeys {
  static std::string UserColoringDataSaver();
  static void UserColoringDataSaver(const std::string& value);
};

/// The stock thumbnails of the pages, by page id, under one object.
class AllIcons : public engine::Component {
 public:
  std::string IconsFolder = "pictures";
};

class ColoringPagesHandler : public engine::Component {
 public:
  struct Settings {
    engine::Template coloringPagePref{};
    engine::Ref<engine::Object> allIcons{};
    std::string iconsFolder = "pictures";
  };

  ColoringPagesHandler() = default;
  explicit ColoringPagesHandler(Settings s) : settings(std::move(s)) {}

  /// Reads the record (a damaged one is set aside and a fresh one saved).
  void LoadUserColoringData();
  void SaveUserColoringData();
  const UserColoringData& userColoringData() const { return data; }

  bool IsColoringPageCompleted(const std::string& pageId, float completionPercentage) const;
  float GetColoredPageProgress(float successPercentage);
  void SaveColoredPageProgress(const std::string& pageId, float percentage);
  bool IsColoringPageExistOnData(const std::string& pageId) const;
  void SavePickedPageWithOwner(const std::string& owner, const std::string& pageId, bool replaceFirst);
  std::optional<std::string> GetPickedPageByOwner(const std::string& owner) const;
  std::vector<std::string> GetUnCompletedColoringPagesIds(bool returnAll, float completionPercentage) const;
  int GetCompletedColoringPagesCount(float completionPercentage) const;
  bool IsAllColoringPagesComplete(float completionPercentage) const;

  const std::vector<engine::Ref<ScrollImage>>& GetColoringPages() const { return coloringPages; }
  ScrollImage* GetColoringPageByName(const std::string& picName, bool anyPage, float successColoringPercentage);
  ScrollImage* GetRandomColoringPage(bool anyPage);
  void SetImageSprite(engine::Image& image, const std::string& imageName);
  bool coloringPagesGenerated() const { return generated; }
  bool userColoringDataLoaded() const { return loaded; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;
  engine::Routine GenerateColoringPages();
  void Remember(ScrollImage& page);

  Settings settings;
  UserColoringData data;
  std::vector<engine::Ref<ScrollImage>> coloringPages;
  std::vector<engine::Ref<ScrollImage>> pickedPages;
  bool generated = false;
  bool loaded = false;
};

}  // namespace coloring
