// Reading and writing the baker's text files: sheets and pages in, manifests and descriptions out.
#pragma once

#include <filesystem>
#include <string>

namespace bake {

/// The whole file; a file that cannot be opened throws a BakeError with the message `unreadable`.
std::string ReadText(const std::filesystem::path& file, const std::string& unreadable);

/// Writes through a temporary file, so a broken run leaves no half file behind.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace bake
