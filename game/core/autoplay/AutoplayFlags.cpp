/*
 * Turns the command line into at most one request, and stops at the first broken rule with a
 * message for the user. Which flags may stand together is settled before the match numbers are
 * read, so a misplaced flag is reported even when its value is bad too. The request is filled in a
 * local and copied to the caller only on success, so a refused command line leaves the caller with
 * none.
 */
#include "game/core/autoplay/AutoplayFlags.hpp"

#include <array>

#include "engine/core/CommandLine.hpp"
#include "game/core/data/TableLimits.hpp"

namespace game {

namespace {

constexpr const char* kLevelWithoutCampaign = "--level goes with --autoplay campaign";

// The flags that only a run of the autoplay reads, and the only ones a duel reads.
constexpr std::array<const char*, 6> kAutoplayOnly{"level", "hero", "hero-level", "enemy", "ai", "enemy-level"};
// Each of these stands in kAutoplayOnly as well. A new duel flag needs both lists, or it would
// pass unnoticed without --autoplay or with the menus walk.
constexpr std::array<const char*, 3> kDuelOnly{"enemy", "ai", "enemy-level"};

// The whole number of `flag` into `out`, from `low` to `high`; `what` names it in the message.
bool ReadRange(const engine::CommandLine& cl, const char* flag, const char* what, long long low, long long high,
               int& out, std::string& error) {
  long long value = 0;
  if (!cl.GetInt(flag, value)) {
    error = cl.error();
    return false;
  }
  if (value < low || value > high) {
    error = std::string("--") + flag + " wants " + what + " from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not " + cl.Get(flag);
    return false;
  }
  // The range is checked on the long long, before the narrowing, so a number too big for an int is
  // refused and cannot wrap round into the range.
  out = static_cast<int>(value);
  return true;
}

// An absent flag succeeds and leaves `out` alone, so the default already in the request stands:
// without --level the campaign level stays 1.
bool ReadOptional(const engine::CommandLine& cl, const char* flag, const char* what, long long low,
                  long long high, int& out, std::string& error) {
  return !cl.Has(flag) || ReadRange(cl, flag, what, low, high, out, error);
}

}  // namespace

bool ReadAutoplayFlags(const engine::CommandLine& cl, std::optional<AutoplayRequest>& out,
                       std::string& error) {
  out.reset();
  if (!cl.Has("autoplay")) {
    for (const char* flag : kAutoplayOnly) {
      if (!cl.Has(flag)) continue;
      error = std::string(flag) == "level" ? kLevelWithoutCampaign : std::string("--") + flag + " goes with --autoplay";
      return false;
    }
    return true;
  }
  AutoplayRequest request;
  const std::string name = cl.Get("autoplay");
  const std::optional<AutoplayMode> mode = AutoplayModeOf(name);
  if (!mode) {
    error = "--autoplay wants campaign, survival, tournament, duel or menus, not '" + name + "'";
    return false;
  }
  request.mode = *mode;
  // The seed is read before the menus branch returns, because that walk writes it on its line. It
  // is not in kAutoplayOnly, so --seed without --autoplay is no error here.
  if (cl.Has("seed")) {
    long long seed = 0;
    if (!cl.GetInt("seed", seed)) {
      error = cl.error();
      return false;
    }
    request.seed = seed;
  }
  if (!cl.Has("headless")) {
    error = "--autoplay goes with --headless";
    return false;
  }
  for (const char* flag : {"frames", "screenshot"}) {
    if (!cl.Has(flag)) continue;
    error = std::string("--") + flag + " does not go with --autoplay, which plays the match to its end";
    return false;
  }
  if (request.mode == AutoplayMode::Menus) {
    // The walk plays no match: it walks the save's own hero and wallet.
    for (const char* flag : kAutoplayOnly) {
      if (!cl.Has(flag)) continue;
      error = std::string("--") + flag + " does not go with --autoplay menus, which plays no match";
      return false;
    }
    request.fixedDay = !cl.Has("today");
    out = request;
    return true;
  }
  if (cl.Has("level") && request.mode != AutoplayMode::Campaign) {
    error = kLevelWithoutCampaign;
    return false;
  }
  const bool duel = request.mode == AutoplayMode::Duel;
  if (!duel) {
    for (const char* flag : kDuelOnly) {
      if (!cl.Has(flag)) continue;
      error = std::string("--") + flag + " goes with --autoplay duel";
      return false;
    }
  } else {
    // --enemy-level is not demanded, since it has a fallback below.
    for (const char* flag : {"hero", "enemy", "ai"}) {
      if (cl.Has(flag)) continue;
      error = std::string("--autoplay duel wants --hero ID, --enemy ID and --ai LEVEL; --") + flag + " is missing";
      return false;
    }
  }
  if (cl.Has("hero-level") && !cl.Has("hero")) {
    error = "--hero-level goes with --hero";
    return false;
  }
  // The table loader holds the campaign, the roster and every hero's levels to these sizes.
  constexpr auto kLevels = static_cast<long long>(kCampaignLevels);
  constexpr auto kHeroLevelCount = static_cast<long long>(kHeroLevels);
  // The chain stops at the first failure, so `error` holds that flag's message. Ids start at 1, so
  // --hero 0 is refused and kNoHero can only come from leaving the flag out.
  if (!ReadOptional(cl, "level", "a campaign level", 1, kLevels, request.level, error) ||
      !ReadOptional(cl, "hero", "a hero id", 1, kHeroCount, request.hero, error) ||
      !ReadOptional(cl, "hero-level", "a hero level", 1, kHeroLevelCount, request.heroLevel, error) ||
      !ReadOptional(cl, "enemy", "a hero id", 1, kHeroCount, request.enemy, error) ||
      !ReadOptional(cl, "ai", "a behaviour level", 1, kBehaviourLevels, request.ai, error)) {
    return false;
  }
  // Without its own level the computer hero stands at the user's.
  request.enemyLevel = request.heroLevel;
  // This read has to follow the copy of heroLevel: --hero-level 5 alone gives the computer hero 5,
  // and adding --enemy-level 3 gives it 3.
  if (!ReadOptional(cl, "enemy-level", "a hero level", 1, kHeroLevelCount, request.enemyLevel, error)) return false;
  request.fixedDay = !cl.Has("today");
  out = request;
  return true;
}

}  // namespace game
