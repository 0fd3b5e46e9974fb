/*
 * Walks two lists of sprite renderers, one giving draw orders and one giving looks. Looks can
 * share a material that is also written to, so the order of that list affects the result.
 */
#include "foundation/animation/armature_meshes_manager.h"

namespace foundation {
namespace {

// A colour this close to opaque white is no tint at all.
constexpr float kWhiteSquared = 1e-10f;

// Squared distance over all four channels: 1e-10 means about 0.00001 from white, so even a single
// 1/255 step in one channel counts as a tint.
bool IsWhite(engine::Color c) {
  float dr = c.r - 1.0f, dg = c.g - 1.0f, db = c.b - 1.0f, da = c.a - 1.0f;
  return dr * dr + dg * dg + db * db + da * da < kWhiteSquared;
}

}  // namespace

void MeshSettings::UpdateMeshSetting() const { meshRenderer->SetSortingOrder(sortingOrder); }

void MeshMaterialSettings::UpdateMeshMaterial() const {
  if (!material) return;
  engine::Color current = meshRenderer->color();
  // A picture already tinted red turns the shared material red, so white pictures later in the
  // list become red too, while earlier ones keep the colour they were given.
  if (!IsWhite(current)) material->color = current;
  meshRenderer->SetColor(material->color);
  meshRenderer->SetGreyscale(material->greyscale);
}

void ArmatureMeshesManager::UpdateMeshes() {
  for (const MeshSettings& mesh : settings.meshSettingsArray) mesh.UpdateMeshSetting();
}

void ArmatureMeshesManager::OnSceneStart() {
  for (const MeshMaterialSettings& look : settings.meshMaterialSettingsArray) look.UpdateMeshMaterial();
}

}  // namespace foundation
