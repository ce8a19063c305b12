// The designer values of the in-match panels (the "Ingame" section of the game scene).
#pragma once

#include <string>
#include <vector>

namespace engine {
class Template;
}

namespace game {

struct IngameArt {
  std::string pauseSprite;
  std::string musicOn, musicOff, effectOn, effectOff;
  std::string coinSprite, gemSprite;
  std::string winStamp, loseStamp;
  std::string pauseTitle, continueText, quitText, musicText, effectText;
  std::string winTitle, nextText, menuText;
  std::string loseTitle, loseText, replayText, storeText;
  float rowSpacing = 0;
  const engine::Template* rewardRow = nullptr;    // the template of a reward row
  const engine::Template* rewardEffect = nullptr;  // the screen effect over the win panel
  std::vector<std::string> itemSprite;            // index = item index
};

}  // namespace game
