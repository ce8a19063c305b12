// Watches a match for a stall: a stretch of match time in which no hero's HP changes. A hero that
// comes or goes changes nothing by itself, so an empty battlefield with nobody coming stalls too.
#pragma once

#include <vector>

namespace game {

class ControlGame;
class PlayerAnim;

class StallWatch final {
 public:
  StallWatch();

  // One frame of `seconds` of match time, after the frame ran: the stretch ends when a hero that
  // stood on the field the frame before has another HP now.
  void Observe(const ControlGame& match, double seconds);

  // The stretch running now and the longest one so far, in match seconds.
  [[nodiscard]] double Current() const { return current_; }
  [[nodiscard]] double Longest() const { return longest_; }

 private:
  struct Seen {
    const PlayerAnim* hero = nullptr;
    int hp = 0;
  };
  // Room for every hero a match puts on the field at once, so a frame does not allocate.
  static constexpr int kRoom = 32;

  std::vector<Seen> last_;
  std::vector<Seen> now_;
  double current_ = 0;
  double longest_ = 0;
};

}  // namespace game
