#pragma once
// How finely the curves of a colouring page are cut into straight pieces. The pages are flattened
// once, when they are baked, in the pixels of the baked page; the same numbers are read here by
// the bake, so a page looks the same whoever asks how it was drawn. Plain numbers only: the bake
// is built before the game and uses none of it.

namespace foundation {

struct VectorTessellationOptions {
  /// The longest straight piece, in page pixels.
  float stepDistance = 100.0f;
  /// How far a straight piece may stray from the true curve, in page pixels.
  float maxCordDeviation = 0.5f;
  /// How far, in radians, the direction may turn from one piece to the next.
  float maxTanAngleDeviation = 0.1f;
  /// The share of a curve walked between two looks at it.
  float samplingStepSize = 0.01f;
};

/// The options every page is flattened with.
inline constexpr VectorTessellationOptions tessOptions{};

}  // namespace foundation
