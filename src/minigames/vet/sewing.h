#pragma once
// Stitching the scrapes: each scrape gets a row of dots; the hand marks one dot at a time and the
// child brings the needle to it; every second dot closes a stitch, drawn as a little arched
// thread in the needle's colour.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/render/color.h"
#include "engine/render/line_renderer.h"
#include "minigames/vet/bag.h"
#include "minigames/vet/premium.h"

namespace foundation {
class AudioService;
}

namespace minigames {
class Helper;
}

namespace vet {

namespace SewingUp {

class SewingDot : public WoundBase {
 public:
  SewingDot(ActionPointBase::Settings point, int index) : WoundBase(point, WoundType::SewPoint), pointIndex(index) {}
  void SetPointIndex(int index) { pointIndex = index; }
  int GetPointIndex() const { return pointIndex; }

 private:
  int pointIndex = 0;
};

struct NetInfo {
  int netIndex = 0;
  std::vector<engine::Ref<SewingDot>> dotsForNet{};
  /// Holds the finished stitches of this net.
  engine::Ref<engine::Object> completedNet{};
  engine::Object* WholeNet() const { return completedNet.get(); }
  void Complete() {
    if (completedNet) completedNet->SetActive(true);
  }
};

class SewingDotTransporter : public engine::Component {
 public:
  explicit SewingDotTransporter(std::vector<NetInfo> nets) : netInfo(std::move(nets)) {}
  const std::vector<NetInfo>& GetNetInfo() const { return netInfo; }
  void Show(bool state);

 private:
  void OnCreated() override { Show(false); }
  std::vector<NetInfo> netInfo;
};

class SewingUpMiniGame : public PremiumMissionBase {
 public:
  using ConstructBase = PremiumMissionBase;

  struct ChangableValues {
    float smoothMultiplier = 0.1f;
    float arc = 0.8f;
    float netWidthMultiplayer = 0.5f;
    /// The width along a stitch, constant.
    engine::WidthCurve netSize = engine::WidthCurve::Constant(0.5f);
    float delayBeforeEnd = 1.0f;
  };
  struct References {
    /// Builds one stitch line (an object with a line renderer).
    engine::Template net{};
    engine::Ref<BruisesBagMenu> bruisesBagMenu{};
    engine::Ref<SewingDotTransporter> sewingDotTransporter{};
    engine::Ref<minigames::Helper> helper{};
    std::string happyAnimation = "happy";
  };
  struct Samples {
    engine::ClipRef stitch{};
    engine::ClipRef sewFinish{};
    engine::ClipRef reaction{};
  };
  struct Parts {
    BruisesBagMenu::BruiseStep step = BruisesBagMenu::BruiseStep::SewingUp;
    WoundBase::WoundType woundType = WoundBase::WoundType::Wound;
    ChangableValues changableValues{};
    References references{};
    Samples samples{};
    engine::Ref<minigames::Helper> handHelper{};
  };

  SewingUpMiniGame(MissionBase::Settings s, Premium premium, Parts parts) : PremiumMissionBase(s, std::move(premium)), parts(std::move(parts)) {}
  void Construct(foundation::AudioService& audio);

  void StartMission(characters::CharacterBlueprint* view, std::string missionName) override;
  virtual void CheckForCompletion(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  void EnableNet(int index);
  void EnablePoint(int index);
  engine::Object& CreateNet(glm::vec3 from, glm::vec3 to, engine::Color color, engine::Object& parent);
  /// Smooths the stitch's three points into an arch and gives it the needle's colour and the
  /// stitch's width.
  void SetupLineRenderer(engine::LineRenderer& line, engine::Color color, const std::vector<glm::vec3>& points) const;

  int currentNetIndex() const { return netIndex; }
  int currentPointIndex() const { return pointIndex; }

 private:
  void Play(const engine::ClipRef& clip);
  SewingDot* Dot(int net, int dot) const;

  Parts parts;
  engine::Ref<foundation::AudioService> audioService{};
  std::vector<NetInfo> netInfos;
  std::vector<std::vector<engine::ListenerId>> dotListeners;
  int netIndex = 0;
  int pointIndex = 0;
};

}  // namespace SewingUp
}  // namespace vet
