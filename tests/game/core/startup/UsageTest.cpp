// The options' text the game prints for --help is the text it takes its options from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CommandLine.hpp"
#include "game/core/Usage.hpp"

namespace {

using game::UsageOption;

// Checks that the help text can serve as the declaration of the options. A made-up text pins down
// which lines count as options and how they split into name, value and help. The shipped text is
// then held against a list of the options the game reads, and finally declared on a real command
// line that parses a few argument lists.
TEST(UsageTest, AnOptionLineGivesItsNameItsValueAndItsHelpAndOtherLinesAreOnlyShown) {
  const char* text =
      "usage: game [options]\n"
      "       game prefs [--data-dir DIR]   print every saved key\n"
      "\n"
      "Options:\n"
      "  --help                     show this help and exit\n"
      "  --today YYYY-MM-DD         take this date as today\n"
      "  --autoplay MODE            with --headless: a bot plays one match\n"
      "  --autoplay menus           with --headless: a bot walks the menus\n"
      "   --not-an-option           indented differently\n"
      "  --list-heroes              print the heroes\n";
  const std::vector<UsageOption> options = game::UsageOptions(text);
  // Ten lines hold four options: the usage lines and the heading declare nothing, the line
  // indented by three spaces is passed over, and the second --autoplay line adds no second entry,
  // so the first one's MODE and help stand.
  ASSERT_EQ(options.size(), 4u);
  const struct {
    const char* name;
    const char* value;
    const char* help;
  } expected[] = {{"help", "", "show this help and exit"},
                  {"today", "YYYY-MM-DD", "take this date as today"},
                  {"autoplay", "MODE", "with --headless: a bot plays one match"},
                  {"list-heroes", "", "print the heroes"}};
  for (std::size_t i = 0; i < options.size(); ++i) {
    EXPECT_EQ(options[i].name, expected[i].name) << i;
    EXPECT_EQ(options[i].valueName, expected[i].value) << i;
    EXPECT_EQ(options[i].help, expected[i].help) << i;
  }
}

TEST(UsageTest, TheShippedTextDeclaresEveryOptionTheGameReadsWithOrWithoutItsValue) {
  const std::vector<UsageOption> options = game::UsageOptions(game::kUsageText);
  // The flag says whether the option takes a value. An option read by the game has to be listed in
  // the help text with the same form, or this test fails.
  const struct {
    const char* name;
    bool value;
  } read[] = {{"help", false},       {"headless", false}, {"frames", true},     {"screenshot", true},
              {"seed", true},        {"data-dir", true},  {"settings", true},   {"today", true},
              {"phone", false},      {"log-level", true}, {"autoplay", true},   {"level", true},
              {"hero", true},        {"hero-level", true}, {"enemy", true},     {"ai", true},
              {"enemy-level", true}, {"list-heroes", false}};
  for (const auto& r : read) {
    const UsageOption* found = nullptr;
    for (const UsageOption& o : options) {
      if (o.name == r.name) found = &o;
    }
    // Stops the test here, as the next lines go through the pointer.
    ASSERT_NE(found, nullptr) << r.name;
    EXPECT_EQ(!found->valueName.empty(), r.value) << r.name;
    EXPECT_FALSE(found->help.empty()) << r.name;
  }
  // As the game's command line reads them.
  const struct {
    // The first entry is the program's name, as in argv. --phone declares no value, so giving it
    // one is refused; --frames declares one, so ending the line without it is refused too.
    std::vector<const char*> args;
    bool accepted;
  } lines[] = {{{"game", "--frames", "5", "--headless"}, true},
               {{"game", "--phone=0"}, false},
               {{"game", "--frames"}, false},
               {{"game", "--no-such-option"}, false}};
  for (const auto& l : lines) {
    // A fresh parser for each line, so that no option set by an earlier line can affect the
    // result.
    engine::CommandLine cl;
    game::DeclareOptions(cl, game::kUsageText);
    EXPECT_EQ(cl.Parse(static_cast<int>(l.args.size()), l.args.data()), l.accepted) << l.args.back();
  }
}

}  // namespace
