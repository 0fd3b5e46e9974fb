#pragma once
// Which labels of each category the child has unlocked, kept in a file of the data folder.
#include <map>
#include <string>
#include <vector>

namespace characters {

class InverntoryInfo {
 public:
  /// Reads the file at this path of the data folder; a missing or damaged file is an empty list
  /// (a damaged one is set aside first).
  explicit InverntoryInfo(std::string inventoryPath);

  /// An empty category means "general".
  bool IsLocked(const std::string& category, const std::string& itemLabel) const;
  void UnlockItem(const std::string& category, const std::string& itemLabel);
  void SaveInventory() const;
  /// Takes the whole list from text and keeps it; text that does not read changes nothing.
  void ReloadInventroy(const std::string& json);

  std::map<std::string, std::vector<std::string>> data;

 private:
  std::string inventoryPath_;
};

}  // namespace characters
