#pragma once
// How many bytes of pictures the game holds on the GPU now: every texture's pixels, with its
// smaller copies when it has them. For the benchmarks' figures of what each place holds.
#include <cstddef>

namespace engine {

size_t TextureBytesHeld();

}  // namespace engine
