#include "game/core/autoplay/AutoplayFlags.hpp"

#include "engine/core/CommandLine.hpp"
#include "game/core/data/TableLimits.hpp"

namespace game {

namespace {

constexpr const char* kLevelWithoutCampaign = "--level goes with --autoplay campaign";

}  // namespace

bool ReadAutoplayFlags(const engine::CommandLine& cl, std::optional<AutoplayRequest>& out,
                       std::string& error) {
  out.reset();
  if (!cl.Has("autoplay")) {
    if (!cl.Has("level")) return true;
    error = kLevelWithoutCampaign;
    return false;
  }
  AutoplayRequest request;
  const std::string name = cl.Get("autoplay");
  const std::optional<GameMode> mode = AutoplayModeOf(name);
  if (!mode) {
    error = "--autoplay wants campaign, survival or tournament, not '" + name + "'";
    return false;
  }
  request.mode = *mode;
  if (!cl.Has("headless")) {
    error = "--autoplay goes with --headless";
    return false;
  }
  for (const char* flag : {"frames", "screenshot"}) {
    if (!cl.Has(flag)) continue;
    error = std::string("--") + flag + " does not go with --autoplay, which plays the match to its end";
    return false;
  }
  if (cl.Has("level")) {
    if (request.mode != GameMode::Campaign) {
      error = kLevelWithoutCampaign;
      return false;
    }
    long long level = 0;
    if (!cl.GetInt("level", level)) {
      error = cl.error();
      return false;
    }
    // The table loader holds the campaign to exactly this many levels.
    constexpr auto kLevels = static_cast<long long>(kCampaignLevels);
    if (level < 1 || level > kLevels) {
      error =
          "--level wants a campaign level from 1 to " + std::to_string(kLevels) + ", not " + cl.Get("level");
      return false;
    }
    request.level = static_cast<int>(level);
  }
  request.fixedDay = !cl.Has("today");
  out = request;
  return true;
}

}  // namespace game
