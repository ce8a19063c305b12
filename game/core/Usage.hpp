// The game's options as app/usage.txt lists them: the text `game --help` prints, and the options
// the command line takes, read from that same text (./play --help prints the file itself), so
// the help and what the game accepts never differ.
//
// An option is a line "  --name VALUE   what it does" (VALUE left out for a switch): the name
// and its value's name, then a run of two or more spaces, then the help. Every other line is
// only shown. A name listed twice is taken at its first line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CommandLine;
}

namespace game {

// The text of app/usage.txt, built into the game.
extern const char* const kUsageText;

struct UsageOption final {
  std::string name;       // without the dashes
  std::string valueName;  // empty for a switch
  std::string help;
};

// The options a usage text lists, in its order.
[[nodiscard]] std::vector<UsageOption> UsageOptions(std::string_view text);
// Declares them on the command line.
void DeclareOptions(engine::CommandLine& cl, std::string_view text);

}  // namespace game
