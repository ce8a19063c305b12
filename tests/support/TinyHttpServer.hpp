// A one-thread HTTP server on 127.0.0.1 for the web request tests. Made without a reply, it has
// routes:
//   /hello  200 with a short body      /big     200 with more than Http::kMaxBodyBytes
//   /silent accepts and never answers  anything else: 404 with a short body
// Made with a reply, it answers every request with that body and status (a stand-in service).
// Either way it keeps the target (path and query) of the last request, as sent.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class TinyHttpServer final {
 public:
  static constexpr const char* kHelloBody = "hello from the lanes";
  static constexpr std::size_t kBigBytes = 9 * 1024 * 1024;

  TinyHttpServer() { Listen(); }
  TinyHttpServer(std::string body, std::string status = "200 OK") : fixed_(Reply{std::move(body), std::move(status)}) {
    Listen();
  }
  ~TinyHttpServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int fd : silent_) close(fd);
    if (listener_ >= 0) close(listener_);
  }
  TinyHttpServer(const TinyHttpServer&) = delete;
  TinyHttpServer& operator=(const TinyHttpServer&) = delete;

  [[nodiscard]] bool Running() const { return port_ != 0; }
  [[nodiscard]] std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  [[nodiscard]] std::string Address() const { return Url(""); }
  [[nodiscard]] std::string LastTarget() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTarget_;
  }

  // A port that nothing listens on: bound once, then closed again.
  [[nodiscard]] static int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    bind(fd, Addr(address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(fd, Addr(address), &size);
    close(fd);
    return ntohs(address.sin_port);
  }

 private:
  struct Reply {
    std::string body, status;
  };

  void Listen() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    if (listener_ < 0 || bind(listener_, Addr(address), sizeof(address)) != 0 || listen(listener_, 16) != 0)
      return;
    socklen_t size = sizeof(address);
    getsockname(listener_, Addr(address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }

  static sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }
  // The sockets API takes every address as a generic sockaddr.
  static sockaddr* Addr(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Answer(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t end = request.size() > 4 ? request.find(' ', 4) : std::string::npos;
    const std::string path = end == std::string::npos ? std::string() : request.substr(4, end - 4);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      lastTarget_ = path;
    }
    if (fixed_) {
      Send(client, fixed_->status, "text/csv", fixed_->body);
      return;
    }
    if (path == "/silent") {
      silent_.push_back(client);
      return;
    }
    std::string status = "200 OK";
    std::string body = kHelloBody;
    if (path == "/big") {
      body.assign(kBigBytes, 'x');
    } else if (path != "/hello") {
      status = "404 Not Found";
      body = "no such page";
    }
    Send(client, status, "text/plain", body);
  }

  static void Send(int client, const std::string& status, const char* type, const std::string& body) {
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    for (std::size_t sent = 0; sent < reply.size();) {
      const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    close(client);
  }

  std::optional<Reply> fixed_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> silent_;
  mutable std::mutex mutex_;
  std::string lastTarget_;
  std::thread thread_;
};

}  // namespace testsupport
