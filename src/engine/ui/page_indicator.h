#pragma once
// The row of dots under a paged scroll view: one dot a page, the current one lit and a little
// larger. It follows its scroll view, and grows or loses dots when the number of pages changes.
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/ui/scroll_view.h"

namespace engine {

class Image;

class PageIndicator : public Component {
 public:
  struct Settings {
    Ref<ScrollView> scrollView{};
    std::string dot = "ui/loading_dot";
    Color onColor = Color::White();
    /// The other pages' dots are drawn in grey, in this colour.
    Color offColor = Color{1.0f, 1.0f, 1.0f, 0.75f};
    float spacing = 14.0f;
    float activeScale = 1.3f;
  };

  PageIndicator() = default;
  explicit PageIndicator(Settings s) : config(std::move(s)) {}

  int pageCount() const { return static_cast<int>(dots.size()); }
  int shownPage() const { return shown; }
  void SetPageCount(int count);
  void ShowPage(int page, bool animate = true);

 private:
  void OnCreated() override;
  void LateTick() override;

  Settings config;
  std::vector<Ref<Image>> dots;
  int shown = -1;
};

}  // namespace engine
