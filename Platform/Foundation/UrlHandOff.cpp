/*
 * Passes one URL from a sending process to a listening one over an abstract UNIX stream socket.
 * Both ends hash the canonical folder path into the same socket name, which is how they meet
 * without a shared file. start() binds that name and runs serve() on its own thread, where poll()
 * waits on the socket and on a pipe; an accepted connection is handled to its end before the next.
 * stop() writes to the pipe, joins the thread and then closes the descriptors.
 */
#include "Foundation/UrlHandOff.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fnd {

namespace url_hand_off_detail {

// The folder's path made canonical where it exists, so that two spellings of one folder meet.
std::string canonicalRoot(const std::string& root) {
  std::error_code ec;
  auto path = std::filesystem::weakly_canonical(std::filesystem::absolute(root, ec), ec);
  return ec ? root : path.string();
}

// FNV-1a, 64 bits: stable across builds and processes.
uint64_t fnv1a(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

// The length returned covers just the family, the NUL and the name, because every byte counts in
// an abstract address: passing sizeof address would add trailing zeros to the name. The
// 28-character names of urlHandOffName() give 2 + 1 + 28 = 31.
socklen_t addressOf(const std::string& name, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  // Abstract name: a NUL byte, then the name (never longer than the field).
  const size_t length = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path + 1, name.data(), length);
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

void setTimeouts(int fd, double seconds) {
  timeval tv{};
  tv.tv_sec = static_cast<time_t>(seconds);
  tv.tv_usec = static_cast<suseconds_t>((seconds - double(tv.tv_sec)) * 1e6);
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// send() may take only part of the data, so the loop goes on from where it stopped. MSG_NOSIGNAL
// turns a closed peer into an error, where SIGPIPE would by default end the process.
bool writeAllBytes(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}

}  // namespace url_hand_off_detail

std::string urlHandOffName(const std::string& root) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(url_hand_off_detail::fnv1a(url_hand_off_detail::canonicalRoot(root))));
  return std::string("quillon-url/") + hex;
}

UrlHandOffListener::~UrlHandOffListener() { stop(); }

bool UrlHandOffListener::start(const std::string& root, Handler handler) {
  namespace d = url_hand_off_detail;
  if (fd_ >= 0) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address;
  const socklen_t length = d::addressOf(urlHandOffName(root), address);
  // bind() fails while another socket holds the name, which keeps one listener per folder. The
  // pipe comes last, so a failure here leaves just fd to close.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0 ||
      ::pipe2(wake_, O_CLOEXEC) != 0) {
    ::close(fd);
    return false;
  }
  // serve() reads fd_, wake_ and handler_ without a lock, so they are set before the thread
  // starts.
  fd_ = fd;
  handler_ = std::move(handler);
  thread_ = std::thread([this] { serve(); });
  return true;
}

void UrlHandOffListener::stop() {
  if (fd_ < 0) return;
  const char byte = 'Q';
  [[maybe_unused]] ssize_t n = ::write(wake_[1], &byte, 1);
  // Join before closing, as serve() may still be using the descriptors. The handler must not call
  // stop(): it runs on the thread being joined.
  if (thread_.joinable()) thread_.join();
  ::close(fd_);
  ::close(wake_[0]);
  ::close(wake_[1]);
  fd_ = -1;
  wake_[0] = wake_[1] = -1;
}

void UrlHandOffListener::serve() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    const int ready = ::poll(fds, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0 || (fds[1].revents & POLLIN)) return;
    if (!(fds[0].revents & POLLIN)) continue;
    const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    serveConnection(client);
    ::close(client);
  }
}

void UrlHandOffListener::serveConnection(int fd) {
  namespace d = url_hand_off_detail;
  // Only programs of the user who runs the application.
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.uid != ::geteuid()) return;
  d::setTimeouts(fd, 1);
  std::string url;
  char buffer[512];
  bool complete = false;
  // "<=" leaves room to read the newline after a URL of exactly 4096 bytes. The last read can
  // overshoot, to 4096 + 512 = 4608 at most, hence the second length check below.
  while (!complete && url.size() <= kMaxUrlLength) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    url.append(buffer, size_t(n));
    const size_t end = url.find('\n');
    if (end != std::string::npos) {
      url.resize(end);
      complete = true;
    }
  }
  bool taken = false;
  if (complete && !url.empty() && url.size() <= kMaxUrlLength && url.find('\0') == std::string::npos)
    taken = handler_ && handler_(url);
  d::writeAllBytes(fd, taken ? "1" : "0", 1);
}

bool handOffUrl(const std::string& root, const std::string& url, double timeoutSeconds) {
  namespace d = url_hand_off_detail;
  if (url.empty() || url.size() > UrlHandOffListener::kMaxUrlLength || url.find('\n') != std::string::npos) return false;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address;
  const socklen_t length = d::addressOf(urlHandOffName(root), address);
  // Set before connect(), which can block too when the listener's queue is full. The limit holds
  // for each call, not for the whole exchange.
  d::setTimeouts(fd, timeoutSeconds);
  bool taken = false;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && d::writeAllBytes(fd, url.data(), url.size()) &&
      d::writeAllBytes(fd, "\n", 1)) {
    char answer = 0;
    ssize_t n;
    do {
      n = ::recv(fd, &answer, 1, 0);
    } while (n < 0 && errno == EINTR);
    // A closed connection (n is 0) or a timeout (n is -1) counts as not taken.
    taken = n == 1 && answer == '1';
  }
  ::close(fd);
  return taken;
}

}  // namespace fnd
