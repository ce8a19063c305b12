/*
 * Counts match time in which no hero's HP changes, by comparing each frame's HP readings with
 * those kept from the frame before.
 */
#include "game/core/autoplay/StallWatch.hpp"

#include <algorithm>

#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

StallWatch::StallWatch() {
  last_.reserve(kRoom);
  now_.reserve(kRoom);
}

void StallWatch::Observe(const ControlGame& match, double seconds) {
  now_.clear();
  if (match.player != nullptr) now_.push_back({match.player, match.player->hp});
  for (const PlayerAnim* enemy : match.activeEnemys) {
    if (enemy != nullptr) now_.push_back({enemy, enemy->hp});
  }
  bool changed = false;
  for (const Seen& seen : now_) {
    const auto before = std::find_if(last_.begin(), last_.end(), [&](const Seen& s) { return s.hero == seen.hero; });
    if (before != last_.end() && before->hp != seen.hp) {
      changed = true;
      break;
    }
  }
  // A quiet 0.5 s frame turns 2.0 into 2.5; a changed frame gives 0, so its own time is not
  // counted.
  current_ = changed ? 0 : current_ + seconds;
  longest_ = std::max(longest_, current_);
  last_.swap(now_);
}

}  // namespace game
