// The request model's sending: post hands the requests to the message centre in the order they
// were made, as from their sender; a protected request's envelope carries its id and gives the
// caller's param back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "CMNotificationCenter.h"
#include "DLMsgCenter.h"
#include "Foundation/Dispatch.h"
#include "NSDictionary+DLMessageCenter.h"
#include "YRKLTRequestData.h"
#include "DLTestSupport.h"

namespace yrk {
namespace YRKLTRequestData_test {

class Recorder : public fnd::Object {
  FND_CLASS(Recorder)

 public:
  void heard(const fnd::Notification& notification) {
    // Only this test's senders: other requests of the program may still be on their way.
    const std::string sender = notification.userInfo.stringFor(kMsgObjectID);
    if (sender != "model-test-a" && sender != "model-test-b") return;
    std::lock_guard lock(mutex);
    messages.push_back(notification.userInfo);
  }
  std::vector<fnd::Value> copy() {
    std::lock_guard lock(mutex);
    return messages;
  }
  std::mutex mutex;
  std::vector<fnd::Value> messages;
};

TEST(LotteryRequestModel, PostsInOrderAsFromTheSender) {
  auto recorder = std::make_shared<Recorder>();
  auto& centre = CMNotificationCenter::defaultCenter();
  centre.addObserver(recorder, CMNotificationCenter::selector(&Recorder::heard), kMsgCenterNotify);
  constexpr int kCount = 40;
  for (int i = 0; i < kCount; ++i)
    YRKLTRequestData::post(i % 2 ? "model-test-b" : "model-test-a",
                           YRKLTRequestData::marketRequest("[" + std::to_string(i) + "]", i));
  ASSERT_TRUE(test::waitUntil([&] { return recorder->copy().size() >= kCount; }, 10));
  centre.removeObserver(recorder.get());
  const auto messages = recorder->copy();
  ASSERT_EQ(messages.size(), static_cast<size_t>(kCount));
  for (int i = 0; i < kCount; ++i) {
    const fnd::Value& msg = messages[static_cast<size_t>(i)];
    EXPECT_EQ(msg.stringFor(kMsgObjectID), i % 2 ? "model-test-b" : "model-test-a") << i;
    EXPECT_EQ(msg.stringFor(kMsgFuncID), YRKLTRequestData::kFunctionID) << i;
    EXPECT_EQ(msg.stringFor(kMsgDataSource), kDataSourceMarket) << i;
    EXPECT_EQ(msg.get(kMsgReqData).get(kReqTag).intValue(), i) << "in the order they were made";
  }
}

TEST(LotteryRequestModel, ProtectedEnvelopeCarriesTheIdAndTheCallersParam) {
  const fnd::Value caller = fnd::Value::dictionary({{"order", "A-7"}});
  struct Case {
    const char* what;
    fnd::Value param;
    uint64_t id;
    fnd::Value callerParam;
  };
  const Case cases[] = {
      {"envelope with a caller's param", YRKLTRequestData::protectedParam(7, caller), 7, caller},
      {"envelope without one", YRKLTRequestData::protectedParam(3, fnd::Value()), 3, fnd::Value()},
      {"a plain request's param", caller, 0, caller},
      {"no param", fnd::Value(), 0, fnd::Value()},
      {"a param that is no dictionary", fnd::Value("text"), 0, fnd::Value("text")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YRKLTRequestData::protectedRequestIdOf(c.param), c.id) << c.what;
    EXPECT_EQ(YRKLTRequestData::callerParamOf(c.param), c.callerParam) << c.what;
  }
  EXPECT_FALSE(YRKLTRequestData::protectedParam(3, fnd::Value()).hasKey(YRKLTRequestData::kCallerParam));
}

// A request still goes out while the program exits: a reply read on a connection's thread may
// send the next request (a key exchange) while the statics' destructors run. The handler here is
// registered before the first request of the process, so it runs after the request queue's own
// exit work.
TEST(LotteryRequestModelDeathTest, ARequestPostedWhileTheProgramExitsStillGoesOut) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::atexit([] {
          YRKLTRequestData::post("model-test-exit", fnd::Value::dictionary({{"type", 300}}));
          std::_Exit(7);
        });
        YRKLTRequestData::post("model-test-exit", fnd::Value::dictionary({{"type", 300}}));
        // Nothing of the queue's own is left in flight to keep it alive.
        if (!test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 10)) std::_Exit(9);
        std::exit(0);
      },
      ::testing::ExitedWithCode(7), "");
  GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace YRKLTRequestData_test
}  // namespace yrk
