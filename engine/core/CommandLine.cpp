/*
 * Sorts argv into flag values and positional words, checked against the flags declared through
 * AddFlag, which must therefore run before Parse. Values are stored as text and become numbers
 * only when GetInt asks.
 */
#include "engine/core/CommandLine.hpp"

#include <charconv>
#include <sstream>

namespace engine {

void CommandLine::AddFlag(const std::string& name, const std::string& valueName, const std::string& help) {
  flags_.push_back(Flag{name, valueName, help});
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    // Single-dash words such as -5 and a bare -- are kept as positional words.
    if (word.rfind("--", 0) != 0 || word == "--") {
      positional_.push_back(word);
      continue;
    }
    std::string name = word.substr(2), value;
    // Only the first equals sign splits, so --out=a=b stores a=b under out.
    if (auto eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    const Flag* flag = nullptr;
    for (const Flag& f : flags_) {
      if (f.name == name) flag = &f;
    }
    if (flag == nullptr) {
      error_ = "unknown option --" + name;
      return false;
    }
    // "--phone=0" must not read as "--phone": a switch is given by its name alone.
    if (flag->valueName.empty() && word.find('=') != std::string::npos) {
      error_ = "option --" + name + " takes no value, not '" + word + "'";
      return false;
    }
    // An explicit --name= keeps its empty value; without the equals sign the next word is taken,
    // even one that starts with dashes.
    if (!flag->valueName.empty() && value.empty() && word.find('=') == std::string::npos) {
      if (i + 1 >= argc) {
        error_ = "option --" + name + " needs a value (" + flag->valueName + ")";
        return false;
      }
      value = argv[++i];
    }
    // A switch is stored with an empty value so that Has finds it; a repeated flag keeps its last
    // value.
    values_[name] = value;
  }
  return true;
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

bool CommandLine::GetInt(const std::string& name, long long& out) const {
  auto it = values_.find(name);
  // An absent flag returns false without writing error_ or out.
  if (it == values_.end()) return false;
  const std::string& v = it->second;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // from_chars stops at the first character that does not fit, so 12x is caught by ptr falling
  // short of the end; out already holds 12 by then.
  if (ec != std::errc() || ptr != v.data() + v.size()) {
    error_ = "option --" + name + " wants a whole number, not '" + v + "'";
    return false;
  }
  return true;
}

std::string CommandLine::Help(const std::string& usage) const {
  std::ostringstream out;
  out << usage << "\n\nOptions:\n";
  for (const Flag& f : flags_) {
    std::string left = "  --" + f.name + (f.valueName.empty() ? "" : " " + f.valueName);
    out << left;
    // Help texts line up after column 28; a longer left part gets just the single space below.
    for (std::size_t pad = left.size(); pad < 28; ++pad) out << ' ';
    out << " " << f.help << "\n";
  }
  return out.str();
}

}  // namespace engine
