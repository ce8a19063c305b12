// Cost of one drawn frame of a busy screen, headless on the software target: 200 sprites and
// shapes, lines, a particle burst, world text, and an interface of 40 buttons with labels in a
// list, a radial cooldown and a bar. The allocation counter shows what a steady frame asks of
// the heap (it should be nothing: textures and text rasters are cached, buffers reused).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UISystem.hpp"

namespace {

using namespace engine;

// Builds the whole screen in its constructor and then plays it one frame at a time through Frame.
// The engine owns the systems, so render is only a borrowed pointer that is good while engine
// lives.
struct Scene {
  Engine engine;
  RenderSystem* render = nullptr;
  ParticleSystem* sparks = nullptr;

  Scene() {
    // Seeded before the first draw from Random, so each run gets the same spots and colours and
    // timings can be compared. Another Random call placed ahead of the sprite loop would shift
    // them all.
    Random::Seed(3);
    RenderAssets::SetDirectory(GAME_ASSETS_DIR);
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    RenderOptions options;
    options.headless = true;
    auto owned = std::make_unique<RenderSystem>(options);
    // The pointer is taken before the move, as owned is null once AddSystem has been given the
    // system.
    render = owned.get();
    engine.AddSystem(std::move(owned));

    GameObject::Create("cam")->AddComponent<Camera>();
    for (int i = 0; i < 200; ++i) {
      auto* s = GameObject::Create("s")->AddComponent<SpriteRenderer>();
      s->transform().localPosition = {Random::Range(-8.0f, 8.0f), Random::Range(-4.0f, 4.0f), 0};
      s->size = {0.5f, 0.5f};
      // Shape goes by i % 2 and order by i % 5, so both shapes occur in each of the five sorting
      // orders, 20 sprites of each pairing.
      s->shape = i % 2 == 0 ? SpriteShape::Rectangle : SpriteShape::Ellipse;
      s->color = {Random::Value(), Random::Value(), Random::Value(), 1};
      s->sortingOrder = i % 5;
    }
    for (int i = 0; i < 10; ++i) {
      auto* l = GameObject::Create("l")->AddComponent<LineRenderer>();
      // Each line climbs one unit from left to right: the first from y -5 to -4, the last from 4
      // to 5.
      l->SetPositions({-8, static_cast<float>(i) - 5, 0}, {8, static_cast<float>(i) - 4, 0});
    }
    auto* label = GameObject::Create("t")->AddComponent<TextRenderer>();
    label->text = "Wave 3";
    sparks = GameObject::Create("p")->AddComponent<ParticleSystem>();
    // Looping keeps the burst emitting past its two seconds, through the warm-up and the timed
    // frames alike.
    sparks->loop = true;
    sparks->emissionRate = 120;
    sparks->duration = 2;

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* list = GameObject::Create("List", &canvas->transform());
    list->AddComponent<RectTransform>()->size = {300, 700};
    // 40 rows of 14 with 39 gaps of 4 come to 716, slightly more than the list's height of 700.
    list->AddComponent<VerticalLayout>()->spacing = 4;
    for (int i = 0; i < 40; ++i) {
      GameObject* b = GameObject::Create("Row" + std::to_string(i), &list->transform());
      b->AddComponent<RectTransform>()->size = {300, 14};
      b->AddComponent<Image>()->color = {0.2f, 0.3f, 0.6f, 1};
      b->AddComponent<Button>();
      GameObject* t = GameObject::Create("Label", &b->transform());
      t->AddComponent<RectTransform>()->size = {300, 14};
      auto* text = t->AddComponent<Text>();
      text->text = "Hero " + std::to_string(i);
      text->fontSize = 12;
    }
    GameObject* cd = GameObject::Create("Cooldown", &canvas->transform());
    cd->transform().localPosition = {500, -250, 0};
    cd->AddComponent<RectTransform>()->size = {120, 120};
    auto* img = cd->AddComponent<Image>();
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.4f;
    sparks->Play();
  }

  // One measured unit of work: the world is stepped first and then drawn, so the time covers both.
  void Frame() {
    engine.Step();
    render->Render();
  }
};

void BM_DrawnFrame(benchmark::State& state) {
  // The scene is built and warmed up before TimeFrames is called, which keeps set-up out of the
  // measured frames.
  Scene scene;
  for (int i = 0; i < 120; ++i) scene.Frame();  // caches filled, particle pool at its size
  bench::TimeFrames(state, [&] { scene.Frame(); });
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
