// What a player sees in a fight. Every hero wears a top in a colour of its own. A computer hero
// keeps its hero's look (silhouette, hair, headgear, weapon, and its top in a paler or darker copy
// of the hero's colour) and shows its side by a band across the chest in the computer's colour,
// the colour of the bar over its head too. A burst of damage numbers reads as one number a hit,
// in two colours: what the user's hero takes and what it deals. Every spot a hero may stand on
// lies on the battlefield's grass, below its horizon. Pictures of each (at 16:9 and at the phone's
// shape) go to the build folder, and each checks what is drawn there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/effects/MoveDecreaseHP.hpp"
#include "game/core/screen/UI.hpp"
#include "tests/game/support/HeroMatchFixture.hpp"

using namespace game;

namespace {

constexpr std::array<const char*, 12> kNames = {"pellis", "omrik",   "corvel", "merrith", "tovrik", "selvane",
                                                "brisova", "halvira", "dunna",  "kaerno",  "oskav",  "dromm"};

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16x9", 1280, 720}, {"phone", 1560, 720}};

// Two tops closer than this (CIE 1976 colour difference) read as one colour on the field.
constexpr float kDistinctTops = 25;

struct Lab {
  float l, a, b;
};

Lab ToLab(engine::Color c) {
  auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  const float r = linear(c.r), g = linear(c.g), b = linear(c.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

float Difference(engine::Color p, engine::Color q) {
  const Lab a = ToLab(p), b = ToLab(q);
  return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// The hue on the colour wheel, in degrees.
float Hue(engine::Color c) {
  const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (hi - lo < 1e-6f) return 0;
  float h = hi == c.r ? (c.g - c.b) / (hi - lo) : hi == c.g ? 2 + (c.b - c.r) / (hi - lo) : 4 + (c.r - c.g) / (hi - lo);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

std::shared_ptr<const engine::SkeletonData> Figure(const std::string& name) {
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  EXPECT_NE(assets, nullptr) << "the tests are run by ctest, which sets GAME_ASSETS_DIR";
  std::string error;
  auto figure = engine::SkeletonData::Load(std::string(assets != nullptr ? assets : "assets") + "/skeletons/" + name + ".json", error);
  EXPECT_NE(figure, nullptr) << error;
  return figure;
}

engine::Color BoneColour(const engine::SkeletonData& figure, const char* skin, const char* bone) {
  const engine::SkinData* look = figure.FindSkin(skin);
  const int b = figure.FindBone(bone);
  if (look == nullptr || b < 0) return engine::Color::Clear();
  return look->boneColors[static_cast<std::size_t>(b)];
}

std::string Slot(const engine::SkeletonData& figure, const engine::BoneData& bone) {
  const int slot = bone.attachment.slot;
  return slot >= 0 ? figure.slots[static_cast<std::size_t>(slot)] : std::string();
}

TEST(FightLooksTest, EveryHeroWearsATopOfItsOwnColour) {
  std::array<engine::Color, kNames.size()> tops{};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    auto figure = Figure(kNames[i]);
    ASSERT_NE(figure, nullptr);
    tops[i] = BoneColour(*figure, "black", "torso");
  }
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    for (std::size_t j = i + 1; j < kNames.size(); ++j) {
      EXPECT_GE(Difference(tops[i], tops[j]), kDistinctTops) << kNames[i] << " and " << kNames[j] << " wear one colour";
    }
  }
}

TEST(FightLooksTest, ARivalKeepsItsHerosLookInAPalerOrDarkerTopAndWearsTheComputersBand) {
  std::optional<engine::Color> side;
  for (const char* name : kNames) {
    SCOPED_TRACE(name);
    auto figure = Figure(name);
    ASSERT_NE(figure, nullptr);
    const engine::SkinData* own = figure->FindSkin("black");
    const engine::SkinData* rival = figure->FindSkin("white");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(rival, nullptr);
    bool banded = false;
    for (std::size_t b = 0; b < figure->bones.size(); ++b) {
      const engine::BoneData& bone = figure->bones[b];
      if (bone.attachment.kind == engine::ShapeKind::None || bone.name == "aura") continue;
      const engine::Color mine = own->boneColors[b], theirs = rival->boneColors[b];
      const std::string slot = Slot(*figure, bone);
      if (slot == "side") {
        // Shown on the computer's side alone, in one colour for every hero.
        EXPECT_EQ(mine.a, 0) << bone.name;
        EXPECT_EQ(theirs.a, 1) << bone.name;
        if (!side) side = theirs;
        EXPECT_EQ(theirs, *side) << bone.name;
        banded = true;
      } else if (slot == "cloth" || slot == "cloth2") {
        // The same hue a clear step paler (or, for a pale top, darker) than the hero's own.
        EXPECT_NEAR(Hue(theirs), Hue(mine), 6) << bone.name << ": the hero's own hue";
        EXPECT_GE(std::fabs(ToLab(theirs).l - ToLab(mine).l), 15) << bone.name << ": as light as the hero's own";
      } else {
        EXPECT_EQ(theirs, mine) << bone.name << " (" << slot << ") is the hero's own";
      }
    }
    EXPECT_TRUE(banded) << "no band of the side";
  }
}

class FightLooksScreenTest : public gametest::HeroMatchFixture {
 protected:
  void UseScreen(const Shape& shape) { GameFixture::UseScreen(shape.width, shape.height); }

  // A point given in the space of one of the hero's bones, on the screen in pixels from the top
  // left corner, as the screenshot has it.
  static engine::Vector2 OnScreen(const PlayerAnim& hero, const char* bone, engine::Vector2 local) {
    const engine::Skeleton& figure = hero.anim->skeleton();
    const engine::Vector2 object = figure.boneTransform(figure.FindBone(bone)).Apply(local);
    const engine::Vector2 screen =
        engine::Camera::main()->WorldToScreenPoint(hero.transform().TransformPoint({object.x, object.y, 0}));
    return {screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
  }

  // True when the last drawn frame shows `colour` at the point.
  static bool Shows(engine::Vector2 at, engine::Color colour) {
    const engine::Rgba8 p =
        engine::RenderSystem::Current()->PixelAt(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    auto near = [](uint8_t got, float want) { return std::abs(static_cast<float>(got) - want * 255) <= 6; };
    return near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
  }

  // The figure's own colour of the bone, in the skin it wears now.
  static engine::Color Worn(const PlayerAnim& hero, const char* bone) {
    const engine::Skeleton& figure = hero.anim->skeleton();
    return figure.boneColor(figure.FindBone(bone));
  }

  // What a screenshot must show of a hero: its top in the colour its skin gives it, and across
  // the chest the computer's band on a computer hero, the top itself on the user's.
  static void ExpectDrawnAsWorn(const PlayerAnim& hero, const char* name, const std::string& shot) {
    for (const char* bone : {"torso", "side"}) ASSERT_GE(hero.anim->skeleton().FindBone(bone), 0) << name << ": " << bone;
    // On the back of the chest, clear of the band, of the arm hanging at the side and of what
    // the heroes carry before them.
    EXPECT_TRUE(Shows(OnScreen(hero, "torso", {0.3f, -0.13f}), Worn(hero, "torso"))) << name << " in " << shot;
    // Along the band, behind that arm, toward the back shoulder it comes over.
    const engine::Color band = hero.gameObject()->tag == "Enemy" ? Worn(hero, "side") : Worn(hero, "torso");
    EXPECT_TRUE(Shows(OnScreen(hero, "torso", {0.41f, -0.09f}), band)) << name << "'s band in " << shot;
  }

  // The fixed camera of a picture: it stays where it is put, with nothing drawn over the field.
  void StillCamera() {
    cg->influTrigger->SetActive(false);
    engine::CameraRig* rig = engine::Camera::main()->GetComponent<engine::CameraRig>();
    rig->ClearFraming();
    rig->targets = {cg->taggetCam};
    rig->Snap();
    UI::ins->Change(-1);
  }
};

TEST_F(FightLooksScreenTest, TheTwelveRivalsSideBySide) {
  ASSERT_TRUE(StartCampaignDuel(1));
  // The user's hero leaves the picture; the campaign's archer stands first in the line.
  cg->player->gameObject()->SetActive(false);
  std::array<PlayerAnim*, kNames.size()> rivals{};
  rivals[0] = cg->activeEnemys[0];
  for (int id = 2; id <= 12; ++id) rivals[static_cast<std::size_t>(id - 1)] = SpawnComputer(id, 0);
  // Two rows of six, the back row first.
  for (std::size_t i = 0; i < rivals.size(); ++i) {
    ASSERT_NE(rivals[i], nullptr) << kNames[i];
    Place(rivals[i], -5.0f + 2.0f * static_cast<float>(i % 6), i < 6 ? -0.9f : -2.4f);
  }
  StillCamera();
  for (const Shape& shape : kShapes) {
    UseScreen(shape);
    Step(3);
    const std::string shot = std::string("rivals_side_by_side_") + shape.name;
    Shot(shot);
    for (std::size_t i = 0; i < rivals.size(); ++i) {
      const PlayerAnim& rival = *rivals[i];
      EXPECT_EQ(rival.anim->skeleton().skinName(), "white") << kNames[i];
      ExpectDrawnAsWorn(rival, kNames[i], shot);
      // The bar over its head in the band's colour.
      ASSERT_NE(rival.hpBar, nullptr);
      EXPECT_EQ(rival.hpBar->fill->color, Worn(rival, "side")) << kNames[i];
    }
  }
}

TEST_F(FightLooksScreenTest, EachRivalBesideItsOwnHero) {
  for (int id = 1; id <= 12; ++id) {
    const char* name = kNames[static_cast<std::size_t>(id - 1)];
    SCOPED_TRACE(name);
    Restart();
    ASSERT_TRUE(StartCampaignDuel(id));
    PlayerAnim* mine = cg->player;
    PlayerAnim* rival = cg->activeEnemys[0];
    Place(mine, -0.9f);
    Place(rival, 0.9f);
    Face(mine, false);
    Face(rival, true);
    EXPECT_EQ(mine->anim->skeleton().skinName(), "black");
    EXPECT_EQ(rival->anim->skeleton().skinName(), "white");
    for (const Shape& shape : kShapes) {
      UseScreen(shape);
      Step(3);
      const std::string shot = std::string("rival_beside_") + name + "_" + shape.name;
      Shot(shot);
      ExpectDrawnAsWorn(*mine, name, shot);
      ExpectDrawnAsWorn(*rival, name, shot);
    }
  }
}

// The screen box a number's text may fill, from its top left corner.
struct ScreenBox {
  float left, top, right, bottom;
};

TEST_F(FightLooksScreenTest, ABurstOfNumbersShowsOneNumberAHitInTheColourOfWhoTookIt) {
  ASSERT_TRUE(StartCampaignDuel(1));
  PlayerAnim* mine = cg->player;
  PlayerAnim* rival = cg->activeEnemys[0];
  rival->hp = rival->maxHP = 100000;
  Place(mine, -1.1f);
  Place(rival, 1.1f);
  Face(mine, false);
  Face(rival, true);
  for (PlayerAnim* hero : {mine, rival}) {
    hero->rateDodge = 0;
    hero->reduceDamageRate = 0;
    hero->armor = 0;
  }
  // Two quick exchanges: four hits on the rival in a row, two on the user's hero between them.
  struct Hit {
    int frame;
    bool onUser;
    int amount;
  };
  constexpr Hit kHits[] = {{0, false, 3}, {2, false, 39}, {3, true, 12}, {4, false, 32}, {6, false, 58}, {7, true, 27}};
  for (const Shape& shape : kShapes) {
    UseScreen(shape);
    // Pictured once the hits' sparks are gone, while every number is still in the air.
    for (int frame = 0; frame <= 32; ++frame) {
      for (const Hit& hit : kHits) {
        if (hit.frame != frame) continue;
        PlayerAnim* struck = hit.onUser ? mine : rival;
        PlayerAnim* by = hit.onUser ? rival : mine;
        struck->ReceiveDamage(hit.amount, Effect::None, 0, 0, by->transform().position(), false, false, by);
      }
      Step();
    }
    const std::string shot = std::string("damage_numbers_burst_") + shape.name;
    Shot(shot);
    std::vector<const MoveDecreaseHP*> numbers;
    for (const MoveDecreaseHP* n = MoveDecreaseHP::Newest(); n != nullptr; n = n->Older()) numbers.push_back(n);
    ASSERT_EQ(numbers.size(), std::size(kHits)) << shot;
    const engine::Camera& camera = *engine::Camera::main();
    auto boxOf = [&](const MoveDecreaseHP& n) {
      const engine::Vector2 at = camera.WorldToScreenPoint(n.transform().position());
      const float halfWidth = n.HalfWidth() * camera.pixelsPerUnit(), halfHeight = n.lineHeight * 0.5f * camera.pixelsPerUnit();
      const float top = static_cast<float>(engine::Screen::height()) - at.y - halfHeight;
      return ScreenBox{at.x - halfWidth, top, at.x + halfWidth, top + 2 * halfHeight};
    };
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const MoveDecreaseHP& n = *numbers[i];
      SCOPED_TRACE(n.text->text);
      EXPECT_EQ(n.text->color, n.takenByUser ? n.takenColor : n.dealtColor);
      EXPECT_NE(n.takenColor, n.dealtColor);
      // Its own colour fills its box, and the other side's colour is nowhere in it.
      const ScreenBox box = boxOf(n);
      const engine::Color other = n.takenByUser ? n.dealtColor : n.takenColor;
      int own = 0, others = 0;
      for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
        for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
          own += Shows({static_cast<float>(x), static_cast<float>(y)}, n.text->color) ? 1 : 0;
          others += Shows({static_cast<float>(x), static_cast<float>(y)}, other) ? 1 : 0;
        }
      }
      EXPECT_GT(own, 40) << shot;
      EXPECT_EQ(others, 0) << shot;
      for (std::size_t j = i + 1; j < numbers.size(); ++j) {
        const ScreenBox b = boxOf(*numbers[j]);
        const bool apart = box.right <= b.left || b.right <= box.left || box.bottom <= b.top || b.bottom <= box.top;
        EXPECT_TRUE(apart) << "covers " << numbers[j]->text->text << " in " << shot;
      }
    }
    Step(20);  // every number back in its pool before the next picture
    ASSERT_EQ(MoveDecreaseHP::Newest(), nullptr);
  }
}

// The game scene as it ships, its field's edges included.
class FieldArtTest : public gametest::MatchFixture {
 protected:
  void UseScreen(const Shape& shape) { GameFixture::UseScreen(shape.width, shape.height); }
  static void Stand(PlayerAnim& hero, float x, float y, bool left) {
    hero.transform().SetPosition({x, y, 0});
    hero.transform().localScale = {left ? 1.0f : -1.0f, 1, 1};
    hero.lane = EntityAnim::LaneOf(y);
  }
};

TEST_F(FieldArtTest, EverySpotAHeroStandsOnLiesOnTheGrassBelowTheHorizon) {
  // The battlefield's art as the scene places it, and its horizon: the lowest row that still
  // shows the sky or the hazy mountains (a blue above its red and green).
  const engine::GameObject* background = engine::GameObject::Find("Background");
  ASSERT_NE(background, nullptr);
  const auto* art = background->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(art, nullptr);
  SDL_Surface* loaded = IMG_Load(engine::RenderAssets::PathOf(art->sprite).c_str());
  ASSERT_NE(loaded, nullptr) << art->sprite;
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  auto bluish = [](const uint8_t* p) { return p[2] >= p[1] + 8 && p[2] >= p[0] + 20; };
  int horizon = -1;
  for (int y = 0; y < image->h; ++y) {
    const auto* line = static_cast<const uint8_t*>(image->pixels) + static_cast<std::ptrdiff_t>(y) * image->pitch;
    for (int x = 0; x < image->w && horizon < y; ++x) {
      if (bluish(line + 4 * x)) horizon = y;
    }
  }
  const int rows = image->h;
  SDL_FreeSurface(image);
  ASSERT_GT(horizon, 0);
  const float height = art->size.y * background->transform().localScale.y;
  const float top = background->transform().position().y + height / 2;
  auto rowOf = [&](float y) { return (top - y) / height * static_cast<float>(rows); };
  // Half a unit of grass at least between the treeline and a hero's feet.
  const float margin = 0.5f / height * static_cast<float>(rows);
  struct Spot {
    const char* name;
    float y;
  };
  const Spot spots[] = {{"the lowest lane", cg->leftDown.y},
                        {"the highest lane", cg->upRight.y},
                        {"the user's start", ControlGame::kPlayerStart.y}};
  for (const Spot& spot : spots) {
    EXPECT_GE(rowOf(spot.y), static_cast<float>(horizon) + margin) << spot.name << " at y " << spot.y;
    EXPECT_LT(rowOf(spot.y), static_cast<float>(rows)) << spot.name << " is on the picture";
  }

  // A match's first clash, where it happens: the user's hero at its start, a rival in the highest
  // lane. Grass all round them, up to half a unit above their feet.
  ASSERT_TRUE(StartCampaignDuel(1));
  PlayerAnim* mine = cg->player;
  PlayerAnim* rival = cg->activeEnemys[0];
  Stand(*mine, -1.0f, ControlGame::kPlayerStart.y, false);
  Stand(*rival, 1.0f, cg->upRight.y, true);
  for (const Shape& shape : kShapes) {
    UseScreen(shape);
    Step(3);
    const std::string shot = std::string("fight_at_the_top_of_the_field_") + shape.name;
    Shot(shot);
    const engine::Camera& camera = *engine::Camera::main();
    for (const PlayerAnim* hero : {mine, rival}) {
      for (const float side : {-0.7f, 0.7f}) {
        const engine::Vector3 feet = hero->transform().position();
        const engine::Vector2 at = camera.WorldToScreenPoint({feet.x + side, feet.y + 0.5f, 0});
        const engine::Rgba8 p = engine::RenderSystem::Current()->PixelAt(
            static_cast<int>(at.x), engine::Screen::height() - static_cast<int>(at.y));
        EXPECT_TRUE(p.g > p.r && p.g > p.b) << "grass beside the hero at y " << feet.y << " in " << shot;
      }
    }
  }
}

}  // namespace
