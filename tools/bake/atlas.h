// Baking one sheet: its sprites packed into atlas pages, and the manifest that finds them there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Writes NAME_0.png... and NAME.atlas.json into outDir and returns the warnings for the artist;
/// throws BakeError for a sheet that cannot be baked.
std::vector<std::string> BakeSheet(const std::filesystem::path& svg, const std::filesystem::path& settings,
                     const std::filesystem::path& outDir);

/// Draws the sheet's own composition (everything outside its defs), for holding against the art.
void BakePreview(const std::filesystem::path& svg, const std::filesystem::path& png, double scale);

}  // namespace bake
