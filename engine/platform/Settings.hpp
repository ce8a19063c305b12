// Designer and store settings (ad unit ids, application id, store address, share text...)
// read from assets/settings.json, with a second file able to override any of them.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Settings final {
 public:
  Settings() = delete;

  // Replaces every setting with the members of the JSON object in `file`. A file that cannot
  // be read, is not valid JSON (the log names the file and the byte) or is not an object is
  // reported and leaves the settings as they were; false then, so the caller can stop.
  [[nodiscard]] static bool Load(const std::filesystem::path& file);
  // Like Load, but only the members present in `file` change (--settings FILE).
  [[nodiscard]] static bool Override(const std::filesystem::path& file);
  static void Clear();

  // The value of `key`, or `fallback` when it is missing or of another type (logged once).
  [[nodiscard]] static bool Has(const std::string& key);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& fallback = "");
  [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
  [[nodiscard]] static double GetDouble(const std::string& key, double fallback = 0.0);
  [[nodiscard]] static bool GetBool(const std::string& key, bool fallback = false);

  // For tests and command-line switches.
  static void SetString(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void SetDouble(const std::string& key, double value);
  static void SetBool(const std::string& key, bool value);
};

}  // namespace engine
