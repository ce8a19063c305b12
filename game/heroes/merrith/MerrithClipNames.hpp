// The clip names the crossbow hero and her decoy both carry: her skills', her combo's and the
// ULT twins her state clips swap to during the ultimate. The decoy, on the same skeleton, plays
// only the walk, stun and push ones.
#pragma once

#include <string>

namespace game {

struct MerrithClipNames {
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4;
  std::string skill1_1_ULT;
  std::string skill1_2_ULT;
  std::string skill2_ULT;
  std::string skill3_ULT;
  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string attack_ULT;
  std::string move_ULT;
  std::string stun_ULT;
  std::string idle_ULT;
  std::string die_ULT;
  std::string slip1_ULT;
  std::string slip2_ULT;
  std::string slip3_ULT;
  std::string knock_back_ULT;
};

}  // namespace game
