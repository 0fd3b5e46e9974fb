/*
 * Builds a tree of bone and slot objects from rig data, then poses and paints it. Build runs once,
 * on creation or when ready() is first asked, and ends with the setup pose. From then on a clip is
 * sampled into a pose, ApplyPose writes it to the bones and gives each slot its attachment and
 * colour, and a slot has the rig paint it when something changed. The skin, one default attachment
 * per slot, is worked out anew when character or clothes change, and the last pose is applied
 * again to show it.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animation_system.h"
#include "engine/animation/rig_library.h"
#include "engine/core/log.h"
#include "engine/render/sorting_group.h"

namespace engine {
namespace {

// Needs at least one key, sorted by time. Outside the keys the nearest end value holds; between
// two, the earlier key's curve shapes the way. With a linear curve, keys of 0 at 1 s and 10 at 3 s
// read at 2.5 s give a share of 0.75, so 7.5.
template <class T>
T SampleKeys(const std::vector<Key<T>>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The two checks above leave t strictly between the end keys, so both neighbours exist.
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key<T>& k) { return v < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float w = prev->curve.Apply(span > 0.0f ? (t - prev->time) / span : 1.0f);
  return prev->value + (next->value - prev->value) * w;
}

// For values that cannot be mixed: each holds until the next key, and the first one also counts
// before its own time.
template <class T>
const Key<T>& StepKey(const std::vector<Key<T>>& keys, float t) {
  auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key<T>& k) { return v < k.time; });
  return next == keys.begin() ? keys.front() : *(next - 1);
}

// "{name}_tail" names the part "tail".
std::string PartOf(const std::string& attachment, size_t brace) {
  // The placeholder is six characters long, so what follows it is the part, with or without an
  // underscore.
  std::string part = attachment.substr(brace + 6);
  if (part.starts_with("_")) part.erase(0, 1);
  return part;
}

}  // namespace

void Slot::SetTint(glm::vec4 tint) {
  // An earlier mark is kept, so setting the same tint again does not lose a change still waiting
  // to be painted.
  dirty = dirty || tint != tintColour;
  tintColour = tint;
  Refresh();
}

void Slot::SetVisible(bool visible) {
  dirty = dirty || visible != shown;
  shown = visible;
  Refresh();
}

void Slot::Show(const std::string& attachment, glm::vec4 keyedColour) {
  if (attachment != shownAttachment) {
    shownAttachment = attachment;
    dirty = true;
  }
  if (keyedColour != keyed) {
    keyed = keyedColour;
    dirty = true;
  }
  Refresh();
}

void Slot::Refresh() {
  if (!dirty) return;
  // PaintSlot clears the mark; while there is no rig to paint it stays set.
  if (Rig* rig = owner.get()) rig->PaintSlot(*this);
}

void Rig::PaintSlot(Slot& slot) {
  slot.dirty = false;
  SlotLook look;
  look.sprite = SpriteId(slot.shownAttachment);
  look.colour = slot.keyed * slot.tintColour;
  look.visible = slot.shown;
  look.sortingLayer = settings.sortingLayer;
  look.order = slot.slotIndex;
  // A change may still leave the final look as it was, and then the painter is not called. The
  // painted flag lets the first call through even if the look equals a default one.
  if (slot.painted && look == slot.current) return;
  slot.current = std::move(look);
  slot.painted = true;
  const SlotPainter* painter = &settings.painter;
  if (!*painter) {
    if (auto* system = AnimationSystem::Current()) painter = &system->painter();
  }
  if (*painter) (*painter)(slot.object(), slot.current);
}

RigLibrary* Rig::library() const {
  auto* system = AnimationSystem::Current();
  return system ? &system->library() : nullptr;
}

void Rig::ErrorOnce(const std::string& key, const std::string& message) {
  if (RigLibrary* lib = library()) {
    lib->ErrorOnce(key, message);
  } else {
    log::Error("{}", message);
  }
}

void Rig::OnCreated() { Build(); }

// Building on demand lets other components ask for bones before this one's own creation hook has
// run.
bool Rig::ready() {
  if (!built) Build();
  return rigData != nullptr;
}

void Rig::Build() {
  if (built) return;
  // Set before the work, because ApplySetup below comes back to ready(), which would start a
  // second build. It also means a build that found no data is not tried again.
  built = true;
  rigData = settings.data;
  if (!rigData && !settings.rig.empty()) {
    if (RigLibrary* lib = library()) {
      rigData = lib->Rig(settings.rig);
    } else {
      log::Error("the rig \"{}\" of {} has no animation system to come from", settings.rig, object().path());
    }
  }
  if (!rigData) return;
  const RigData& d = *rigData;
  const CharacterData* who = settings.character.empty() ? nullptr : d.Character(settings.character);
  if (!who && !settings.character.empty()) {
    ErrorOnce("character:" + d.name + ":" + settings.character,
              fmt::format("the rig \"{}\" has no character \"{}\"", d.name, settings.character));
  }
  // A character of many parts stays whole when another walks in front of it.
  if (!Get<SortingGroup>()) object().Add<SortingGroup>(SortingGroup::Settings{settings.sortingLayer, settings.order});
  bones.clear();
  setupPositions.clear();
  // NaN is unequal to every number, so the first pose writes each rotation.
  shownAngles.assign(d.bones.size(), std::numeric_limits<float>::quiet_NaN());
  for (auto& b : d.bones) {
    // Parents have to come before their children in the data, as the parent is looked up among the
    // bones already made.
    Object& parent = b.parent < 0 ? object() : *bones[static_cast<size_t>(b.parent)];
    bones.emplace_back(parent.CreateChild(b.name));
    glm::vec2 at = b.position;
    if (who) {
      // The character's position replaces the rig's own; the two are not added.
      if (auto it = who->bonePositions.find(b.name); it != who->bonePositions.end()) at = it->second;
    }
    setupPositions.push_back(at);
  }
  slotRefs.clear();
  for (size_t i = 0; i < d.slots.size(); ++i) {
    Object& holder = bones[static_cast<size_t>(d.slots[i].bone)]->CreateChild(d.slots[i].name);
    slotRefs.emplace_back(holder.Add<Slot>(*this, static_cast<int>(i)));
  }
  // The skin comes first, because the setup pose keys no attachments and reads each one from it.
  UpdateSkin();
  ApplySetup();
}

// Lays the skin in layers, each overwriting the one before: the default attachments, the garments
// in list order, then the sprites chosen by hand.
void Rig::UpdateSkin() {
  if (!rigData) return;
  const RigData& d = *rigData;
  const CharacterData* who = settings.character.empty() ? nullptr : d.Character(settings.character);
  skin.assign(d.slots.size(), std::string());
  for (size_t i = 0; i < d.slots.size(); ++i) {
    const std::string& a = d.slots[i].attachment;
    // A slot with the placeholder is filled only if the character has that part, and stays empty
    // otherwise. For a character "fox" with a part "tail", "{name}_tail" becomes "fox_tail".
    auto brace = a.find("{name}");
    if (brace == std::string::npos) {
      skin[i] = a;
    } else if (who && std::find(who->parts.begin(), who->parts.end(), PartOf(a, brace)) != who->parts.end()) {
      skin[i] = a;
      skin[i].replace(brace, 6, who->name);
    }
  }
  for (auto& id : settings.garments) {
    const GarmentData* g = d.Garment(id);
    if (!g) {
      ErrorOnce("garment:" + d.name + ":" + id, fmt::format("the rig \"{}\" has no garment \"{}\"", d.name, id));
      continue;
    }
    // A character that lists no garment groups may wear any garment.
    if (who && !who->garmentGroups.empty() &&
        std::find(who->garmentGroups.begin(), who->garmentGroups.end(), g->group) == who->garmentGroups.end()) {
      log::Warning("{} does not wear {} ({})", who->name, id, g->group);
      continue;
    }
    for (auto& [slot, attachment] : g->slots) skin[static_cast<size_t>(d.SlotIndex(slot))] = attachment;
  }
  for (auto& [slot, attachment] : chosen) skin[static_cast<size_t>(slot)] = attachment;
  // Resolved names may contain the character's, so they are dropped before the pose is applied
  // again.
  resolved.clear();
  if (posed) ApplyPose(lastPose);
}

Object* Rig::Bone(std::string_view bone) {
  if (!ready()) return nullptr;
  int i = rigData->BoneIndex(bone);
  if (i < 0) {
    ErrorOnce("bone:" + rigData->name + ":" + std::string(bone),
              fmt::format("the rig \"{}\" has no bone \"{}\"", rigData->name, bone));
    return nullptr;
  }
  return bones[static_cast<size_t>(i)].get();
}

Slot* Rig::FindSlot(std::string_view slot) {
  if (!ready()) return nullptr;
  int i = rigData->SlotIndex(slot);
  if (i < 0) {
    ErrorOnce("slot:" + rigData->name + ":" + std::string(slot),
              fmt::format("the rig \"{}\" has no slot \"{}\"", rigData->name, slot));
    return nullptr;
  }
  return slotRefs[static_cast<size_t>(i)].get();
}

std::vector<Slot*> Rig::slots() {
  std::vector<Slot*> out;
  if (!ready()) return out;
  // Slots that are gone are left out, so a place in this list need not equal the slot's index.
  for (auto& s : slotRefs)
    if (Slot* slot = s.get()) out.push_back(slot);
  return out;
}

void Rig::SetCharacter(std::string character) {
  settings.character = std::move(character);
  if (!built) return;
  if (rigData && !settings.character.empty() && !rigData->Character(settings.character)) {
    ErrorOnce("character:" + rigData->name + ":" + settings.character,
              fmt::format("the rig \"{}\" has no character \"{}\"", rigData->name, settings.character));
  }
  if (rigData) {
    const CharacterData* who = rigData->Character(settings.character);
    for (size_t i = 0; i < rigData->bones.size(); ++i) {
      // Starting from the rig's own position removes what the previous character had changed. This
      // precedes UpdateSkin, which applies the last pose using these positions.
      setupPositions[i] = rigData->bones[i].position;
      if (who) {
        if (auto it = who->bonePositions.find(rigData->bones[i].name); it != who->bonePositions.end()) setupPositions[i] = it->second;
      }
    }
  }
  UpdateSkin();
  if (!posed) ApplySetup();
}

void Rig::SetGarments(std::vector<std::string> list) {
  settings.garments = std::move(list);
  if (built) UpdateSkin();
}

void Rig::Wear(const std::string& garment) {
  // A garment of the same group comes off first: one hat at a time.
  if (ready()) {
    if (const GarmentData* g = rigData->Garment(garment)) {
      std::erase_if(settings.garments, [&](const std::string& id) {
        const GarmentData* other = rigData->Garment(id);
        return other && other->group == g->group;
      });
    }
  }
  // Taking it out and adding it at the end avoids a double entry and lets it win the slots it
  // shares with other garments.
  std::erase(settings.garments, garment);
  settings.garments.push_back(garment);
  if (built) UpdateSkin();
}

void Rig::TakeOff(const std::string& garment) {
  std::erase(settings.garments, garment);
  if (built) UpdateSkin();
}

void Rig::ShowSprite(std::string_view slot, const std::string& label) {
  Slot* s = FindSlot(slot);
  if (!s) return;
  std::string attachment = label;
  if (auto found = Sprite(slot, label)) attachment = *found;
  // Kept apart from the skin, so the choice survives a change of character or clothes until
  // ClearSprite.
  chosen[s->index()] = attachment;
  UpdateSkin();
}

void Rig::ClearSprite(std::string_view slot) {
  if (Slot* s = FindSlot(slot)) {
    chosen.erase(s->index());
    UpdateSkin();
  }
}

std::optional<std::string> Rig::Sprite(std::string_view category, std::string_view label) {
  if (!ready()) return std::nullopt;
  auto c = rigData->sprites.find(std::string(category));
  if (c == rigData->sprites.end()) return std::nullopt;
  auto l = c->second.find(std::string(label));
  if (l == c->second.end()) return std::nullopt;
  return l->second;
}

std::string Rig::SpriteId(const std::string& attachment) {
  if (attachment.empty() || !rigData) return std::string();
  return rigData->sheet + "/" + attachment;
}

void Rig::SetFacingLeft(bool left) {
  settings.facingLeft = left;
  if (!built || !rigData) return;
  // Applying the pose again shows the turn at once, without waiting for the next sample.
  if (posed) {
    ApplyPose(lastPose);
  } else {
    ApplySetup();
  }
}

void Rig::SetVisible(bool visible) {
  for (Slot* s : slots()) s->SetVisible(visible);
}

glm::vec3 Rig::AnchorPosition(std::string_view anchor) {
  if (ready()) {
    auto it = rigData->anchors.find(std::string(anchor));
    if (it != rigData->anchors.end()) {
      glm::vec2 px = it->second.offset;
      float ppu = rigData->pixelsPerUnit;
      // Pixels run down and world units up, hence the minus: at 100 pixels per unit, (50, 20)
      // becomes (0.5, -0.2) in the bone's frame.
      return bones[static_cast<size_t>(it->second.bone)]->transform().TransformPoint({px.x / ppu, -px.y / ppu, 0.0f});
    }
    ErrorOnce("anchor:" + rigData->name + ":" + std::string(anchor),
              fmt::format("the rig \"{}\" has no anchor \"{}\"", rigData->name, anchor));
  }
  return transform().position();
}

// Looks up the names of a clip's tracks once and keeps the indices in track order, so that Sample
// can pair them by position.
const Rig::Binding& Rig::BindingFor(const ClipData& clip) {
  auto it = bindings.find(&clip);
  if (it != bindings.end()) return it->second;
  Binding b;
  const RigData& d = *rigData;
  for (auto& track : clip.bones) {
    int i = d.BoneIndex(track.bone);
    if (i < 0) {
      ErrorOnce("bone:" + d.name + ":" + track.bone,
                fmt::format("the clip \"{}\" moves a bone \"{}\" that the rig \"{}\" has not", clip.name, track.bone, d.name));
    }
    // A bone the rig lacks keeps its place as a negative index; leaving it out would shift later
    // tracks onto the wrong bones.
    b.bones.push_back(i);
  }
  for (auto& track : clip.slots) {
    int i = d.SlotIndex(track.slot);
    if (i < 0) {
      ErrorOnce("slot:" + d.name + ":" + track.slot,
                fmt::format("the clip \"{}\" keys a slot \"{}\" that the rig \"{}\" has not", clip.name, track.slot, d.name));
    }
    b.slots.push_back(i);
  }
  return bindings.emplace(&clip, std::move(b)).first->second;
}

void Rig::Sample(const ClipData* clip, float time, Pose& out) {
  if (!ready()) return;
  // Starting from no offsets, a channel without keys stays at the setup pose, and a null clip
  // gives the setup pose as a whole.
  out.Reset(rigData->bones.size(), rigData->slots.size());
  if (!clip) return;
  const Binding& b = BindingFor(*clip);
  for (size_t k = 0; k < clip->bones.size(); ++k) {
    if (b.bones[k] < 0) continue;
    const BoneTrack& track = clip->bones[k];
    BoneOffset& o = out.bones[static_cast<size_t>(b.bones[k])];
    if (!track.move.empty()) o.move = SampleKeys(track.move, time);
    if (!track.rotate.empty()) o.rotate = SampleKeys(track.rotate, time);
    if (!track.scale.empty()) o.scale = SampleKeys(track.scale, time);
    if (!track.stretch.empty()) o.stretch = SampleKeys(track.stretch, time);
  }
  for (size_t k = 0; k < clip->slots.size(); ++k) {
    if (b.slots[k] < 0) continue;
    const SlotTrack& track = clip->slots[k];
    SlotPose& s = out.slots[static_cast<size_t>(b.slots[k])];
    // This points at the key's own value, so the clip has to outlive the pose.
    if (!track.attachment.empty()) s.attachment = &StepKey(track.attachment, time).value;
    if (!track.colour.empty()) s.colour = SampleKeys(track.colour, time);
  }
}

// Reads a keyed value as a pattern holding the placeholder, else as a label in the slot's sprite
// category, else as a plain attachment name. The answer is cached per slot, because the same label
// may mean different sprites in different slots.
const std::string& Rig::Resolve(int slot, const std::string& value) {
  auto key = std::make_pair(slot, value);
  if (auto it = resolved.find(key); it != resolved.end()) return it->second;
  std::string out = value;
  if (auto brace = value.find("{name}"); brace != std::string::npos) {
    out.replace(brace, 6, settings.character);
  } else if (auto found = Sprite(rigData->slots[static_cast<size_t>(slot)].name, value)) {
    out = *found;
  }
  return resolved.emplace(key, out).first->second;
}

void Rig::ApplySetup() {
  if (!rigData) return;
  Pose setup;
  setup.Reset(rigData->bones.size(), rigData->slots.size());
  ApplyPose(setup);
}

void Rig::ApplyPose(const Pose& pose) {
  // A pose of other sizes, such as one never sampled for this rig, is ignored rather than indexed
  // out of range.
  if (!ready() || pose.bones.size() != rigData->bones.size() || pose.slots.size() != rigData->slots.size()) return;
  const RigData& d = *rigData;
  // UpdateSkin and SetFacingLeft pass `lastPose` itself, which needs no copy.
  if (&pose != &lastPose) lastPose = pose;
  posed = true;
  const CharacterData* who = settings.character.empty() ? nullptr : d.Character(settings.character);
  float ppu = d.pixelsPerUnit;
  for (size_t i = 0; i < d.bones.size(); ++i) {
    Object* bone = bones[i].get();
    if (!bone) continue;
    const BoneData& b = d.bones[i];
    const BoneOffset& o = pose.bones[i];
    glm::vec2 px = setupPositions[i] + o.move;
    // A stretched parent carries its children along its length: y of 40 under a stretch of 1.5
    // becomes 60. Only the direct parent counts here, as its own shift already moves everything
    // below it.
    if (b.parent >= 0) px.y *= pose.bones[static_cast<size_t>(b.parent)].stretch;
    Transform& t = bone->transform();
    glm::vec3 position(px.x / ppu, -px.y / ppu, t.localPosition().z);
    // Clockwise degrees with y down turn into counter-clockwise ones with y up.
    float angle = -(b.rotation + o.rotate);
    glm::vec3 scale(o.scale.x, o.scale.y, 1.0f);
    if (b.parent < 0) {
      // The character's size, then the mirror: scale, angle and sideways moves all turn over.
      float size = (who ? who->scale : 1.0f) * settings.size;
      position.x *= size, position.y *= size, scale.x *= size, scale.y *= size;
      if (settings.facingLeft) {
        position.x = -position.x;
        angle = -angle;
        scale.x = -scale.x;
      }
    }
    if (t.localPosition() != position) t.SetLocalPosition(position);
    if (shownAngles[i] != angle) {
      t.SetLocalRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)));
      shownAngles[i] = angle;
    }
    if (t.localScale() != scale) t.SetLocalScale(scale);
  }
  for (size_t i = 0; i < d.slots.size(); ++i) {
    Slot* slot = slotRefs[i].get();
    if (!slot) continue;
    Transform& t = slot->transform();
    // Stretch is put on the slot and not on the bone, so the picture grows longer while child
    // bones are moved but not distorted.
    glm::vec3 stretch(1.0f, pose.bones[static_cast<size_t>(d.slots[i].bone)].stretch, 1.0f);
    if (t.localScale() != stretch) t.SetLocalScale(stretch);
    const SlotPose& s = pose.slots[i];
    static const std::string none;
    // No pointer means the clip leaves the slot to the skin; a pointer to an empty optional means
    // the clip keys it to show nothing.
    const std::string& attachment = s.attachment ? (*s.attachment ? Resolve(static_cast<int>(i), **s.attachment) : none) : skin[i];
    slot->Show(attachment, s.colour);
  }
}

}  // namespace engine
