// A small command-line reader: named flags with or without a value, positional words, and a
// help text built from the flags' descriptions.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class CommandLine final {
 public:
  // Declares "--name" (with a value when valueName is not empty) and its help line.
  void AddFlag(const std::string& name, const std::string& valueName, const std::string& help);
  // Reads argv; false with a message in error() for an unknown flag, a missing value, or a
  // value given to a flag that takes none.
  [[nodiscard]] bool Parse(int argc, const char* const* argv);

  [[nodiscard]] bool Has(const std::string& name) const { return values_.count(name) > 0; }
  [[nodiscard]] std::string Get(const std::string& name, const std::string& fallback = "") const;
  // A whole number; false with error() set when the value is not one.
  [[nodiscard]] bool GetInt(const std::string& name, long long& out) const;
  [[nodiscard]] const std::vector<std::string>& positional() const { return positional_; }
  [[nodiscard]] const std::string& error() const { return error_; }
  [[nodiscard]] std::string Help(const std::string& usage) const;

 private:
  struct Flag {
    std::string name, valueName, help;
  };
  std::vector<Flag> flags_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> positional_;
  mutable std::string error_;
};

}  // namespace engine
