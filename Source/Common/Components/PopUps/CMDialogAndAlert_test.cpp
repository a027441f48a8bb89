/*
 * Exercises the shared dialog service by pressing alert buttons by title and checking the indexes
 * that come back. Callback dialogs are answered directly after they are shown. A synchronous
 * dialog blocks the test body, so its answer is arranged beforehand through a timer or a block
 * queued on the main loop. The service instance lives on between tests, so each test has to answer
 * the dialogs it opens or the counts in a later one would be off.
 */
#include "CMDialogAndAlert.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "EchoServer.h"
#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "PopUpsTestSupport.h"

namespace yrk {
namespace CMDialogAndAlert_test {

using Log = std::vector<std::string>;

// One loopback round trip: true when the peer echoed `text` back.
bool echoRoundTrip(uint16_t port, const std::string& text) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A partial write counts as failure, so the loop below knows exactly how many bytes to expect.
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::write(fd, text.data(), text.size()) == ssize_t(text.size());
  std::string back;
  char buf[64];
  // TCP may deliver the echo in pieces, so reads are collected until the full length is back.
  while (ok && back.size() < text.size()) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    // Covers both a closed connection and a read error; the text is then too short and the
    // comparison fails.
    if (n <= 0) break;
    back.append(buf, size_t(n));
  }
  ::close(fd);
  return ok && back == text;
}

class DialogTest : public test::PopUpWindowTest {
 protected:
  CMDialogAndAlert& dialog = CMDialogAndAlert::sharedDialog();
};

TEST_F(DialogTest, EachDialogAnswersItsOwnCallback) {
  Log log;
  CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
      "提示", "第一个问题", "取消", std::string("确定"), [&](int64_t i) { log.push_back("first " + std::to_string(i)); });
  // Opened while the first is still up and answered before it, so matching callbacks by order of
  // opening would fail here.
  CMDialogAndAlert::setDialogTitleMessageUsingBlockCancelButtonTitleOtherButtonTitles(
      "提示", "第二个问题", [&](int64_t i) { log.push_back("second " + std::to_string(i)); }, "取消",
      {"重试", "放弃"});
  EXPECT_TRUE(dialog.isWaitingTap());
  EXPECT_EQ(dialog.pendingCallbacks(), 2u);

  ASSERT_TRUE(driver.answerAlert("放弃"));
  // Cancel is 0 and the further buttons follow in order, so 重试 is 1 and 放弃 is 2.
  EXPECT_EQ(log, (Log{"second 2"}));
  ASSERT_TRUE(driver.answerAlert("确定"));
  EXPECT_EQ(log, (Log{"second 2", "first 1"}));
  EXPECT_EQ(dialog.pendingCallbacks(), 0u);
  EXPECT_FALSE(dialog.isWaitingTap());
  EXPECT_EQ(dialog.alertViewRetValue(), 1);
}

TEST_F(DialogTest, SelectIndexClosesTheLastDialogAndOnlyWhileItIsOpen) {
  Log log;
  CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
      "支付", "是否已完成支付？", "取消", std::string("已完成"), [&](int64_t i) { log.push_back(std::to_string(i)); });
  CMDialogAndAlert::setDialogSelectIndex(1);
  EXPECT_EQ(log, (Log{"1"}));
  EXPECT_FALSE(driver.isAlertShown());
  // The alert is already closed, so this call must not run the callback a second time.
  CMDialogAndAlert::setDialogSelectIndex(0);
  EXPECT_EQ(log, (Log{"1"}));

  // No further title: only the cancel button, index 0.
  CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
      "提示", "余额不足", "知道了", std::nullopt, [&](int64_t i) { log.push_back("only " + std::to_string(i)); });
  EXPECT_EQ(dialog.tipsAlert()->numberOfButtons(), 1);
  ASSERT_TRUE(driver.answerAlert("知道了"));
  EXPECT_EQ(log, (Log{"1", "only 0"}));

  // A plain alert reports nothing and leaves the service's state alone.
  auto last = dialog.tipsAlert();
  CMDialogAndAlert::setAlertMessage("已复制", "提示", "好", {});
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_EQ(dialog.tipsAlert(), last);
  ASSERT_TRUE(driver.answerAlert("好"));
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(DialogTest, SynchronousDialogWaitsWhileTimersAndNetworkAnswersGoOn) {
  quillon::peers::EchoServer echo;
  ASSERT_TRUE(echo.start());
  bool networkWhileWaiting = false, timerWhileWaiting = false;
  std::promise<void> networkDelivered;
  // Due only after the test clock has moved one second, which the peer thread does below; until
  // then nothing answers the dialog.
  auto timer = fnd::Timer::scheduledTimer(1.0, false, [&](fnd::Timer&) {
    timerWhileWaiting = dialog.isWaitingTap();
    EXPECT_TRUE(driver.answerAlert("确定"));
  });
  // Needs its own thread, since the main one is held inside the synchronous call. The port is
  // copied; the other locals are captured by reference.
  std::thread peer([&, port = echo.port()] {
    const bool echoed = echoRoundTrip(port, "ping");
    // Runs only if the dialog's nested loop serves the main queue. It also reads isWaitingTap() on
    // the main thread, where the service belongs.
    fnd::DispatchQueue::mainQueue().async([&, echoed] {
      networkWhileWaiting = echoed && dialog.isWaitingTap();
      networkDelivered.set_value();
    });
    // Holds the clock back until the network answer was handled, so that answer is seen while the
    // dialog is still open.
    networkDelivered.get_future().wait();
    clock->advance(1.0);  // the timer that answers comes due in the dialog's loop
  });
  const int64_t answer =
      CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitles("确认", "确定买入？", "取消", {"确定"});
  // Joined before the checks and before the captured locals go out of scope.
  peer.join();
  EXPECT_EQ(answer, 1);
  EXPECT_TRUE(networkWhileWaiting);
  EXPECT_TRUE(timerWhileWaiting);
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(DialogTest, NestedSynchronousDialogsAnswerTheirOwnCallers) {
  auto& loop = fnd::RunLoop::main();
  int64_t inner = -1;
  // Runs inside the outer dialog's wait: opens a second synchronous dialog, answered first.
  loop.perform([&] {
    // Queued before the inner call, because that call does not return until its alert is answered.
    loop.perform([&] { EXPECT_TRUE(driver.answerAlert("内层取消")); });
    inner = CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitles("内层", "", "内层取消", {});
    // Queued after the inner dialog has returned, so the outer alert is answered second.
    loop.perform([&] { EXPECT_TRUE(driver.answerAlert("外层确定")); });
  });
  const int64_t outer =
      CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitles("外层", "", "取消", {"外层确定"});
  // The inner dialog has only a cancel button, index 0; the starting value -1 would show that the
  // block never ran.
  EXPECT_EQ(inner, 0);
  EXPECT_EQ(outer, 1) << "the outer caller gets its own answer, not the inner dialog's";
}

}  // namespace CMDialogAndAlert_test
}  // namespace yrk
