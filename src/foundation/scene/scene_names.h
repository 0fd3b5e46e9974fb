#pragma once
// The names the game's scenes are registered and loaded by.
namespace foundation {

/// The empty scene the game opens in; it only starts the splash.
inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kApartmentScene = "ApartmentScene";
inline constexpr const char* kTownScene = "TownScene";
inline constexpr const char* kDressingRoomScene = "DressingRoomScene";

}  // namespace foundation
