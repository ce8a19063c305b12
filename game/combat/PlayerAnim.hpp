// The hero base: every hero on the battlefield, the user's and the computer's, is one pooled
// PlayerAnim. It holds the stats, locks, availability flags and item flags of a life, resets
// them at spawn, runs the skill and dash cooldowns (on the HUD buttons for the user's hero, as
// flags for a computer hero) and the attack-chain window, resolves every hit that reaches it
// with the death that may follow (PlayerAnimDamage.cpp) and runs the status effects a hit
// carries (PlayerAnimStatus.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"
#include "game/combat/IEntity.hpp"

namespace engine {
class AfterImageTrail;
class GameObject;
class Rigidbody2D;
class Slider;
class Template;
}  // namespace engine

namespace game {

class ControlMerrithImprint;
class SelvaneImprint;
class TiedEfx;

class PlayerAnim : public EntityAnim, public IEntity {
 public:
  // The tint of a pressed skill button.
  static constexpr engine::Color kPressedColor{0.4f, 0.4f, 0.4f, 1};
  // How long computer heroes may react to a skill the user's hero has just used.
  static constexpr float kUseSkillSeconds = 0.5f;
  // The step of the user's cooldown sweep.
  static constexpr float kCooldownStep = 0.1f;

  // Animation names (designer).
  std::string die;
  std::string idle;
  std::string move;
  std::string stun;
  std::string slip_1;
  std::string slip_2;
  std::string slip_3;
  std::string knock_back;
  std::string mix_hit;

  bool isSpawnedNewEnemy = false;
  int heroID = 0;  // designer; 1-based
  int damage = 0;
  int hp = 0;
  int maxHP = 0;
  float baseSpeed = 0;  // designer
  float speed = 0;
  float baseCritRate = 0;  // designer
  float critRate = 0;
  float baseCritDamageRate = 0;  // designer
  float critDamageRate = 0;
  std::vector<float> skillDamageRate;
  std::vector<float> skillCooldown;
  float slipCooldown = 0;  // designer
  engine::GameObject* body = nullptr;  // designer: the hurtbox
  engine::AfterImageTrail* ghost = nullptr;  // designer
  std::vector<std::string> skillSprite;
  bool lockedSkill = false;
  bool lockedMove = false;
  bool lockedAttack = false;
  bool isAttack = false;
  bool isTied = false;
  bool isKnockBack = false;
  float rangeSlip = 0;  // designer
  int attackCount = 0;
  engine::RoutineHandle comboCoroutine;
  engine::RoutineHandle stunCoroutine;
  engine::RoutineHandle slowCoroutine;
  engine::RoutineHandle combo2Coroutine;
  engine::RoutineHandle despawnMerrithImprintCoroutine;
  float baseAttackSpeed = 1;  // designer
  float attackSpeed = 1;
  float baseMoveSpeed = 1;  // designer
  float moveSpeed = 1;
  float baseReduceDamageRate = 0;  // designer
  float reduceDamageRate = 0;
  bool isThrownAway = false;
  float posThrownAway = 0;
  bool isHit = false;
  bool hasSkill1 = true;
  bool hasSkill2 = true;
  bool hasSkill3 = true;
  bool hasSkill4 = true;
  bool hasSlip = true;  // designer value; every life starts with it again
  bool playerUseSkill = false;
  bool isSlow = false;
  bool isStun = false;
  bool isStopWatch = false;
  int typeAI = 0;
  float cooldownSkill3 = 0;
  bool isBloodScent = false;
  int armor = 0;
  bool isReceiveDamage = false;
  bool isGorewhet = false;
  bool isBarbcloak = false;
  bool isFuryfang = false;
  int furyfangCount = 0;
  int merrithImprintCount = 0;
  float rateDodge = 0;
  ControlMerrithImprint* merrithImprint = nullptr;
  SelvaneImprint* selvaneImprint = nullptr;
  engine::Slider* hpBar = nullptr;  // designer; computer heroes only
  float rateSlow = 0;
  float decreaseSpeed = 0;
  bool isDie = false;
  bool isCountEnemy = false;
  int countEnemy = 0;
  int combo = 0;
  float timeScaleAnim = 1;  // designer
  engine::GameObject* cd = nullptr;  // designer, may be absent
  const engine::Template* tiedEfxPrefab = nullptr;  // designer
  TiedEfx* tiedEfx = nullptr;

  // Virtual operations, in slot order.
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override { EntityAnim::Idle(); }
  void OnComplete(engine::TrackEntry& trackEntry) override { EntityAnim::OnComplete(trackEntry); }
  void OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override {
    EntityAnim::OnEvent(trackEntry, e);
  }
  void OnStart(engine::TrackEntry& trackEntry) override { EntityAnim::OnStart(trackEntry); }
  void Update() override;
  virtual void Attack();
  virtual engine::Routine CooldownSkill4();
  virtual void Die();
  virtual void Move() {}
  void ReceiveDamage(int _damage, Effect efx, float timeEfx, float rateSlow, engine::Vector3 firstPos,
                     bool _isBloodScent, bool isCinderplate, PlayerAnim* enemy) override;
  virtual void KnockBack();
  virtual void StartThroughAway(float timeEfx);
  virtual void Tied(float time);
  virtual void Skill1() {}
  virtual void Skill2() {}
  virtual void Skill3() {}
  virtual void Skill4() {}
  virtual void Slip();
  virtual void Stun(float time);

  // What the base must know of the hero it holds, answered by the hero classes themselves.
  // The gunner keeps its attack chain through a stun or a knock-back.
  [[nodiscard]] virtual bool KeepsAttackCountWhenHit() const { return false; }
  // The crossbow hero's decoy: never bound to the HUD.
  [[nodiscard]] virtual bool IsIllusion() const { return false; }
  // The duelist, whose hits light imprints.
  [[nodiscard]] virtual bool IsSelvane() const { return false; }
  // The crossbow hero, whose hits advance the three-stage mark on their target.
  [[nodiscard]] virtual bool IsMerrith() const { return false; }
  // Whether the StopWatch may be used while the skill lock is on. No hero may by default; the
  // knife thrower answers true outside her ultimate (isUlti false) and the blade master outside
  // his second skill (isUseSkill2 false).
  [[nodiscard]] virtual bool StopWatchAllowedWhileLocked() const { return false; }
  // Whether a press of skill `skill` (1 to 4) would find what it needs right now. Every skill
  // does by default; the swordsman's finisher needs an enemy in the air. The autoplay bot skips a
  // skill that would do nothing, as a player would.
  [[nodiscard]] virtual bool SkillFindsTarget(int /*skill*/) const { return true; }

  // The damage operation's helpers (PlayerAnimDamage.cpp).
  // The surviving victim's reaction and the user's hit counter.
  void Hit();
  // Restarts the 0.74 s reset of `combo` on this hero.
  void StartCombo();
  // maxHP and hp into the bar over a computer hero.
  void UpdateHPBar();
  // Restarts the 4 s life of the crossbow mark on this hero.
  void StartDespawnImprintCoroutine();

  // Status effects (PlayerAnimStatus.cpp). A second slow while one runs is ignored.
  void Slow(float rate, float time);
  // Ends the running slow early; its undo runs exactly once per slow.
  void StopSlow();
  // The pushes and the scripted throw, started on the hero by the damage operation.
  engine::Routine KnockBack(bool isLeft, float time);
  engine::Routine KnockBackMerrith(bool isLeft);
  engine::Routine OnThrownDunna();
  // The physics throw, started by StartThroughAway.
  engine::Routine ThrownAway(float time);
  // The tie, started by Tied.
  engine::Routine OnTied(float time);
  // The end of a stun, a push or a throw: frees the hero and returns it to idle unless another
  // of them still holds it (or it is dead); the last one to end frees it.
  void FreeAfterStatus();

  void StartCooldownSkill1();
  void StartCooldownSkill2();
  void StartCooldownSkill3();
  void StartCooldownSkill4();
  engine::Routine CooldownSkill1();
  engine::Routine CooldownSkill2();
  engine::Routine CooldownSkill3();
  engine::Routine CooldownSlip();

  // The short "a skill was used" signal that computer heroes dodge.
  engine::Routine OnUseSkill();
  // The attack-chain window: the chain restarts once the entry's animation has had its time.
  engine::Routine Combo(engine::TrackEntry* track);
  void StopCombo();

  // round(rate of the skill x damage), taken in single precision; index 0 is skill 1.
  [[nodiscard]] int CountDamageSkill(int skillIndex) const;

  [[nodiscard]] bool IsUserHero() const;
  [[nodiscard]] engine::Rigidbody2D* rigidbody() const { return rigidbody_; }

  void Awake() override;

 protected:
  // A plain cooldown: a computer hero's flag, or the HUD overlay and button of the user's hero.
  engine::Routine PlainCooldown(float cooldown, int overlay, int button, bool PlayerAnim::*flag);

 private:
  void BindSkillButtons();
  void ReadTableRows();
  void ReturnCarriedMarks();
  // The crossbow mark and the tie visual this hero carries go back to their pool, each only
  // while it still hangs on this hero; the fields are cleared either way.
  void ReturnMerrithImprint();
  void ReturnTiedEfx();

  // Steps of the damage operation.
  void SpawnHitEffect();
  [[nodiscard]] int CountMerrithImprint(int d);
  void ShowDecreaseHP(int reduced);
  void ApplyEffect(Effect efx, float timeEfx, float rateSlow, engine::Vector3 firstPos);
  engine::Routine DespawnImprint();
  engine::Routine ResetCombo();

  // Steps of the status effects.
  engine::Routine OnSlow(float time);
  void UndoSlow();
  void Unlock();
  // Pushes that overlap end as one: only the push started last ends the push state.
  void EndPush(unsigned push);

  engine::Rigidbody2D* rigidbody_ = nullptr;
  bool designerHasSlip_ = true;
  unsigned pushSerial_ = 0;  // the push started last
};

}  // namespace game
