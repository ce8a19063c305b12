// What a headless frame draws: shapes where they belong, sorting order then creation order on
// top, widths that never go negative, magenta for a missing image, text rasterised once.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include <SDL_image.h>

#include "engine/core/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/SceneFixture.hpp"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

SpriteRenderer* MakeSprite(Vector2 at, Vector2 size, Color color, int order = 0,
                           engine::SpriteShape shape = engine::SpriteShape::Rectangle) {
  GameObject* o = GameObject::Create("sprite");
  o->transform().localPosition = at;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->size = size;
  s->color = color;
  s->sortingOrder = order;
  s->shape = shape;
  return s;
}

Rgba8 FilePixel(SDL_Surface* s, Vector2 screen) {
  int x = static_cast<int>(screen.x), y = s->h - 1 - static_cast<int>(screen.y);
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
             s->format->BytesPerPixel);
  Rgba8 c;
  SDL_GetRGBA(pixel, s->format, &c.r, &c.g, &c.b, &c.a);
  c.a = 255;
  return c;
}

class DrawingTest : public SceneTest {};

TEST_F(DrawingTest, ScreenshotShowsShapesInPlaceAndStackedBySortingThenCreation) {
  engine::Camera* cam = MakeCamera();
  MakeSprite({-4, 0}, {2, 2}, kRed);
  MakeSprite({4, 0}, {2, 2}, kGreen, 0, engine::SpriteShape::Ellipse);
  // The higher order wins although it was made first.
  MakeSprite({0, 3}, {2, 2}, kYellow, 5);
  MakeSprite({0, 3}, {2, 2}, kWhite, 0);
  // Equal orders: the later one is on top.
  MakeSprite({0, -3}, {2, 2}, kWhite, 2);
  MakeSprite({0, -3}, {2, 2}, kRed, 2);

  std::string path = (TestOutputDir() / "render_test_shot.png").string();
  std::filesystem::remove(path);
  render().RequestScreenshot(path);
  engine.Step();
  ASSERT_TRUE(render().lastScreenshotWritten());
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 1280);
  EXPECT_EQ(shot->h, 720);

  struct Probe {
    Vector2 world;
    Color expected;
  } probes[] = {
      {{-4, 0}, kRed},          {{-4.8f, 0.8f}, kRed},     {{-5.2f, 0}, kBackground},
      {{4, 0}, kGreen},         {{4.8f, 0.8f}, kBackground},  // outside the ellipse, inside its box
      {{0, 3}, kYellow},        {{0, -3}, kRed},           {{0, 0}, kBackground},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(FilePixel(shot, cam->WorldToScreenPoint(p.world)), ToRgba(p.expected))
        << "at " << p.world.x << "," << p.world.y;
  }
  SDL_FreeSurface(shot);
}

TEST_F(DrawingTest, HeadlessDrawsOnlyWhenAScreenshotIsDue) {
  engine::RenderOptions options;
  options.headless = true;
  options.width = 320;
  options.height = 180;
  options.screenshotPath = (TestOutputDir() / "render_test_frame3.png").string();
  options.screenshotFrame = 3;
  std::filesystem::remove(options.screenshotPath);
  engine::RenderSystem shooter(options);
  for (int frame = 1; frame <= 3; ++frame) {
    engine.Step();
    uint64_t before = shooter.pass();
    shooter.OnDraw();  // as the engine's draw phase would, for this second system
    EXPECT_EQ(shooter.pass() - before, frame == 3 ? 1u : 0u) << "frame " << frame;
  }
  EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
  EXPECT_EQ(engine::Screen::width(), 320);
}

TEST_F(DrawingTest, MirroredSpritesShowTheirImageReversed) {
  TestImages images("render_test_assets");
  // A 2 x 1 image: red on the left, green on the right.
  ASSERT_TRUE(images.Write("halves.png", 2, 1, {ToRgba(kRed), ToRgba(kGreen)}));

  MakeCamera();
  struct Case {
    const char* name;
    bool flipX;
    float scaleX;
    float rotation;
    Color left;
  } cases[] = {
      {"plain", false, 1, 0, kRed},
      {"flipX", true, 1, 0, kGreen},
      {"negative scale", false, -1, 0, kGreen},
      {"flipX and negative scale", true, -1, 0, kRed},
      {"half turn", false, 1, 180, kGreen},
  };
  for (const Case& c : cases) {
    SpriteRenderer* s = MakeSprite({0, 0}, {4, 2}, kWhite);
    s->sprite = "halves.png";
    s->flipX = c.flipX;
    s->transform().localScale.x = c.scaleX;
    s->transform().localRotation = c.rotation;
    (void)render().CaptureToSurface();
    Color right = c.left == kRed ? kGreen : kRed;
    EXPECT_EQ(WorldPixel({-1, 0}), ToRgba(c.left)) << c.name;
    EXPECT_EQ(WorldPixel({1, 0}), ToRgba(right)) << c.name;
    s->gameObject()->SetActive(false);
  }
}

// What shows through an image or a panel: an opaque image at full strength covers, one with
// transparent pixels or a see-through tint blends, a see-through panel blends; the same at the
// sizes and steady tints an image is first and then again drawn at (copies of it are kept per
// size and tint).
TEST_F(DrawingTest, OnlyWhatIsSeeThroughBlendsWithWhatIsBeneath) {
  TestImages images("render_test_assets");
  // 2 x 1 images: green and blue, opaque; green and nothing.
  ASSERT_TRUE(images.Write("opaque.png", 2, 1, {ToRgba(kGreen), {0, 0, 255, 255}}));
  ASSERT_TRUE(images.Write("holed.png", 2, 1, {ToRgba(kGreen), {0, 0, 255, 0}}));
  MakeCamera();
  MakeSprite({0, 0}, {8, 4}, kRed, 0);  // what lies beneath
  const struct Case {
    const char* name;
    const char* sprite;  // empty: a panel
    float alpha;
    float width;
    Rgba8 left, right;
  } cases[] = {
      {"opaque image", "opaque.png", 1, 4, {0, 255, 0, 255}, {0, 0, 255, 255}},
      {"opaque image drawn again", "opaque.png", 1, 4, {0, 255, 0, 255}, {0, 0, 255, 255}},
      {"opaque image at another size", "opaque.png", 1, 6, {0, 255, 0, 255}, {0, 0, 255, 255}},
      {"image with a hole", "holed.png", 1, 4, {0, 255, 0, 255}, {255, 0, 0, 255}},
      {"opaque image, half tint", "opaque.png", 0.5f, 4, {128, 128, 0, 255}, {128, 0, 128, 255}},
      // A tint asked for on two frames running is drawn into a kept copy: the same look.
      {"half tint again, into a copy", "opaque.png", 0.5f, 4, {128, 128, 0, 255}, {128, 0, 128, 255}},
      {"half tint from its copy", "opaque.png", 0.5f, 4, {128, 128, 0, 255}, {128, 0, 128, 255}},
      {"image with a hole, half tint", "holed.png", 0.5f, 6, {128, 128, 0, 255}, {255, 0, 0, 255}},
      {"image with a hole, half tint from its copy", "holed.png", 0.5f, 6, {128, 128, 0, 255}, {255, 0, 0, 255}},
      {"half panel", "", 0.5f, 4, {128, 128, 0, 255}, {128, 128, 0, 255}},
  };
  auto near = [](Rgba8 a, Rgba8 b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
  };
  for (const Case& c : cases) {
    const bool panel = c.sprite[0] == '\0';
    SpriteRenderer* s = MakeSprite({0, 0}, {c.width, 2}, {panel ? 0.0f : 1.0f, 1, panel ? 0.0f : 1.0f, c.alpha}, 1);
    s->sprite = c.sprite;
    (void)render().CaptureToSurface();
    const float quarter = c.width / 4;
    const Rgba8 left = WorldPixel({-quarter, 0}), right = WorldPixel({quarter, 0});
    EXPECT_TRUE(near(left, c.left)) << c.name << ": left " << int(left.r) << "," << int(left.g) << "," << int(left.b);
    EXPECT_TRUE(near(right, c.right)) << c.name << ": right " << int(right.r) << "," << int(right.g) << "," << int(right.b);
    EXPECT_EQ(WorldPixel({c.width / 2 + 0.3f, 0}), ToRgba(kRed)) << c.name << ": beside it";
    GameObject::Destroy(s->gameObject());
    engine.Step();
  }
  // A see-through shape that is no rectangle goes through triangles.
  MakeSprite({0, 0}, {4, 2}, {0, 1, 0, 0.5f}, 1, engine::SpriteShape::Ellipse);
  (void)render().CaptureToSurface();
  EXPECT_TRUE(near(WorldPixel({0, 0}), {128, 128, 0, 255})) << "half ellipse";
  EXPECT_EQ(WorldPixel({1.9f, 0.9f}), ToRgba(kRed)) << "half ellipse: outside its curve";
}

TEST_F(DrawingTest, MissingImageDrawsMagentaAndIsLoggedOnce) {
  MakeCamera();
  SpriteRenderer* a = MakeSprite({-2, 0}, {2, 2}, kWhite);
  SpriteRenderer* b = MakeSprite({2, 0}, {2, 2}, kWhite);
  a->sprite = b->sprite = "nowhere/missing.png";
  engine::Log::StartCapture();
  for (int i = 0; i < 3; ++i) (void)render().CaptureToSurface();
  std::string log = engine::Log::StopCapture();
  std::size_t first = log.find("'nowhere/missing.png'");
  ASSERT_NE(first, std::string::npos) << log;
  EXPECT_EQ(log.find("'nowhere/missing.png'", first + 1), std::string::npos) << log;
  EXPECT_EQ(WorldPixel({-2, 0}), ToRgba(engine::SdlDrawContext::kMissingImage));
  EXPECT_EQ(WorldPixel({2, 0}), ToRgba(engine::SdlDrawContext::kMissingImage));
}

TEST_F(DrawingTest, LineWidthsBelowZeroDrawAsZero) {
  MakeCamera();
  GameObject* o = GameObject::Create("line");
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->SetPositions({-4, 0, 0}, {4, 0, 0});
  line->SetColors(kYellow);

  struct Case {
    float start, end;
    Vector2 probe;
    bool lit;
  } cases[] = {
      {1, 1, {0, 0.4f}, true},
      // Tapering to a negative end would cross into a bow tie and paint the far side wide.
      {2, -2, {3.5f, 0.5f}, false},
      {2, -2, {-3.5f, 0.8f}, true},
      {-1, -1, {0, 0}, false},
  };
  for (const Case& c : cases) {
    line->startWidth = c.start;
    line->endWidth = c.end;
    (void)render().CaptureToSurface();
    EXPECT_EQ(WorldPixel(c.probe) == ToRgba(kYellow), c.lit)
        << c.start << " -> " << c.end << " at " << c.probe.x << "," << c.probe.y;
    EXPECT_GE(line->drawnStartWidth(), 0.0f);
    EXPECT_GE(line->drawnEndWidth(), 0.0f);
  }
}

TEST_F(DrawingTest, LocalSpaceLinesFollowTheirObject) {
  MakeCamera();
  GameObject* o = GameObject::Create("line");
  o->transform().localPosition = {0, 2, 0};
  o->transform().localRotation = 90;
  auto* line = o->AddComponent<engine::LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositions({0, 0, 0}, {2, 0, 0});  // turned: from (0,2) up to (0,4)
  line->startWidth = line->endWidth = 0.5f;
  line->SetColors(kGreen);
  (void)render().CaptureToSurface();
  EXPECT_EQ(WorldPixel({0, 3}), ToRgba(kGreen));
  EXPECT_EQ(WorldPixel({1, 2.1f}), ToRgba(kBackground));
}

TEST_F(DrawingTest, UnchangedTextIsRasterisedOnce) {
  MakeCamera();
  GameObject* o = GameObject::Create("label");
  auto* text = o->AddComponent<engine::TextRenderer>();
  text->text = "HHHH";
  text->fontSize = 2;
  text->color = kWhite;
  for (int i = 0; i < 5; ++i) (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 1);

  // Something was drawn around the text's position.
  int lit = 0;
  for (float x = -2; x <= 2; x += 0.05f) lit += WorldPixel({x, 0.2f}) == ToRgba(kWhite) ? 1 : 0;
  EXPECT_GT(lit, 5);

  text->text = "HH";
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 2);
  // A colour is drawn into the raster (a tint applied as it is drawn is the software renderer's
  // slowest copy): each colour has a raster of its own, made once and kept while it is drawn.
  text->color = kRed;
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 3);
  int red = 0;
  for (float x = -2; x <= 2; x += 0.05f) red += WorldPixel({x, 0.2f}) == ToRgba(kRed) ? 1 : 0;
  EXPECT_GT(red, 5) << "the letters in their colour";
  text->color = engine::Color{0, 0, 1, 1};
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 4);
  text->color = kWhite;
  (void)render().CaptureToSurface();
  text->color = kRed;
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 4);
}

// Damage numbers change at every hit: a number is set from one raster per glyph, kept. The first
// number of a look rasterises every glyph a number may have, plain and faded, so the numbers
// that follow, and the same one fading out, rasterise nothing; and it still stands on its anchor
// as a whole text would.
TEST_F(DrawingTest, NumbersAreSetFromGlyphsRasterisedOnce) {
  MakeCamera();
  GameObject* o = GameObject::Create("number");
  auto* text = o->AddComponent<engine::TextRenderer>();
  text->fontSize = 2;
  text->color = kWhite;
  text->text = "-123";
  (void)render().CaptureToSurface();
  const long glyphSet = render().context().textRasterisations();
  EXPECT_EQ(glyphSet, 24) << "twelve glyphs, plain and faded";
  for (const char* number : {"-321", "-2113", "-31", "+12", "9087"}) {
    text->text = number;
    (void)render().CaptureToSurface();
  }
  text->color = engine::Color{1, 1, 1, 0.5f};
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), glyphSet);
  EXPECT_EQ(render().context().cachedTexts(), 0u);
  text->color = kRed;
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 2 * glyphSet) << "a new colour is a new set";
  text->color = kWhite;

  // "-11" centred on the anchor: lit on both sides, about as far each way.
  text->text = "-11";
  (void)render().CaptureToSurface();
  float left = 0, right = 0;
  for (float x = -4; x <= 4; x += 0.02f) {
    for (float y = -0.8f; y <= 0.8f; y += 0.1f) {
      if (WorldPixel({x, y}) != ToRgba(kWhite)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_LT(left, -0.5f);
  EXPECT_GT(right, 0.5f);
  EXPECT_NEAR(-left, right, 0.35f);
  // Text with letters is still one raster.
  text->text = "x12";
  (void)render().CaptureToSurface();
  EXPECT_EQ(render().context().textRasterisations(), 2 * glyphSet + 1);
  EXPECT_EQ(render().context().cachedTexts(), 1u);
}

// Each face keeps the size it was last set to: texts drawn in turn at two sizes and in both faces
// each stand as tall as the same text drawn alone at its size.
TEST_F(DrawingTest, TextsInTurnAtOtherSizesAndFacesKeepTheirOwnHeight) {
  MakeCamera();
  GameObject* o = GameObject::Create("label");
  auto* text = o->AddComponent<engine::TextRenderer>();
  text->color = kWhite;
  auto litHeight = [&] {
    float top = -10, bottom = 10;
    for (float y = -3; y <= 3; y += 0.02f) {
      for (float x = -3; x <= 3; x += 0.05f) {
        if (WorldPixel({x, y}) != ToRgba(kWhite)) continue;
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
    }
    return top - bottom;
  };
  struct Shown {
    const char* text;
    float size;
    bool bold;
  };
  // Each text is new, so each is rasterised; "H" and "Hk" of one size stand equally tall.
  const Shown order[] = {{"H", 1, false}, {"H", 2, true}, {"Hk", 2, false}, {"H", 1, true}, {"Hk", 1, false},
                         {"Hk", 2, true}, {"Hk", 1, true}, {"H", 2, false}};
  std::map<std::pair<float, bool>, float> first;
  for (const Shown& shown : order) {
    SCOPED_TRACE(testing::Message() << shown.text << " at " << shown.size << (shown.bold ? " bold" : ""));
    text->text = shown.text;
    text->fontSize = shown.size;
    text->bold = shown.bold;
    (void)render().CaptureToSurface();
    const float height = litHeight();
    EXPECT_GT(height, 0.4f * shown.size);
    auto [seen, fresh] = first.emplace(std::make_pair(shown.size, shown.bold), height);
    if (!fresh) {
      EXPECT_NEAR(height, seen->second, 0.06f);
    }
  }
  EXPECT_GT(first.at({2.0f, false}), 1.6f * first.at({1.0f, false}));
}

// --- How images are held -------------------------------------------------------------------------

class HeldImagesTest : public SceneTest {
 public:
  HeldImagesTest() { MakeCamera(); }  // 72 pixels a unit
  // Draws `frames` frames as a window would, one after the other.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) render().Render();
  }
  [[nodiscard]] engine::SdlDrawContext::Holding Held() { return render().context().ImagesHeld(); }
};

// An image shown at another size than its own is held at that size only; one shown at its own
// size too is held at both, and its own size goes again soon after nothing draws it there.
TEST_F(HeldImagesTest, AnImageIsHeldAtTheSizesItIsShownAt) {
  TestImages images("held_assets");
  // 36 x 18 pixels with a see-through corner: kept in the copies' own format, no padding.
  std::vector<Rgba8> pixels(36 * 18, ToRgba(kGreen));
  pixels[0] = {0, 0, 0, 0};
  SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, 36, 18, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(file, nullptr);
  for (int i = 0; i < 36 * 18; ++i) {
    static_cast<Uint32*>(file->pixels)[i] = SDL_MapRGBA(file->format, pixels[i].r, pixels[i].g, pixels[i].b, pixels[i].a);
  }
  ASSERT_EQ(IMG_SavePNG(file, (images.dir() / "field.png").c_str()), 0);
  SDL_FreeSurface(file);

  SpriteRenderer* shown = MakeSprite({-3, 0}, {1, 0.5f}, kWhite);  // 72 x 36 pixels
  shown->sprite = "field.png";
  Frames(1);
  EXPECT_FALSE(render().context().HoldsOwnSize("field.png")) << "decoded straight to the size it is shown at";
  EXPECT_EQ(Held().textures, 1u);
  EXPECT_EQ(Held().bytes, 72u * 36u * 4u);
  EXPECT_EQ(WorldPixel({-3, 0}), ToRgba(kGreen));

  SpriteRenderer* own = MakeSprite({3, 0}, {0.5f, 0.25f}, kWhite);  // 36 x 18: its own size
  own->sprite = "field.png";
  Frames(1);
  EXPECT_TRUE(render().context().HoldsOwnSize("field.png"));
  EXPECT_EQ(Held().textures, 2u);
  EXPECT_EQ(WorldPixel({3, 0}), ToRgba(kGreen));

  own->gameObject()->SetActive(false);
  Frames(200);
  EXPECT_FALSE(render().context().HoldsOwnSize("field.png")) << "let go once nothing draws it at its own size";
  EXPECT_EQ(Held().textures, 1u) << "the copy that is shown stays";
  own->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(WorldPixel({3, 0}), ToRgba(kGreen)) << "decoded again when it is shown again";
  EXPECT_EQ(WorldPixel({-3, 0}), ToRgba(kGreen));
}

// When a screen's backdrop comes (a large image decoded), what the frame has not drawn (the
// screen that went away: its images and texts) is let go at once.
TEST_F(HeldImagesTest, WhatTheFrameDoesNotDrawIsLetGoWhenABackdropComes) {
  const std::filesystem::path font = std::filesystem::path(engine::RenderAssets::Directory()) / engine::RenderAssets::kRegularFont;
  TestImages images("held_backdrop_assets");
  std::filesystem::create_directories(images.dir() / "fonts");
  std::filesystem::copy_file(font, images.dir() / engine::RenderAssets::kRegularFont,
                             std::filesystem::copy_options::overwrite_existing);
  ASSERT_TRUE(images.Write("icon.png", 8, 8, {ToRgba(kRed)}));
  ASSERT_TRUE(images.Write("backdrop.png", 720, 400, {ToRgba(kYellow)}));
  SpriteRenderer* icon = MakeSprite({0, 3}, {1, 1}, kWhite, 1);
  icon->sprite = "icon.png";
  SpriteRenderer* stays = MakeSprite({3, 3}, {8.0f / 72, 8.0f / 72}, kWhite, 1);
  stays->sprite = "icon.png";
  GameObject* label = GameObject::Create("label");
  auto* text = label->AddComponent<engine::TextRenderer>();
  text->text = "MENU";
  text->color = kWhite;
  Frames(1);
  EXPECT_EQ(Held().textures, 2u) << "its own size and a copy";
  EXPECT_EQ(render().context().cachedTexts(), 1u);
  icon->gameObject()->SetActive(false);
  stays->gameObject()->SetActive(false);
  label->SetActive(false);
  SpriteRenderer* backdrop = MakeSprite({0, 0}, {10, 5.555f}, kWhite, 0);
  backdrop->sprite = "backdrop.png";
  Frames(1);
  EXPECT_EQ(Held().textures, 1u) << "only the backdrop";
  EXPECT_EQ(render().context().cachedTexts(), 0u) << "nor the text of the screen gone";
  EXPECT_EQ(WorldPixel({0, 0}), ToRgba(kYellow));
  icon->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(WorldPixel({0, 3}), ToRgba(kRed)) << "shown again, decoded again";
}

// Images decoded ahead on a worker (a first screen's, while its scene loads) are taken by the
// drawing when it first needs them, waiting for the worker if need be; what nothing takes is
// freed with the drawing. Sizes learned ahead are there for the first ask.
TEST_F(HeldImagesTest, ImagesDecodedAheadAreTakenByTheirFirstDraw) {
  TestImages images("held_ahead_assets");
  ASSERT_TRUE(images.Write("first.png", 6, 6, {ToRgba(kRed)}));
  ASSERT_TRUE(images.Write("second.png", 6, 6, {ToRgba(kGreen)}));
  ASSERT_TRUE(images.Write("unused.png", 6, 6, {ToRgba(kYellow)}));
  engine::RenderAssets::LearnImageSizesAhead(".");
  engine::RenderAssets::DecodeAhead({"first.png", "second.png", "unused.png"});
  Vector2 size;
  ASSERT_TRUE(engine::RenderAssets::ImageSize("second.png", size));
  EXPECT_EQ(size, Vector2(6, 6));
  SpriteRenderer* first = MakeSprite({-2, 0}, {1, 1}, kWhite);
  first->sprite = "first.png";
  SpriteRenderer* second = MakeSprite({2, 0}, {6.0f / 72, 6.0f / 72}, kWhite);
  second->sprite = "second.png";
  Frames(1);
  EXPECT_EQ(WorldPixel({-2, 0}), ToRgba(kRed));
  EXPECT_EQ(WorldPixel({2, 0}), ToRgba(kGreen));
  EXPECT_EQ(engine::RenderAssets::TakeDecoded("first.png"), nullptr) << "taken by its draw";
  SDL_Surface* unused = engine::RenderAssets::TakeDecoded("unused.png");
  ASSERT_NE(unused, nullptr) << "still there for whoever draws it";
  EXPECT_EQ(unused->w, 6);
  SDL_FreeSurface(unused);
  EXPECT_EQ(engine::RenderAssets::TakeDecoded("never-asked.png"), nullptr);
}

// An opaque image is kept a column wider than it is (so that SDL copies its rows fast at any
// start): wherever it lands, and at whatever size, that column never shows.
TEST_F(HeldImagesTest, AnOpaqueImageShowsNoMoreThanItsOwnColumns) {
  TestImages images("held_opaque_assets");
  // Four columns: red, green, blue, yellow.
  ASSERT_TRUE(images.Write("columns.png", 4, 1, {ToRgba(kRed), ToRgba(kGreen), {0, 0, 255, 255}, ToRgba(kYellow)}));
  const struct Case {
    float x;      // the left edge, in pixels from the view's middle
    int columns;  // how many pixels each of its columns is shown as
  } cases[] = {{0, 1}, {1, 1}, {3, 1}, {2.5f, 2}, {-7.25f, 3}, {5, 10}, {0.4f, 5}};
  for (const Case& c : cases) {
    const float unit = 1.0f / 72;
    SpriteRenderer* s = MakeSprite({(c.x + 2.0f * static_cast<float>(c.columns)) * unit, 0},
                                   {4.0f * static_cast<float>(c.columns) * unit, 8 * unit}, kWhite);
    s->sprite = "columns.png";
    Frames(1);
    // The last column and the pixel after it, on the row through the middle.
    const float right = 640.0f + std::round(c.x) + 4.0f * static_cast<float>(c.columns);
    EXPECT_EQ(ScreenPixel({right - 0.5f, 360}), ToRgba(kYellow)) << c.x << " x" << c.columns;
    EXPECT_EQ(ScreenPixel({right + 0.5f, 360}), ToRgba(kBackground)) << c.x << " x" << c.columns;
    GameObject::Destroy(s->gameObject());
    engine.Step();
  }
}

}  // namespace
}  // namespace enginetest
