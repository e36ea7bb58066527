#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// One datagram to a host's first IPv4 address and one back, on a thread of its own. Destroying the exchange tells that
// thread to stop and does not wait for it, since nothing can interrupt a name lookup.
class UdpExchange {
 public:
  // `timeout` runs from the sending of the request.
  UdpExchange(std::string host, uint16_t port, std::string request, std::chrono::milliseconds timeout);
  UdpExchange(const UdpExchange&) = delete;
  UdpExchange& operator=(const UdpExchange&) = delete;
  ~UdpExchange();

  bool isDone() const;

  // Empty until the exchange is done, and after any failure.
  std::string answer() const;

 private:
  class Work;

  std::shared_ptr<Work> work_;
};

}  // namespace Engine
