/*
 * Runs a real listener and real senders in one process, with a temporary folder for each test so
 * that socket names do not collide. The first test goes through handOffUrl() and checks which URLs
 * reach the handler and which answer comes back. The second writes raw bytes to the socket, past
 * the sender's own checks, and then shows that the listener still serves.
 */
#include "Foundation/UrlHandOff.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace UrlHandOff_test {

std::string makeRoot() {
  std::string pattern = (std::filesystem::temp_directory_path() / "urlhandoff-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// Filled on the listener's thread and read on the test's, hence the mutex and the copy made by
// get(). Declare it before the listener: it is then destroyed after the listener's destructor has
// joined the thread.
struct Received {
  std::mutex mutex;
  std::vector<std::string> urls;
  std::vector<std::string> get() {
    std::lock_guard lock(mutex);
    return urls;
  }
};

TEST(UrlHandOff, ReachesTheApplicationOfItsOwnDataFolderOnly) {
  const std::string root = makeRoot(), other = makeRoot();
  Received received;
  fnd::UrlHandOffListener listener;
  ASSERT_TRUE(listener.start(root, [&](const std::string& url) {
    std::lock_guard lock(received.mutex);
    received.urls.push_back(url);
    return url.rfind("yrktovra:", 0) == 0;
  }));
  // A second application of the same folder cannot listen beside it.
  fnd::UrlHandOffListener second;
  // "/." is another spelling of root; canonicalRoot() brings both to one name, so bind() fails.
  EXPECT_FALSE(second.start(root + "/.", [](const std::string&) { return true; }));

  EXPECT_TRUE(fnd::handOffUrl(root, "yrktovra://params?WidgetType=1&WidgetCode=SH600000"));
  // The handler's refusal reaches the sender.
  EXPECT_FALSE(fnd::handOffUrl(root, "http://example.invalid/"));
  // No application of the other folder: nothing to take it.
  EXPECT_FALSE(fnd::handOffUrl(other, "yrktovra://params?WidgetType=0&WidgetCode=SH000001"));
  // What cannot be one URL line is not sent.
  EXPECT_FALSE(fnd::handOffUrl(root, "yrktovra://a\nyrktovra://b"));
  EXPECT_FALSE(fnd::handOffUrl(root, std::string(fnd::UrlHandOffListener::kMaxUrlLength + 1, 'a')));
  // No wait is needed, since a sender gets its answer after the handler has returned. The refused
  // URL is listed too: the handler records before it decides.
  EXPECT_EQ(received.get(), (std::vector<std::string>{"yrktovra://params?WidgetType=1&WidgetCode=SH600000",
                                                      "http://example.invalid/"}));
  listener.stop();
  EXPECT_FALSE(fnd::handOffUrl(root, "yrktovra://params?WidgetType=0&WidgetCode=SH000001"));
  std::filesystem::remove_all(root);
  std::filesystem::remove_all(other);
}

TEST(UrlHandOff, ASenderThatSendsTooMuchOrNothingIsRefusedAndTheListenerGoesOn) {
  const std::string root = makeRoot();
  Received received;
  fnd::UrlHandOffListener listener;
  ASSERT_TRUE(listener.start(root, [&](const std::string& url) {
    std::lock_guard lock(received.mutex);
    received.urls.push_back(url);
    return true;
  }));
  const std::string name = fnd::urlHandOffName(root);
  auto rawSend = [&](const std::string& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address),
                        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size())),
              0);
    // The shutdown that follows ends the stream, so the listener stops reading without waiting out
    // its one-second timeout.
    [[maybe_unused]] ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char answer = 0;
    const ssize_t n = ::recv(fd, &answer, 1, 0);
    ::close(fd);
    return n == 1 ? answer : char(0);
  };
  EXPECT_EQ(rawSend(std::string(fnd::UrlHandOffListener::kMaxUrlLength + 10, 'x') + "\n"), '0');
  // The stream ends before a newline, so the handler is not called, yet the sender still gets its
  // '0'.
  EXPECT_EQ(rawSend("yrktovra://no-end-of-line"), '0');
  EXPECT_TRUE(fnd::handOffUrl(root, "yrktovra://params?WidgetType=&WidgetCode=more"));
  EXPECT_EQ(received.get(), (std::vector<std::string>{"yrktovra://params?WidgetType=&WidgetCode=more"}));
  std::filesystem::remove_all(root);
}

}  // namespace UrlHandOff_test
