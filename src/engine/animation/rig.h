#pragma once
// A cut-out character or thing on screen: a tree of bone objects with slot objects under them, each
// slot showing one attachment of its skin. The armature or the animator on the same object poses it.
//
// Bones are plain objects whose local transforms the rig writes every time it is posed; slots are
// child objects of their bones and may be hidden, tinted and given children and colliders of their
// own. Rig data is in drawing pixels (y down, clockwise degrees) and is turned into world units here.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/animation/rig_data.h"
#include "engine/core/object.h"

namespace engine {

class Rig;
class RigLibrary;

/// What a slot shows, handed to whatever draws it.
struct SlotLook {
  /// "sheet/attachment"; empty: nothing.
  std::string sprite;
  glm::vec4 colour{1.0f};
  bool visible = true;
  std::string sortingLayer;
  int order = 0;
  bool operator==(const SlotLook&) const = default;
};

/// Draws slots: told each time a slot's look changes (and once when the slot is made).
using SlotPainter = std::function<void(Object& slot, const SlotLook& look)>;

/// One slot of a rig: the attachment its skin or a clip puts there, a tint, and whether it shows.
class Slot : public Component {
 public:
  Slot(Rig& rig, int index) : owner(&rig), slotIndex(index) {}

  int index() const { return slotIndex; }
  /// The attachment shown now; empty when the slot is empty.
  const std::string& attachment() const { return shownAttachment; }
  const SlotLook& look() const { return current; }
  /// The clip's colour for the slot times the tint.
  glm::vec4 colour() const { return current.colour; }
  glm::vec4 tint() const { return tintColour; }
  void SetTint(glm::vec4 tint);
  /// Hides the picture only: the slot's children and colliders stay.
  void SetVisible(bool visible);
  bool visible() const { return shown; }
  /// Visible and holding an attachment.
  bool showing() const { return shown && !shownAttachment.empty(); }

 private:
  friend class Rig;
  void Show(const std::string& attachment, glm::vec4 keyedColour);
  void Refresh();

  Ref<Rig> owner;
  int slotIndex;
  std::string shownAttachment;
  glm::vec4 keyed{1.0f};
  glm::vec4 tintColour{1.0f};
  bool shown = true;
  SlotLook current;
  bool dirty = true;  // something changed since the look was last worked out
  bool painted = false;
};

class Rig : public Component {
 public:
  struct Settings {
    /// A rig in the library (assets/rigs/<rig>.json).
    std::string rig{};
    /// Fills "{name}" in the default attachments, and brings its parts, bone positions and scale.
    std::string character{};
    /// Laid over the defaults in this order, a later one winning a shared slot.
    std::vector<std::string> garments{};
    bool facingLeft = false;
    /// Where the rig sorts among other pictures, as one: its slots sort inside it in rig order.
    std::string sortingLayer = "Default";
    int order = 0;
    /// Rig data given directly rather than by name.
    std::shared_ptr<const RigData> data{};
    /// Draws the slots; empty: the animation system's painter.
    SlotPainter painter{};
    /// Times the character's own size, for a view drawn larger than the cast's.
    float size = 1.0f;
  };

  explicit Rig(Settings settings) : settings(std::move(settings)) {}

  /// Built, with data to build from. A rig that is not ready stays still.
  bool ready();
  const RigData* data() { return ready() ? rigData.get() : nullptr; }
  const std::string& character() const { return settings.character; }

  /// A bone's object; null (logged once) when the rig has no such bone.
  Object* Bone(std::string_view bone);
  Slot* FindSlot(std::string_view slot);
  std::vector<Slot*> slots();

  // The skin.
  void SetCharacter(std::string character);
  void SetSize(float size) { settings.size = size; }
  void SetGarments(std::vector<std::string> garments);
  void Wear(const std::string& garment);
  void TakeOff(const std::string& garment);
  const std::vector<std::string>& garments() const { return settings.garments; }
  /// Puts a sprite of the library in a slot until told otherwise: the label is looked up in the
  /// slot's category (eyes: open, closed, happy); an unknown label is taken as an attachment name.
  void ShowSprite(std::string_view slot, const std::string& label);
  /// Back to the skin's own attachment.
  void ClearSprite(std::string_view slot);
  /// The library's attachment for a category (a slot or a garment group) and a label.
  std::optional<std::string> Sprite(std::string_view category, std::string_view label);
  /// "sheet/attachment".
  std::string SpriteId(const std::string& attachment);

  // Facing: a mirror at the root, so rotations and moves keyed in clips mirror too.
  void SetFacingLeft(bool left);
  bool facingLeft() const { return settings.facingLeft; }

  void SetVisible(bool visible);
  /// A named anchor (hand_l, seat, head_top...) in world space; the rig's position when unknown.
  glm::vec3 AnchorPosition(std::string_view anchor);
  float pixelsPerUnit() { return ready() ? rigData->pixelsPerUnit : 100.0f; }

  // For the fronts that pose it.
  void Sample(const ClipData* clip, float time, Pose& out);
  void ApplyPose(const Pose& pose);
  /// Back to the setup pose.
  void ApplySetup();
  RigLibrary* library() const;

 private:
  struct Binding {
    std::vector<int> bones, slots;
  };

  void OnCreated() override;
  void Build();
  void UpdateSkin();
  void PaintSlot(Slot& slot);
  const Binding& BindingFor(const ClipData& clip);
  const std::string& Resolve(int slot, const std::string& value);
  void ErrorOnce(const std::string& key, const std::string& message);

  friend class Slot;

  Settings settings;
  std::shared_ptr<const RigData> rigData;
  bool built = false;
  std::vector<Ref<Object>> bones;
  std::vector<Ref<Slot>> slotRefs;
  std::vector<glm::vec2> setupPositions;  // with the character's own bone positions
  std::vector<float> shownAngles;         // as last written, to leave unmoved bones untouched
  std::vector<std::string> skin;          // per slot
  std::map<int, std::string> chosen;      // sprites put in slots by the game
  std::map<const ClipData*, Binding> bindings;
  std::map<std::pair<int, std::string>, std::string> resolved;
  Pose lastPose;
  bool posed = false;
};

}  // namespace engine
