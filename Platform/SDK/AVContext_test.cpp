// The audio/video kit's own answers when the service is not what it should be: unreachable,
// outside the loopback address, or sending what cannot be read. Whatever waits hears kAVErrNetwork
// and the context is not started; the room flow itself is tested with the room manager.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// The room's sound: "A", the header's length (big-endian), the JSON header, then 16-bit samples
// (little-endian). Whatever the header's length, and so wherever the samples start, the speaker
// plays the samples that were sent.
TEST(AVContextTest, SoundPlaysTheSamplesSentAfterAHeaderOfAnyLength) {
  auto answered = std::make_shared<std::atomic<bool>>(false);
  const std::string started = R"({"op":"start","seq":1,"code":0})";
  EchoServer service([answered, started](fnd::Bytes& inbound) {
    inbound.clear();
    fnd::Bytes reply;
    if (answered->exchange(true)) return reply;
    const uint32_t n = static_cast<uint32_t>(started.size() + 1);
    reply = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), 'J'};
    reply.insert(reply.end(), started.begin(), started.end());
    return reply;
  });
  ASSERT_TRUE(service.start());
  auto context = AVContext::create({"1", "1", "viewer", "7", "sig-viewer", "127.0.0.1:" + std::to_string(service.port())});
  std::optional<int> code;
  context->startContext([&](int c) { code = c; });
  ASSERT_TRUE(fnd::RunLoop::current().runUntil([&] { return code.has_value(); }, 10));
  ASSERT_EQ(*code, kAVOk);
  AVAudioCtrl* speaker = context->audioCtrl();
  ASSERT_TRUE(speaker);
  speaker->enableSpeaker(true);

  const std::vector<int16_t> samples = {1200, -32000, 77, 5};
  uint64_t played = 0;
  for (const std::string& header : {std::string("{}"), std::string("{ }"), std::string(R"({"id":"anchor-7"})")}) {
    SCOPED_TRACE(header);
    const uint32_t h = static_cast<uint32_t>(header.size());
    const uint32_t n = 5 + h + static_cast<uint32_t>(samples.size() * 2);
    fnd::Bytes message = {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), 'A',
                          uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h)};
    message.insert(message.end(), header.begin(), header.end());
    for (int16_t v : samples) {
      const auto u = static_cast<uint16_t>(v);
      message.push_back(uint8_t(u & 0xff));
      message.push_back(uint8_t(u >> 8));
    }
    ASSERT_EQ(service.broadcast(message), 1u);
    played += samples.size();
    ASSERT_TRUE(fnd::RunLoop::current().runUntil([&] { return speaker->playedSamples() == played; }, 10));
    EXPECT_DOUBLE_EQ(speaker->lastLevel(), 32000 / 32767.0);
  }
  context->destroy();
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
