// The three per-hero skill tables: damage rates, cooldowns, and the HUD icons with the names and
// texts the hero screen shows. Each is searched for the first row of a hero.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/data/TableLookup.hpp"

namespace game {

struct SkillInformation final {
  int heroID = 0;
  std::vector<float> skillDamageRate;  // index 0 for skill 1; skill damage = round(rate x damage)

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroID", &SkillInformation::heroID),
                      engine::JsonField("skillDamageRate", &SkillInformation::skillDamageRate)};
  }
};

struct SkillData final {
  static constexpr std::string_view kAssetName = "SkillData";

  std::vector<SkillInformation> heros;

  [[nodiscard]] const SkillInformation* Find(int heroID) const {
    return FirstRowWith(heros, &SkillInformation::heroID, heroID);
  }

  static constexpr auto Fields() { return std::tuple{engine::JsonField("heros", &SkillData::heros)}; }
};

struct CooldownInformation final {
  int heroID = 0;
  std::vector<float> timeCooldown;  // seconds, index 0 for skill 1

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroID", &CooldownInformation::heroID),
                      engine::JsonField("timeCooldown", &CooldownInformation::timeCooldown)};
  }
};

struct CooldownData final {
  static constexpr std::string_view kAssetName = "CooldownData";

  std::vector<CooldownInformation> cooldownData;

  [[nodiscard]] const CooldownInformation* Find(int heroID) const {
    return FirstRowWith(cooldownData, &CooldownInformation::heroID, heroID);
  }

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("cooldownData", &CooldownData::cooldownData)};
  }
};

struct SkillImageInformation final {
  int heroID = 0;
  std::vector<std::string> images;            // asset paths in HUD button order: attack, then skills 1 to 4
  std::vector<std::string> skillName;         // index 0 for skill 1
  std::vector<std::string> skillDescription;  // index 0 for skill 1

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroID", &SkillImageInformation::heroID),
                      engine::JsonField("images", &SkillImageInformation::images),
                      engine::JsonField("skillName", &SkillImageInformation::skillName),
                      engine::JsonField("skillDescription", &SkillImageInformation::skillDescription)};
  }
};

struct SkillImageData final {
  static constexpr std::string_view kAssetName = "SkillImageData";

  std::vector<SkillImageInformation> skillImageData;

  [[nodiscard]] const SkillImageInformation* Find(int heroID) const {
    return FirstRowWith(skillImageData, &SkillImageInformation::heroID, heroID);
  }

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("skillImageData", &SkillImageData::skillImageData)};
  }
};

}  // namespace game
