// The designer values the reward, quest and achievement panels share, each panel reading them
// from its own section of the scene file: pictures, texts, the row template, the claim sound and
// the burst a claim sets off.
#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Template;
class TemplateValues;
}  // namespace engine

namespace game {

struct RewardPanelSettings final {
  std::string coin, gem, check, card, glow, title, claimText, hint, entryText, row, effect, claimAudio;

  [[nodiscard]] static RewardPanelSettings Read(const engine::TemplateValues& values);
  // The claim sound and the burst template; null where the scene file names none.
  [[nodiscard]] std::shared_ptr<engine::AudioClip> ClaimClip() const;
  [[nodiscard]] const engine::Template* Effect() const;
};

}  // namespace game
