// A small PNG encoder for atlas pages: 8-bit RGBA, straight alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace bake {

/// The PNG file for width x height pixels given as rows of R, G, B, A bytes, `stride` bytes apart.
std::string EncodePng(const uint8_t* rgba, int width, int height, size_t stride);

/// Encodes and writes the PNG through a temporary file, so a broken run leaves no half picture.
void WritePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, size_t stride);

}  // namespace bake
