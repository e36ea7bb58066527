/*
 * Sends one datagram and waits for one answer on a detached thread. The exchange and its thread
 * share ownership of a Work, so whichever ends last frees it. The answer is handed over through an
 * atomic flag, and an eventfd carries the request to stop in the other direction.
 */
#include "engine/net/udp_exchange.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <thread>

#include "engine/storage/file_descriptor.h"

namespace Engine {
namespace {

constexpr size_t kLargestAnswer = 1500;

std::optional<sockaddr_in> Resolve(const std::string& host, uint16_t port) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
  sockaddr_in address = *reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  freeaddrinfo(found);
  address.sin_port = htons(port);
  return address;
}

}  // namespace

// All that the two threads share. `answer` is written before `isDone`, and read only after it.
class UdpExchange::Work {
 public:
  void Run(const std::string& host, uint16_t port, const std::string& request, std::chrono::milliseconds timeout) {
    // A failed lookup leaves the answer empty, but the exchange is done all the same.
    if (const std::optional<sockaddr_in> address = Resolve(host, port)) answer = Ask(*address, request, timeout);
    isDone = true;
  }

  // Nothing reads the eventfd back, so it stays readable. A stop that comes during the name lookup
  // is therefore still seen at the first wait in Ask.
  void Stop() { eventfd_write(stop_.number(), 1); }

  std::string answer;
  std::atomic<bool> isDone = false;

 private:
  // A connected socket hears nobody but its peer.
  std::string Ask(const sockaddr_in& address, const std::string& request, std::chrono::milliseconds timeout) const {
    const FileDescriptor sock(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (connect(sock.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return {};
    if (!AwaitUnlessStopped(sock, POLLOUT, timeout)) return {};
    if (send(sock.number(), request.data(), request.size(), 0) < 0) return {};
    if (!AwaitUnlessStopped(sock, POLLIN, timeout)) return {};

    // A datagram arrives whole or not at all, so one recv is enough; whatever exceeds the buffer
    // is dropped.
    char received[kLargestAnswer];
    const ssize_t size = recv(sock.number(), received, sizeof received, 0);
    return size > 0 ? std::string(received, size) : std::string();
  }

  bool AwaitUnlessStopped(const FileDescriptor& sock, short event, std::chrono::milliseconds timeout) const {
    pollfd watched[] = {{sock.number(), event}, {stop_.number(), POLLIN}};
    int ready = 0;
    do {
      ready = poll(watched, 2, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    // A stop wins even when the socket is ready at the same moment. A timeout gives 0 and a failed
    // poll a negative number, and both count as not ready.
    return ready > 0 && watched[1].revents == 0;
  }

  const FileDescriptor stop_{eventfd(0, EFD_CLOEXEC)};
};

UdpExchange::UdpExchange(std::string host, uint16_t port, std::string request, std::chrono::milliseconds timeout)
    : work_(std::make_shared<Work>()) {
  // The thread holds its own shared pointer to the Work and its own copies of the arguments, so it
  // may outlive the exchange.
  std::thread(&Work::Run, work_, std::move(host), port, std::move(request), timeout).detach();
}

UdpExchange::~UdpExchange() { work_->Stop(); }

bool UdpExchange::isDone() const { return work_->isDone; }
std::string UdpExchange::answer() const { return isDone() ? work_->answer : std::string(); }

}  // namespace Engine
