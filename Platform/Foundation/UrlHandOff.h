#pragma once
// fnd::UrlHandOff: how another program of the same user (the widget) opens a URL in the running
// application of one data folder, as the platform's open-URL call of an extension does.
//
// The application listens (UrlHandOffListener) on a local stream socket whose abstract name is
// made from its data folder (Sandbox::root()), so only the application of that folder is
// reached; a sender (handOffUrl) connects, writes the URL and one "\n", and reads one byte: '1'
// when the application took the URL, '0' when it refused it. The listener serves only
// connections of its own user (checked on the socket's peer credentials), reads at most
// kMaxUrlLength bytes and closes a connection that sends nothing within a second. No running
// application: handOffUrl answers false at once, and the sender starts the program instead.
//
// The listener's handler runs on the listener's thread; it must hand the URL on to where it is
// used (the main queue) and answer whether it took it.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace fnd {

class UrlHandOffListener {
 public:
  static constexpr size_t kMaxUrlLength = 4096;
  using Handler = std::function<bool(const std::string& url)>;

  UrlHandOffListener() = default;
  ~UrlHandOffListener();
  UrlHandOffListener(const UrlHandOffListener&) = delete;
  UrlHandOffListener& operator=(const UrlHandOffListener&) = delete;

  // Listens for the data folder `root`; false when another application of that folder already
  // listens, or the socket cannot be made.
  bool start(const std::string& root, Handler handler);
  void stop();
  bool isListening() const { return fd_ >= 0; }

 private:
  void serve();
  void serveConnection(int fd);

  Handler handler_;
  int fd_ = -1;
  int wake_[2] = {-1, -1};
  std::thread thread_;
};

// Hands `url` to the application listening for the data folder `root`; true when it took it.
// Waits at most `timeoutSeconds` for its answer.
bool handOffUrl(const std::string& root, const std::string& url, double timeoutSeconds = 2);

// The socket's abstract name for a data folder (without the leading NUL byte).
std::string urlHandOffName(const std::string& root);

}  // namespace fnd
