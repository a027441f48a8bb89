// The audio/video kit's own answers when the service is not what it should be: unreachable,
// outside the loopback address, or sending what cannot be read. Whatever waits hears kAVErrNetwork
// and the context is not started; the room flow itself is tested with the room manager.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "EchoServer.h"
#include "Foundation/RunLoop.h"
#include "SDK/AVContext.h"

namespace sdk {
namespace AVContext_test {

using quillon::peers::EchoServer;

TEST(AVContextTest, ABrokenServiceEndsTheStartWithANetworkError) {
  // A length far over the limit, a message of an unknown kind, a JSON answer that is no object.
  const fnd::Bytes oversized = {0x7f, 0xff, 0xff, 0xff, 'J'};
  const fnd::Bytes unknownKind = {0, 0, 0, 2, 'Q', 0};
  const fnd::Bytes notAnObject = {0, 0, 0, 3, 'J', '4', '2'};
  for (const fnd::Bytes& answer : {oversized, unknownKind, notAnObject}) {
    EchoServer service([&answer](fnd::Bytes& inbound) {
      inbound.clear();
      return answer;
    });
    ASSERT_TRUE(service.start());
    auto context = AVContext::create({"1", "1", "viewer", "7", "sig-viewer", "127.0.0.1:" + std::to_string(service.port())});
    std::optional<int> code;
    EXPECT_EQ(context->startContext([&](int c) { code = c; }), kAVOk);
    ASSERT_TRUE(fnd::RunLoop::current().runUntil([&] { return code.has_value(); }, 10));
    EXPECT_EQ(*code, kAVErrNetwork);
    EXPECT_EQ(context->enterRoom({}, nullptr), kAVErrNotStarted);
    EXPECT_FALSE(context->audioCtrl());
  }
}

TEST(AVContextTest, OnlyALoopbackServiceIsReached) {
  EchoServer closed;
  ASSERT_TRUE(closed.start());
  const std::string gone = "127.0.0.1:" + std::to_string(closed.port());
  closed.stop();
  for (const std::string& address : {gone, std::string("10.0.0.1:18636"), std::string("example.com:80"), std::string("")}) {
    SCOPED_TRACE(address);
    auto context = AVContext::create({"1", "1", "viewer", "7", "sig-viewer", address});
    std::optional<int> code;
    context->startContext([&](int c) { code = c; });
    ASSERT_TRUE(fnd::RunLoop::current().runUntil([&] { return code.has_value(); }, 10));
    EXPECT_EQ(*code, kAVErrNetwork);
  }
}

}  // namespace AVContext_test
}  // namespace sdk
