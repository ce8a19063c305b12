/*
 * Keeps at most one entry per hero id, replacing a repeat in its place.
 */
#include "game/heroes/common/HeroList.hpp"

#include <algorithm>

namespace game {

namespace {
// The list is built on the first call, so it is ready however early a hero registers.
std::vector<HeroEntry>& Entries() {
  static std::vector<HeroEntry> entries;
  return entries;
}
}  // namespace

const std::vector<HeroEntry>& HeroList::All() { return Entries(); }

void HeroList::Add(HeroEntry entry) {
  std::vector<HeroEntry>& entries = Entries();
  auto same = std::find_if(entries.begin(), entries.end(), [&](const HeroEntry& e) { return e.heroID == entry.heroID; });
  if (same != entries.end()) {
    *same = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

}  // namespace game
