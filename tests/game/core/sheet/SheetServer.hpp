// A one-thread HTTP server on 127.0.0.1 standing in for the spreadsheet service: every request
// gets the same body (status 200, or the status set), and the last request target is kept.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace gametest {

// Listens on a loopback socket set up in the constructor, then answers one connection at a time on
// its own thread until the destructor raises stop_ and joins. For each client the thread reads the
// request headers, stores the target under mutex_ and writes the canned reply, while the test
// reads the target through the same mutex. Running() has to be checked before the address is used,
// since a failed bind or listen leaves port_ at 0 and starts no thread.
class SheetServer final {
 public:
  explicit SheetServer(std::string body, std::string status = "200 OK")
      : body_(std::move(body)), status_(std::move(status)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener_ < 0 || bind(listener_, Addr(address), sizeof(address)) != 0 || listen(listener_, 8) != 0) return;
    socklen_t size = sizeof(address);
    // The bind left sin_port at 0, which lets the system pick a free port; this call reads back
    // which one it was.
    getsockname(listener_, Addr(address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~SheetServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) close(listener_);
  }
  SheetServer(const SheetServer&) = delete;
  SheetServer& operator=(const SheetServer&) = delete;

  [[nodiscard]] bool Running() const { return port_ != 0; }
  [[nodiscard]] std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // The path and query of the last request, as sent.
  [[nodiscard]] std::string LastTarget() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastTarget_;
  }

 private:
  // The sockets API takes every address as a generic sockaddr.
  static sockaddr* Addr(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 20 ms limit brings the loop back to the stop_ check, so an idle server does not hold
      // up the destructor's join.
      if (poll(&waiting, 1, 20) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client >= 0) Answer(client);
    }
  }

  void Answer(int client) {
    std::string request;
    char buffer[2048];
    // One recv may bring only part of the headers, so reading goes on to the blank line that ends
    // them, or until the client closes or fails.
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = recv(client, buffer, sizeof(buffer), 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // Starts after the four characters of "GET ": in "GET /a?b HTTP/1.1" the next space is at 8,
    // so the target is the 4 characters from 4, "/a?b".
    const std::size_t end = request.size() > 4 ? request.find(' ', 4) : std::string::npos;
    {
      // Stored before the reply is sent, so a client that has its answer finds its own target
      // here.
      std::lock_guard<std::mutex> lock(mutex_);
      lastTarget_ = end == std::string::npos ? std::string() : request.substr(4, end - 4);
    }
    const std::string reply = "HTTP/1.1 " + status_ + "\r\nContent-Type: text/csv\r\nContent-Length: " +
                              std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
    for (std::size_t sent = 0; sent < reply.size();) {
      // send may take only part of the reply, hence the loop; MSG_NOSIGNAL makes a client that
      // hung up an error return instead of a SIGPIPE, which would end the test process.
      const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
    }
    close(client);
  }

  std::string body_;
  std::string status_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string lastTarget_;
  std::thread thread_;
};

}  // namespace gametest
