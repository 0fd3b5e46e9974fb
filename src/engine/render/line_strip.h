#pragma once
// The triangles of a drawn line: a polyline whose width and colour may change from point to point,
// with mitred joints and soft edges one target pixel wide. Shared by the draw list's plain line and
// the line renderer's shaded one.
#include <span>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace engine {

class DrawList;

/// Adds the line through `points` (world space) to `list`, point i `widths[i]` world units wide and
/// of colour `colors[i]`, blended between points; the spans are as long as `points`.
void AddLineStrip(DrawList& list, std::span<const glm::vec3> points, std::span<const float> widths, std::span<const Color> colors,
                  bool loop);

}  // namespace engine
