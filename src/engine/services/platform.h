#pragma once
// What the game asks of the phone around it: its own package id, whether another app is
// installed, and opening store pages and links. The local stand-in opens nothing: it writes each
// link to the log and keeps it in a list that tests read.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual const std::string& packageId() const = 0;
  virtual bool IsAppInstalled(std::string_view packageId) const = 0;
  /// Opens an installed app; false when it is not installed.
  virtual bool OpenApp(std::string_view packageId) = 0;
  /// The store's page of an app, by its package id.
  virtual void OpenStorePage(std::string_view packageId) = 0;
  virtual void OpenUrl(std::string_view url) = 0;
};

class LocalPlatform : public Platform {
 public:
  explicit LocalPlatform(std::string packageId) : ownId(std::move(packageId)) {}

  const std::string& packageId() const override { return ownId; }
  bool IsAppInstalled(std::string_view packageId) const override;
  bool OpenApp(std::string_view packageId) override;
  void OpenStorePage(std::string_view packageId) override;
  void OpenUrl(std::string_view url) override;

  void SetPackageId(std::string id) { ownId = std::move(id); }
  void SetInstalledApps(std::vector<std::string> ids) { installed = std::move(ids); }
  /// What was opened, oldest first: "store:<id>" for store pages, "app:<id>" for apps, URLs as given.
  const std::vector<std::string>& openedLinks() const { return opened; }

 private:
  std::string ownId;
  std::vector<std::string> installed;
  std::vector<std::string> opened;
};

}  // namespace engine
