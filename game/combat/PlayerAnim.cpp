// The hero base's life cycle: creation, the spawn reset, the despawn, the base versions of the
// virtual operations that only lock and the per-frame step.
#include "game/combat/PlayerAnim.hpp"

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/effects/TiedEfx.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/merrith/ControlMerrithImprint.hpp"

namespace game {

namespace {
constexpr int kPlayerLayer = 10;
constexpr int kEnemyLayer = 11;
}  // namespace

void PlayerAnim::Awake() {
  EntityAnim::Awake();
  rigidbody_ = GetComponent<engine::Rigidbody2D>();
  // The template's builder has set the designer values by now; each life starts from this one.
  designerHasSlip_ = hasSlip;
}

bool PlayerAnim::IsUserHero() const { return gameObject()->tag == Tags::player; }

void PlayerAnim::OnSpawn() {
  // 1
  EntityAnim::OnSpawn();
  // 2
  speed = baseSpeed;
  critRate = baseCritRate;
  critDamageRate = baseCritDamageRate;
  attackSpeed = baseAttackSpeed;
  moveSpeed = baseMoveSpeed;
  reduceDamageRate = baseReduceDamageRate;
  // 3: heroes move by position; only a throw turns gravity on. A throw cut short by the pool
  // may have left the body falling.
  if (rigidbody_ != nullptr) {
    rigidbody_->gravityScale = 0;
    rigidbody_->velocity = {};
  }
  // 4: a slow cut short by the pool leaves the state's own speed lowered, so it starts over too.
  isSpawnedNewEnemy = false;
  lockedFlip = false;
  if (anim != nullptr) {
    anim->timeScale = timeScaleAnim;
    anim->state().timeScale = 1;
  }
  // 5
  combo = 0;
  stunCoroutine = {};
  comboCoroutine = {};
  slowCoroutine = {};
  combo2Coroutine = {};
  despawnMerrithImprintCoroutine = {};
  isCountEnemy = false;
  isDie = false;
  isStun = false;
  isAttack = false;
  isTied = false;
  isBloodScent = false;
  isKnockBack = false;
  isSlow = false;
  isStopWatch = false;
  isThrownAway = false;
  merrithImprintCount = 0;
  rateDodge = 0;
  isReceiveDamage = false;
  isGorewhet = false;
  isBarbcloak = false;
  isFuryfang = false;
  // Left over from a life that ended mid-action; a new life starts clean.
  isHit = false;
  hasSlip = designerHasSlip_;
  playerUseSkill = false;
  rateSlow = 0;
  decreaseSpeed = 0;
  cooldownSkill3 = 0;
  ReturnCarriedMarks();
  // 6
  if (body != nullptr) body->SetActive(true);
  // 7
  ReadTableRows();
  // 8
  lockedAttack = false;
  lockedSkill = false;
  lockedMove = false;
  lane = LaneOf(transform().position().y);
  if (ghost != nullptr) {
    ghost->SetOn(false);
    ghost->Clear();
  }
  attackCount = 0;
  // 9
  attackSpeed = 1;
  moveSpeed = 1;
  // 10
  if (anim != nullptr) {
    anim->state().ClearTracks();
    anim->skeleton().SetToSetupPose();
    anim->skeleton().color = engine::Color::White();
    if (anim->skeleton().valid() && anim->skeleton().skinName() != anim->initialSkinName) {
      anim->skeleton().SetSkin(anim->initialSkinName);
    }
  }
  Idle();
  // 11
  hasSkill1 = true;
  hasSkill2 = true;
  hasSkill3 = true;
  hasSkill4 = true;
  // 12
  if (cd != nullptr) cd->SetActive(true);
  // 13
  if (ControlAI* ai = GetComponent<ControlAI>()) ai->ChangeAI(typeAI);
  // 14
  if (!IsUserHero()) {
    if (body != nullptr) body->layer = kEnemyLayer;
    if (hpBar != nullptr) hpBar->gameObject()->SetActive(true);
    return;
  }
  // 15
  if (body != nullptr) body->layer = kPlayerLayer;
  if (IsIllusion()) return;
  BindSkillButtons();
}

void PlayerAnim::ReadTableRows() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  if (const SkillInformation* row = cg->skillData.Find(heroID)) {
    skillDamageRate = row->skillDamageRate;
  } else {
    engine::Log::Error("hero ", heroID, " has no row in the skill table");
  }
  if (const CooldownInformation* row = cg->cooldownSkillData.Find(heroID)) {
    skillCooldown = row->timeCooldown;
  } else {
    engine::Log::Error("hero ", heroID, " has no row in the cooldown table");
  }
  // A decoy takes no skill buttons: it copies no images (a copy of the row's names would ask
  // the heap for room at a decoy's first spawn, mid-fight).
  if (IsIllusion()) return;
  if (const SkillImageInformation* row = cg->skillImageData.Find(heroID)) {
    skillSprite = row->images;
  } else {
    engine::Log::Error("hero ", heroID, " has no row in the skill image table");
  }
}

void PlayerAnim::BindSkillButtons() {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr) return;
  const int overlays = static_cast<int>(cg->cooldownImages.size());
  for (int i = 0; i < overlays; ++i) {
    if (i >= static_cast<int>(skillSprite.size())) break;
    const std::string& sprite = skillSprite[static_cast<std::size_t>(i)];
    if (i >= 1) {
      if (engine::Image* overlay = cg->cooldownImages[static_cast<std::size_t>(i - 1)]) {
        overlay->sprite = sprite;
        overlay->gameObject()->SetActive(false);
      }
    }
    if (i < static_cast<int>(cg->skillImages.size())) {
      if (engine::Image* icon = cg->skillImages[static_cast<std::size_t>(i)]) icon->sprite = sprite;
    }
    if (i < static_cast<int>(cg->skillButtons.size())) {
      if (engine::Button* button = cg->skillButtons[static_cast<std::size_t>(i)]) {
        if (auto* art = button->GetComponent<engine::Image>()) art->sprite = sprite;
        button->pressedSprite = sprite;
        button->pressedColor = kPressedColor;
      }
    }
  }
  // The dash keeps its own art; only its overlay is put away.
  if (cg->cooldownImages.size() > 4 && cg->cooldownImages[4] != nullptr) {
    cg->cooldownImages[4]->gameObject()->SetActive(false);
  }
}

void PlayerAnim::ReturnCarriedMarks() {
  // A mark, tie or hit effect still hanging on this hero from its last life goes back to its pool;
  // the references of the old life are dropped either way.
  if (tiedEfx != nullptr && tiedEfx->gameObject()->activeSelf() &&
      tiedEfx->transform().IsChildOf(transform()) && tiedEfx->owningPool() != nullptr) {
    tiedEfx->owningPool()->Despawn(tiedEfx);
  }
  tiedEfx = nullptr;
  merrithImprint = nullptr;
  selvaneImprint = nullptr;
  // A hit effect cut short when its hero left the field would stand frozen on it ever after.
  for (engine::Transform* child : transform().children()) {
    auto* pooled = child->gameObject()->GetComponent<PoolPrefab>();
    if (pooled == nullptr || !child->gameObject()->activeSelf()) continue;
    SpawnPool* pool = pooled->owningPool();
    if (pool != nullptr && (pool == SkillPool::pool || pool == EffectPool::pool)) {
      // Despawn moves nothing out of the children list, so the walk stays valid.
      pool->Despawn(pooled);
    }
  }
}

void PlayerAnim::OnDespawn() {
  EntityAnim::OnDespawn();
  ReturnMerrithImprint();
  ReturnTiedEfx();
}

void PlayerAnim::ReturnMerrithImprint() {
  ControlMerrithImprint* mark = merrithImprint;
  merrithImprint = nullptr;
  // A mark given back earlier may already serve another hero: only one still on this hero goes.
  if (mark == nullptr || !mark->transform().IsChildOf(transform())) return;
  if (mark->gameObject()->activeInHierarchy()) mark->OnDespawn();
}

void PlayerAnim::ReturnTiedEfx() {
  TiedEfx* visual = tiedEfx;
  tiedEfx = nullptr;
  if (visual == nullptr || !visual->transform().IsChildOf(transform())) return;
  if (visual->gameObject()->activeInHierarchy()) visual->OnDespawn();
}

void PlayerAnim::Update() {
  EntityAnim::Update();
  // The bar is a child of the mirrored hero: giving it the hero's scale keeps it reading left to
  // right.
  if (hpBar != nullptr) hpBar->transform().localScale = transform().localScale;
  if (rigidbody_ != nullptr && rigidbody_->gravityScale == 0 &&
      (rigidbody_->velocity.x != 0 || rigidbody_->velocity.y != 0)) {
    rigidbody_->velocity = {};
  }
}

void PlayerAnim::Attack() {
  lockedAttack = true;
  lockedSkill = true;
  lockedMove = true;
}

void PlayerAnim::Slip() { StartRoutine(CooldownSlip()); }

}  // namespace game
