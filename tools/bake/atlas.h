// Baking one sheet: its sprites packed into atlas pages, and the manifest that finds them there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Every sheet is also baked smaller, as the set "small", for screens that draw the 1080-high
/// logical screen at two thirds or less: there its pictures are drawn at their baked size.
inline constexpr const char* kSmallSet = "small";
inline constexpr double kSmallScale = 2.0 / 3.0;

/// Writes NAME_0.png... and NAME.atlas.json into outDir, and the small set beside them; returns
/// the warnings for the artist and throws BakeError for a sheet that cannot be baked.
std::vector<std::string> BakeSheet(const std::filesystem::path& svg, const std::filesystem::path& settings,
                     const std::filesystem::path& outDir);

/// Draws the sheet's own composition (everything outside its defs), for holding against the art.
void BakePreview(const std::filesystem::path& svg, const std::filesystem::path& png, double scale);

}  // namespace bake
