/*
 * Builds the loading scene and the game scene in code, taking the game scene's art, layout and
 * tuning from scenes/game.json. RegisterGameScenes parses that file once and registers a builder
 * for each scene; the game builder keeps the parsed values and a pointer to the tables for
 * whenever it runs. It creates the camera, match controller, save manager, pools, sound, screens
 * and ads in turn, and later steps use pointers from earlier ones, so the order matters. Several
 * screens receive their settings through static members, which are filled before the screens are
 * built. The Init component comes last and is handed the main objects. Separately,
 * DecodeFirstScreenAhead reads the same file for the images to decode early.
 */
#include "game/core/scene/GameScenes.hpp"

#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/ads/ManagerAds.hpp"
#include "game/core/ads/NoticeLine.hpp"
#include "game/core/ads/VideoOverlay.hpp"
#include "game/core/match/CameraInfluence.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/EffectSoundPool.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UIGameplay.hpp"
#include "game/core/screen/ControlCampaignReward.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/screen/UIVersus.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/core/startup/Init.hpp"
#include "game/core/startup/Loading.hpp"
#include "game/core/startup/MultiScreen.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/ui/ControlCounterRow.hpp"
#include "game/ui/ControlDailyReward.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UICounterList.hpp"
#include "game/ui/UIDailyReward.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/UICoin.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::TemplateValues;

// The parsed scene file together with the name its values go by. Of builds its view from the
// addresses of `name` and `doc`, so the object has to stay alive and in place while such a view is
// in use.
struct SceneValues {
  std::string name = "game";
  nlohmann::json doc;
  [[nodiscard]] TemplateValues Of(const std::string& section) const {
    return TemplateValues(&name, &doc).Child(section);
  }
};

// A field that is absent or empty gives null without trying to load anything, so a sound can be
// left out of the scene file.
std::shared_ptr<engine::AudioClip> Clip(const TemplateValues& v, const std::string& field) {
  std::string path = v.String(field, "");
  return path.empty() ? nullptr : engine::AudioClip::Load(path);
}

// A music track: streamed from its file as it plays.
std::shared_ptr<engine::AudioClip> Music(const TemplateValues& v, const std::string& field) {
  std::string path = v.String(field, "");
  return path.empty() ? nullptr : engine::AudioClip::LoadMusic(path);
}

// A list of template names; null or "" leaves a slot empty (a hero not built yet).
std::vector<const engine::Template*> Templates(const TemplateValues& v, const std::string& field) {
  std::vector<const engine::Template*> out;
  // An absent field and one that is not a list both count as an empty list.
  if (!v.Has(field) || !v.Raw()[field].is_array()) return out;
  for (const nlohmann::json& entry : v.Raw()[field]) {
    const bool named = entry.is_string() && !entry.get<std::string>().empty();
    // An unnamed entry is pushed as null instead of being skipped, so the entries after it keep
    // their index: ["a", "", "b"] gives three slots with the middle one empty.
    out.push_back(named ? engine::TemplateLibrary::Get(entry.get<std::string>()) : nullptr);
  }
  return out;
}

const engine::Template* TemplateOf(const TemplateValues& v, const std::string& field) {
  std::string name = v.String(field, "");
  return name.empty() ? nullptr : engine::TemplateLibrary::Get(name);
}

std::vector<std::string> Strings(const TemplateValues& v, const std::string& field) {
  std::vector<std::string> out;
  if (!v.Has(field) || !v.Raw()[field].is_array()) return out;
  // An entry that is not a string becomes "", which keeps the positions of the entries behind it,
  // as callers may look pictures up by index.
  for (const nlohmann::json& entry : v.Raw()[field]) out.push_back(entry.is_string() ? entry.get<std::string>() : "");
  return out;
}

// The reward, quest and achievement panels: their designer values and their row kinds.
void ReadRewardPanels(const SceneValues& values) {
  ControlDailyReward::RegisterBuilder();
  ControlQuest::RegisterBuilder();
  ControlAchievement::RegisterBuilder();
  UIDailyReward::rowTemplate = values.Of("DailyReward").String("btn", "");
  UI7DaysReward::settings = RewardPanelSettings::Read(values.Of("FirstWeek"));
  UIPack::settings = RewardPanelSettings::Read(values.Of("RandomReward"));
  // The weights are static and outlive the scene. Without the clear, building the scene a second
  // time would append a second set behind the first.
  UIPack::weights.clear();
  // The nested defaults make an absent section or an absent list an empty loop. value() works on
  // JSON objects only, which ReadSceneValues has ensured for the document itself.
  for (const nlohmann::json& w : values.doc.value("RandomReward", nlohmann::json::object()).value("weights", nlohmann::json::array())) {
    // A weight that is not a whole number counts as 0 and still takes its place, so the weights
    // after it do not shift.
    UIPack::weights.push_back(w.is_number_integer() ? w.get<int>() : 0);
  }
  UIRandomReward::pictures = Strings(values.Of("RandomReward"), "pictures");
  UIDailyQuest::settings = RewardPanelSettings::Read(values.Of("DailyQuest"));
  UIAchievement::settings = RewardPanelSettings::Read(values.Of("Achievement"));
}

// Creates an object in the interface time domain, before the caller adds any component to it.
GameObject* Manager(const std::string& name) {
  GameObject* o = GameObject::Create(name);
  o->SetDomain(engine::TimeDomain::Interface);
  return o;
}

// Uses fixed texts and sizes and takes nothing from the scene file. The Loading component gets the
// index of the scene to go to and the empty label that shows its value.
void BuildLoadingScene() {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->SetDomain(engine::TimeDomain::Interface);
  canvasObject->AddComponent<engine::Canvas>(engine::CanvasMode::Screen);
  widgets::FullScreen(&canvasObject->transform(), "Backdrop")->AddComponent<engine::Image>()->color = widgets::colors::kPanel;
  widgets::Label(&canvasObject->transform(), "Title", "LOADING", {0, 60}, {600, 80}, 56, widgets::colors::kAccent);
  Loading* loading = canvasObject->AddComponent<Loading>();
  loading->gameSceneIndex = kGameScene;
  loading->valueTxt = widgets::Label(&canvasObject->transform(), "Value", "", {0, -30}, {300, 60}, 40);
}

// Runs each time the game scene is built, so whatever it appends to static members has to be
// cleared first. `tables` must outlive the scene, because the shop and character screens keep its
// address.
void BuildGameScene(const GameTables& tables, const SceneValues& values) {
  // Battlefield: camera and background, in the game's time domain.
  TemplateValues cameraValues = values.Of("Camera");
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->tag = "MainCamera";
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->orthographicSize = cameraValues.Float("orthographicSize", 3.6f);
  camera->backgroundColor = cameraValues.Colour("backgroundColor", engine::Color{0.35f, 0.55f, 0.8f, 1});
  cameraObject->transform().localPosition = {0, 0, -10};
  auto* rig = cameraObject->AddComponent<engine::CameraRig>();
  rig->smoothTime = cameraValues.Float("smoothTime", 0.3f);

  TemplateValues bgValues = values.Of("Background");
  GameObject* bg = GameObject::Create("Background");
  auto* bgSprite = bg->AddComponent<engine::SpriteRenderer>();
  bgSprite->sprite = bgValues.String("sprite", "images/backgrounds/battlefield.png");
  bgSprite->size = bgValues.Vec2("size", {12.8f, 7.2f});
  // The low default order draws the battlefield behind sprites of a higher order.
  bgSprite->sortingOrder = bgValues.Int("sortingOrder", -100);
  bg->AddComponent<MoveBG>()->rate = bgValues.Float("rate", 0.0f);

  // Long-lived managers, in the interface domain so they run through a pause.
  TemplateValues cgValues = values.Of("ControlGame");
  auto* controlGame = Manager("ControlGame")->AddComponent<ControlGame>();
  // Assigns only the GameTables base of the controller, which copies the tables into it and leaves
  // its other members alone.
  static_cast<GameTables&>(*controlGame) = tables;
  // The member's present value serves as the fallback, so a field absent from the scene file keeps
  // the default set in the class. The influence area below is read the same way.
  controlGame->leftDown = cgValues.Vec2("leftDown", controlGame->leftDown);
  controlGame->upRight = cgValues.Vec2("upRight", controlGame->upRight);
  controlGame->mainMusic = Music(cgValues, "mainMusic");
  controlGame->campaign = Music(cgValues, "campaign");
  controlGame->survival = Music(cgValues, "survival");
  controlGame->tournament = Music(cgValues, "tournament");
  controlGame->win = Clip(cgValues, "win");
  controlGame->lose = Clip(cgValues, "lose");
  controlGame->camera = rig;
  // Every built hero from the list of heroes; the slots of heroes not built yet stay empty and
  // the match controller puts a built one in their place.
  controlGame->players.assign(tables.heroData.heroData.size(), nullptr);
  controlGame->enemies.assign(tables.heroData.heroData.size(), nullptr);
  for (const HeroEntry& hero : HeroList::All()) {
    // Hero ids count from 1 and slots from 0, so hero 3 fills slot 2. An id outside the table is
    // skipped, since it would write past the end of both lists: with 10 rows, ids 0 and 11 are
    // ignored.
    if (hero.heroID < 1 || hero.heroID > static_cast<int>(controlGame->players.size())) continue;
    const auto slot = static_cast<std::size_t>(hero.heroID - 1);
    controlGame->players[slot] = engine::TemplateLibrary::Get(hero.playerTemplate);
    controlGame->enemies[slot] = engine::TemplateLibrary::Get(hero.enemyTemplate);
  }
  controlGame->receiveDamageEffect = Templates(cgValues, "receiveDamageEffect");
  controlGame->cinderplate = TemplateOf(cgValues, "cinderplate");
  controlGame->shield = TemplateOf(cgValues, "shield");
  controlGame->merrithImprint = TemplateOf(cgValues, "merrithImprint");
  controlGame->decreaseHP = TemplateOf(cgValues, "decreaseHP");
  controlGame->itemEffect = TemplateOf(cgValues, "itemEffect");
  // The point the tournament camera holds on, and the rig's influence area of the open field.
  GameObject* cameraTarget = GameObject::Create("CameraTarget");
  const engine::Vector2 targetAt = cgValues.Vec2("taggetCam", {0, 0});
  cameraTarget->transform().localPosition = {targetAt.x, targetAt.y, 0};
  controlGame->taggetCam = &cameraTarget->transform();
  controlGame->influTrigger = GameObject::Create("InfluTrigger");
  TemplateValues influValues = values.Of("InfluTrigger");
  auto* influence = controlGame->influTrigger->AddComponent<CameraInfluence>();
  influence->layoutSize = influValues.Vec2("layoutSize", influence->layoutSize);
  influence->safeMin = influValues.Vec2("safeMin", influence->safeMin);
  influence->safeMax = influValues.Vec2("safeMax", influence->safeMax);
  influence->subjectMin = influValues.Vec2("subjectMin", influence->subjectMin);
  influence->subjectMax = influValues.Vec2("subjectMax", influence->subjectMax);

  auto* gameManager = Manager("GameManager")->AddComponent<GameManager>(
      values.Of("GameManager").String("FirstPlay", "FirstPlay"));
  // The save manager is given the controller, whose own copy of the tables was filled above, and
  // not the caller's `tables`.
  gameManager->SetTables(controlGame);

  // The pools are created without Manager, so they are not moved to the interface domain as the
  // managers are. Only the UI pool is kept in a variable, because Init needs it.
  GameObject::Create("SkillPool")->AddComponent<SkillPool>();
  GameObject::Create("EffectPool")->AddComponent<EffectPool>();
  GameObject::Create("EffectSoundPool")->AddComponent<EffectSoundPool>();
  GameObject::Create("EnemyPool")->AddComponent<EnemyPool>();
  GameObject::Create("PlayerPool")->AddComponent<PlayerPool>();
  auto* uiPool = GameObject::Create("UIPool")->AddComponent<UIPool>();

  TemplateValues soundValues = values.Of("SoundManager");
  GameObject* soundObject = Manager("SoundManager");
  auto* sound = soundObject->AddComponent<SoundManager>();
  // Unlike the optional templates read through TemplateOf, this one has a named fallback, so an
  // absent field still asks the library for "effect_audio".
  sound->effectPrefab = engine::TemplateLibrary::Get(soundValues.String("effectPrefab", "effect_audio"));
  // Effects and music hang under the sound object as two separate children; only the music child
  // gets its audio source here, set to loop.
  sound->effect = GameObject::Create("Effect", &soundObject->transform());
  sound->music = GameObject::Create("Music", &soundObject->transform())->AddComponent<engine::AudioSource>();
  sound->music->loop = true;

  // The screens: a pixel canvas, the scaler that fits the 1280 x 720 layout to the screen, and
  // the two screen sets under it.
  TemplateValues uiValues = values.Of("UI");
  GameObject* uiObject = Manager("UI");
  auto* canvas = uiObject->AddComponent<engine::Canvas>(engine::CanvasMode::Screen);
  auto* ui = uiObject->AddComponent<UI>();
  ui->click = Clip(uiValues, "click");
  GameObject* scaler = widgets::Node(&uiObject->transform(), "Scaler", {0, 0}, {1280, 720});
  // Static like the pack weights, so it is emptied before each build to keep the offers from
  // doubling.
  UICoin::offers.clear();
  for (const auto& offer : values.doc.value("CoinShop", nlohmann::json::array())) {
    // Only a list of exactly two whole numbers becomes an offer. Anything else, such as [100] or
    // [100, "5"], is dropped and the later offers move up.
    if (offer.is_array() && offer.size() == 2 && offer[0].is_number_integer() && offer[1].is_number_integer()) {
      UICoin::offers.push_back({offer[0].get<int>(), offer[1].get<int>()});
    }
  }
  // The static settings from here on are filled before the first Build call below, so a screen can
  // already rely on them while it is being built.
  UICampaign::settings = CampaignSettings::Read(values.Of("Campaign"));
  UISurvival::settings = SurvivalSettings::Read(values.Of("Survival"), Strings(values.Of("HUD"), "icons"));
  UITournament::settings = TournamentSettings::Read(values.Of("Tournament"), Strings(values.Of("HUD"), "icons"));
  UICharacter::settings = CharacterSettings::Read(values.Of("Character"), Strings(values.Of("HUD"), "icons"));
  UIHero::settings = HeroShopSettings::Read(values.Of("HeroShop"), Strings(values.Of("HUD"), "icons"));
  UIItem::settings = ItemShopSettings::Read(values.Of("ItemShop"));
  UIOnlineReward::settings = OnlineRewardSettings::Read(values.Of("OnlineReward"));
  ReadRewardPanels(values);
  // Set only after the Read calls, because each of those assigns the whole settings object and
  // would overwrite a pointer stored earlier. These point at the caller's tables, not at the
  // controller's copy.
  UICharacter::settings.tables = &tables;
  UIHero::settings.tables = &tables;
  UIItem::settings.tables = &tables;
  ui->mainMenu = UIMainMenu::Build(&scaler->transform());
  ui->mainMenu->mainMenu = controlGame->mainMusic;
  TemplateValues hudValues = values.Of("HUD");
  HudArt art;
  art.attackSprite = hudValues.String("attackSprite", "");
  art.dashSprite = hudValues.String("dashSprite", "");
  art.joystickSprite = hudValues.String("joystickSprite", "");
  art.knobSprite = hudValues.String("knobSprite", "");
  art.icons = Strings(hudValues, "icons");
  TemplateValues ingameValues = values.Of("Ingame");
  IngameArt panels;
  // Pairs each field name with the string it fills. At least one entry has to spell out std::pair,
  // or the type of the list could not be deduced from bare braces. A field absent from the file
  // leaves its string empty.
  for (auto [field, target] : {std::pair{"pauseSprite", &panels.pauseSprite}, {"musicOn", &panels.musicOn},
                               {"musicOff", &panels.musicOff}, {"effectOn", &panels.effectOn},
                               {"effectOff", &panels.effectOff}, {"coinSprite", &panels.coinSprite},
                               {"gemSprite", &panels.gemSprite}, {"winStamp", &panels.winStamp},
                               {"loseStamp", &panels.loseStamp}, {"pauseTitle", &panels.pauseTitle},
                               {"continueText", &panels.continueText}, {"quitText", &panels.quitText},
                               {"musicText", &panels.musicText}, {"effectText", &panels.effectText},
                               {"winTitle", &panels.winTitle}, {"nextText", &panels.nextText},
                               {"menuText", &panels.menuText}, {"loseTitle", &panels.loseTitle},
                               {"loseText", &panels.loseText}, {"replayText", &panels.replayText},
                               {"storeText", &panels.storeText}}) {
    *target = ingameValues.String(field, "");
  }
  panels.rowSpacing = ingameValues.Float("rowSpacing", 0);
  ControlCampaignReward::RegisterBuilder();
  panels.rewardRow = TemplateOf(ingameValues, "rewardRow");
  panels.rewardEffect = TemplateOf(ingameValues, "rewardEffect");
  // Appended in table order, so sprite i belongs to item table row i.
  for (const ItemInfo& item : tables.itemData.itemData) panels.itemSprite.push_back(item.image);
  // Both art structs have to be complete by now, since this call builds the panels from them.
  ui->ingame = UIIngame::Build(&scaler->transform(), art, panels);
  const UIGameplay* hud = ui->ingame->gameplay;
  // These widgets exist only once UIIngame::Build has returned, so the controller gets its
  // buttons, images and joystick here and not where its other fields are set.
  controlGame->skillButtons = hud->skillButtons;
  controlGame->skillImages = hud->skillImages;
  controlGame->cooldownImages = hud->cooldownImages;
  controlGame->joystick = hud->joystick;
  // The controller is looked up at each use instead of being captured, and with none present the
  // call does nothing.
  ui->ingame->useItem = [] { if (ControlGame::ins != nullptr) ControlGame::ins->UseItem(); };
  // The tournament's versus intro, over everything else while a tournament match opens.
  UIVersus* versus = UIVersus::Build(&scaler->transform(), values.Of("Versus"));
  controlGame->startTour = versus->gameObject();

  TemplateValues screenValues = values.Of("MultiScreen");
  auto* multi = uiObject->AddComponent<MultiScreen>();
  multi->canvas = canvas;
  multi->scaler = scaler;
  // Needs all three roots, so this component is filled in after the main menu, the match screens
  // and the versus intro are built.
  multi->menus = {ui->mainMenu->gameObject(), ui->ingame->gameObject(), versus->gameObject()};
  multi->screenSize = screenValues.Vec2("screenSize", {1280, 720});
  multi->bg = bg;
  multi->framing = influence;

  auto* ads = Manager("ManagerAds")->AddComponent<ManagerAds>();
  // Over every screen, in this order: the age question, the video stand-in, the notice line.
  ManagerAds::AgeGate ageGate = ManagerAds::BuildAgeGate(&uiObject->transform());
  controlGame->panel18 = ageGate.panel;
  controlGame->age = ageGate.input;
  // Like the age question, the overlay and the notice line hang directly from the UI object,
  // beside the scaler and not under it.
  VideoOverlay::Build(&uiObject->transform());
  NoticeLine::Build(&uiObject->transform());

  // Comes last because it takes pointers to objects made throughout this function.
  auto* init = Manager("Init")->AddComponent<Init>();
  init->controlGame = controlGame;
  init->gameManager = gameManager;
  init->pool = uiPool;
  init->ui = ui;
  init->soundManager = sound;
  init->ads = ads;
}

// Fills `values` from the scene file, or returns false with the reason in `error`. Fields inside
// the file are not checked here; the builders fall back to defaults for absent ones, so even an
// empty object is accepted.
bool ReadSceneValues(SceneValues& values, std::string& error) {
  std::string path = engine::TemplateLibrary::AssetsDirectory() + "/scenes/game.json";
  std::ifstream in(path);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  // With the last argument false, a syntax error gives a discarded value instead of an exception,
  // and the next test picks it up.
  values.doc = nlohmann::json::parse(in, nullptr, false);
  if (values.doc.is_discarded() || !values.doc.is_object()) {
    error = path + " is not a JSON object";
    return false;
  }
  return true;
}

}  // namespace

// Parses the scene file on its own, so it does not depend on RegisterGameScenes having run. A file
// that cannot be read gives an empty list.
std::vector<std::string> FirstScreenImages() {
  SceneValues values;
  std::string error;
  // A scene file that does not read is reported when the scenes are registered.
  if (!ReadSceneValues(values, error)) return {};
  return Strings(values.Of("Loading"), "decodeAhead");
}

void DecodeFirstScreenAhead() { engine::RenderAssets::DecodeAhead(FirstScreenImages()); }

// The file is read before either scene is registered, so a failure returns false with no scene
// added.
bool RegisterGameScenes(engine::Engine& engine, const GameTables& tables, std::string& error) {
  // Shared because the builder below outlives this call and may run more than once; its copy of
  // the pointer keeps the parsed document alive.
  auto values = std::make_shared<SceneValues>();
  if (!ReadSceneValues(*values, error)) return false;
  engine.scenes().Register(kLoadingScene, "Loading", [] { BuildLoadingScene(); });
  // Only the address is captured, so the caller has to keep the tables alive for as long as the
  // game scene can be built or used.
  const GameTables* t = &tables;
  engine.scenes().Register(kGameScene, "Game", [t, values] { BuildGameScene(*t, *values); });
  return true;
}

}  // namespace game
