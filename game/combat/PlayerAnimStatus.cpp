// The status effects a surviving hit applies, as far as the hero base runs them: the stun and
// knock-back entries that hero controllers extend, the slow, the tie, the two pushes, the physics
// throw and the scripted throw. The end of a stun, a push or a throw frees the hero only while it
// lives and nothing else of these holds it: a dead hero stays dead, and the last one to end frees
// it, so two that overlap never free a hero that is still pushed, thrown or stunned.
#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/core/pool/SkillPool.hpp"

namespace game {

namespace {

// A push moves the hero speed / 47 a frame, whatever the frame time; the crossbow's push twice
// that for 28 frames, then holds for 0.2 s.
constexpr float kPushDivisor = 47.0f;
constexpr int kMerrithPushFrames = 28;
constexpr float kMerrithPushFactor = 2.0f;
constexpr float kMerrithPushPause = 0.2f;
// The physics throw: one upward force of time x 249, and three frames before landing is tested.
constexpr float kThrowForce = 249.0f;
constexpr int kThrowRiseFrames = 3;
// The scripted throw's arc.
constexpr float kDunnaStartStep = 0.7f;
constexpr int kDunnaRiseFrames = 14;
constexpr float kDunnaRiseFactor = 0.74f;
constexpr int kDunnaFallFrames = 4;
constexpr float kDunnaLateStep = 0.147f;
constexpr int kDunnaLateFrames = 6;
constexpr float kDunnaLateFactor = 1.43f;
// The tie visual draws just over its hero (6 - lane).
constexpr int kTieSortingBase = 7;

void MoveBy(engine::Transform& t, engine::Vector3 delta) { t.SetPosition(t.position() + delta); }

}  // namespace

void PlayerAnim::Stun(float /*time*/) {
  // The time is the hero controller's: each runs its own stun timer.
  if (!KeepsAttackCountWhenHit()) attackCount = 0;
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  isStun = true;
}

void PlayerAnim::KnockBack() {
  if (!KeepsAttackCountWhenHit()) attackCount = 0;
}

void PlayerAnim::StartThroughAway(float timeEfx) { StartRoutine(ThrownAway(timeEfx)); }

void PlayerAnim::Tied(float time) { StartRoutine(OnTied(time)); }

void PlayerAnim::Unlock() {
  lockedAttack = false;
  if (!isTied) lockedMove = false;
  lockedSkill = false;
}

// --- Slow ----------------------------------------------------------------------------------------

void PlayerAnim::Slow(float rate, float time) {
  // The running slow keeps its rate and time.
  if (isSlow) return;
  isSlow = true;
  rateSlow = rate;
  attackSpeed -= rate;
  if (anim != nullptr) anim->state().timeScale -= rate;
  decreaseSpeed = speed * rateSlow;
  speed -= decreaseSpeed;
  slowCoroutine = StartRoutine(OnSlow(time));
}

engine::Routine PlayerAnim::OnSlow(float time) {
  co_await engine::WaitSeconds{time};
  UndoSlow();
}

void PlayerAnim::UndoSlow() {
  speed += decreaseSpeed;
  attackSpeed += rateSlow;
  if (anim != nullptr) anim->state().timeScale += rateSlow;
  slowCoroutine = {};
  isSlow = false;
}

void PlayerAnim::StopSlow() {
  // Without a running slow there is nothing to undo: the undo runs once per slow.
  if (!isSlow) return;
  if (slowCoroutine) StopRoutine(slowCoroutine);
  UndoSlow();
}

// --- Tie -----------------------------------------------------------------------------------------

engine::Routine PlayerAnim::OnTied(float time) {
  // 1: the visual fades and gives itself back after 0.8 s, whatever the tie's time.
  if (tiedEfxPrefab != nullptr && SkillPool::pool != nullptr) {
    if (TiedEfx* visual = SkillPool::pool->SpawnAs<TiedEfx>(*tiedEfxPrefab, &transform())) {
      tiedEfx = visual;
      visual->OnSpawn();
    }
  }
  // 2
  lockedMove = true;
  isTied = true;
  if (tiedEfx != nullptr && tiedEfx->renderer != nullptr) tiedEfx->renderer->sortingOrder = kTieSortingBase - lane;
  // 3
  co_await engine::WaitSeconds{time};
  // 4: a running skill, a stun or a death keeps the hero where it is.
  isTied = false;
  if (!lockedSkill && !isDie) lockedMove = false;
}

// --- Pushes ----------------------------------------------------------------------------------------

void PlayerAnim::FreeAfterStatus() {
  // A throw frees the hero at its landing, a stun when its timer ends, a push at its end:
  // whichever of them ends last.
  if (isDie || isThrownAway || isStun || isKnockBack) return;
  Unlock();
  Idle();
}

void PlayerAnim::EndPush(unsigned push) {
  // An earlier push ending under a later one would free the hero while it is still pushed.
  if (push != pushSerial_) return;
  isKnockBack = false;
  FreeAfterStatus();
}

engine::Routine PlayerAnim::KnockBack(bool isLeft, float time) {
  // 1
  const unsigned push = ++pushSerial_;
  isKnockBack = true;
  KnockBack();
  // 2: the first push lands in the frame of the hit.
  const float direction = isLeft ? 1.0f : -1.0f;
  for (int i = 0; static_cast<float>(i) < time && !isDie; ++i) {
    MoveBy(transform(), {direction * speed / kPushDivisor, 0, 0});
    transform().localScale = {isLeft ? 1.0f : -1.0f, 1, 1};
    co_await engine::NextFrame{};
  }
  // 3
  if (isDie) co_return;
  // 4
  EndPush(push);
}

engine::Routine PlayerAnim::KnockBackMerrith(bool isLeft) {
  // 1
  const unsigned push = ++pushSerial_;
  isKnockBack = true;
  KnockBack();
  // 2
  const float direction = isLeft ? 1.0f : -1.0f;
  for (int i = 0; i < kMerrithPushFrames && !isDie; ++i) {
    MoveBy(transform(), {direction * speed * kMerrithPushFactor / kPushDivisor, 0, 0});
    transform().localScale = {isLeft ? 1.0f : -1.0f, 1, 1};
    co_await engine::NextFrame{};
  }
  // 3
  if (isDie) co_return;
  if (push == pushSerial_ && !isStun && !isThrownAway) Idle();
  co_await engine::WaitSeconds{kMerrithPushPause};
  // 4
  if (isDie) co_return;
  EndPush(push);
}

// --- Throws ----------------------------------------------------------------------------------------

engine::Routine PlayerAnim::ThrownAway(float time) {
  // 1: no second throw while one runs.
  if (isThrownAway) co_return;
  // 2
  if (cd != nullptr) cd->SetActive(false);
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  isThrownAway = true;
  KnockBack();
  // 3
  engine::Rigidbody2D* body2D = rigidbody();
  if (body2D != nullptr) {
    body2D->gravityScale = 1;
    body2D->AddForce({0, time * kThrowForce});
  }
  posThrownAway = transform().position().y;
  // 4
  for (int i = 0; i < kThrowRiseFrames; ++i) co_await engine::NextFrame{};
  // 5
  while (transform().position().y > posThrownAway) co_await engine::NextFrame{};
  // 6: the hero lands at the height it was thrown from. A dead one is only brought down (nothing
  // frees it), and it stops there rather than falling on through the ground during its fade.
  const engine::Vector3 p = transform().position();
  transform().SetPosition({p.x, posThrownAway, 0});
  if (!isDie) {
    isThrownAway = false;
    FreeAfterStatus();
  }
  if (body2D != nullptr) {
    body2D->gravityScale = 0;
    body2D->velocity = {};
  }
  if (!isDie && cd != nullptr) cd->SetActive(true);
}

engine::Routine PlayerAnim::OnThrownDunna() {
  // 1
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
  isThrownAway = true;
  KnockBack();
  float s = kDunnaStartStep;
  // 2: the rise starts in the frame of the hit.
  for (int i = 0; i < kDunnaRiseFrames; ++i) {
    MoveBy(transform(), {0, s, 0});
    s *= kDunnaRiseFactor;
    co_await engine::NextFrame{};
  }
  // 3
  for (int i = 0; i < kDunnaFallFrames; ++i) {
    MoveBy(transform(), {0, -s, 0});
    s /= kDunnaRiseFactor;
    co_await engine::NextFrame{};
  }
  // 4
  s = kDunnaLateStep;
  for (int i = 0; i < kDunnaLateFrames; ++i) {
    MoveBy(transform(), {0, -s, 0});
    s *= kDunnaLateFactor;
    co_await engine::NextFrame{};
  }
  // 5
  isThrownAway = false;
  FreeAfterStatus();
}

}  // namespace game
