// The designer values the reward, quest and achievement panels share, each panel reading them
// from its own section of the scene file: pictures, texts, the row template, the claim sound and
// the burst a claim sets off.
#pragma once

#include <string>

namespace engine {
class TemplateValues;
}

namespace game {

struct RewardPanelSettings final {
  std::string coin, gem, check, card, title, claimText, claimedText, hint, entryText, row, effect, claimAudio;

  [[nodiscard]] static RewardPanelSettings Read(const engine::TemplateValues& values);
};

}  // namespace game
