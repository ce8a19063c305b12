// libcurl behind Http. Every transfer has a total and a connect timeout and no signals, so a
// worker always finishes; workers are joined, never detached, so none outlives the game.
#include "engine/platform/Http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/platform/MainThread.hpp"
#include "engine/platform/WebUrl.hpp"

namespace engine {

namespace {

constexpr double kDefaultTimeoutSeconds = 10.0;

// Guards curl's process-wide setup, which must finish before an easy handle is made. Workers may
// arrive here together; call_once lets one run it and holds the others until it is done.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What Receive needs for one transfer. The body points into the caller's HttpResult, and tooBig
// lets Fetch tell its own size stop from other write errors.
struct Download {
  std::string* body = nullptr;
  bool tooBig = false;
};

// libcurl hands its user pointer back as void*; it is always the Download of this transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
  auto* download = static_cast<Download*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never grows past 8388608 bytes; an answer of exactly
  // that size still passes.
  if (download->body->size() + bytes > Http::kMaxBodyBytes) {
    download->tooBig = true;
    return 0;  // Makes curl stop with a write error.
  }
  download->body->append(data, bytes);
  return bytes;
}

HttpResult Fetch(const std::string& url, double timeoutSeconds) {
  HttpResult result;
  if (std::string problem = WebUrl::Problem(url); !problem.empty()) {
    result.error = "refused address: " + problem;
    return result;
  }
  // Written as a negation so that NaN also falls back to 10 s, as zero and negative values do.
  if (!(timeoutSeconds > 0.0)) timeoutSeconds = kDefaultTimeoutSeconds;
  // Curl takes a timeout of 0 as "no limit", so tiny values are raised: 0.0001 s rounds to 0 ms
  // and becomes 1. The cap of 3600 s applies before rounding, so even infinity gives 3600000 ms.
  const long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, 3600.0) * 1000.0));

  InitCurlOnce();
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    result.error = "cannot start a web request";
    return result;
  }
  std::array<char, CURL_ERROR_SIZE> errorText{};
  Download download{&result.body};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText.data());
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);

  const CURLcode code = curl_easy_perform(handle);
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
  // Tested before the curl code, because stopping in Receive also makes curl report a write error,
  // which would hide the real reason. Only this branch empties the body; other failures, such as a
  // 404, keep whatever text arrived.
  if (download.tooBig) {
    result.error = "the answer is larger than " + std::to_string(Http::kMaxBodyBytes) + " bytes";
    result.body.clear();
  } else if (code != CURLE_OK) {
    result.error =
        errorText[0] != '\0' ? std::string(errorText.data()) : std::string(curl_easy_strerror(code));
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
  }
  return result;
}

// The thread holds its own share of the done flag, so it needs no access to its list entry.
struct Worker {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> done = std::make_shared<std::atomic<bool>>(false);
};

struct Workers {
  // The main-thread queue must outlive the workers that post to it: built first, freed last.
  Workers() { static_cast<void>(MainThread::Pending()); }
  ~Workers() { JoinAll(); }
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Takes the list out under the lock but joins without it, so a Get on another thread isn't held
  // up for a whole transfer. Workers added after the swap are not waited for.
  void JoinAll() {
    std::list<Worker> all;
    {
      const std::lock_guard lock(mutex);
      all.swap(list);
    }
    for (Worker& w : all) w.thread.join();
  }

  // Joins the workers that are finished; their threads have nothing left to do.
  void ReapLocked() {
    // The caller must hold the mutex. Since done is the last thing a worker sets, these joins
    // return almost at once and Get doesn't wait for running transfers.
    for (auto it = list.begin(); it != list.end();) {
      if (it->done->load()) {
        it->thread.join();
        it = list.erase(it);
      } else {
        ++it;
      }
    }
  }

  std::mutex mutex;
  std::list<Worker> list;
  std::atomic<std::size_t> inFlight{0};
};

Workers& AllWorkers() {
  static Workers workers;
  return workers;
}

}  // namespace

// The lock stays held until the new entry has its thread; otherwise JoinAll could take an entry
// with nothing to join. Finished workers are collected here, so the list doesn't grow with every
// request made.
void Http::Get(const std::string& url, double timeoutSeconds, Callback callback) {
  Workers& workers = AllWorkers();
  const std::lock_guard lock(workers.mutex);
  workers.ReapLocked();
  Worker& worker = workers.list.emplace_back();
  ++workers.inFlight;
  worker.thread =
      std::thread([url, timeoutSeconds, callback = std::move(callback), done = worker.done, &workers] {
        HttpResult result = Fetch(url, timeoutSeconds);
        MainThread::Post([url, callback, result = std::move(result)] {
          if (!result.ok) Log::Info("Http: GET ", url, " failed: ", result.error);
          if (callback) callback(result);
        });
        // Lowered only after the post, so a reader that sees InFlight reach 0 knows the callbacks
        // are already queued for Drain.
        --workers.inFlight;
        done->store(true);
      });
}

HttpResult Http::GetBlocking(const std::string& url, double timeoutSeconds) {
  return Fetch(url, timeoutSeconds);
}

std::size_t Http::InFlight() {
  return AllWorkers().inFlight.load();
}

void Http::Shutdown() {
  AllWorkers().JoinAll();
}

}  // namespace engine
