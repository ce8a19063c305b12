// Web requests against a server the test runs itself on 127.0.0.1: answers, errors, a peer
// that never answers, addresses that are refused, and delivery on the main thread.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/platform/Http.hpp"
#include "engine/platform/MainThread.hpp"
#include "tests/support/TinyHttpServer.hpp"

namespace enginetest {
namespace {

using engine::Http;
using testsupport::TinyHttpServer;
using engine::HttpResult;
using engine::MainThread;

class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A proxy set in the environment must not stand between the test and its own server.
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(server.Running());
  }
  void TearDown() override {
    Http::Shutdown();
    MainThread::Drain();
  }
  TinyHttpServer server;
};

TEST_F(HttpTest, ReturnsBodyAndStatus) {
  const HttpResult hello = Http::GetBlocking(server.Url("/hello"), 5.0);
  EXPECT_TRUE(hello.ok) << hello.error;
  EXPECT_EQ(hello.status, 200);
  EXPECT_EQ(hello.body, TinyHttpServer::kHelloBody);
  EXPECT_EQ(hello.error, "");

  const HttpResult missing = Http::GetBlocking(server.Url("/nothing-here"), 5.0);
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.status, 404);
  EXPECT_EQ(missing.body, "no such page");
  EXPECT_NE(missing.error.find("404"), std::string::npos) << missing.error;
}

TEST_F(HttpTest, FailuresComeBackAsErrors) {
  struct Case {
    const char* what;
    std::string url;
    double timeout;
  };
  const Case cases[] = {
      {"refused connection", "http://127.0.0.1:" + std::to_string(TinyHttpServer::ClosedPort()) + "/", 5.0},
      {"peer that never answers", server.Url("/silent"), 0.5},
      {"oversized answer", server.Url("/big"), 10.0},
  };
  for (const Case& c : cases) {
    const HttpResult result = Http::GetBlocking(c.url, c.timeout);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_NE(result.error, "") << c.what;
    EXPECT_EQ(result.body, "") << c.what;
  }
}

TEST_F(HttpTest, OnlyWebAddressesAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "javascript:alert(1)",
                          "gopher://127.0.0.1/", "http://127.0.0.1/a b", "", "http://"}) {
    const HttpResult result = Http::GetBlocking(url, 5.0);
    EXPECT_FALSE(result.ok) << url;
    EXPECT_EQ(result.status, 0) << url;
    EXPECT_NE(result.error.find("refused address"), std::string::npos) << url << ": " << result.error;
  }
}

TEST_F(HttpTest, AnswersArriveOnTheMainThreadThroughDrain) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::optional<HttpResult> hello, refused;
  std::thread::id calledOn;
  Http::Get(server.Url("/hello"), 5.0, [&](const HttpResult& r) {
    hello = r;
    calledOn = std::this_thread::get_id();
  });
  Http::Get("ftp://127.0.0.1/", 5.0, [&](const HttpResult& r) { refused = r; });
  // Waits for the workers, not for the clock: their callbacks are queued, not run.
  Http::Shutdown();
  EXPECT_FALSE(hello.has_value()) << "a callback ran outside Drain";
  EXPECT_EQ(Http::InFlight(), 0u);
  MainThread::Drain();
  ASSERT_TRUE(hello.has_value());
  EXPECT_EQ(hello->body, TinyHttpServer::kHelloBody);
  EXPECT_EQ(calledOn, mainThread);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->ok);
}

}  // namespace
}  // namespace enginetest
