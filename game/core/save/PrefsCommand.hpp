// `game prefs`: every saved key with its value, for looking into a player's save.
#pragma once

#include <iosfwd>
#include <string>

namespace game {

// Prints one "key<TAB>value" line per key of the store in `dataDir`, sorted by key, on stdout.
// Tabs, line breaks and backslashes inside keys and values are written as \t, \n, \r and \\ so
// every entry stays on its line. A folder without a store, or with a store that holds nothing
// yet (a first run killed before its first write), prints nothing and says so on `err` (no store
// is made there). The store is only read: nothing in the folder changes. Returns 0, or 1 (the reason on
// `err`) when the store is damaged or cannot be opened.
int RunPrefsCommand(const std::string& dataDir);
int RunPrefsCommand(const std::string& dataDir, std::ostream& out, std::ostream& err);

}  // namespace game
