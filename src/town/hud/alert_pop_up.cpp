#include "town/hud/alert_pop_up.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace town {

void AlertPopUp::ShowTaskPanel(const std::string& description, int count, const std::string& sprite) {
  SetActive(true);
  settings.descriptionLabel.IfAlive([&](engine::Label& l) { l.SetText(description); });
  settings.countLabel.IfAlive([&](engine::Label& l) { l.SetText("x" + std::to_string(count)); });
  settings.taskSprite.IfAlive([&](engine::Image& i) { i.SetSprite(sprite); });
  ShowPips(count, sprite);
  settings.taskPanel.IfAlive([](engine::Object& o) { o.SetActive(true); });
}

void AlertPopUp::SetGamePicture(const std::string& picture) {
  settings.gamePicture.IfAlive([&](engine::Image& i) {
    i.object().SetActive(!picture.empty());
    if (!picture.empty()) i.SetSprite(picture);
  });
}

void AlertPopUp::ShowPips(int count, const std::string& sprite) {
  int shown = std::clamp(count, 0, static_cast<int>(settings.pips.size()));
  float size = shown <= kPipsPerRow ? kLargePip : kSmallPip;
  int rows = (shown + kPipsPerRow - 1) / kPipsPerRow;
  float step = size + kPipGap;
  for (int i = 0; i < static_cast<int>(settings.pips.size()); ++i) {
    engine::Image* pip = settings.pips[static_cast<size_t>(i)].get();
    if (!pip) continue;
    pip->object().SetActive(i < shown);
    if (i >= shown) continue;
    int row = i / kPipsPerRow, column = i % kPipsPerRow;
    int inRow = std::min(kPipsPerRow, shown - row * kPipsPerRow);
    pip->SetSprite(sprite);
    pip->rect().SetSizeDelta({size, size});
    pip->rect().CentreOn(engine::Anchor::Centre, {(static_cast<float>(column) - 0.5f * static_cast<float>(inRow - 1)) * step,
                                                  (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * step});
  }
}

void AlertPopUp::ShowCoinsPanel() {
  SetActive(true);
  settings.coinsPanel.IfAlive([](engine::Object& o) { o.SetActive(true); });
}

void AlertPopUp::SetActive(bool state) { object().SetActive(state); }

void AlertPopUp::OnSceneStart() {
  settings.okBtn.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, [this] { OnOkClick(); }); });
}

void AlertPopUp::OnDestroyed() {
  settings.okBtn.IfAlive([this](engine::Button& b) { b.OnClick.RemoveAll(*this); });
}

}  // namespace town
