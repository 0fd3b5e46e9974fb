#pragma once
// The data folder holds everything the game keeps for the player: the preference store, records,
// the analytics log, the instance lock. It is the folder given with --data-dir, else the per-user
// folder of the platform.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The per-user folder: $XDG_DATA_HOME/puddlewick, else ~/.local/share/puddlewick.
std::filesystem::path DefaultDataFolder();
/// The --data-dir value when given (made absolute), else DefaultDataFolder().
std::filesystem::path ChooseDataFolder(std::string_view dataDirOption);
/// Makes the folder and its parents if missing. False with the reason in `error` when it cannot,
/// or when something other than a folder is in the way.
bool MakeDataFolder(const std::filesystem::path& folder, std::string& error);

}  // namespace engine
