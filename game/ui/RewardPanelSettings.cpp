/*
 * Copies a panel's texts and resource names out of its template values, and turns two of those
 * names into a sound and a template on request. Fields left out become empty strings, which the
 * two getters return as null.
 */
#include "game/ui/RewardPanelSettings.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Template.hpp"
#include "game/ui/MenuLayout.hpp"

namespace game {

RewardPanelSettings RewardPanelSettings::Read(const engine::TemplateValues& v) {
  RewardPanelSettings s;
  // The key "claim" fills `claimAudio`; the other keys match their field names.
  menu::ReadTexts(v, {{"coin", &s.coin},
                      {"gem", &s.gem},
                      {"check", &s.check},
                      {"card", &s.card},
                      {"glow", &s.glow},
                      {"title", &s.title},
                      {"claimText", &s.claimText},
                      {"hint", &s.hint},
                      {"entryText", &s.entryText},
                      {"row", &s.row},
                      {"effect", &s.effect},
                      {"claim", &s.claimAudio}});
  return s;
}

// Asks for the clip by name on each call, as the settings keep only the name.
std::shared_ptr<engine::AudioClip> RewardPanelSettings::ClaimClip() const {
  return claimAudio.empty() ? nullptr : engine::AudioClip::Load(claimAudio);
}

const engine::Template* RewardPanelSettings::Effect() const {
  return effect.empty() ? nullptr : engine::TemplateLibrary::Get(effect);
}

}  // namespace game
