// The themed view bases: answers reach only the view or object of their tag, request notices and
// theme changes reach the view's hooks, nothing reaches a destroyed instance; the drawn table
// base's geometry and pixels.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CMNetLayerNotificationCenter.h"
#include "CMNotificationCenter.h"
#include "CMRectBaseView.h"
#include "CMView.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Render.h"
#include "YRKUIThemeManger.h"

namespace yrk {
namespace CMView_test {

class RecordingView : public CMView {
 public:
  using CMView::CMView;
  void vcMsgThemeChange(const fnd::Notification& n) override {
    CMView::vcMsgThemeChange(n);
    themes.push_back(n.userInfo.stringFor("changeTo"));
  }
  void vcMsgCenterProcess(const fnd::Notification& n) override {
    CMView::vcMsgCenterProcess(n);
    answers.push_back(n.userInfo.stringFor("FuncID"));
    ++answerCount;
  }
  void vcMsgCenterRequestProcess(const fnd::Notification& n) override {
    CMView::vcMsgCenterRequestProcess(n);
    requests.push_back(n.userInfo.stringFor("FuncID"));
  }
  std::vector<std::string> themes, answers, requests;
  std::atomic<int> answerCount{0};
};

class RecordingObject : public CMObject {
 public:
  void vcMsgCenterProcess(const fnd::Notification& n) override { answers.push_back(n.userInfo.stringFor("FuncID")); }
  std::vector<std::string> answers;
};

fnd::Value message(const std::string& objectID, const std::string& funcID) {
  return fnd::Value::dictionary({{"ObjectID", objectID}, {"FuncID", funcID}, {"RspData", fnd::Value::dictionary()}});
}

void answer(const std::string& tag, const std::string& funcID) {
  CMNetLayerNotificationCenter::defaultCenter().postNotificationName(tag, nullptr, message(tag, funcID));
}

TEST(CMView, AnswersReachOnlyTheViewOfTheirTag) {
  auto first = CMView::create<RecordingView>(gfx::Rect{0, 0, 10, 10});
  auto second = CMView::create<RecordingView>(gfx::Rect{0, 0, 10, 10});
  ASSERT_FALSE(first->objectTag().empty());
  EXPECT_NE(first->objectTag(), second->objectTag());
  EXPECT_EQ(first->objectTag().size(), 36u);

  answer(first->objectTag(), "f1");
  CMNotificationCenter::defaultCenter().postNotificationName(second->objectTag() + "request", nullptr,
                                                             message(second->objectTag(), "r2"));
  EXPECT_EQ(first->answers, std::vector<std::string>{"f1"});
  EXPECT_TRUE(second->answers.empty());
  EXPECT_TRUE(first->requests.empty());
  EXPECT_EQ(second->requests, std::vector<std::string>{"r2"});
  // A request notice goes to the system's own centre, not the answer centre, and vice versa.
  CMNetLayerNotificationCenter::defaultCenter().postNotificationName(second->objectTag() + "request");
  CMNotificationCenter::defaultCenter().postNotificationName(first->objectTag());
  EXPECT_EQ(second->requests.size(), 1u);
  EXPECT_EQ(first->answers.size(), 1u);
}

TEST(CMView, AnswersOnABackgroundThreadArriveThere) {
  auto view = CMView::create<RecordingView>();
  const std::string tag = view->objectTag();
  std::thread poster([&] { for (int i = 0; i < 50; ++i) answer(tag, "bg"); });
  poster.join();
  EXPECT_EQ(view->answerCount.load(), 50);
}

TEST(CMView, AViewMadeWithoutCreateObservesOnceItJoinsATree) {
  auto view = std::make_shared<RecordingView>(gfx::Rect{});
  EXPECT_FALSE(view->isObserving());
  answer(view->objectTag(), "early");
  EXPECT_TRUE(view->answers.empty());
  auto parent = std::make_shared<ui::View>();
  parent->addSubview(view);
  EXPECT_TRUE(view->isObserving());
  parent->addSubview(std::static_pointer_cast<ui::View>(view));  // moving again registers nothing new
  answer(view->objectTag(), "late");
  EXPECT_EQ(view->answers, std::vector<std::string>{"late"});
}

TEST(CMView, FollowsThemeChangesAndHearsNothingOnceDestroyed) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto view = CMView::create<RecordingView>();
  const std::string tag = view->objectTag();
  const size_t netBefore = CMNetLayerNotificationCenter::defaultCenter().observerCount(tag);
  EXPECT_EQ(netBefore, 1u);

  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  themes.changeThemeWithIndex(start);
  ASSERT_EQ(view->themes.size(), 2u);
  EXPECT_NE(view->themes[0], view->themes[1]);
  for (const auto& key : view->themes) EXPECT_TRUE(key == "ThemeDarkBlack" || key == "ThemeLightPlain") << key;

  std::weak_ptr<RecordingView> weak = view;
  view.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(CMNetLayerNotificationCenter::defaultCenter().observerCount(tag), 0u);
  EXPECT_EQ(CMNotificationCenter::defaultCenter().observerCount(tag + "request"), 0u);
  // Nothing left to call: these must not touch the freed view (ASan would see it).
  themes.changeThemeWithIndex(start == 0 ? 1 : 0);
  themes.changeThemeWithIndex(start);
  answer(tag, "after");
}

TEST(CMObject, AnswersReachOnlyItsTagAndStopAtDestruction) {
  auto a = CMObject::create<RecordingObject>();
  auto b = CMObject::create<RecordingObject>();
  EXPECT_NE(a->objectTag(), b->objectTag());
  answer(b->objectTag(), "b");
  EXPECT_TRUE(a->answers.empty());
  EXPECT_EQ(b->answers, std::vector<std::string>{"b"});
  const std::string tag = a->objectTag();
  a.reset();
  EXPECT_EQ(CMNetLayerNotificationCenter::defaultCenter().observerCount(tag), 0u);
  answer(tag, "gone");
}

TEST(CMRectBaseView, Geometry) {
  CMRectBaseView view(gfx::Rect{0, 0, 240, 90});
  EXPECT_EQ(view.row(), 1);
  EXPECT_EQ(view.column(), 1);
  view.setColumnNum(3);
  view.setColumnWidthArray(fnd::Value::array({80, 80, 80}));
  EXPECT_EQ(view.columnOrigins(), (std::vector<double>{12, 80, 148}));
  view.setColumnWidthArray(fnd::Value::array({50, 100}));  // a missing width counts as 0
  EXPECT_EQ(view.columnOrigins(), (std::vector<double>{12, 50, 138}));
  view.setRowNum(3);
  EXPECT_EQ(view.ruleYs(90), (std::vector<double>{31, 61}));
  view.setRowNum(0);
  EXPECT_TRUE(view.ruleYs(90).empty());
}

// Pixels: white text in its cells, grey rules one point below rows 1 and 2, nothing with 0 rows;
// short arrays leave cells empty instead of reading past them.
TEST(CMRectBaseView, DrawsTextAndRules) {
  auto view = std::make_shared<CMRectBaseView>(gfx::Rect{0, 0, 240, 90});
  view->setRowNum(3);
  view->setColumnNum(3);
  view->setColumnWidthArray(fnd::Value::array({80, 80, 80}));
  view->setRowArray(fnd::Value::array({fnd::Value::array({"开盘", "10.20", "3%"}),
                                       fnd::Value::array({"最高", "10.80"})}));
  view->reDrawContent();
  const gfx::Image image = ui::renderToImage(*view, 1);
  auto alphaAt = [&](int x, int y) { return (image.pixelARGB(x, y) >> 24) & 0xFF; };
  auto redAt = [&](int x, int y) { return (image.pixelARGB(x, y) >> 16) & 0xFF; };
  // The rule at y 31 (from x 1) and 61, the grey 0.275 (70 of 255; pixels are premultiplied and
  // a one-point line on a whole coordinate covers two rows by half).
  ASSERT_GT(alphaAt(200, 31), 0u);
  EXPECT_NEAR(redAt(200, 31) * 255.0 / alphaAt(200, 31), 70, 6);
  EXPECT_GT(alphaAt(200, 61), 0u);
  EXPECT_EQ(alphaAt(200, 45), 0u);
  EXPECT_EQ(alphaAt(0, 31), 0u);
  // Some white text pixels in the first cell, none in the empty third row.
  int white = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 12; x < 60; ++x) white += redAt(x, y) > 200 ? 1 : 0;
  EXPECT_GT(white, 5);
  int third = 0;
  for (int y = 63; y < 90; ++y)
    for (int x = 0; x < 240; ++x) third += alphaAt(x, y) ? 1 : 0;
  EXPECT_EQ(third, 0);

  view->setRowNum(0);
  view->reDrawContent();
  const gfx::Image empty = ui::renderToImage(*view, 1);
  int drawn = 0;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 240; ++x) drawn += ((empty.pixelARGB(x, y) >> 24) & 0xFF) ? 1 : 0;
  EXPECT_EQ(drawn, 0);
}

}  // namespace CMView_test
}  // namespace yrk
