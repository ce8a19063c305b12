// The user's input on the kit test hero: the six match buttons, the keys of the desktop build,
// the stick of the phone build, the walk with its edges, lanes and drawing order, and the
// brawler's charge release.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/combat/input/DunnaInput.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/input/OskavInput.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/screen/UI.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;
using engine::Input;
using engine::KeyCode;
using gametest::TestKitAnim;

class GetInputTest : public gametest::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    engine::Platform::SetPhoneMode(false);
    gametest::TestHeroOptions options;
    options.kit = true;
    options.animations = gametest::KitTestAnimations();
    options.input = "GetInput";
    options.name = "input_player_1";
    cg->players[0] = gametest::AddTestHero(options);
    options.heroID = 2;
    options.input = "DunnaInput";
    options.name = "input_player_2";
    cg->players[1] = gametest::AddTestHero(options);
    SelectHero(1, 1, 45, 1000);
    UI::ins->Change(static_cast<int>(UIField::Ingame));
    for (engine::Button* button : cg->skillButtons) button->gameObject()->SetActive(true);
    engine::Time::timeScale = 1;
  }

  void TearDown() override {
    engine::Platform::SetPhoneMode(false);
    Input::SetAxis("Horizontal", 0);
    Input::SetAxis("Vertical", 0);
    MatchFixture::TearDown();
  }

  // The user's hero of `id`, with its input bound (its first frame has run).
  TestKitAnim* Spawn(int id = 1, GameMode mode = GameMode::Campaign) {
    gm->SetHeroID(id);
    cg->gameMode = mode;
    cg->SpawnPlayer();
    Step();
    return dynamic_cast<TestKitAnim*>(cg->player);
  }

  GetInput* InputOf(PlayerAnim* hero) { return hero->GetComponent<GetInput>(); }

  void Press(int button) {
    engine::UISystem::Press(*cg->skillButtons[static_cast<std::size_t>(button)]);
    Step();
  }
  void Release(int button) {
    engine::UISystem::Release(*cg->skillButtons[static_cast<std::size_t>(button)]);
    Step();
  }
  void Keys(std::initializer_list<KeyCode> keys, bool down) {
    for (KeyCode k : keys) Input::QueueKey(k, down);
    Step();
  }

  static std::string Clip(PlayerAnim* hero) {
    const engine::TrackEntry* entry = hero->anim->state().GetCurrent(EntityAnim::main);
    return entry != nullptr ? entry->animationName() : std::string();
  }
  int StepUntilIdle(PlayerAnim* hero, int limit = 120) {
    for (int frames = 1; frames <= limit; ++frames) {
      Step();
      if (Clip(hero) == "idle" && !hero->lockedSkill) return frames;
    }
    return -1;
  }
};

TEST_F(GetInputTest, EachButtonsPressReachesItsOperationAndItsReleaseNothing) {
  TestKitAnim* hero = Spawn();
  ASSERT_NE(hero, nullptr);
  struct Case {
    int button;
    const char* clip;
    int skill;  // 0: not a skill
  };
  const Case cases[] = {{0, "attack1", 0}, {1, "skill1", 1}, {2, "skill2", 2},
                        {3, "skill3", 3},  {4, "skill4", 4}, {5, "slip_1", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const std::size_t skills = hero->skills.size();
    Press(c.button);
    EXPECT_EQ(Clip(hero), c.clip);
    if (c.skill != 0) {
      ASSERT_EQ(hero->skills.size(), skills + 1);
      EXPECT_EQ(hero->skills.back(), c.skill);
    }
    const std::string during = Clip(hero);
    Release(c.button);
    EXPECT_EQ(hero->skills.size(), skills + (c.skill != 0 ? 1u : 0u)) << "the release does nothing";
    ASSERT_GT(StepUntilIdle(hero, 200), 0);
  }
  // While a hit runs, skills and the dash are locked; the attack press is kept for the chain.
  Press(0);
  const std::size_t skills = hero->skills.size();
  Release(0);
  Press(5);
  EXPECT_EQ(Clip(hero), "attack1");
  EXPECT_EQ(hero->skills.size(), skills);
  Release(5);
  Press(0);
  EXPECT_EQ(hero->attackCount, 1) << "locked: the press waits for the call";
  EXPECT_TRUE(hero->isAttack);
}

TEST_F(GetInputTest, APressReachesOnlyTheCurrentLivingUsersHero) {
  TestKitAnim* first = Spawn(1);
  ASSERT_NE(first, nullptr);
  // The next hero of a line-up: the first one's handlers stay on the buttons.
  PlayerPool::pool->Despawn(first);
  Press(0);
  EXPECT_EQ(first->attackCount, 0) << "a despawned hero is reached by nothing";
  EXPECT_FALSE(first->isAttack);
  Release(0);
  TestKitAnim* second = Spawn(2);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  Press(0);
  EXPECT_EQ(Clip(second), "attack1");
  EXPECT_EQ(first->attackCount, 0);
  Release(0);
  ASSERT_GT(StepUntilIdle(second), 0);

  // A dead hero, or one that is no longer the match's hero, takes no press.
  cg->player = nullptr;
  Press(1);
  Release(1);
  EXPECT_TRUE(second->skills.empty());
  cg->player = second;
  second->Die();
  Press(1);
  EXPECT_TRUE(second->skills.empty());
  EXPECT_EQ(Clip(second), "die");
}

TEST_F(GetInputTest, KeysActOneAFrameInTheirOrderAndObeyTheButtons) {
  TestKitAnim* hero = Spawn();
  ASSERT_NE(hero, nullptr);
  GetInput* input = InputOf(hero);
  // W and E in one frame: only skill 2.
  Keys({KeyCode::E, KeyCode::W}, true);
  EXPECT_EQ(hero->skills, (std::vector<int>{2}));
  Keys({KeyCode::E, KeyCode::W}, false);
  ASSERT_GT(StepUntilIdle(hero), 0);
  // W again while skill 2 cools down: its button is hidden, so the key does nothing either.
  Keys({KeyCode::W}, true);
  EXPECT_EQ(hero->skills, (std::vector<int>{2}));
  Keys({KeyCode::W}, false);
  // A skill key beats an arrow of the same frame; the arrow is not seen again.
  Keys({KeyCode::LeftArrow, KeyCode::Q}, true);
  EXPECT_EQ(hero->skills, (std::vector<int>{2, 1}));
  EXPECT_FALSE(input->isLeft);
  Keys({KeyCode::Q}, false);
  Keys({KeyCode::LeftArrow}, false);
  ASSERT_GT(StepUntilIdle(hero), 0);

  // Left and up held: letting go of left keeps walking, letting go of up idles.
  Keys({KeyCode::LeftArrow}, true);
  Keys({KeyCode::UpArrow}, true);
  EXPECT_TRUE(input->isLeft);
  EXPECT_TRUE(input->isUp);
  EXPECT_EQ(Clip(hero), "move");
  EXPECT_EQ(hero->transform().localScale.x, 1) << "faces left";
  const int idles = hero->idleCalls;
  Keys({KeyCode::LeftArrow}, false);
  EXPECT_EQ(hero->idleCalls, idles);
  EXPECT_EQ(Clip(hero), "move");
  Keys({KeyCode::UpArrow}, false);
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_EQ(hero->idleCalls, idles + 1);

  // A hit while walking right locks the walk: the locked step clears every held direction.
  Keys({KeyCode::RightArrow}, true);
  EXPECT_EQ(hero->transform().localScale.x, -1) << "faces right";
  Keys({KeyCode::A}, true);
  EXPECT_EQ(Clip(hero), "attack1");
  EXPECT_FALSE(input->isRight) << "the locked walk clears the held directions";
  Keys({KeyCode::A}, false);
  Keys({KeyCode::RightArrow}, false);
  ASSERT_GT(StepUntilIdle(hero), 0);
  Keys({KeyCode::S}, true);
  EXPECT_EQ(Clip(hero), "slip_1");
  Keys({KeyCode::S}, false);
  ASSERT_GT(StepUntilIdle(hero, 200), 0);

  // The phone build has no keyboard.
  engine::Platform::SetPhoneMode(true);
  Keys({KeyCode::R}, true);
  EXPECT_EQ(hero->skills, (std::vector<int>{2, 1}));
}

TEST_F(GetInputTest, TheHeroStaysInsideTheFieldOfItsMode) {
  struct Case {
    GameMode mode;
    float lo, hi;
  };
  // The default corners are (-8, -3) and (8, 0).
  const Case cases[] = {{GameMode::Campaign, -8 + 1.1f, 8 - 1.1f},
                        {GameMode::Survival, -8 + 1.1f, 8 - 1.1f},
                        {GameMode::Tournament, -8.0f / 3 + 1.1f, 8.0f / 3 - 1.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TestKitAnim* hero = Spawn(1, c.mode);
    ASSERT_NE(hero, nullptr);
    for (float x : {-30.0f, 30.0f}) {
      hero->transform().SetPosition({x, -1.2f, 0});
      Step();
      EXPECT_FLOAT_EQ(hero->transform().position().x, x < 0 ? c.lo : c.hi);
      EXPECT_FLOAT_EQ(hero->transform().position().y, -1.2f) << "only x is put back";
    }
    PlayerPool::pool->DespawnAll();
  }
}

TEST_F(GetInputTest, TheWalkMovesBySpeedKeepsTheDepthAndSetsLaneAndDrawingOrder) {
  TestKitAnim* hero = Spawn();
  ASSERT_NE(hero, nullptr);
  const float s = hero->speed / 60;
  hero->transform().SetPosition({0, 0, 0});  // the back edge
  Keys({KeyCode::UpArrow}, true);
  Step(3);
  EXPECT_FLOAT_EQ(hero->transform().position().y, 0) << "held up at the back edge, it stays there";
  Keys({KeyCode::UpArrow}, false);
  hero->transform().SetPosition({0, -1.0f, 0});
  Keys({KeyCode::DownArrow}, true);
  const float y0 = hero->transform().position().y;
  Step(10);
  EXPECT_NEAR(hero->transform().position().y, y0 - 10 * s, 1e-4f);
  Keys({KeyCode::DownArrow}, false);
  const float y = hero->transform().position().y;
  const int lane = EntityAnim::LaneOf(y);
  EXPECT_EQ(hero->lane, lane);
  EXPECT_EQ(hero->GetComponent<engine::SkeletonRenderer>()->sortingOrder, 6 - lane);

  // The stick of the phone build: any deflection walks at full speed, diagonals on both axes.
  engine::Platform::SetPhoneMode(true);
  GetInput* input = InputOf(hero);
  hero->transform().SetPosition({0, -1.5f, 0});
  Input::SetAxis("Horizontal", -0.2f);
  Input::SetAxis("Vertical", 0.3f);
  const int moves = hero->moveCalls;
  Step(5);
  EXPECT_EQ(hero->moveCalls, moves + 1) << "the walk animation starts once";
  EXPECT_TRUE(input->isMove);
  EXPECT_NEAR(hero->transform().position().x, -5 * s, 1e-4f);
  EXPECT_NEAR(hero->transform().position().y, -1.5f + 5 * s, 1e-4f);
  EXPECT_EQ(hero->transform().localScale.x, 1);
  Input::SetAxis("Horizontal", 0);
  Input::SetAxis("Vertical", 0);
  Step();
  EXPECT_EQ(Clip(hero), "idle");
  EXPECT_FALSE(input->isMove);
  EXPECT_FALSE(input->isLeft || input->isRight || input->isUp || input->isDown);
}

TEST_F(GetInputTest, TheBrawlersReleaseLetsTheChargedPunchGo) {
  TestKitAnim* hero = Spawn(2);
  ASSERT_NE(hero, nullptr);
  hero->chargeSkill1 = true;
  // A release with no charge running does nothing.
  Release(1);
  EXPECT_EQ(hero->punches, 0);
  Press(1);
  ASSERT_TRUE(hero->isSkill1);
  ASSERT_TRUE(hero->skill1Coroutine);
  Release(1);
  EXPECT_EQ(hero->clearMixCalls, 1);
  EXPECT_EQ(hero->punches, 1);
  EXPECT_TRUE(hero->skill1Coroutine) << "the handle stays set";
  Step(90);
  EXPECT_EQ(hero->punches, 1) << "the stopped charge does not punch again";

  // Q's release on the desktop build does the same.
  ASSERT_GT(StepUntilIdle(hero, 200), 0);
  Step(600);  // the skill-1 cooldown
  cg->skillButtons[1]->gameObject()->SetActive(true);
  Keys({KeyCode::Q}, true);
  ASSERT_TRUE(hero->isSkill1);
  Keys({KeyCode::Q}, false);
  EXPECT_EQ(hero->punches, 2);
}

TEST_F(GetInputTest, TheTemplateKindNamesTheInputOfTheHero) {
  struct Case {
    const char* kind;
    bool dunna, oskav;
  };
  const Case cases[] = {{"GetInput", false, false}, {"DunnaInput", true, false}, {"OskavInput", false, true},
                        {"Oskav", false, false}};
  const std::string name = "hero";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const nlohmann::json values = {{"kind", c.kind}};
    engine::GameObject* root = engine::GameObject::Create("InputHolder");
    GetInput* input = AddInput(*root, engine::TemplateValues(&name, &values));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(dynamic_cast<DunnaInput*>(input) != nullptr, c.dunna);
    EXPECT_EQ(dynamic_cast<OskavInput*>(input) != nullptr, c.oskav);
    engine::GameObject::Destroy(root);
  }
}
