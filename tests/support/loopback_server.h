#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/real_time.h"

// A real HTTP server on a free port of 127.0.0.1. A path that it has not been told of gets a 404.
class LoopbackServer {
 public:
  using Table = std::map<std::string, std::string>;

  enum class Security { None, SelfSigned };
  enum class Fault {
    None,
    Stalls,    // never answers
    CutsOff,   // hangs up halfway through the body
    NeverEnds  // repeats the body for ever, without saying how long it is
  };

  struct Reply {
    std::string body;
    int status = 200;
    Table headers;
    Fault fault = Fault::None;
  };

  struct Received {
    std::string method, path, body;
    Table headers, form;
  };

  explicit LoopbackServer(Security security = Security::None);
  ~LoopbackServer();

  // An address on loopback where nobody listens.
  static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

  std::string Url(const std::string& path) const;

  // Both return the path's address. Several replies are given in turn, and the last one from then on.
  std::string Serve(const std::string& path, Reply reply) { return ServeInTurn(path, {std::move(reply)}); }
  std::string ServeInTurn(const std::string& path, std::vector<Reply> replies);

  // In the order of arrival.
  std::vector<Received> received() const;

 private:
  class State;

  std::unique_ptr<State> state_;
};
