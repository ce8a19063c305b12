/*
 * Turns the usage text into option records and declares them on the command line. UsageOptions
 * consumes the text line by line and cuts each option line at its first double space;
 * DeclareOptions then adds the results in that order.
 */
#include "game/core/Usage.hpp"

#include <algorithm>

#include "engine/core/CommandLine.hpp"

namespace game {

namespace {
constexpr std::string_view kIndent = "  --";
constexpr std::string_view kGap = "  ";

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

std::vector<UsageOption> UsageOptions(std::string_view text) {
  std::vector<UsageOption> out;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline must empty the text: npos + 1 wraps to 0, so substr would
    // return the same text and the loop would never end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.substr(0, kIndent.size()) != kIndent) continue;
    line.remove_prefix(kIndent.size());
    const auto gap = line.find(kGap);
    const std::string_view left = line.substr(0, gap);
    const std::string_view help = gap == std::string_view::npos ? std::string_view{} : Trimmed(line.substr(gap));
    // "seed N" splits into the name "seed" and the value name "N"; with no space the whole of it
    // is the name.
    const auto space = left.find(' ');
    UsageOption option{std::string(left.substr(0, space)),
                       space == std::string_view::npos ? std::string() : std::string(Trimmed(left.substr(space))),
                       std::string(help)};
    if (option.name.empty()) continue;
    const bool known = std::any_of(out.begin(), out.end(), [&](const UsageOption& o) { return o.name == option.name; });
    if (!known) out.push_back(std::move(option));
  }
  return out;
}

void DeclareOptions(engine::CommandLine& cl, std::string_view text) {
  for (const UsageOption& o : UsageOptions(text)) cl.AddFlag(o.name, o.valueName, o.help);
}

}  // namespace game
