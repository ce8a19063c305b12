// The notice line: a notice shows for two seconds of real time, through a pause, and a new one
// starts the two seconds again.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/ads/NoticeLine.hpp"
#include "tests/engine/core/EngineFixture.hpp"

namespace {

class NoticeLineTest : public enginetest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>(engine::CanvasMode::Screen);
    notice = game::NoticeLine::Build(&canvas->transform());
    notice->source = [this] {
      if (queued.empty()) return std::string();
      std::string next = queued.front();
      queued.pop_front();
      return next;
    };
  }
  void TearDown() override {
    engine::Time::timeScale = 1;
    EngineFixture::TearDown();
  }

  game::NoticeLine* notice = nullptr;
  std::deque<std::string> queued;
};

TEST_F(NoticeLineTest, ShowsForTwoSecondsOfRealTime) {
  Step();
  EXPECT_FALSE(notice->box->activeSelf());
  engine::Time::timeScale = 0;  // a paused match still shows its notices and hides them
  queued.push_back("Copied to clipboard");
  Step();
  EXPECT_TRUE(notice->box->activeSelf());
  EXPECT_EQ(notice->label->text, "Copied to clipboard");
  Step(118);
  EXPECT_TRUE(notice->box->activeSelf()) << "1.98 s";
  Step(3);
  EXPECT_FALSE(notice->box->activeSelf()) << "2.03 s";
}

TEST_F(NoticeLineTest, ANewNoticeRestartsTheTime) {
  queued.push_back("first");
  Step(60);
  queued.push_back("second");
  Step(100);
  EXPECT_TRUE(notice->box->activeSelf());
  EXPECT_EQ(notice->label->text, "second");
  Step(25);
  EXPECT_FALSE(notice->box->activeSelf());
}

}  // namespace
