/*
 * Runs the stitching as a chain of trigger events. StartMission lays one net of dots on each wound
 * it can pair, then EnableNet subscribes to a net's dots and EnablePoint opens a single dot. That
 * dot's trigger reaches CheckForCompletion, which draws a thread on every second dot and opens the
 * next dot, the next net or the ending. netIndex and pointIndex hold the place in this chain, so
 * the handler works on the current dot rather than looking up the one that fired.
 */
#include "minigames/vet/sewing.h"

#include "characters/views/character_blueprint.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/render/line_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/framework/helper.h"
#include "minigames/framework/interaction/action_item_base.h"
#include "minigames/vet/items.h"

namespace vet {

namespace SewingUp {

using minigames::ActionItemBase;
using minigames::ActionPointBase;

// Switches the dots of all nets together and skips references that are gone. OnCreated calls it
// with false, so the dots stay hidden until a mission shows them.
void SewingDotTransporter::Show(bool state) {
  for (auto& net : netInfo) {
    for (auto& dot : net.dotsForNet) {
      if (dot) dot->object().SetActive(state);
    }
  }
}

void SewingUpMiniGame::Construct(foundation::AudioService& audio) { audioService = audio; }

void SewingUpMiniGame::Play(const engine::ClipRef& clip) {
  if (audioService && clip) audioService->PlaySound(clip);
}

// Gives null for an index outside the nets or dots as well as for a dot that is gone, so callers
// can pass any index and test only the result.
SewingDot* SewingUpMiniGame::Dot(int net, int dot) const {
  if (net < 0 || net >= static_cast<int>(netInfos.size())) return nullptr;
  const auto& dots = netInfos[net].dotsForNet;
  return dot >= 0 && dot < static_cast<int>(dots.size()) ? dots[dot].get() : nullptr;
}

void SewingUpMiniGame::StartMission(characters::CharacterBlueprint* view, std::string) {
  PremiumMissionBase::StartMission(view, "sewing_up_mini_game");
  References& r = parts.references;
  SewingDotTransporter* holder = r.sewingDotTransporter.get();
  // Without a holder set in the references, the one attached to the patient's own object is used.
  if (!holder && view) holder = view->object().Get<SewingDotTransporter>();
  BruisesBagMenu* bag = r.bruisesBagMenu.get();
  if (!holder || !bag) return;
  std::vector<WoundBase*> wounds = bag->WoundsOf(parts.woundType);
  const auto& all = holder->GetNetInfo();
  // The shorter list decides: with 3 wounds and 5 nets, the first 3 nets are used; with 5 wounds
  // and 3 nets, the last 2 wounds get none. This keeps wounds[i] in range below.
  netInfos.assign(all.begin(), all.begin() + static_cast<long>(std::min(wounds.size(), all.size())));
  dotListeners.assign(netInfos.size(), {});
  for (size_t i = 0; i < netInfos.size(); ++i) {
    if (engine::Object* net = netInfos[i].WholeNet()) {
      net->transform().SetPosition(wounds[i]->transform().position());
      net->transform().SetRotation(wounds[i]->transform().rotation());
      // As a child of the wound, the net moves with it, and so do the stitches later drawn under
      // the net.
      net->SetParent(&wounds[i]->object(), true);
    }
  }
  if (netInfos.empty()) return;
  EnableNet(netIndex);
  holder->Show(true);
  bag->Show(parts.step, parts.woundType, true);
  const auto* page = bag->StateOf(parts.step);
  // The hand's hint runs from the bag page's first item to the very first dot, so it needs both to
  // exist.
  if (auto* hand = parts.handHelper.get(); hand && page && !page->bagItems.empty() && page->bagItems.front() && Dot(0, 0)) {
    hand->SetHint(minigames::ScreenPointOf(page->bagItems.front()->transform().position()), minigames::ScreenPointOf(Dot(0, 0)->transform().position()), "sweing_up", minigames::Helper::LoopType::Restart);
  }
}

void SewingUpMiniGame::EnableNet(int index) {
  netIndex = index;
  for (auto& dot : netInfos[index].dotsForNet) {
    dot->SetInteractable(false);
    dot->SetCompleted(false);
    dot->SetTriggerMode(ActionPointBase::OnTriggerMode::None);
    // Listener ids are stored in dot order, and CheckForCompletion later removes them by the same
    // index. Adding or skipping a dot here without its id would break that pairing.
    dotListeners[index].push_back(dot->OnTrigger.Add(*this, [this](ActionPointBase& p, ActionItemBase& i) {
      CheckForCompletion(p, i);
      if (auto* hand = parts.handHelper.get()) hand->Show(false);
    }));
  }
  EnablePoint(0);
}

void SewingUpMiniGame::EnablePoint(int index) {
  pointIndex = index;
  SewingDot* dot = Dot(netIndex, index);
  if (!dot) return;
  if (auto* pointer = parts.references.helper.get()) {
    pointer->Show(true);
    pointer->SetHint(pointer->object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(dot->transform().position()),
                     "sewing_wound_" + dot->object().name() + std::to_string(index) + std::to_string(engine::Rand().Range(0, 10000)), false, false);
  }
  dot->object().SetActive(true);
  dot->SetInteractable(true);
}

void SewingUpMiniGame::CheckForCompletion(ActionPointBase& point, ActionItemBase& item) {
  Play(parts.samples.stitch);
  // The dot is closed before the next one opens, which keeps one dot at a time open in the current
  // net.
  point.SetInteractable(false);
  point.SetCompleted(true);
  point.ShowHint(true);
  auto* needle = dynamic_cast<Needle*>(&item);
  if (!needle) return;
  NetInfo& net = netInfos[netIndex];
  // Dots work in pairs: index 0 only starts a stitch, index 1 joins dots 0 and 1, and index 3
  // joins dots 2 and 3. A net of 4 dots therefore gets 2 threads.
  if (pointIndex % 2 == 1) {
    SewingDot* a = Dot(netIndex, pointIndex - 1);
    SewingDot* b = Dot(netIndex, pointIndex);
    if (a && b && net.WholeNet()) CreateNet(a->transform().position(), b->transform().position(), needle->NeedleColor(), *net.WholeNet());
    Play(parts.samples.sewFinish);
  }
  if (pointIndex + 1 < static_cast<int>(net.dotsForNet.size())) {
    EnablePoint(pointIndex + 1);
    return;
  }
  if (netIndex + 1 < static_cast<int>(netInfos.size())) {
    // The finished net's listeners go while netIndex still points at it; EnableNet changes the
    // index.
    for (size_t i = 0; i < net.dotsForNet.size() && i < dotListeners[netIndex].size(); ++i) net.dotsForNet[i]->OnTrigger.Remove(dotListeners[netIndex][i]);
    EnableNet(netIndex + 1);
    return;
  }
  if (auto* pointer = parts.references.helper.get()) pointer->Show(false);
  if (auto* view = character.get(); view && view->Animator()) view->Animator()->SetTrigger(parts.references.happyAnimation);
  Play(parts.samples.reaction);
  engine::Ref<SewingUpMiniGame> self = *this;
  engine::tween::DelayedCall(parts.changableValues.delayBeforeEnd, [self] {
    if (self) self->EndMission();
  });
}

engine::Object& SewingUpMiniGame::CreateNet(glm::vec3 from, glm::vec3 to, engine::Color color, engine::Object& parent) {
  engine::Object& line = parts.references.net ? scene().Instantiate(parts.references.net, "Stitch") : scene().Create("Stitch");
  // The line stands at the start point, unrotated, when the points are converted to its local
  // space, so f comes out as the local origin and t as the offset to the other dot.
  line.transform().SetPosition(from);
  line.transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  glm::vec3 f = line.transform().InverseTransformPoint(from);
  glm::vec3 t = line.transform().InverseTransformPoint(to);
  line.SetParent(&parent, true);
  // The middle point lies halfway along x, but its height is taken from the end point. With f at
  // (0, 0, 0), t at (2, 1, 0) and an arc of 0.8, it is (1, 1.8, 0).
  std::vector<glm::vec3> points = {f, {(f.x + t.x) * 0.5f, t.y + parts.changableValues.arc, t.z}, t};
  if (auto* renderer = line.Get<engine::LineRenderer>()) SetupLineRenderer(*renderer, color, points);
  return line;
}

void SewingUpMiniGame::SetupLineRenderer(engine::LineRenderer& line, engine::Color color, const std::vector<glm::vec3>& points) const {
  line.points = engine::SmoothPolyline(points, parts.changableValues.smoothMultiplier);
  line.color = color;
  line.endColor = color;
  line.widthCurve = parts.changableValues.netSize;
  line.width = parts.changableValues.netWidthMultiplayer;
}

}  // namespace SewingUp
}  // namespace vet
