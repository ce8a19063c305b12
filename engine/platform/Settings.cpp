// Settings are kept as parsed JSON, with the file each came from so that a value of the wrong
// type can be reported where a designer can fix it.
#include "engine/platform/Settings.hpp"

#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Holds one process-wide table of settings that the loaders and setters write and the typed
// getters read. A file is read and checked as a whole before its members are merged in, so a
// failed load changes nothing. Getters look a key up, test its JSON type, and fall back with a
// single warning on a mismatch. Whatever writes a key also updates its source file and its
// warned-about mark, so the three containers must change together. No lock guards this state.
struct SettingsState {
  nlohmann::json values = nlohmann::json::object();
  std::map<std::string, std::string> sourceOf;
  std::set<std::string> reported;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// Returns a value only when the file opens, parses and has an object at its root; each other
// outcome logs its own error and yields nullopt.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Settings: cannot read ", file.string());
    return std::nullopt;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    Log::Error("Settings: ", file.string(), " is not valid JSON at byte ", e.byte, ": ", e.what());
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {
    // A number too large for a double (1e400) is refused by the parser with an exception of its own.
    Log::Error("Settings: ", file.string(), " cannot be read: ", e.what());
    return std::nullopt;
  }
  if (!parsed.is_object()) {
    Log::Error("Settings: ", file.string(),
               " must hold a JSON object of settings (found: ", parsed.type_name(), ")");
    return std::nullopt;
  }
  return parsed;
}

bool Merge(const std::filesystem::path& file, bool replace) {
  std::optional<nlohmann::json> parsed = ReadObject(file);
  if (!parsed) return false;
  SettingsState& state = State();
  // Reached only after a successful parse. Load empties the table here, while Override skips this
  // and so keeps keys its file lacks.
  if (replace) {
    state.values = nlohmann::json::object();
    state.sourceOf.clear();
  }
  for (auto& [key, value] : parsed->items()) {
    state.values[key] = std::move(value);
    state.sourceOf[key] = file.string();
    // The new value may be wrong in a new way, so its next mismatch has to be logged again.
    state.reported.erase(key);
  }
  return true;
}

// The pointer refers into the shared table, so use it before anything sets, loads or clears
// settings. A key holding JSON null is still found: Has is true for it, while the typed getters
// warn and fall back.
const nlohmann::json* Find(const std::string& key) {
  const auto& values = State().values;
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

template <class T>
T WrongType(const std::string& key, const char* wanted, T fallback) {
  SettingsState& state = State();
  // insert reports true only the first time a key goes in, which keeps a getter called every frame
  // from flooding the log.
  if (state.reported.insert(key).second) {
    const auto source = state.sourceOf.find(key);
    Log::Warning("Settings: \"", key, "\"", source == state.sourceOf.end() ? "" : " in ",
                 source == state.sourceOf.end() ? "" : source->second, " should be ", wanted,
                 "; using the default");
  }
  return fallback;
}

void Set(const std::string& key, nlohmann::json value) {
  State().values[key] = std::move(value);
  // A value set from code has no file, and a stale entry would make a later warning blame the
  // wrong one.
  State().sourceOf.erase(key);
  State().reported.erase(key);
}

}  // namespace

bool Settings::Load(const std::filesystem::path& file) {
  return Merge(file, true);
}

bool Settings::Override(const std::filesystem::path& file) {
  return Merge(file, false);
}

void Settings::Clear() {
  State() = SettingsState{};
}

bool Settings::Has(const std::string& key) {
  return Find(key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!value->is_string()) return WrongType(key, "text", fallback);
  return value->get<std::string>();
}

// Only integers that fit an int are accepted: 3.0 is stored as a float and 2147483648 exceeds the
// maximum, so both end in the warning and the fallback.
int Settings::GetInt(const std::string& key, int fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // JSON counts unsigned numbers as integers too; they are read as unsigned so that a huge
  // value is refused rather than wrapped.
  if (value->is_number_unsigned()) {
    const auto whole = value->get<unsigned long long>();
    if (whole <= static_cast<unsigned long long>(std::numeric_limits<int>::max()))
      return static_cast<int>(whole);
  } else if (value->is_number_integer()) {
    const auto whole = value->get<long long>();
    // Only the lower limit needs a test: the parser stores non-negative integers as unsigned, and
    // SetInt's values began as int.
    if (whole >= std::numeric_limits<int>::min()) return static_cast<int>(whole);
  }
  return WrongType(key, "a whole number", fallback);
}

double Settings::GetDouble(const std::string& key, double fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // Integers pass too, so 3 in a file reads as 3.0.
  if (!value->is_number()) return WrongType(key, "a number", fallback);
  return value->get<double>();
}

bool Settings::GetBool(const std::string& key, bool fallback) {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (!value->is_boolean()) return WrongType(key, "true or false", fallback);
  return value->get<bool>();
}

void Settings::SetString(const std::string& key, const std::string& value) {
  Set(key, value);
}

void Settings::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void Settings::SetDouble(const std::string& key, double value) {
  Set(key, value);
}

void Settings::SetBool(const std::string& key, bool value) {
  Set(key, value);
}

}  // namespace engine
