// Web requests (GET over http or https) on libcurl, off the frame's thread.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

struct HttpResult {
  // True only for a complete answer with a 2xx status.
  bool ok = false;
  // The HTTP status of the answer; 0 when none came (refused, timed out, bad address).
  long status = 0;
  std::string body;
  // Why ok is false, for the log; empty when ok.
  std::string error;
};

class Http final {
 public:
  using Callback = std::function<void(const HttpResult&)>;

  // Answers larger than this are cut off and reported as an error.
  static constexpr std::size_t kMaxBodyBytes = 8 * 1024 * 1024;

  Http() = delete;

  // Fetches `url` on a worker thread; `callback` runs on the main thread (MainThread::Drain)
  // with the result, within about `timeoutSeconds` whatever the other end does. A timeout of
  // 0 or less means 10 s.
  static void Get(const std::string& url, double timeoutSeconds, Callback callback);
  // Fetches `url` on the calling thread and returns when done or timed out.
  [[nodiscard]] static HttpResult GetBlocking(const std::string& url, double timeoutSeconds);

  // Requests started with Get whose callback has not been posted yet.
  [[nodiscard]] static std::size_t InFlight();
  // Waits for every worker; their callbacks are posted, not run. Called at exit.
  static void Shutdown();
};

}  // namespace engine
