/*
 * Fills and builds the panel that sets two heroes side by side. Build makes a full-screen shade
 * with a portrait and a name per side, then leaves it inactive. When it is enabled, OnEnable takes
 * the round's pair from ControlGame and hands it to ShowPair, which runs Fill once for each side.
 */
#include "game/core/screen/UIVersus.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace game {

namespace {

// Hero ids count from 1 and icons from 0, so id 3 takes icons[2], while id 0 or an id past the end
// clears the sprite. An id without a data row clears the name in the same way. Portrait and name
// are guarded apart, so either can be filled without the other.
void Fill(UIVersus::Side& side, int heroID) {
  if (side.portrait != nullptr && UIGameplay::ins != nullptr) {
    const std::vector<std::string>& icons = UIGameplay::ins->icons;
    const bool known = heroID >= 1 && heroID <= static_cast<int>(icons.size());
    side.portrait->sprite = known ? icons[static_cast<std::size_t>(heroID - 1)] : std::string();
  }
  if (side.name != nullptr && ControlGame::ins != nullptr) {
    const HeroInfor* row = ControlGame::ins->heroData.Find(heroID);
    side.name->text = row != nullptr ? row->heroName : std::string();
  }
}

}  // namespace

void UIVersus::OnEnable() {
  const ControlGame* cg = ControlGame::ins;
  const std::vector<int>* pair = cg != nullptr ? cg->RoundHeroes() : nullptr;
  // Without a full pair both sides keep what they last showed.
  if (pair == nullptr || pair->size() < 2) return;
  ShowPair((*pair)[0], (*pair)[1]);
}

void UIVersus::ShowPair(int userHeroID, int rivalHeroID) {
  Fill(user, userHeroID);
  Fill(rival, rivalHeroID);
}

UIVersus* UIVersus::Build(engine::Transform* parent, const engine::TemplateValues& v) {
  using namespace widgets;
  engine::GameObject* root = FullScreen(parent, "StartTour");
  root->AddComponent<engine::Image>()->color = v.Colour("backdrop", colors::kShade);
  engine::Transform* t = &root->transform();
  const engine::Vector2 portrait = v.Vec2("portraitSize", {280, 280});
  const engine::Vector2 nameSize = v.Vec2("nameSize", {420, 64});
  const float nameFont = v.Float("nameFontSize", 48);
  const float nameBelow = v.Float("nameBelow", 190);
  auto side = [&](const char* name, engine::Vector2 at) {
    Side s;
    s.portrait = Picture(t, std::string(name) + "Portrait", "", at, portrait);
    // The name hangs below its portrait: with the defaults, 40 - 190 puts it at y = -150.
    s.name = Label(t, std::string(name) + "Name", "", {at.x, at.y - nameBelow}, nameSize, nameFont);
    s.name->bold = true;
    s.name->outline = colors::kOutline;
    return s;
  };
  auto* versus = root->AddComponent<UIVersus>();
  versus->user = side("User", v.Vec2("userAt", {-380, 40}));
  versus->rival = side("Rival", v.Vec2("rivalAt", {380, 40}));
  Label(t, "Versus", v.String("versusText", "VS"), v.Vec2("versusAt", {0, 40}), v.Vec2("versusSize", {300, 160}),
        v.Float("versusFontSize", 120), colors::kAccent)
      ->bold = true;
  BackOf(*root, nullptr);  // the intro runs its course
  root->SetActive(false);
  return versus;
}

}  // namespace game
