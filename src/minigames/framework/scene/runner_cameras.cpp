/*
 * Splits the drawing of a road scene between two cameras by layer. The perspective camera skips
 * the interface layer and the flat one draws nothing else, so an object's layer decides which of
 * them shows it. Pictures built elsewhere reach the flat camera once PutGiftOverRoad has moved
 * them to that layer.
 */
#include "minigames/framework/scene/runner_cameras.h"

#include <utility>

#include "engine/render/camera.h"

namespace minigames {

void SetLayerBelow(engine::Object& o, int layer) {
  o.SetLayer(layer);
  // Children carry layers of their own, so the whole tree is walked.
  for (size_t i = 0; i < o.childCount(); ++i) SetLayerBelow(o.child(i), layer);
}

engine::Object& AddRunnerCameras(engine::Scene& s, std::string name, float farClip, std::vector<engine::Sky::Far> far) {
  engine::Object& o = s.Create(std::move(name));
  o.SetTag("MainCamera");
  o.Add<engine::Camera>(engine::Camera::Settings{.projection = engine::Camera::Projection::Perspective, .fieldOfView = 55.0f,
                                                 .nearClip = 0.3f, .farClip = farClip, .cullingMask = ~(1u << kRunnerInterfaceLayer)});
  engine::Sky::Settings sky;
  sky.far = std::move(far);
  sky.bands = {{.sprite = "town/hills_far", .repeats = 7, .bottom = -1.5f, .height = 7.0f, .yaw = 10.0f},
               {.sprite = "town/hills_near", .repeats = 9, .bottom = -1.5f, .height = 3.5f}};
  o.Add<engine::Sky>(sky);
  // The gift, its dimmer and the confetti are pictures in front of everything: a flat camera of
  // their own draws them over the road.
  engine::Object& gift = s.Create("Gift Camera");
  gift.transform().SetPosition({0, 0, -10});
  // Clearing depth alone keeps the road's picture behind the gift, and the mask has just bit 5
  // set, the exact opposite of the road camera's.
  gift.Add<engine::Camera>(engine::Camera::Settings{.orthographicSize = 5.4f, .clear = engine::Camera::ClearMode::DepthOnly, .depth = 1,
                                                    .cullingMask = 1u << kRunnerInterfaceLayer});
  return o;
}

void PutGiftOverRoad(engine::Scene& s) {
  for (const char* name : {"GiftDimmer", "GiftBox"}) {
    // A name that isn't in the scene yet is skipped silently.
    if (engine::Object* o = s.FindByName(name)) SetLayerBelow(*o, kRunnerInterfaceLayer);
  }
}

}  // namespace minigames
