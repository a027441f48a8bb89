// Data providers: the centre keeps a provider under its keys until its reply has been processed;
// a provider stored under two keys leaves both at once; a reply reaches only its own provider,
// and carries the providers' request tag 0.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "DLUserManagementTestSupport.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "YRKLTDataProvider.h"
#include "YRKLTRequestData.h"
#include "YRKLTReplyClasses.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTDataProvider_test {

// Records what its reply brought. The reply is processed on another thread than the test's, so the
// test may read the plain members only after it has seen the flag set.
class HallProvider : public YRKLTDataProviderDefault {
  FND_CLASS(HallProvider)

 public:
  fnd::Value headerDic() override { return YRKLTRequestData::commonHeader(209, "1.2"); }
  fnd::Value bodyDic() override { return fnd::Value::dictionary({{"type", 101}}); }
  void processWithObject(const fnd::Value& userInfo) override {
    replies = YRKLTRequestData::replyObjectsOfMessage(userInfo);
    requestTag = YRKLTRequestData::requestTagOfMessage(userInfo);
    // Stored last: a thread that reads true here also sees the replies and the request tag written
    // before it.
    processed.store(true);
  }
  fnd::Value replies;
  int64_t requestTag = -1;
  std::atomic<bool> processed{false};
};

// Holds the peer's answers until released (at the latest when the test ends).
struct AnswerGate {
  std::promise<void> open;
  // Initialised from the promise, so it has to stay below it. A shared future can be copied into
  // the handler and waited on more than once.
  std::shared_future<void> opened = open.get_future().share();
  bool released = false;
  void release() {
    // Setting a promise twice throws, and the destructor releases again after the test has done
    // so.
    if (!released) open.set_value();
    released = true;
  }
  ~AnswerGate() { release(); }
};

TEST(LotteryDataProviders, KeptUnderTheirKeysUntilTheirReply) {
  // A centre of its own, so that this part leaves the shared one alone.
  YRKLTDataProviderCenter center;
  auto a = std::make_shared<HallProvider>();
  a->init();
  center.addDataProvider(a, "one");
  center.addDataProvider(a, "two");
  center.addDataProvider(nullptr, "three");
  EXPECT_FALSE(center.providerForKey("three"));
  center.removeDataProvider(a.get());
  EXPECT_FALSE(center.providerForKey("one"));
  EXPECT_FALSE(center.providerForKey("two"));

  registerLotteryReplyClasses();
  test::ScopedUserManagement user;
  test::SubInterfaceLoopback net;
  ASSERT_TRUE(net.start());
  quillon::peers::SubInterfacePeerJson json{net.peer};
  quillon::peers::LotteryServer lottery;
  lottery.install(json);
  auto b = std::make_shared<HallProvider>();
  b->init();
  auto other = std::make_shared<HallProvider>();
  other->init();
  // The server's own handler is taken before it is replaced, because the gated one below calls it
  // for the real answer.
  const auto hall = json.connectionItemHandler(3004, 209, 0);
  ASSERT_TRUE(hall);
  // Declared after the network and the peer, so it is destroyed first: if an assertion ends the
  // test early, a waiting handler is let go before they are torn down.
  AnswerGate gate;
  json.setConnectionItemHandler(3004, 209, 0,
                                [hall, opened = gate.opened](const fnd::Value& header, const fnd::Value& data,
                                                             uint64_t connection) {
                                  opened.wait();
                                  return hall(header, data, connection);
                                });
  b->addToDataProviderCenterWithKey("cell-1");
  b->requestNetData();
  auto& shared = YRKLTDataProviderCenter::sharedDataProviderCenter();
  // The request has reached the peer, but its answer waits at the gate, so the two checks below
  // cannot race with the reply.
  ASSERT_TRUE(json.waitForItems(3004, 1, 10));
  EXPECT_EQ(shared.providerForKey("cell-1"), b) << "kept while its reply is on the way";
  EXPECT_FALSE(b->processed.load());
  gate.release();
  ASSERT_TRUE(test::waitUntil([&] { return b->processed.load(); }, 10));
  ASSERT_TRUE(b->replies.isArray());
  EXPECT_EQ(b->replies[0].objectAs<fnd::Object>()->className(), "YRKLTInterface209SubType101");
  EXPECT_EQ(b->requestTag, 0) << "a provider's requests carry the tag 0";
  // A wait of its own: the flag is set inside processWithObject, and the provider leaves the
  // centre only after that returns.
  EXPECT_TRUE(test::waitUntil([&] { return !shared.providerForKey("cell-1"); }, 5)) << "gone once processed";
  EXPECT_FALSE(other->processed.load()) << "the reply was addressed to its own provider";
}

}  // namespace YRKLTDataProvider_test
}  // namespace yrk
