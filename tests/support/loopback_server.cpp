/*
 * Runs an httplib server on a thread of its own and answers GET and POST requests from a table of
 * scripted replies. A request is recorded and matched to its reply under `mutex`, and the reply is
 * sent after the lock is released, so that a stalled one does not keep the mutex from other
 * requests or from the test. The test's thread fills `replies` and copies `received` under the
 * same mutex, while `origin` is set before the server's thread starts.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "tests/support/shell.h"
#include "tests/support/temp_folder.h"

namespace {

// Its certificate is right in every way but that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
  const TempFolder folder;
  const std::string certificate = folder / "certificate.pem", key = folder / "key.pem";
  Shell(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -out " +
      certificate + " -keyout " + key + " 2>&1");
  // The constructor reads both files, so the folder may vanish when this function returns.
  return std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str());
}

}  // namespace

class LoopbackServer::State {
 public:
  explicit State(Security security)
      : server_(security == Security::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer()) {
    const auto handler = [this](const auto& request, auto& response) { Send(Take(request), response); };
    // With one request to a connection, no worker thread stays behind with an idle client.
    server_->Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("Cannot listen on loopback.");
    origin = (security == Security::None ? "http" : "https") + std::string("://127.0.0.1:") + std::to_string(port);
    // The loop below waits for the server to run, because stop() has no effect before that, and
    // the join at destruction would then never end.
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }

  // Stalled replies are released first, since the listening thread ends only after its workers do.
  // `thread_` is declared last and so destroyed first: it is joined while the other members still
  // exist.
  ~State() {
    isStopping_ = true;
    isStopping_.notify_all();
    server_->stop();
  }

  std::string origin;
  std::mutex mutex;
  std::map<std::string, std::vector<Reply>> replies;
  std::vector<Received> received;

 private:
  Reply Take(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    received.push_back({request.method, request.path, request.body,
                        Table(request.headers.begin(), request.headers.end()),
                        Table(request.params.begin(), request.params.end())});
    // An unknown path gets an empty queue here, and with it the 404.
    std::vector<Reply>& queue = replies[request.path];
    if (queue.empty()) return {.status = 404};
    const Reply reply = queue.front();
    // The last reply stays: of A and B, the first request gets A and each later one B.
    if (queue.size() > 1) queue.erase(queue.begin());
    return reply;
  }

  void Send(const Reply& reply, httplib::Response& response) {
    constexpr const char* kType = "application/octet-stream";
    // The bodies are captured by value, since httplib calls these lambdas after the handler has
    // returned and `reply` is gone. Returning false makes it drop the connection: of 10 bytes
    // announced, 5 are sent.
    const auto sendHalf = [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size() / 2);
      return false;
    };
    const auto sendAgain = [body = reply.body](size_t, httplib::DataSink& sink) {
      return sink.write(body.data(), body.size());
    };
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    switch (reply.fault) {
      case Fault::None: return response.set_content(reply.body, kType);
      case Fault::Stalls: return isStopping_.wait(false);
      case Fault::CutsOff: return response.set_content_provider(reply.body.size(), kType, sendHalf);
      case Fault::NeverEnds: return response.set_chunked_content_provider(kType, sendAgain);
    }
  }

  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> isStopping_ = false;
  std::jthread thread_;
};

LoopbackServer::LoopbackServer(Security security) {
  setenv("no_proxy", "*", /*replace=*/1);  // whatever the developer's shell says
  state_ = std::make_unique<State>(security);
}

// Defined here, where State is complete, as unique_ptr needs in order to delete it.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const { return state_->origin + path; }

std::string LoopbackServer::ServeInTurn(const std::string& path, std::vector<Reply> replies) {
  const std::lock_guard lock(state_->mutex);
  state_->replies[path] = std::move(replies);
  return Url(path);
}

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
  const std::lock_guard lock(state_->mutex);
  return state_->received;
}
