// Strict reading of the designer tables: every declared field must be present with its type, no
// unknown field may appear, and each table is then checked for the shape and ranges the game's
// readers rely on. Messages read "<File>.json: <list>[row].<field>: <problem>".
#include "game/core/data/GameTables.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/core/data/GameReward.hpp"
#include "game/core/data/TableLimits.hpp"

namespace game {
namespace {

using Json = nlohmann::json;

// Lets Decoder::Read recognise a list field of whatever element type; the primary template answers
// no for everything that is not a std::vector.
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

// Depends on T so that the static_assert in Decoder::Read fires only when a field of an unreadable
// type is really instantiated, not whenever the template is parsed.
template <class T>
[[maybe_unused]] inline constexpr bool kUnsupported = false;

// Words the type found for a mismatch message. The JSON library keeps non-negative integers as
// unsigned and negative ones as signed, so both read "an integer"; 3.0 is stored as a float and
// reads "a fractional number".
[[nodiscard]] std::string KindOf(const Json& json) {
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a fractional number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

// The document root has an empty path, so the first name gets no leading dot: "" and "heroData"
// give "heroData", while "heroData[2]" and "levels" give "heroData[2].levels".
[[nodiscard]] std::string Join(const std::string& path, std::string_view field) {
  return path.empty() ? std::string(field) : path + "." + std::string(field);
}

// Indices in messages count from 0, like the rows in the file's array: the third hero is
// "heroData[2]".
[[nodiscard]] std::string At(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// Words the problem of one file. Each check records its problem and returns false, so the callers
// stop at the first one and the message never mixes two causes.
class Report final {
 public:
  // Keeps its own copy of the file name but only a reference to the caller's error string, which
  // must outlive the report.
  Report(std::string_view file, std::string& error) : file_(file), error_(error) {}

  // Replaces whatever the error held and returns false, so a check can end with "return
  // report.Fail(...)". With a place it gives "HeroData.json: heroData[2].gemBuy: expected an
  // integer, found a string"; with an empty place, for problems of the file as a whole, the middle
  // part and its colon drop out.
  bool Fail(const std::string& where, const std::string& what) {
    error_ = file_ + (where.empty() ? "" : ": " + where) + ": " + what;
    return false;
  }

  bool Count(const std::string& where, std::size_t size, std::size_t expected, std::string_view noun) {
    if (size == expected) return true;
    return Fail(where, "has " + std::to_string(size) + " " + std::string(noun) + ", expected " +
                           std::to_string(expected));
  }

  bool AtLeast(const std::string& where, std::size_t size, std::size_t minimum, std::string_view noun) {
    if (size >= minimum) return true;
    return Fail(where, "has " + std::to_string(size) + " " + std::string(noun) + ", expected at least " +
                           std::to_string(minimum));
  }

  // Both ends are allowed. The 64-bit parameters take ids, amounts and row positions alike without
  // narrowing.
  bool Range(const std::string& where, std::int64_t value, std::int64_t low, std::int64_t high) {
    if (value >= low && value <= high) return true;
    return Fail(where, "is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                           std::to_string(high));
  }

  bool Equal(const std::string& where, std::int64_t value, std::int64_t expected, std::string_view why) {
    if (value == expected) return true;
    return Fail(where, "is " + std::to_string(value) + ", expected " + std::to_string(expected) + " (" +
                           std::string(why) + ")");
  }

  // For prices and rewards, where 0 is a valid entry; negative numbers are refused.
  bool Amount(const std::string& where, std::int64_t value) {
    return Range(where, value, 0, kMaxTableAmount);
  }

  // Like Amount but refuses 0, for values that must be at least 1, such as health or the number of
  // enemies in a group.
  bool Positive(const std::string& where, std::int64_t value) {
    return Range(where, value, 1, kMaxTableAmount);
  }

  bool HeroId(const std::string& where, int value) { return Range(where, value, 1, kHeroCount); }

  // The tables store the behaviour level plus 1, so the lowest valid entry is 1 and not 0.
  bool Behaviour(const std::string& where, int value) { return Range(where, value, 1, kBehaviourLevels); }

  // Multipliers and seconds: finite, and above zero unless zero is allowed.
  bool Real(const std::string& where, float value, bool zeroAllowed) {
    if (std::isfinite(value) && (value > 0 || (zeroAllowed && value == 0))) return true;
    // A stream prints 0.5 as "0.5", where std::to_string would pad it to "0.500000".
    std::ostringstream text;
    text << "is " << value << ", expected a number " << (zeroAllowed ? "of 0 or more" : "above 0");
    return Fail(where, text.str());
  }

  // Tests only for the empty string; a text of spaces passes.
  bool Text(const std::string& where, const std::string& value) {
    if (!value.empty()) return true;
    return Fail(where, "is empty");
  }

  // Expects a kind that is already one of the enumerators, which Decoder::Read has made sure of.
  // The stored numbers 10 (Bomb) and 15 (MagicHand) pass that range check and are stopped here.
  bool Payable(const std::string& where, GameReward kind) {
    if (IsPayableReward(kind)) return true;
    return Fail(where,
                std::string("is ") + GameRewardName(kind) + ", which names neither a currency nor an item");
  }

 private:
  std::string file_;
  std::string& error_;
};

// Reads JSON into a record through its Fields() table; every field is required.
class Decoder final {
 public:
  explicit Decoder(Report& report) : report_(report) {}

  // Picks its branch by the C++ type of the target and calls itself for list elements and record
  // fields, while the path grows along. Single values and lists are assigned only once they are
  // fully read, but a record is filled field by field, so a failure can leave it half written;
  // Parse therefore decodes into a local table.
  template <class T>
  bool Read(const Json& json, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, GameReward>) {
      // The number is range-checked before the cast, so no GameReward without an enumerator gets
      // into a table: 17 fails with "is 17, outside 0 to 16".
      std::int32_t raw = 0;
      if (!Read(json, raw, path)) return false;
      if (!report_.Range(path, raw, kFirstGameReward, kLastGameReward)) return false;
      out = static_cast<GameReward>(raw);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      // True for signed and unsigned integers, false for 3.0 and for booleans: an integer field
      // takes no number written with a fraction, even a zero one.
      if (!json.is_number_integer()) return Mismatch(path, "an integer", json);
      // Unsigned values are compared as unsigned. Read as a signed 64-bit number first,
      // 18446744073709551615 would become -1 and pass. 2147483647 fits, 2147483648 does not.
      const bool fits =
          json.is_number_unsigned()
              ? json.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
              : std::in_range<std::int32_t>(json.get<std::int64_t>());
      if (!fits) return report_.Fail(path, json.dump() + " does not fit a 32-bit integer");
      out = static_cast<std::int32_t>(json.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, float>) {
      // Integers are welcome in a float field, so a factor may be written as 2 instead of 2.0.
      if (!json.is_number()) return Mismatch(path, "a number", json);
      const double raw = json.get<double>();
      // Checked before the cast, because converting a double beyond the float range is undefined
      // behaviour: 1e39 is a valid double but is refused here. The negated comparison would also
      // catch a NaN.
      if (!(std::fabs(raw) <= double{std::numeric_limits<float>::max()})) {
        return report_.Fail(path, json.dump() + " does not fit a float");
      }
      out = static_cast<float>(raw);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return Mismatch(path, "a string", json);
      out = json.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) return Mismatch(path, "an array", json);
      // Elements are default-constructed up front and read in place; the target keeps its old list
      // until the last element has been read.
      T list(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        if (!Read(json[i], list[i], At(path, i))) return false;
      }
      out = std::move(list);
    } else if constexpr (requires { T::Fields(); }) {
      if (!json.is_object()) return Mismatch(path, "an object", json);
      const auto fields = T::Fields();
      // Unknown names are looked for before missing ones, so a misspelt key is reported under the
      // spelling in the file: "gemBuyy" gives "heroData[0].gemBuyy: is not a field of this table"
      // rather than a missing gemBuy.
      for (const auto& item : json.items()) {
        const std::string& name = item.key();
        // Expands to one name comparison per entry of the record's Fields() tuple, joined with
        // "or".
        const bool known =
            std::apply([&](const auto&... field) { return ((field.name == name) || ...); }, fields);
        if (!known) return report_.Fail(Join(path, name), "is not a field of this table");
      }
      return std::apply(
          [&](const auto&... field) {
            // Generic, because the fields of one record have different member types; each call
            // selects the matching Read at compile time.
            const auto one = [&](const auto& f) {
              const std::string where = Join(path, f.name);
              const auto found = json.find(f.name);
              // Only an absent key counts as missing. A key with the value null is found, goes on
              // to Read and fails there with "found null".
              if (found == json.end()) return report_.Fail(where, "is missing");
              return Read(*found, out.*(f.member), where);
            };
            // The fold runs in the order of Fields() and stops at the first failure, so the later
            // fields do not overwrite its message.
            return (one(field) && ...);
          },
          fields);
    } else {
      static_assert(kUnsupported<T>, "table field of a type the loader does not read");
    }
    // Reached by the single values and lists; the record branch has already returned its own
    // result.
    return true;
  }

 private:
  bool Mismatch(const std::string& path, std::string_view expected, const Json& found) {
    return report_.Fail(path, "expected " + std::string(expected) + ", found " + KindOf(found));
  }

  Report& report_;
};

// One Validate per table: the checks that need only the table itself.

bool Validate(const HeroData& table, Report& report) {
  // Only an empty table is refused here. GameTables::Load asks for the exact hero count later, so
  // a single-table load accepts a shorter list. A longer one fails anyway: the surplus row would
  // need an id above kHeroCount.
  if (!report.AtLeast("heroData", table.heroData.size(), 1, "rows")) return false;
  for (std::size_t i = 0; i < table.heroData.size(); ++i) {
    const HeroInfor& row = table.heroData[i];
    const std::string where = At("heroData", i);
    if (!report.HeroId(where + ".heroID", row.heroID)) return false;
    // Hero ids start at 1 while rows start at 0, so row 4 must hold hero 5. Gaps, duplicates and
    // swapped rows all fail this test.
    if (!report.Equal(where + ".heroID", row.heroID, static_cast<std::int64_t>(i) + 1,
                      "rows are in id order, row index + 1")) {
      return false;
    }
    if (!report.Text(where + ".heroName", row.heroName)) return false;
    if (!report.Amount(where + ".gemBuy", row.gemBuy)) return false;
    if (!report.Amount(where + ".coinBuy", row.coinBuy)) return false;
    if (!report.Count(where + ".levels", row.levels.size(), kHeroLevels, "entries")) return false;
    for (std::size_t l = 0; l < row.levels.size(); ++l) {
      // Damage and health must be at least 1 at each level, unlike the purchase prices above,
      // which may be 0.
      if (!report.Positive(At(where + ".levels", l) + ".damage", row.levels[l].damage)) return false;
      if (!report.Positive(At(where + ".levels", l) + ".health", row.levels[l].health)) return false;
    }
  }
  // The upgrade prices belong to the table and not to a hero. The pairs hold pointers, so the
  // price lists are not copied for the loop.
  for (const auto& [name, prices] :
       {std::pair{"coinToUpgrade", &table.coinToUpgrade}, std::pair{"gemToUpgrade", &table.gemToUpgrade}}) {
    if (!report.Count(name, prices->size(), kUpgradeSteps, "entries")) return false;
    for (std::size_t i = 0; i < prices->size(); ++i) {
      if (!report.Amount(At(name, i), (*prices)[i])) return false;
    }
  }
  return true;
}

bool Validate(const ItemData& table, Report& report) {
  if (!report.Count("itemData", table.itemData.size(), kItemRows, "rows")) return false;
  for (std::size_t i = 0; i < table.itemData.size(); ++i) {
    const ItemInfo& row = table.itemData[i];
    const std::string where = At("itemData", i);
    // Item ids start at 0, unlike hero ids: row 0 must have id 0, which makes the row index, the
    // id and the stock slot the same number.
    if (!report.Equal(where + ".itemID", row.itemID, static_cast<std::int64_t>(i), "the item's stock slot")) {
      return false;
    }
    if (!report.Text(where + ".itemName", row.itemName)) return false;
    if (!report.Text(where + ".description", row.description)) return false;
    if (!report.Text(where + ".image", row.image)) return false;
    if (!report.Amount(where + ".coin", row.coin)) return false;
    if (!report.Amount(where + ".gem", row.gem)) return false;
  }
  return true;
}

bool Validate(const CampaignData& table, Report& report) {
  // The level number minus 1 is the index into this list, so the exact count gives each level from
  // 1 to kCampaignLevels its row.
  if (!report.Count("campaignData", table.campaignData.size(), kCampaignLevels, "rows")) return false;
  for (std::size_t i = 0; i < table.campaignData.size(); ++i) {
    const CampaignLevelInfor& row = table.campaignData[i];
    const std::string where = At("campaignData", i);
    // A level without enemies never sets its last-enemy mark, so it could never be won.
    if (row.campaignInfor.empty()) return report.Fail(where + ".campaignInfor", "has no enemy group");
    for (std::size_t g = 0; g < row.campaignInfor.size(); ++g) {
      const CampaignInfor& group = row.campaignInfor[g];
      const std::string at = At(where + ".campaignInfor", g);
      if (!report.HeroId(at + ".heroID", group.heroID)) return false;
      // CampaignLevelInfor::EnemyList adds `amount` copies per group, so a group of 0 would add
      // nobody and could leave a level without enemies despite the check above.
      if (!report.Positive(at + ".amount", group.amount)) return false;
      // The factor multiplies the hero's damage and health, so 0 would wipe out both; a fraction
      // such as 0.5 is fine.
      if (!report.Real(at + ".factor", group.factor, false)) return false;
      if (!report.Behaviour(at + ".type", group.type)) return false;
    }
    if (!report.Amount(where + ".coinReward", row.coinReward)) return false;
    if (!report.Amount(where + ".gemReward", row.gemReward)) return false;
  }
  return true;
}

bool Validate(const SurvivalData& table, Report& report) {
  // Survival rows carry no id, so a wave is known by its position alone and the count is the only
  // check on the list's shape.
  if (!report.Count("survivalData", table.survivalData.size(), kSurvivalWaves, "rows")) return false;
  for (std::size_t i = 0; i < table.survivalData.size(); ++i) {
    const SurvivalInfo& row = table.survivalData[i];
    const std::string where = At("survivalData", i);
    if (!report.Amount(where + ".reward", row.reward)) return false;
    if (!report.Behaviour(where + ".typeEnemy", row.typeEnemy)) return false;
    // A wave may pay a reward of 0, but its number must be at least 1.
    if (!report.Positive(where + ".number", row.number)) return false;
  }
  return true;
}

bool Validate(const TournamentData& table, Report& report) {
  if (!report.Count("tournamentData", table.tournamentData.size(), kTournamentRounds, "rows")) return false;
  for (std::size_t i = 0; i < table.tournamentData.size(); ++i) {
    const TournamentInformaton& row = table.tournamentData[i];
    const std::string where = At("tournamentData", i);
    // These two are fractional and must be above 0, so 0.8 passes and 0 fails, while the coin and
    // gem values below are whole numbers that may be 0.
    if (!report.Real(where + ".damage", row.damage, false)) return false;
    if (!report.Real(where + ".hp", row.hp, false)) return false;
    if (!report.Amount(where + ".coinValue", row.coinValue)) return false;
    if (!report.Amount(where + ".gemValue", row.gemValue)) return false;
  }
  return true;
}

// Rows whose id is their position in the list: each row's id first, then
// `checkRow(row, where, position)` for the rest of the row, stopping at the first problem.
template <class Row, class CheckRow>
bool ValidateIdRows(const std::vector<Row>& rows, const char* list, int Row::*id, const char* idName,
                    Report& report, CheckRow checkRow) {
  // An empty list passes, so the callers check the row count first.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const std::string where = At(list, i);
    // Catches gaps, duplicates and wrong order alike: the ids 0, 1, 1 fail at row 2 with "is 1,
    // expected 2 (ids equal row positions)".
    if (!report.Equal(where + "." + idName, row.*id, static_cast<std::int64_t>(i),
                      "ids equal row positions")) {
      return false;
    }
    if (!checkRow(row, where, i)) return false;
  }
  return true;
}

// Quests and achievements share their checks: the screens give row i the id i, the counters
// raise fixed ids, and a target of 0 would be claimable without playing.
template <class Row>
bool ValidateCounters(const std::vector<Row>& rows, const char* list, int Row::*id, const char* idName,
                      std::size_t counted, Report& report) {
  // A minimum and not an exact count: rows beyond the counted ids may follow, and they have to
  // pass the same checks.
  if (!report.AtLeast(list, rows.size(), counted, "rows")) return false;
  // The unnamed last parameter is the row position that ValidateIdRows passes on; only the random
  // rewards need it.
  const auto checkRow = [&](const Row& row, const std::string& where, std::size_t) {
    return report.Positive(where + ".number", row.number) &&
           report.Text(where + ".description", row.description) &&
           report.Payable(where + ".GameReward", row.GameReward) &&
           report.Amount(where + ".rewardValue", row.rewardValue);
  };
  return ValidateIdRows(rows, list, id, idName, report, checkRow);
}

bool Validate(const QuestData& table, Report& report) {
  // The pointer to member tells the shared template which field holds the id, since quests and
  // achievements name theirs differently.
  return ValidateCounters(table.questData, "questData", &QuestInfo::questID, "questID", kCountedQuests,
                          report);
}

bool Validate(const AchievementData& table, Report& report) {
  return ValidateCounters(table.achievementData, "achievementData", &AchievementInfo::achievementID,
                          "achievementID", kCountedAchievements, report);
}

// The calendar, first-week and online rows share a layout apart from their names.
template <class Row>
bool ValidateCalendar(const std::vector<Row>& rows, const char* list, int Row::*id, const char* idName,
                      std::size_t expected, Report& report) {
  // The count is exact here, unlike for quests and achievements: a surplus day fails just as a
  // missing one does.
  if (!report.Count(list, rows.size(), expected, "rows")) return false;
  const auto checkRow = [&](const Row& row, const std::string& where, std::size_t) {
    // A value of 0 is accepted, in contrast to the random rewards, which must pay at least 1.
    return report.Payable(where + ".GameReward", row.GameReward) && report.Amount(where + ".value", row.value);
  };
  return ValidateIdRows(rows, list, id, idName, report, checkRow);
}

bool Validate(const DailyRewardData& table, Report& report) {
  return ValidateCalendar(table.dailyRewardData, "dailyRewardData", &DailyRewardInfo::id, "id", kCalendarDays,
                          report);
}

bool Validate(const FirstTimeRewardData& table, Report& report) {
  return ValidateCalendar(table.firstTimeRewardData, "firstTimeRewardData", &FirstTimeRewardInfo::id, "id",
                          kFirstTimeDays, report);
}

bool Validate(const OnlineData& table, Report& report) {
  return ValidateCalendar(table.onlineData, "onlineData", &OnlineInfo::rewardID, "rewardID", kOnlineRewards,
                          report);
}

// The random reward credits an item row to stock slot id - 8, so rows 8 to 20 must each pay the
// item of exactly that slot, and the rows before them a currency.
bool Validate(const RandomRewardData& table, Report& report) {
  // Must come before the row checks: the fixed count keeps the index into kItemRewards below
  // within its 13 entries.
  if (!report.Count("randomRewardData", table.randomRewardData.size(), kRandomRewards, "rows")) return false;
  const auto checkRow = [&](const RandomRewardInfo& row, const std::string& where, std::size_t i) {
    if (i < kRandomItemRowsStart) {
      if (!IsCurrency(row.reward)) {
        return report.Fail(where + ".reward", std::string("is ") + GameRewardName(row.reward) +
                                                  ", expected Coin or Gem before row " +
                                                  std::to_string(kRandomItemRowsStart));
      }
    } else {
      // Row 16 gives slot 16 - 8 = 8, which is Barbcloak, stored as 11. Going through the array
      // skips Bomb (10), which has no slot.
      const GameReward expected = kItemRewards[i - kRandomItemRowsStart];
      if (row.reward != expected) {
        return report.Fail(where + ".reward", std::string("is ") + GameRewardName(row.reward) +
                                                  ", expected " + GameRewardName(expected) +
                                                  ", the item of stock slot " +
                                                  std::to_string(i - kRandomItemRowsStart));
      }
    }
    return report.Positive(where + ".value", row.value);
  };
  return ValidateIdRows(table.randomRewardData, "randomRewardData", &RandomRewardInfo::id, "id", report,
                        checkRow);
}

// A per-hero list of numbers: every row names a hero and carries one entry per skill.
template <class Row>
bool ValidateSkillNumbers(const std::vector<Row>& rows, const char* list, std::vector<float> Row::*numbers,
                          const char* numbersName, Report& report) {
  // Only rows that are present are checked. Their order is free, and a missing or repeated hero
  // passes here; EveryHeroHasARow finds the missing ones once the tables are loaded together.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const std::string where = At(list, i);
    if (!report.HeroId(where + ".heroID", row.heroID)) return false;
    const std::vector<float>& values = row.*numbers;
    const std::string at = where + "." + numbersName;
    if (!report.Count(at, values.size(), kSkillCount, "entries")) return false;
    for (std::size_t s = 0; s < values.size(); ++s) {
      // Zero is allowed for a skill's damage rate and cooldown; negative numbers are not.
      if (!report.Real(At(at, s), values[s], true)) return false;
    }
  }
  return true;
}

bool Validate(const SkillData& table, Report& report) {
  // "heros" is the key as the table file spells it, and the messages repeat it so that it can be
  // searched for there.
  return ValidateSkillNumbers(table.heros, "heros", &SkillInformation::skillDamageRate, "skillDamageRate",
                              report);
}

bool Validate(const CooldownData& table, Report& report) {
  return ValidateSkillNumbers(table.cooldownData, "cooldownData", &CooldownInformation::timeCooldown,
                              "timeCooldown", report);
}

bool Validate(const SkillImageData& table, Report& report) {
  for (std::size_t i = 0; i < table.skillImageData.size(); ++i) {
    const SkillImageInformation& row = table.skillImageData[i];
    const std::string where = At("skillImageData", i);
    if (!report.HeroId(where + ".heroID", row.heroID)) return false;
    // The HUD sets one icon per button it has; more entries are harmless, fewer leave buttons bare.
    if (!report.AtLeast(where + ".images", row.images.size(), kSkillButtons, "entries")) return false;
    if (!report.Count(where + ".skillName", row.skillName.size(), kSkillCount, "entries")) return false;
    if (!report.Count(where + ".skillDescription", row.skillDescription.size(), kSkillCount, "entries")) {
      return false;
    }
    // The names start with a dot because they are appended directly to the row's path:
    // "skillImageData[3]" and ".images" give "skillImageData[3].images".
    for (const auto& [name, texts] :
         {std::pair{".images", &row.images}, std::pair{".skillName", &row.skillName},
          std::pair{".skillDescription", &row.skillDescription}}) {
      // Runs over the actual size, so images beyond the required number must have a name too.
      for (std::size_t s = 0; s < texts->size(); ++s) {
        if (!report.Text(At(where + name, s), (*texts)[s])) return false;
      }
    }
  }
  return true;
}

// Nothing reads the equipment tables; reading them strictly is all they need.
bool Validate(const WeaponData&, Report&) {
  // The overload has to exist all the same, because Parse calls Validate for each table type it is
  // instantiated with.
  return true;
}
bool Validate(const ArmorData&, Report&) {
  return true;
}

[[nodiscard]] std::string FileName(std::string_view assetName) {
  return std::string(assetName) + ".json";
}

template <DataTable Table>
bool Parse(std::string_view text, Table& out, Report& report) {
  // Syntax comes first, then the types and names of the fields, then the ranges. The validators
  // rely on a completely decoded table.
  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::exception& problem) {
    // Out-of-range numbers (1e400) come as an exception of their own, not a parse error.
    return report.Fail({}, std::string("is not valid JSON (") + problem.what() + ")");
  }
  // Filled and checked apart from `out`, which therefore keeps its previous contents when any step
  // fails.
  Table table;
  Decoder decoder(report);
  if (!decoder.Read(document, table, {})) return false;
  if (!Validate(table, report)) return false;
  out = std::move(table);
  return true;
}

template <DataTable Table>
bool ParseFile(const std::filesystem::path& file, Table& out, Report& report) {
  // Binary mode passes the bytes on as they are, without the newline translation that text mode
  // does on Windows.
  std::ifstream in(file, std::ios::binary);
  if (!in) return report.Fail({}, "cannot be opened at " + file.string());
  std::ostringstream text;
  // An empty file yields an empty text, which the JSON parser then refuses, so it is reported as
  // invalid JSON.
  text << in.rdbuf();
  if (in.bad()) return report.Fail({}, "cannot be read at " + file.string());
  return Parse(text.str(), out, report);
}

// The hero spawn reads a skill, cooldown and icon row for every hero it can spawn.
template <class Table>
bool EveryHeroHasARow(const Table& table, const char* list, Report& report) {
  // Hero ids run from 1 to kHeroCount inclusive. The message names the first hero without a row.
  for (int hero = 1; hero <= kHeroCount; ++hero) {
    if (table.Find(hero) == nullptr) return report.Fail(list, "has no row for hero " + std::to_string(hero));
  }
  return true;
}

}  // namespace

// For the assets directory "assets" and the name "HeroData" this gives
// "assets/tables/HeroData.json".
std::filesystem::path TablePath(const std::filesystem::path& assetsDir, std::string_view assetName) {
  return assetsDir / "tables" / FileName(assetName);
}

// Checks one table by itself, without the comparisons between tables that GameTables::Load adds. A
// failure is both logged and returned in `error`; on success `error` is left as it was.
template <DataTable Table>
bool LoadTable(std::string_view jsonText, Table& out, std::string& error) {
  Report report(FileName(Table::kAssetName), error);
  if (Parse(jsonText, out, report)) return true;
  engine::Log::Error(error);
  return false;
}

// Reads the path exactly as given, without TablePath, but messages still name the file after the
// table type, whatever the file is called.
template <DataTable Table>
bool LoadTableFile(const std::filesystem::path& file, Table& out, std::string& error) {
  Report report(FileName(Table::kAssetName), error);
  if (ParseFile(file, out, report)) return true;
  engine::Log::Error(error);
  return false;
}

bool GameTables::Load(const std::filesystem::path& assetsDir, std::string& error) {
  // Everything is read into this local set and moved over at the very end, so a failed load leaves
  // the tables already in use unchanged.
  GameTables loaded;
  const auto one = [&](auto& table) {
    using Table = std::remove_reference_t<decltype(table)>;
    // A fresh report per table puts the right file name into the message. ParseFile is called
    // instead of LoadTableFile, which would log the error here and again below.
    Report report(FileName(Table::kAssetName), error);
    return ParseFile(TablePath(assetsDir, Table::kAssetName), table, report);
  };
  // Stops at the first table that fails, so `error` describes that one and the remaining files are
  // not opened.
  const bool read = one(loaded.skillData) && one(loaded.cooldownSkillData) && one(loaded.skillImageData) &&
                    one(loaded.heroData) && one(loaded.armorData) && one(loaded.weaponData) &&
                    one(loaded.itemData) && one(loaded.campaignData) && one(loaded.survivalData) &&
                    one(loaded.tournamentData) && one(loaded.questData) && one(loaded.dailyRewardData) &&
                    one(loaded.onlineData) && one(loaded.achievementData) &&
                    one(loaded.firstTimeRewardData) && one(loaded.randomRewardData);
  // The checks between tables, kept in a lambda so that they run only after each table has passed
  // its own.
  const auto across = [&] {
    Report heroes(FileName(HeroData::kAssetName), error);
    // Together with the id order checked in Validate, the exact count means that heroes 1 to
    // kHeroCount are all there.
    if (!heroes.Count("heroData", loaded.heroData.heroData.size(), static_cast<std::size_t>(kHeroCount),
                      "rows")) {
      return false;
    }
    // The three reports share one error string. That works because the chain below stops at the
    // first failure, so at most one of them writes.
    Report skills(FileName(SkillData::kAssetName), error);
    Report cooldowns(FileName(CooldownData::kAssetName), error);
    Report images(FileName(SkillImageData::kAssetName), error);
    return EveryHeroHasARow(loaded.skillData, "heros", skills) &&
           EveryHeroHasARow(loaded.cooldownSkillData, "cooldownData", cooldowns) &&
           EveryHeroHasARow(loaded.skillImageData, "skillImageData", images);
  };
  // If reading failed, across() is not called and cannot replace the first message.
  if (!read || !across()) {
    engine::Log::Error(error);
    return false;
  }
  *this = std::move(loaded);
  return true;
}

// The loaders' bodies are in this source file, so other files can link only against the
// instantiations made here. A new table type needs a line below, a Validate overload and, to be
// part of the full set, an entry in GameTables::Load.
#define GAME_TABLE_LOADERS(Table)                                         \
  template bool LoadTable<Table>(std::string_view, Table&, std::string&); \
  template bool LoadTableFile<Table>(const std::filesystem::path&, Table&, std::string&);

// One line per table, each instantiating both the text and the file loader.
GAME_TABLE_LOADERS(HeroData)
GAME_TABLE_LOADERS(ItemData)
GAME_TABLE_LOADERS(CampaignData)
GAME_TABLE_LOADERS(SurvivalData)
GAME_TABLE_LOADERS(TournamentData)
GAME_TABLE_LOADERS(QuestData)
GAME_TABLE_LOADERS(AchievementData)
GAME_TABLE_LOADERS(DailyRewardData)
GAME_TABLE_LOADERS(FirstTimeRewardData)
GAME_TABLE_LOADERS(OnlineData)
GAME_TABLE_LOADERS(RandomRewardData)
GAME_TABLE_LOADERS(SkillData)
GAME_TABLE_LOADERS(CooldownData)
GAME_TABLE_LOADERS(SkillImageData)
GAME_TABLE_LOADERS(WeaponData)
GAME_TABLE_LOADERS(ArmorData)

#undef GAME_TABLE_LOADERS

}  // namespace game
