// How canvases draw: partial fills, screen canvases over the world, world canvases among the
// world's renderers, tree order within a canvas, and the scaling and anchoring to the screen.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>

#include <SDL_image.h>

#include "engine/render/RenderAssets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIFixture.hpp"

namespace enginetest {
namespace {

using engine::FillMethod;
using engine::GameObject;
using engine::Image;
using engine::ImageType;

class CanvasDrawingTest : public UITest {
 public:
  CanvasDrawingTest() { MakeCamera(); }
  static constexpr Vector2 kCentre{640, 360};
  Rgba8 At(Vector2 offset) { return ScreenPixel(kCentre + offset); }
};

TEST_F(CanvasDrawingTest, RadialFillCoversItsShareOfTheSweep) {
  Image* overlay = Panel("Cooldown", {0, 0}, {200, 200}, kRed);
  overlay->type = ImageType::Filled;
  overlay->fillMethod = FillMethod::Radial360;
  overlay->fillOrigin = 2;  // from the top
  struct Case {
    float amount;
    bool clockwise;
    Vector2 probe;
    bool covered;
  } cases[] = {
      {0.25f, true, {50, 50}, true},     {0.25f, true, {-50, 50}, false},  {0.25f, true, {50, -50}, false},
      {0.5f, true, {50, -50}, true},     {0.5f, true, {-50, -50}, false},  {0.75f, true, {-50, -50}, true},
      {0.75f, true, {-50, 50}, false},   {0.6f, true, {-20, -80}, true},   {0.6f, true, {-80, -20}, false},
      // Near a corner, where a circular sweep would fall short of the square.
      {0.125f, true, {90, 95}, true},    {0.25f, false, {-50, 50}, true},  {0.25f, false, {50, 50}, false},
      {0.0f, true, {50, 50}, false},     {1.0f, true, {-95, 95}, true},
  };
  for (const Case& c : cases) {
    overlay->fillAmount = c.amount;
    overlay->fillClockwise = c.clockwise;
    (void)render().CaptureToSurface();
    EXPECT_EQ(At(c.probe) == ToRgba(kRed), c.covered)
        << c.amount << (c.clockwise ? " cw" : " ccw") << " at " << c.probe.x << "," << c.probe.y;
  }
}

// An image swept radially shows each part of itself where that part lies: the whole quarter
// turns and the rest (each drawn as parts of the image), tinted the same on the first frame of a
// tint and on the later ones, which take a copy with the tint in it.
TEST_F(CanvasDrawingTest, ARadialSweepOfAnImageShowsEachQuarterInPlace) {
  TestImages images("ui_radial_assets");
  // 2 x 2: red top-left, green top-right, blue bottom-left, yellow bottom-right.
  ASSERT_TRUE(images.Write("quarters.png", 2, 2, {ToRgba(kRed), ToRgba(kGreen), {0, 0, 255, 255}, ToRgba(kYellow)}));
  Image* overlay = Panel("Cooldown", {0, 0}, {200, 200}, kWhite);
  overlay->sprite = "quarters.png";
  overlay->type = ImageType::Filled;
  overlay->fillMethod = FillMethod::Radial360;
  overlay->fillOrigin = 2;  // from the top, clockwise: top-right, bottom-right, then bottom-left
  overlay->fillAmount = 0.6f;
  const Rgba8 none = ToRgba(kBackground);
  const struct {
    Vector2 probe;
    Rgba8 colour;
  } probes[] = {{{50, 50}, ToRgba(kGreen)},  {{50, -50}, ToRgba(kYellow)}, {{-20, -80}, {0, 0, 255, 255}},
                {{-80, -20}, none},          {{-50, 50}, none}};
  (void)render().CaptureToSurface();
  for (const auto& p : probes) EXPECT_EQ(At(p.probe), p.colour) << p.probe.x << "," << p.probe.y;
  overlay->color = engine::Color{1, 1, 1, 0.5f};
  Rgba8 first{};
  for (int frame = 0; frame < 3; ++frame) {
    (void)render().CaptureToSurface();
    const Rgba8 rest = At({-20, -80});  // in the part past the whole quarters
    if (frame == 0) first = rest;
    EXPECT_NEAR(rest.b, (255 + 102) / 2, 2) << "frame " << frame;
    // The colour shown; the offscreen target's own alpha is no part of it (SDL sums it a unit
    // apart for a copy tinted as drawn and one with its tint in it).
    EXPECT_TRUE(rest.r == first.r && rest.g == first.g && rest.b == first.b)
        << "frame " << frame << ": the tint kept in a copy looks the same";
    EXPECT_NEAR(At({50, 50}).g, 128, 2) << "frame " << frame;
  }
}

// A sweep is drawn in pieces (its whole quarter turns and the rest): they meet without a gap or
// an overlap wherever the image lands, so a see-through sweep shows one shade throughout, and
// only where the sweep covers, on the tint's first frame and on the later ones alike.
TEST_F(CanvasDrawingTest, ASweepsPiecesMeetWithoutAGapOrAnOverlap) {
  TestImages images("ui_sweep_assets");
  ASSERT_TRUE(images.Write("plain.png", 4, 4, {ToRgba(kRed)}));
  Image* sweep = Panel("Sweep", {0, 0}, {100, 100}, engine::Color{1, 1, 1, 0.5f});
  sweep->sprite = "plain.png";
  sweep->type = ImageType::Filled;
  sweep->fillMethod = FillMethod::Radial360;
  sweep->fillOrigin = 2;  // from the top
  (void)render().CaptureToSurface();
  (void)render().CaptureToSurface();
  const Rgba8 shade = At({0, 0}), none = ToRgba(kBackground);
  ASSERT_NE(shade, none);
  const auto same = [](Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  for (float amount : {0.3f, 0.55f, 0.8f, 0.97f}) {
    for (bool clockwise : {true, false}) {
      for (float offset : {0.0f, 0.5f, 0.25f}) {
        sweep->fillAmount = amount;
        sweep->fillClockwise = clockwise;
        sweep->transform().localPosition = {offset, offset, 0};
        for (int frame = 0; frame < 2; ++frame) {
          (void)render().CaptureToSurface();
          const std::string where = std::to_string(amount) + (clockwise ? " cw" : " ccw") + " +" +
                                    std::to_string(offset) + " frame " + std::to_string(frame);
          int shaded = 0;
          for (int y = -52; y <= 52; ++y) {
            for (int x = -52; x <= 52; ++x) {
              const Rgba8 p = At({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
              ASSERT_TRUE(same(p, shade) || same(p, none)) << where << " at " << x << "," << y;
              shaded += same(p, shade) ? 1 : 0;
            }
          }
          EXPECT_NEAR(shaded, amount * 10000, 120) << where;
          // Every pixel away from the sweep's edge: covered once the sweep has turned past it
          // (seen from the middle, from the top, in the sweep's turn), bare before. The lines
          // where the pieces meet (the middle lines) are among them.
          for (int y = -48; y <= 48; y += 3) {
            for (int x = -48; x <= 48; x += 3) {
              const Vector2 at{static_cast<float>(x) + offset, static_cast<float>(y) + offset};
              if (std::abs(x) + std::abs(y) < 4) continue;
              float turn = std::atan2(clockwise ? at.x - offset : offset - at.x, at.y - offset) * 180 / 3.14159265f;
              if (turn < 0) turn += 360;
              const Rgba8 p = At(at);
              if (turn > 2 && turn < amount * 360 - 2) {
                EXPECT_TRUE(same(p, shade)) << where << ": covered at " << x << "," << y;
              } else if (turn > amount * 360 + 2 && turn < 358) {
                EXPECT_TRUE(same(p, none)) << where << ": bare at " << x << "," << y;
              }
            }
          }
        }
      }
    }
  }
}

// What an opaque picture covers whole is neither drawn nor decoded, and the screen is not cleared
// under it; a picture short of that (see-through, or not over all of it) leaves what is beneath.
// A frame drawn ahead draws the world's interface under a screen's cover, not its pictures.
TEST_F(CanvasDrawingTest, AnOpaqueCoverHidesWhatLiesBeneath) {
  TestImages images("ui_cover_assets");
  ASSERT_TRUE(images.Write("cover.png", 16, 9, {ToRgba(kYellow)}));
  const struct Case {
    const char* name;
    bool onScreen;   // a screen canvas's image, else the world's backdrop
    const char* sprite;
    Color color;
    Vector2 size;    // canvas units, or world units
    bool covers;
    // In a frame drawn ahead (never shown) a screen's cover does not hide the world's interface
    // (a label's picture), the world's own cover still does; the world's pictures stay as a shown frame
    // leaves them.
    bool labelAhead;
  } cases[] = {
      {"an opaque image over the screen", true, "cover.png", kWhite, {1280, 720}, true, true},
      {"a plain colour over the screen", true, "", kRed, {1280, 720}, true, true},
      {"an opaque backdrop over the view", false, "cover.png", kWhite, {20, 12}, true, false},
      {"a see-through image over the screen", true, "cover.png", {1, 1, 1, 0.5f}, {1280, 720}, false, true},
      {"an opaque image short of the screen", true, "cover.png", kWhite, {1276, 720}, false, true},
      {"an opaque backdrop short of the view", false, "cover.png", kWhite, {17.5f, 12}, false, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Beneath: a world sprite of an image of its own, so that whether it was decoded shows.
    const std::string beneathImage = "beneath" + std::to_string(n++) + ".png";
    ASSERT_TRUE(images.Write(beneathImage, 8, 8, {ToRgba(kGreen)}));
    GameObject* beneath = GameObject::Create("beneath");
    auto* sprite = beneath->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = beneathImage;
    sprite->size = {8.0f / 72, 8.0f / 72};  // its own size (72 pixels a unit): held as it is
    sprite->sortingOrder = -10;
    // Over it, a world canvas's picture of an image of its own too, at its own size (a hundred
    // canvas units a world unit).
    const std::string labelImage = "label" + std::to_string(n) + ".png";
    ASSERT_TRUE(images.Write(labelImage, 8, 8, {ToRgba(kYellow)}));
    GameObject* label = GameObject::Create("label");
    label->AddComponent<engine::Canvas>(engine::CanvasMode::World)->sortingOrder = -8;
    Panel("Picture", {0, 0}, {800.0f / 72, 800.0f / 72}, kWhite, &label->transform())->sprite = labelImage;
    GameObject* cover = nullptr;
    if (c.onScreen) {
      Image* image = Panel("Cover", {0, 0}, c.size, c.color);
      image->sprite = c.sprite;
      cover = image->gameObject();
    } else {
      cover = GameObject::Create("Backdrop");
      auto* backdrop = cover->AddComponent<engine::SpriteRenderer>();
      backdrop->sprite = c.sprite;
      backdrop->size = c.size;
      backdrop->color = c.color;
      backdrop->sortingOrder = -5;
    }
    (void)render().CaptureToSurface();
    EXPECT_EQ(render().context().HoldsOwnSize(beneathImage), !c.covers) << c.name;
    // A cover's own colour at the corner, the clear where the picture falls short of it.
    const Rgba8 corner = ScreenPixel({0.5f, 0.5f});
    if (c.covers) {
      EXPECT_EQ(corner, ToRgba(c.sprite[0] != '\0' ? kYellow : c.color)) << c.name;
    }
    if (c.size.x == 1276 || c.size.x == 17.5f) {
      EXPECT_EQ(corner, ToRgba(kBackground)) << c.name;
    }
    EXPECT_EQ(render().context().HoldsOwnSize(labelImage), !c.covers) << c.name;
    render().RenderAhead();
    EXPECT_EQ(render().context().HoldsOwnSize(labelImage), c.labelAhead) << c.name << ", drawn ahead";
    EXPECT_EQ(render().context().HoldsOwnSize(beneathImage), !c.covers) << c.name << ", drawn ahead";
    GameObject::Destroy(cover);
    GameObject::Destroy(label);
    GameObject::Destroy(beneath);
    engine.Step();
  }
}

TEST_F(CanvasDrawingTest, HorizontalFillShowsTheBarsShare) {
  Image* bar = Panel("Bar", {0, 0}, {400, 40}, kGreen);
  bar->type = ImageType::Filled;
  bar->fillAmount = 0.5f;
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({-100, 0}), ToRgba(kGreen));
  EXPECT_EQ(At({100, 0}), ToRgba(kBackground));
  bar->fillOrigin = 1;  // from the right
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({-100, 0}), ToRgba(kBackground));
  EXPECT_EQ(At({100, 0}), ToRgba(kGreen));
}

TEST_F(CanvasDrawingTest, TextStaysInsideItsRectangleWrappedOrShrunk) {
  struct Case {
    const char* what;
    const char* text;
    Vector2 box;
    float fontSize;
    bool wrap;
  } cases[] = {
      {"a line far too long, shrunk", "No reward this time. Train your hero and try again!", {300, 60}, 30, false},
      {"the same, broken into lines", "No reward this time. Train your hero and try again!", {300, 120}, 30, true},
      {"a word taller than its box", "BUY", {200, 20}, 40, false},
      {"a price in a narrow box", "150", {30, 40}, 28, false},
  };
  for (const Case& c : cases) {
    engine::GameObject* o = Control("Text", {0, 0}, c.box);
    auto* text = o->AddComponent<engine::Text>();
    text->text = c.text;
    text->fontSize = c.fontSize;
    text->color = kWhite;
    text->wrap = c.wrap;
    (void)render().CaptureToSurface();
    int inside = 0, outside = 0;
    const Vector2 half = c.box * 0.5f;
    for (int y = -100; y <= 100; ++y) {
      for (int x = -320; x <= 320; ++x) {
        const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
        if (At(p) == ToRgba(kBackground)) continue;
        const bool in = std::abs(p.x) <= half.x + 1 && std::abs(p.y) <= half.y + 1;
        (in ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 0) << c.what;
    EXPECT_EQ(outside, 0) << c.what;
    GameObject::Destroy(o);
    engine.Step();
  }
}

TEST_F(CanvasDrawingTest, AnOutlinedTextDrawsItsOutlineAroundTheLetters) {
  auto* text = Control("Text", {0, 0}, {400, 80})->AddComponent<engine::Text>();
  text->text = "Pellis";
  text->fontSize = 40;
  text->color = kWhite;
  auto count = [&](Rgba8 colour) {
    (void)render().CaptureToSurface();
    int n = 0;
    for (int y = -40; y <= 40; ++y) {
      for (int x = -200; x <= 200; ++x) n += At({static_cast<float>(x), static_cast<float>(y)}) == colour ? 1 : 0;
    }
    return n;
  };
  EXPECT_EQ(count(ToRgba(kRed)), 0);
  text->outline = kRed;
  EXPECT_GT(count(ToRgba(kRed)), 50);
  EXPECT_GT(count(ToRgba(kWhite)), 50) << "the letters stay over their outline";
}

TEST_F(CanvasDrawingTest, ScreenCanvasDrawsAboveTheWholeWorld) {
  GameObject* o = GameObject::Create("backdrop");
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  sprite->size = {4, 4};
  sprite->color = kRed;
  sprite->sortingOrder = 10000;
  Panel("Badge", {0, 0}, {100, 100}, kGreen);
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({0, 0}), ToRgba(kGreen));
  EXPECT_EQ(At({80, 0}), ToRgba(kRed));
}

TEST_F(CanvasDrawingTest, WorldCanvasDrawsAtItsSortingOrderAmongRenderers) {
  canvasObject->SetActive(false);
  auto sprite = [](int order, Color c, float x) {
    auto* s = GameObject::Create("s")->AddComponent<engine::SpriteRenderer>();
    s->transform().localPosition = {x, 0, 0};
    s->size = {2, 2};
    s->color = c;
    s->sortingOrder = order;
  };
  sprite(0, kRed, 0);      // covers x -1..1
  sprite(10, kYellow, 1);  // covers x 0..2
  GameObject* root = GameObject::Create("HpBar");
  auto* worldCanvas = root->AddComponent<engine::Canvas>(engine::CanvasMode::World);
  Panel("Fill", {0, 0}, {100, 100}, kGreen, &root->transform());  // one world unit square

  struct Case {
    int order;
    Color left, right;  // at x -0.3 and 0.3
  } cases[] = {{5, kGreen, kYellow}, {20, kGreen, kGreen}, {-1, kRed, kYellow}};
  for (const Case& c : cases) {
    worldCanvas->sortingOrder = c.order;
    (void)render().CaptureToSurface();
    EXPECT_EQ(WorldPixel({-0.3f, 0}), ToRgba(c.left)) << c.order;
    EXPECT_EQ(WorldPixel({0.3f, 0}), ToRgba(c.right)) << c.order;
  }
  // 100 canvas units are one world unit: the square ends at 0.5.
  EXPECT_EQ(WorldPixel({-0.7f, 0}), ToRgba(kRed));
}

TEST_F(CanvasDrawingTest, TreeOrderStacksControlsAndTheRenderersUnderThem) {
  Image* back = Panel("Back", {0, 0}, {200, 200}, kRed);
  auto* sprite = GameObject::Create("Spark", &back->transform())->AddComponent<engine::SpriteRenderer>();
  sprite->size = {100, 100};  // canvas units beneath a canvas
  sprite->color = kYellow;
  Panel("Front", {0, 0}, {50, 50}, kGreen);
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({0, 0}), ToRgba(kGreen));
  EXPECT_EQ(At({40, 0}), ToRgba(kYellow));
  EXPECT_EQ(At({80, 0}), ToRgba(kRed));
  back->transform().SetAsLastSibling();  // the back panel and its spark now cover the front one
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({0, 0}), ToRgba(kYellow));
}

TEST_F(CanvasDrawingTest, NativeSizeComesFromTheImagesPixels) {
  TestImages images("ui_test_assets");
  ASSERT_TRUE(images.Write("chip.png", 30, 12, {ToRgba(kGreen)}));
  Image* chip = Panel("Chip", {0, 0}, {1, 1}, kWhite);
  chip->sprite = "chip.png";
  chip->SetNativeSize();
  EXPECT_EQ(chip->GetComponent<engine::RectTransform>()->size, (Vector2{30, 12}));
  (void)render().CaptureToSurface();
  EXPECT_EQ(At({14, 5}), ToRgba(kGreen));
  EXPECT_EQ(At({17, 0}), ToRgba(kBackground));
}

TEST_F(CanvasDrawingTest, NativeSizesLearnedAtTheStartNeedNoFileLater) {
  // Learned from the files' headers before play, so a native size asked for during a fight
  // reads nothing: here the files are gone by then.
  std::filesystem::remove_all(TestOutputDir() / "ui_learned_assets");
  TestImages images("ui_learned_assets");
  for (const auto& [name, w, h] : {std::tuple{"images/ui/wide.png", 40, 10}, std::tuple{"images/tall.png", 7, 21}}) {
    ASSERT_TRUE(images.Write(name, w, h, {Rgba8{}}));
  }
  std::ofstream(images.dir() / "images" / "ui" / "broken.png") << "not an image";
  EXPECT_EQ(engine::RenderAssets::LearnImageSizes("images"), 2u);
  std::filesystem::remove_all(images.dir() / "images");
  Image* wide = Panel("Wide", {0, 0}, {1, 1}, kWhite);
  wide->sprite = "images/ui/wide.png";
  wide->SetNativeSize();
  EXPECT_EQ(wide->GetComponent<engine::RectTransform>()->size, (Vector2{40, 10}));
  Vector2 tall;
  EXPECT_TRUE(engine::RenderAssets::ImageSize("images/tall.png", tall));
  EXPECT_EQ(tall, (Vector2{7, 21}));
}

struct ScreenCase {
  int width, height;
  float match;
  float scale;
};

class CanvasScalingTest : public UITest, public ::testing::WithParamInterface<ScreenCase> {
 public:
  CanvasScalingTest() : UITest(GetParam().width, GetParam().height) { canvas->matchWidthOrHeight = GetParam().match; }
};

TEST_P(CanvasScalingTest, ScaleAndAnchorsFollowTheScreen) {
  const ScreenCase& c = GetParam();
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  // A stretched panel covers the screen less its inset; a corner button keeps its distance from the screen's corner in canvas units.
  auto* cover = Panel("Cover", {}, {1, 1}, kGreen)->GetComponent<engine::RectTransform>();
  cover->Stretch(10);
  cover->gameObject()->GetComponent<Image>()->raycastTarget = false;
  engine::Button* corner = MakeButton("Corner", {}, {100, 100});
  auto* rt = corner->GetComponent<engine::RectTransform>();
  rt->SetAnchors({1, 1}, {1, 1});
  rt->anchoredPosition = {-50, -50};
  engine.Step();
  Vector2 centre = engine::UISystem::ScreenCentre(*corner);
  EXPECT_NEAR(centre.x, static_cast<float>(c.width) - 50 * c.scale, 0.01f);
  EXPECT_NEAR(centre.y, static_cast<float>(c.height) - 50 * c.scale, 0.01f);
  EXPECT_NEAR(cover->size.x * c.scale, static_cast<float>(c.width) - 20 * c.scale, 0.01f);
  EXPECT_NEAR(cover->size.y * c.scale, static_cast<float>(c.height) - 20 * c.scale, 0.01f);
  engine::UISystem::Click(*corner);
  engine.Step();
  EXPECT_EQ(Events(), "Corner.down Corner.up Corner.click");
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         ::testing::Values(ScreenCase{1280, 720, 1, 1}, ScreenCase{2340, 1080, 1, 1.5f},
                                           ScreenCase{2340, 1080, 0, 2340.0f / 1280},
                                           ScreenCase{1024, 768, 0.5f, 0.9237604f}));

}  // namespace
}  // namespace enginetest
