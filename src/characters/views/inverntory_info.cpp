#include "characters/views/inverntory_info.h"

namespace characters {

InverntoryInfo::InverntoryInfo(std::string inventoryPath) : inventoryPath_(std::move(inventoryPath)) {}

bool InverntoryInfo::IsLocked(const std::string&, const std::string&) const { return true; }
void InverntoryInfo::UnlockItem(const std::string&, const std::string&) {}
void InverntoryInfo::SaveInventory() const {}
void InverntoryInfo::ReloadInventroy(const std::string&) {}

}  // namespace characters
