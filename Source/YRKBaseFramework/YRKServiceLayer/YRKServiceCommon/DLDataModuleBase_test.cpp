// The answer operation of the data modules: the values of each answer as they were when it was
// posted, and the answers of a group handled one after another in the order they came.

#include "DLDataModuleBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "DLTestSupport.h"
#include "Foundation/Dispatch.h"
#include "NSDictionary+DLMessageCenter.h"

namespace yrk {
namespace DLDataModuleBase_test {

// Records the item tag of every answer it handles; the first one it handles slowly, so that an
// answer handled beside it would overtake it.
class OrderRecordingModule : public DLDataModuleBase {
 public:
  void handleMsgCenterDictionary(const fnd::Value& msg) override {
    const std::string tag = msg["RspData"].stringFor("CurVirudItemTag");
    bool first;
    {
      std::lock_guard<std::mutex> lock(mutex);
      first = !startedOne;
      startedOne = true;
    }
    if (first) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(mutex);
    handled.push_back(tag);
    onMain.push_back(fnd::RunLoop::main().isCurrent());
  }
  std::mutex mutex;
  bool startedOne = false;
  std::vector<std::string> handled;
  std::vector<bool> onMain;
};

fnd::Notification answerOf(const fnd::Value& msg) {
  fnd::Notification n;
  n.userInfo = msg;
  return n;
}

TEST(DLDataModuleBase, TheAnswersOfAGroupAreHandledInTheOrderTheyCameEachAsItWas) {
  auto module = std::make_shared<OrderRecordingModule>();
  const fnd::Value request = fnd::Value::dictionary(
      {{"reqType", 0}, {"virudReqData", fnd::Value::dictionary({{"a", fnd::Value::dictionary()}})}});
  fnd::Value rsp = fnd::Value::dictionary();
  const fnd::Value msg = fnd::Value::dictionary({{"FuncID", "f"}, {"ReqData", request}, {"RspData", rsp}});
  // The channel fills one response for every answer of the group and posts it each time.
  std::vector<std::string> posted;
  for (int i = 0; i < 8; ++i) {
    posted.push_back("item" + std::to_string(i));
    rsp.set("CurVirudItemTag", posted.back());
    module->handleMsgCenterNotify(answerOf(msg));
  }
  ASSERT_TRUE(test::waitUntil([&] {
    std::lock_guard<std::mutex> lock(module->mutex);
    return module->handled.size() == posted.size();
  }));
  std::lock_guard<std::mutex> lock(module->mutex);
  EXPECT_EQ(module->handled, posted);
  for (bool main : module->onMain) EXPECT_FALSE(main);  // not on the main thread
}

}  // namespace DLDataModuleBase_test
}  // namespace yrk
