// The search box's anchor carousel on the virtual clock: stay times, wrapping, one anchor,
// rebuilds, removal, and the catch-up of a page that comes back on screen.
#include "DodEdarCarouseView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Json.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "UIKit/Label.h"
#include "YRKWebSocketModule.h"
#include "YRKWebSocketResponse.h"

namespace yrk {
namespace DodEdarCarouseView_test {

// `owners` is the inside of a JSON array: objects separated by commas, or an empty string for a
// reply that lists nobody.
std::shared_ptr<YRKWSHomeHotResp> hot(const std::string& owners, const char* version = "v1") {
  return std::make_shared<YRKWSHomeHotResp>(fnd::json::parse(
      std::string(R"({"Err":0,"Data":{"Id":1,"RepDataTipList":{"Version":")") + version + R"(","OwnerList":[)" + owners +
      "]}}}"));
}

class CarouselTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DodEdarHomeHot::setSubscription([this] { ++subscribed; }, [this] { ++cancelled; });
    // The kept reply and the flag are static, so a value left by an earlier test would make
    // registerDataNotify rebuild from it.
    DodEdarHomeHot::homeHotData() = nullptr;
    DodEdarHomeHot::needRefreshOwner() = false;
    view = std::make_shared<DodEdarCarouseView>(gfx::Rect{0, 0, 200, 30});
  }
  void TearDown() override {
    view.reset();
    // The hooks capture this fixture, so they must be gone before it is destroyed.
    DodEdarHomeHot::setSubscription(nullptr, nullptr);
    DodEdarHomeHot::homeHotData() = nullptr;
    DodEdarHomeHot::needRefreshOwner() = false;
  }
  void post(const char* name, const std::shared_ptr<YRKWSHomeHotResp>& data) {
    fnd::NotificationCenter::defaultCenter().post(name, data);
  }
  // What the box shows after `seconds` more.
  std::string after(double seconds) {
    clock->advanceStepwise(seconds);
    fnd::RunLoop::main().runUntilIdle(0.1);
    return view->curLabel()->text();
  }
  // Each line is one subview: one at rest, two during a scroll.
  size_t labels() const { return view->subviews().size(); }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<DodEdarCarouseView> view;
  int subscribed = 0, cancelled = 0;
};

TEST_F(CarouselTest, CyclesByEachOwnersStayAndStartsOver) {
  EXPECT_EQ(view->curLabel()->text(), "搜索主播名");
  view->registerDataNotify();
  EXPECT_EQ(subscribed, 1);
  post(kGetHomeHotDataNotification,
       hot(R"({"OwnerName":"甲","RoomTopic":"一"},{"OwnerName":"没题"},{"OwnerName":"乙","RoomTopic":"二","OwnerPeriod":4500},
             {"OwnerName":"丙","RoomTopic":"三","OwnerPeriod":2000})"));
  EXPECT_EQ(view->dataList().size(), 3u) << "an owner without a topic is left out";
  EXPECT_EQ(view->curLabel()->text(), "甲:一");
  // The first owner has no period and stays 3 seconds. curLabel changes when the scroll ends, at
  // 3.5, so the checks at 2.9 and 3.6 lie on either side.
  EXPECT_EQ(after(2.9), "甲:一");
  EXPECT_EQ(after(0.7), "乙:二") << "3 s, then the 0.5-s scroll";
  // The second line stays 4.5 seconds from 3.5 and is replaced at 8.5; the checks fall at 7.9 and
  // 8.7. The third stays 2 seconds, is still current at 10.5 and has given way by 11.3.
  EXPECT_EQ(after(4.3), "乙:二");
  EXPECT_EQ(after(0.8), "丙:三");
  EXPECT_EQ(after(1.8), "丙:三");
  EXPECT_EQ(after(0.8), "甲:一") << "the last is followed by the first";
  EXPECT_LE(labels(), 2u);

  // A new reply rebuilds from itself alone and shows its first owner at once.
  post(kGetHomeHotDataNotification, hot(R"({"OwnerName":"丁","RoomTopic":"四"})", "v2"));
  EXPECT_EQ(view->dataList().size(), 1u);
  EXPECT_EQ(view->curLabel()->text(), "丁:四");
  EXPECT_EQ(after(10), "丁:四") << "a single owner stays";

  // An empty owner list, posted under the removal name. The 10 seconds that follow would reveal a
  // step left pending.
  post(kRemoveHomeHotDataNotification, hot("", "v3"));
  EXPECT_EQ(view->curLabel()->text(), "搜索主播名");
  EXPECT_EQ(after(10), "搜索主播名");
  EXPECT_EQ(labels(), 1u);
}

TEST_F(CarouselTest, AHiddenPageCatchesUpWhenItComesBack) {
  // This second carousel stays registered throughout. It is the one that stores the reply and sets
  // the shared flag while `view` is away.
  auto other = std::make_shared<DodEdarCarouseView>(gfx::Rect{0, 0, 200, 30});
  other->registerDataNotify();
  view->registerDataNotify();
  view->unRegisterDataNotify();
  EXPECT_EQ(cancelled, 1);
  post(kGetHomeHotDataNotification, hot(R"({"OwnerName":"甲","RoomTopic":"一"},{"OwnerName":"乙","RoomTopic":"二"})"));
  EXPECT_EQ(other->curLabel()->text(), "甲:一");
  EXPECT_EQ(view->curLabel()->text(), "搜索主播名") << "a hidden page takes no notification";
  // No new post happens here: the line comes from the kept reply, and the rebuild clears the flag.
  view->registerDataNotify();
  EXPECT_EQ(view->curLabel()->text(), "甲:一");
  EXPECT_FALSE(DodEdarHomeHot::needRefreshOwner());
  other->unRegisterDataNotify();
}

}  // namespace DodEdarCarouseView_test
}  // namespace yrk
