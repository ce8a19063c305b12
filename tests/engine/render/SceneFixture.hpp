// A headless engine with the input, interface and render systems in their required order, and
// helpers to read back what a frame drew in world or screen coordinates.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UISystem.hpp"

namespace enginetest {

using engine::Color;
using engine::Rgba8;
using engine::Vector2;
using engine::Vector3;

inline Rgba8 ToRgba(Color c) {
  auto ch = [](float v) { return static_cast<uint8_t>(engine::Clamp01(v) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), 255};
}

inline std::ostream& operator<<(std::ostream& out, const Rgba8& c) {
  return out << "rgba(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << "," << int{c.a} << ")";
}

// Where tests write files: the build folder under ctest, else the system's temporary folder.
inline std::filesystem::path TestOutputDir() {
  const char* dir = std::getenv("GAME_BUILD_DIR");
  return dir != nullptr && *dir != '\0' ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

// A folder of images made by a test, which the drawing reads its images from while it lives.
class TestImages final {
 public:
  explicit TestImages(const std::string& name) : dir_(TestOutputDir() / name), saved_(engine::RenderAssets::Directory()) {
    std::filesystem::create_directories(dir_);
    engine::RenderAssets::SetDirectory(dir_.string());
  }
  ~TestImages() { engine::RenderAssets::SetDirectory(saved_); }
  TestImages(const TestImages&) = delete;
  TestImages& operator=(const TestImages&) = delete;

  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }
  // An RGBA PNG of w x h pixels under the folder, given row by row from the top; a single colour
  // fills it all. False when it cannot be written.
  bool Write(const std::string& file, int w, int h, std::initializer_list<Rgba8> pixels) const {
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (img == nullptr) return false;
    auto* px = static_cast<Uint32*>(img->pixels);
    const std::vector<Rgba8> given(pixels);
    for (int i = 0; i < w * h; ++i) {
      const Rgba8 c = given.size() == 1 ? given[0] : i < static_cast<int>(given.size()) ? given[static_cast<std::size_t>(i)] : Rgba8{};
      px[i] = SDL_MapRGBA(img->format, c.r, c.g, c.b, c.a);
    }
    std::filesystem::create_directories((dir_ / file).parent_path());
    const bool ok = IMG_SavePNG(img, (dir_ / file).c_str()) == 0;
    SDL_FreeSurface(img);
    return ok;
  }

 private:
  std::filesystem::path dir_;
  std::string saved_;
};

// Colours far enough apart that a pixel's identity is never in doubt.
inline constexpr Color kBackground{0.0f, 0.0f, 0.4f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kYellow{1, 1, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};

// Helpers are public so that tables of cases can drive the fixture from lambdas.
class SceneTest : public ::testing::Test {
 public:
  explicit SceneTest(int width = 1280, int height = 720) {
    engine::Input::Reset();
    engine::Random::Seed(7);
    engine.AddSystem(std::make_unique<engine::InputSystem>());
    engine.AddSystem(std::make_unique<engine::UISystem>());
    engine::RenderOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    engine.AddSystem(std::make_unique<engine::RenderSystem>(options));
  }
  ~SceneTest() override { engine::Input::Reset(); }

  engine::RenderSystem& render() { return *engine.FindSystem<engine::RenderSystem>(); }
  engine::UISystem& ui() { return *engine.FindSystem<engine::UISystem>(); }

  // A main camera looking at `centre`, showing orthographicSize world units above and below it.
  engine::Camera* MakeCamera(Vector2 centre = {}, float size = 5) {
    engine::GameObject* o = engine::GameObject::Create("Main Camera");
    o->tag = "MainCamera";
    o->transform().localPosition = centre;
    auto* cam = o->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    cam->backgroundColor = kBackground;
    return cam;
  }

  // The last rendered frame at a screen point (pixels, y up).
  Rgba8 ScreenPixel(Vector2 screen) {
    int x = static_cast<int>(screen.x);
    int y = engine::Screen::height() - 1 - static_cast<int>(screen.y);
    return render().PixelAt(x, y);
  }
  Rgba8 WorldPixel(Vector2 world) { return ScreenPixel(engine::Camera::main()->WorldToScreenPoint(world)); }

  engine::Engine engine;
};

}  // namespace enginetest
