// The three mode starts, their waits and the state a match starts from; the quit payout.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/ui/Button.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/UIVersus.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIPlayerAnim.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;

namespace {

// A pooled object that notes the pool it went back to.
class Probe final : public PoolPrefab {
 public:
  // Static because the template's builder makes the probes and the fixture never sees them being
  // made. Null outside a running test, which turns the recording off.
  static inline std::vector<std::string>* returned = nullptr;
  void OnDisable() override {
    // An object with no owning pool has no name to note, so it is passed over.
    if (returned != nullptr && owningPool() != nullptr) returned->push_back(owningPool()->PoolName());
  }
};

}  // namespace

// Starts every test from two built heroes, with hero 1 selected at level 1 with 30 damage and 300
// health. The helpers dirty the pools as a finished match would, then step a start while watching
// that nothing vanishes before the screens change.
class ControlGameTest : public gametest::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    BuildHeroes({1, 2});
    SelectHero(1, 1, 30, 300);
    // The library takes ownership, so the pointer kept here must not be deleted.
    probe = engine::TemplateLibrary::Add(std::make_unique<engine::Template>(
        "probe", [](engine::GameObject& root, const engine::Template&) { root.AddComponent<Probe>(); }));
    fightButton = engine::GameObject::Create("Fight")->AddComponent<engine::Button>();
    // Replaces the scene's own list with one button, so its interactable flag tells whether a
    // start has locked the menu.
    cg->fight = {fightButton};
    Probe::returned = &returned;
  }
  void TearDown() override {
    // Cleared before the base teardown, so that probes going dark from here on cannot write
    // through a pointer to this fixture's vector.
    Probe::returned = nullptr;
    MatchFixture::TearDown();
  }

  // Something of the last match left in every pool, spawned in another order than they are
  // emptied.
  void LeaveLastMatch() {
    // The exact reverse of the order ExpectPoolsEmptiedInOrder asks for, so neither spawn order
    // nor a lucky match can satisfy it.
    for (SpawnPool* pool : {EffectPool::pool, SkillPool::pool, PlayerPool::pool, EnemyPool::pool}) {
      PoolPrefab* left = pool->Spawn(*probe);
      ASSERT_NE(left, nullptr);
      leftOver.push_back(left);
    }
    cg->skillButtons[2]->gameObject()->SetActive(false);  // a cooldown cut short
    returned.clear();  // a fresh instance is built inactive first
  }
  [[nodiscard]] bool LastMatchStillThere() const {
    // With nothing left over this is true, so tests that skip LeaveLastMatch pass the check on
    // each frame.
    for (PoolPrefab* p : leftOver) {
      if (!p->gameObject()->activeSelf()) return false;
    }
    return true;
  }
  // Frames until the in-match screens show.
  int FramesUntilIngame(int limit = 300) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      // Tested before the leftovers: on the frame the screens change they may already be gone, but
      // on every earlier frame they must still stand. The result counts from 1, and -1 means the
      // limit ran out.
      if (UI::ins->field == UIField::Ingame) return i;
      EXPECT_TRUE(LastMatchStillThere()) << "frame " << i;
    }
    return -1;
  }
  [[nodiscard]] float CameraSize() const { return cg->camera->GetComponent<engine::Camera>()->orthographicSize; }
  [[nodiscard]] bool AllSkillButtonsShown() const {
    for (engine::Button* b : cg->skillButtons) {
      if (!b->gameObject()->activeSelf()) return false;
    }
    return true;
  }
  void ExpectPoolsEmptiedInOrder() {
    // Compares the whole list, so a pool emptied twice or not at all fails as well as a wrong
    // order.
    EXPECT_EQ(returned, (std::vector<std::string>{"Enemy", "Player", "Skill", "Effect"}));
  }

  const engine::Template* probe = nullptr;
  engine::Button* fightButton = nullptr;
  std::vector<PoolPrefab*> leftOver;
  std::vector<std::string> returned;
};

TEST_F(ControlGameTest, CampaignStartCompletesInRealTimeAfterALoss) {
  // Hero 2, twice, with its stats unscaled: two enemies are queued and the start brings in the
  // first.
  CampaignLevel(0, {{2, 2, 1, 1}});
  LeaveLastMatch();
  // A null entry, a high count and a raised last-enemy flag stand in for a finished match. If the
  // start kept any of them, the checks on size, curEnemy and isLastestEnemy below would fail.
  cg->activeEnemys.push_back(nullptr);
  cg->curEnemy = 9;
  cg->isLastestEnemy = true;
  engine::Time::timeScale = 0;  // a lost match froze the battlefield
  cg->StartCampaign();
  EXPECT_EQ(cg->gameMode, GameMode::Campaign);
  EXPECT_FALSE(fightButton->interactable);
  EXPECT_FALSE(cg->startTour->activeSelf());
  const int frames = FramesUntilIngame();
  // At 60 frames a second 0.7 s is 42 frames. The time scale is 0 here, so a wait on game time
  // would never end and this would read -1.
  EXPECT_NEAR(frames, 42, 1);  // 0.7 s of real time
  ExpectPoolsEmptiedInOrder();
  EXPECT_EQ(CameraSize(), 3.6f);
  EXPECT_TRUE(cg->influTrigger->activeSelf());
  EXPECT_EQ(SoundManager::ins->music->clip, cg->campaign);
  EXPECT_TRUE(AllSkillButtonsShown());
  ASSERT_NE(cg->player, nullptr);
  EXPECT_TRUE(cg->player->gameObject()->activeSelf());
  // One of the two queued enemies stands, so curEnemy is 1 and the last-enemy flag is down, while
  // the queue still has both entries.
  ASSERT_EQ(cg->activeEnemys.size(), 1u);
  EXPECT_NE(cg->activeEnemys[0], nullptr);
  EXPECT_EQ(cg->curEnemy, 1);
  EXPECT_FALSE(cg->isLastestEnemy);
  EXPECT_EQ(cg->enemysCampaign.size(), 2u);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

// Every template that names a pool is in it, at its expected count, once a match is on the field,
// skills of heroes not yet built in this run included.
TEST_F(ControlGameTest, AMatchStartFillsThePoolsToTheirExpectedCounts) {
  CampaignLevel(0, {{2, 2, 1, 1}});
  cg->StartCampaign();
  ASSERT_GT(FramesUntilIngame(), 0);
  // Counts the templates checked, so the test cannot pass on a library where none names a pool.
  int named = 0;
  engine::TemplateLibrary::ForEachLoaded([&named](const engine::Template& recipe) {
    const engine::TemplateValues values = recipe.values();
    if (!values.Has("pool")) return;
    ++named;
    // A name outside these three becomes null and fails the assertion below, so a new pool name
    // has to be added here too.
    SpawnPool* pool = values.String("pool", "") == "EffectPool"        ? EffectPool::pool
                      : values.String("pool", "") == "EffectSoundPool" ? EffectSoundPool::pool
                      : values.String("pool", "") == "SkillPool"       ? SkillPool::pool
                                                                       : nullptr;
    // Inside the lambda a failed assertion leaves just this call; the walk goes on to the next
    // template.
    ASSERT_NE(pool, nullptr) << recipe.name();
    EXPECT_GE(pool->InstanceCount(recipe), static_cast<std::size_t>(values.Int("poolExpected", 0))) << recipe.name();
  });
  EXPECT_GE(named, 10);
  EXPECT_NE(engine::TemplateLibrary::Get("pellis_rain_arrow"), nullptr);
  // The loop takes the count from the template itself; this pins one template to at least two,
  // whatever its own value says.
  EXPECT_GE(SkillPool::pool->InstanceCount(*engine::TemplateLibrary::Get("pellis_rain_arrow")), 2u);
}

// A skill object or effect that is pooled but names no pool is built the first time it spawns,
// in the middle of a fight: every template whose object comes back to a pool says which pool and
// how many of it a match starts with. Heroes (their pools hold the line-up) and the menus' rows
// and figures are filled elsewhere.
TEST_F(ControlGameTest, EveryPooledSkillObjectAndEffectNamesItsPool) {
  // ForEachLoaded visits what is loaded, so everything is loaded first.
  engine::TemplateLibrary::LoadAll();
  std::vector<const engine::Template*> recipes;
  engine::TemplateLibrary::ForEachLoaded([&recipes](const engine::Template& recipe) {
    // Gathered into a list first, so that nothing is instantiated while the library is being
    // walked. The fixture's own probe is left out because it names no pool.
    if (!recipe.values().Has("tuning") && recipe.name() != "probe") recipes.push_back(&recipe);
  });
  int pooled = 0;
  for (const engine::Template* recipe : recipes) {
    engine::GameObject* built = engine::Instantiate(*recipe, {0, 0, 0}, 0, nullptr);
    ASSERT_NE(built, nullptr) << recipe->name();
    // Judged by what the built object carries, not by its template's name: a PoolPrefab on the
    // root, but neither a hero's animation nor any of the interface components. Read before
    // Destroy, while the object is still whole.
    const bool fightObject = built->GetComponent<PoolPrefab>() != nullptr && built->GetComponent<PlayerAnim>() == nullptr &&
                             built->GetComponent<engine::RectTransform>() == nullptr &&
                             built->GetComponent<UIPlayerAnim>() == nullptr &&
                             built->GetComponent<ControlEffectUI>() == nullptr;
    engine::GameObject::Destroy(built);
    if (!fightObject) continue;
    ++pooled;
    const engine::TemplateValues values = recipe->values();
    EXPECT_TRUE(values.Has("pool")) << recipe->name() << " names no pool";
    EXPECT_GT(values.Int("poolExpected", 0), 0) << recipe->name() << " fills no instance before the match";
  }
  // Destroyed objects go at the frame's end, so one step clears all those built above.
  Step();
  EXPECT_GE(pooled, 40);
}

// The hero pools hold the line-up before the first spawn: the heroes that come later in the
// match take idle instances and build nothing.
TEST_F(ControlGameTest, AMatchStartFillsTheHeroPoolsForItsLineUp) {
  // Three of hero 1 and one of hero 2, which is why the pools must hold at least 3 and 1 below.
  CampaignLevel(0, {{1, 3, 1, 1}, {2, 1, 1, 1}});
  cg->StartCampaign();
  ASSERT_GT(FramesUntilIngame(), 0);
  ASSERT_GE(cg->enemies.size(), 2u);
  const engine::Template& first = *cg->enemies[0];
  const engine::Template& second = *cg->enemies[1];
  EXPECT_GE(EnemyPool::pool->InstanceCount(first), 3u);
  EXPECT_GE(EnemyPool::pool->InstanceCount(second), 1u);
  const std::size_t made = EnemyPool::pool->InstanceCount(first) + EnemyPool::pool->InstanceCount(second);
  // The start brought in one enemy, so three more calls use up the line-up of four. An unchanged
  // total shows that they took idle instances.
  for (int i = 0; i < 3; ++i) cg->SpawnEnemyCampaign();
  EXPECT_EQ(cg->activeEnemys.size(), 4u);
  EXPECT_EQ(EnemyPool::pool->InstanceCount(first) + EnemyPool::pool->InstanceCount(second), made);
}

TEST_F(ControlGameTest, SurvivalStartBringsInTheFirstHeroAndTheFirstWave) {
  LeaveLastMatch();
  // The first slot is empty and the index is left at 3 from an earlier match. The start must go
  // back to slot 0, skip it, take hero 2 from slot 1 and leave the index at 2.
  cg->heroesSurvival = {-1, 2, -1, -1};
  cg->heroIndexSurvival = 3;
  cg->survivalData.survivalData[0].number = 2;
  engine::Time::timeScale = 0;
  cg->StartSurvival();
  EXPECT_EQ(cg->gameMode, GameMode::Survival);
  EXPECT_FALSE(fightButton->interactable);
  EXPECT_NEAR(FramesUntilIngame(), 42, 1);
  ExpectPoolsEmptiedInOrder();
  EXPECT_EQ(CameraSize(), 3.6f);
  EXPECT_EQ(SoundManager::ins->music->clip, cg->survival);
  EXPECT_TRUE(AllSkillButtonsShown());
  ASSERT_NE(cg->player, nullptr);
  EXPECT_EQ(cg->player->heroID, 2);
  EXPECT_EQ(cg->heroIndexSurvival, 2);
  EXPECT_EQ(cg->enemySurvival.size(), 30u);
  // In survival curEnemy counts waves, not enemies: it is 1 although the first wave brought two.
  EXPECT_EQ(cg->curEnemy, 1);
  EXPECT_EQ(cg->activeEnemys.size(), 2u);
  EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ControlGameTest, AnEmptyLineUpNeverStartsAMatch) {
  // Set to another mode beforehand, so that a refused start can be told from one that had already
  // switched to Survival.
  cg->gameMode = GameMode::Campaign;
  cg->heroesSurvival = {-1, -1, -1, -1};
  cg->StartSurvival();
  // Far longer than the 42 frames a survival start takes, so a delayed start would show up too.
  Step(120);
  EXPECT_EQ(cg->gameMode, GameMode::Campaign);
  EXPECT_TRUE(fightButton->interactable);
  EXPECT_EQ(UI::ins->field, UIField::MainMenu);
  EXPECT_EQ(cg->player, nullptr);
}

TEST_F(ControlGameTest, TournamentStartShowsTheVersusIntroForItsOpeningLock) {
  LeaveLastMatch();
  // Rounds count from 0: round 1 reads its pair from the second round's list, the user's hero
  // first and the rival second.
  gm->SetRoundTounament(1);
  gm->SetRound2HeroesTournament({1, 2});
  cg->StartTournament();
  EXPECT_EQ(cg->gameMode, GameMode::Tournament);
  EXPECT_TRUE(cg->startTour->activeSelf()) << "the intro shows from the press";
  // Both heroes of the pair, each with its portrait and name.
  const UIVersus* versus = cg->startTour->GetComponent<UIVersus>();
  ASSERT_NE(versus, nullptr);
  // Icons are indexed by hero id less one, so hero 1 has icon 0 and hero 2 icon 1.
  EXPECT_EQ(versus->user.portrait->sprite, UIGameplay::ins->icons[0]);
  EXPECT_EQ(versus->rival.portrait->sprite, UIGameplay::ins->icons[1]);
  EXPECT_EQ(versus->user.name->text, cg->heroData.Find(1)->heroName);
  EXPECT_EQ(versus->rival.name->text, cg->heroData.Find(2)->heroName);
  EXPECT_FALSE(fightButton->interactable);
  // Unlike the other two modes there is no 0.7 s wait: the match stands behind the intro after a
  // single frame.
  EXPECT_EQ(FramesUntilIngame(), 1);
  ExpectPoolsEmptiedInOrder();
  EXPECT_EQ(CameraSize(), 3.3f);
  EXPECT_EQ(cg->camera->targets.front(), cg->taggetCam);
  EXPECT_FALSE(cg->influTrigger->activeSelf());
  EXPECT_EQ(SoundManager::ins->music->clip, cg->tournament);
  EXPECT_TRUE(AllSkillButtonsShown());
  ASSERT_NE(cg->player, nullptr);
  EXPECT_EQ(cg->player->heroID, 1);
  ASSERT_EQ(cg->activeEnemys.size(), 1u);
  EXPECT_EQ(cg->activeEnemys[0]->heroID, 2);
  EXPECT_EQ(cg->activeEnemys[0]->typeAI, 2);
  EXPECT_EQ(engine::Time::timeScale, 1);
  const engine::Vector3 rig = cg->camera->transform().position();
  EXPECT_EQ(rig.z, -10);
  Step();
  Shot("tournament_versus");
  int frames = 0;
  while (cg->startTour->activeSelf() && frames < 400) {
    Step();
    ++frames;
  }
  // 2.625 s at 60 frames a second is 157.5 frames. Counting begins after the frame that entered
  // the match and the step before the picture, so adding or removing a step above changes this
  // number.
  EXPECT_EQ(frames, 157);  // 2.625 s of game time, with the frame of the picture
}

TEST_F(ControlGameTest, QuitPaysOutOnlyFromAMatch) {
  // Balances before any payout. The cases below are measured against these, not against the case
  // before.
  const int coins = gm->Coin();
  const int gems = gm->Gem();
  gm->SetRound1HeroesTournament({1, 2, 3, 4});
  // The fifth wave, so the reward comes from row 4 and the gems are 5.
  cg->curEnemy = 5;
  struct Case {
    GameMode mode;
    bool inMatch;
    // Running totals since the start of the test. The tournament row repeats the survival row's
    // amounts because quitting a tournament adds nothing more; it clears the bracket instead.
    int coins;
    int gems;
    bool bracketKept;
  } cases[] = {{GameMode::Survival, false, 0, 0, true},
               {GameMode::Campaign, true, 0, 0, true},
               {GameMode::Survival, true, cg->survivalData.survivalData[4].reward, 5, true},
               {GameMode::Tournament, true, cg->survivalData.survivalData[4].reward, 5, false}};
  // Order matters: the payout stays in the balance for later rows, and the tournament case comes
  // last because it empties the bracket the others expect to find.
  for (const Case& c : cases) {
    UI::ins->Change(static_cast<int>(c.inMatch ? UIField::Ingame : UIField::MainMenu));
    cg->gameMode = c.mode;
    cg->OnApplicationQuit();
    EXPECT_EQ(gm->Coin() - coins, c.coins);
    EXPECT_EQ(gm->Gem() - gems, c.gems);
    EXPECT_EQ(gm->Round1HeroesTournament().empty(), !c.bracketKept);
  }
}
