#pragma once
// Unpacks the archives that the content server hands us into the data folder, and keeps the mark
// that tells the icon sheet the data on the device is final for this run. Archive and folder
// names are paths in the data folder.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace crosspromo {

class ZipFileUtility : public engine::Component {
 public:
  /// What an archive may hold; checked against the bytes actually inflated.
  struct Limits {
    int entries = 64;
    size_t entryBytes = 16u << 20;
    size_t totalBytes = 32u << 20;
  };

  static inline bool deletionDone = false;
  static inline bool extractionDone = false;

  /// Flattens the archive's files into the folder named after it, replacing them only when every
  /// entry read well; then removes the archive and sets the mark.
  static engine::Routine DecompressZipFileWithOverWrite(std::string fileToDecompress);
  /// Replaces the folder named after the archive by the archive's tree.
  static engine::Routine DecompressZipFile(std::string fileToDecompress);
  static std::string GetFolderNameFromFilName(std::string_view fileName);
  /// Writes "NAME.gz" beside every visible file of a folder that is not one already.
  static void Compress(std::string_view directorySelected);
  /// Writes the inflated copy of "NAME.gz" as "NAME".
  static void Decompress(std::string_view fileToDecompress);

  /// Unpackings started and not yet ended.
  static int running();
  static const Limits& limits();
  static void SetLimits(Limits limits);
};

}  // namespace crosspromo
