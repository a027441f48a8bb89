// The message pages against the loopback push service over a real market channel: the list page
// by message type (title, file, request), its merge by id with the 50-message limit, the
// new-message flags it clears in the centre's file (and the red point), the centre page's rows
// and time; the push settings' switches and a refused registration turned back; the older page's
// two tabs, its empty views and an error reply that no longer blocks it; the bubble cell's rows;
// the push jumps' pages, and pushed links opening as their own web pages.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMMessageDataCenter.h"
#include "CMTextMessageTableViewCell.h"
#include "DLUserManagement.h"
#include "Foundation/Calendar.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/TextLayout.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MessageCenterViewController.h"
#include "MessageDetailViewController.h"
#include "MessageFiles.h"
#include "MessageSettingViewController.h"
#include "PushCenterPages.h"
#include "PushCenterServices.h"
#include "StockSubPagePeer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerPush.h"
#include "UIView+RedPointExt.h"
#include "UIKit/AlertView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Toast.h"
#include "YRKApnsPushModule.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext.h"
#include "YRKWebPageServices.h"
#include "testing/PageJumpTestSupport.h"
#include "YRKAccountNotifications.h"
#include "YRKAppContext.h"
#include "YRKMarketSubInterfaceDataParser.h"
#include "YRKMessageCenterViewController.h"
#include "YRKNoticeManager.h"
#include "YRKSocketDataRequest.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"

namespace yrk {
namespace PushCenter_test {

using quillon::peers::PushHistoryRecord;
using quillon::peers::PushMessageService;
using quillon::peers::SubInterfaceFieldReader;
using test::waitUntil;
using Strings = std::vector<std::string>;
using A = PushHistoryRecord::Audience;

// SetUp gives this token to the push module. The tests look for it in a registration, use it to
// address a record to this device, and check that the log does not contain it.
constexpr const char* kToken = "device-token-messages";
// 2025-03-03 15:05 in Beijing.
constexpr int64_t kPushTime = 1740985500;

// Beijing time for the test's life.
struct ShanghaiTime {
  // 1740985500 is 07:05 UTC, so the expected 15:05 and 03:05 hold only with the zone eight hours
  // ahead.
  ShanghaiTime() { fnd::TimeZone::setLocal(fnd::TimeZone::named("Asia/Shanghai")); }
  ~ShanghaiTime() { fnd::TimeZone::setLocal(std::nullopt); }
};

// Minute charts and links the pages open, recorded.
class RecordingServices : public PushCenterServices {
 public:
  // An empty name leaves two spaces in the entry, as in "minute SH600000  from 4", and the
  // expectations are written that way.
  void openMinuteChart(int32_t origin, const std::string& code, const std::string& name) override {
    opened.push_back("minute " + code + " " + name + " from " + std::to_string(origin));
  }
  void openUrl(const std::string& url) override { opened.push_back("url " + url); }
  void openPriceAlertList() override { opened.push_back("price alerts"); }
  void bindLotteryAccount(const ui::ViewControllerPtr& page, std::function<void()> bound) override {
    auto standIn = std::dynamic_pointer_cast<YRKPageJumpStandInPage>(page);
    opened.push_back("bind for " + (standIn ? standIn->pageName() : std::string("?")));
    if (bound) bound();
  }
  Strings opened;
};

// Runs the message pages over the peer's market channel, with recording services and no message
// files at the start. A test adds records to the service, opens a page with `open`, waits with
// `settle` for its answers, and then reads the page, the files, the recorded requests or
// `services->opened`. The shared state that SetUp changes is put back in TearDown.
class MessagePages : public test::StockSubPagePeer {
 protected:
  void SetUp() override {
    StockSubPagePeer::SetUp();
    installSubInterfaceParser();
    service.install(peer);
    YRKApnsPushModule::sharedInstance().setDeviceToken(kToken);
    // The message type is static and outlives the page. The tests change it freely, so the value
    // found here is kept for TearDown.
    savedType = MessageDetailViewController::msgType();
    notices = std::make_shared<YRKNoticeManager>(folder);
    YRKNoticeManager::setShared(notices);
    PushCenterServices::setShared(services);
    // Files of an earlier test would be merged into the first answer or fill the centre's rows, so
    // a test begins without them.
    removeFiles();
  }
  void TearDown() override {
    // The page goes first, before the base class takes down what the page was opened on.
    page.reset();
    StockSubPagePeer::TearDown();
    YRKApnsPushModule::sharedInstance().setDeviceToken("");
    MessageDetailViewController::setMsgType(savedType);
    YRKNoticeManager::setShared(nullptr);
    PushCenterServices::setShared(nullptr);
    removeFiles();
    // The switches write this key. Left behind, it would decide how the switches of the next
    // settings page start.
    fnd::UserDefaults::standard().removeObjectForKey("kPushSetting");
  }
  void releasePage() override { page.reset(); }
  static void removeFiles() {
    // Type 5 is not in the list because it shares the mixed file with -1.
    for (int32_t type : {-1, 0, 1, 2, 3}) fnd::fs::remove(MessageFiles::pathOf(MessageFiles::fileNameForType(type)));
    fnd::fs::remove(MessageFiles::pathOf(MessageFiles::kCentreFile));
  }
  // Waits until the page took `count` answers in all.
  template <class Page>
  bool settle(const Page& p, size_t count) {
    // `count` is a total since the page was made, not the number of new answers: 1 after opening,
    // 2 after one more request, and 1 again for a newly opened page.
    const bool ok = waitUntil([&] { return p.answersTaken() >= count; }, 10);
    // Work that the last answer left queued on the main loop is finished before the caller checks
    // the page.
    fnd::RunLoop::main().runUntilIdle();
    return ok;
  }
  template <class Page>
  std::shared_ptr<Page> open() {
    // The fixture holds the page too. A test that wants the page gone has to pop it, reset `page`
    // and let go of its own pointer.
    auto p = CMViewController::create<Page>();
    page = p;
    push(p);
    return p;
  }
  // Passes 0 as the id and returns the id the service reports, which is what the page is expected
  // to store. Records that need a known id, such as 50 or 21, are added with `addRecord` directly.
  int64_t add(int32_t type, const std::string& text, fnd::Value exp = {}, int64_t pt = kPushTime) {
    return service.addRecord({0, type, text, pt, std::move(exp), A::Everyone, ""});
  }
  // Content and time stay unset, so a test that checks them on the page sets them itself.
  static MessageItemPtr centreRow(int32_t type, int64_t id, bool red) {
    auto row = std::make_shared<MessageItem>();
    row->setMessagetype(type);
    row->setMessageid(id);
    row->setShowredpoint(red);
    return row;
  }

  quillon::peers::SubInterfacePeer peer{market};
  PushMessageService service;
  std::shared_ptr<YRKNoticeManager> notices;
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  int32_t savedType = 0;
  ui::ViewControllerPtr page;
  ui::test::Driver driver;
  // As a member it keeps the zone set from before SetUp until after TearDown.
  ShanghaiTime shanghai;
};

// ---- the list page

TEST_F(MessagePages, TheTypeChoosesTitleFileAndRequest) {
  struct Case {
    int32_t type;
    const char* title;
    const char* file;
    int16_t subType;
    int32_t selectedIndex;
  };
  // `selectedIndex` is the drop-down's entry, not the type: entry 1 is type 2, entry 2 is type 1,
  // 3 is 3, and 4 is type 0. Type 5 has no entry of its own and falls back to the mixed list, with
  // the title, file, request and entry 0 of type -1.
  const Case cases[] = {{0, "股价预警", "priceMessage.json", 518, 4},  {1, "自选股消息", "stockMessage.json", 518, 2},
                        {2, "公共消息", "commonMessage.json", 518, 1}, {3, "彩票消息", "lotteryMessage.json", 518, 3},
                        {-1, "消息中心", "mixMessage.json", 521, 0},   {5, "消息中心", "mixMessage.json", 521, 0}};
  add(0, "股价提醒");
  add(1, "自选股异动", fnd::Value::dictionary({{"code", "SZ000001"}}));
  add(2, "公共消息一", fnd::Value::dictionary({{"Url", "https://news.example/1"}}));
  add(3, "开奖");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + std::string(" ") + std::to_string(c.type));
    // The last two cases use the same file, and the peer goes on counting requests, so both are
    // cleared for each round. Otherwise the size 1 expected below would include earlier rounds.
    removeFiles();
    peer.clearRequests();
    MessageDetailViewController::setMsgType(c.type);
    auto list = open<MessageDetailViewController>();
    EXPECT_EQ(list->title(), c.title);
    EXPECT_EQ(list->titleLable()->text(), c.title);
    EXPECT_EQ(list->selectedIndex(), c.selectedIndex);
    ASSERT_TRUE(settle(*list, 1));
    EXPECT_EQ(peer.requests(3001, c.subType).size(), 1u);
    EXPECT_EQ(peer.requests(3001, c.subType == 518 ? 521 : 518).size(), 0u);
    EXPECT_TRUE(fnd::fs::isFile(MessageFiles::pathOf(c.file)));
    // 521 brings the four records added above, one of each type, while 518 brings the single
    // record of the type asked for.
    const size_t expected = c.subType == 521 ? 4 : 1;
    EXPECT_EQ(list->dataArray().size(), expected);
    EXPECT_EQ(MessageDetailViewController::msgType(), c.type) << "an unknown type stays";
    nav->popToRootViewController(false);
    page.reset();
  }
}

// Traces the merge with numbers: ids 1 to 50 are stored and the service holds 50 and a fresh one.
// Id 50 is known already, so the merge gives 51 messages, and the cut to 50 drops id 1. The file
// runs oldest first, from 2 to the fresh id, while the bubbles run the other way.
TEST_F(MessagePages, MessagesMergeByIdAndTheOldestGoPastFifty) {
  // Fifty stored messages of type 2, ids 1 to 50.
  std::vector<MessageItemPtr> stored;
  for (int64_t id = 1; id <= 50; ++id) {
    auto m = std::make_shared<MessageItem>();
    m->setMessagetype(2);
    m->setMessageid(id);
    m->setMessagecontent("旧消息" + std::to_string(id));
    stored.push_back(m);
  }
  ASSERT_TRUE(MessageFiles::writeMessages(2, stored));
  // The id is given explicitly so that this record overlaps a stored message. Without the overlap
  // the test would not show the merge by id.
  service.addRecord({50, 2, "旧消息50", kPushTime, {}, A::Everyone, ""});
  const int64_t fresh = add(2, "新消息", fnd::Value::dictionary({{"Url", "https://news.example/n"}}));
  MessageDetailViewController::setMsgType(2);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  const auto kept = MessageFiles::readMessages(2);
  ASSERT_EQ(kept.size(), 50u);
  EXPECT_EQ(kept.front()->messageid(), 2) << "the oldest went";
  EXPECT_EQ(kept.back()->messageid(), fresh);
  EXPECT_EQ(kept.back()->messageurl(), "https://news.example/n");
  EXPECT_EQ(kept.back()->messagetime(), "2025-03-03 15:05");
  // Newest first on screen; the bubble holds the link.
  ASSERT_FALSE(list->sphBubbledata().empty());
  EXPECT_EQ(list->sphBubbledata().front()->chat_message(), "新消息");
  EXPECT_EQ(list->sphBubbledata().front()->chat_Thumburl(), "https://news.example/n");
  // On this page the view is the empty-list picture, so it is hidden once there is a message.
  EXPECT_TRUE(list->AvatarImageView()->isHidden());

  // The same reply again adds nothing.
  list->requestData();
  ASSERT_TRUE(settle(*list, 2));
  EXPECT_EQ(MessageFiles::readMessages(2).size(), 50u);
}

// Only the row of the fetched type changes: row 1 loses its flag and counts as read, while rows 0
// and 2 keep theirs. The red point for push messages goes all the same, although two rows are
// still flagged.
TEST_F(MessagePages, AFetchClearsTheFlagsOfItsTypeInTheCentresFileAndHidesTheRedPoint) {
  add(1, "自选股异动");
  notices->showRedPointWithType(YRKNoticeManager::kPushMessages);
  ASSERT_TRUE(MessageFiles::writeCentre({centreRow(0, 7, true), centreRow(1, 8, true), centreRow(2, 9, true)}));
  MessageDetailViewController::setMsgType(1);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  const auto rows = MessageFiles::readCentre();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->showredpoint());
  EXPECT_FALSE(rows[1]->showredpoint());
  EXPECT_TRUE(rows[1]->hasRead());
  EXPECT_TRUE(rows[2]->showredpoint());
  EXPECT_TRUE(notices->isRpHidden(YRKNoticeManager::kPushMessages));

  // Without the centre's file nothing changes and the point stays.
  removeFiles();
  // The first fetch hid the point. It is shown again so that the second half can tell whether a
  // fetch without the centre's file leaves it alone.
  notices->showRedPointWithType(YRKNoticeManager::kPushMessages);
  nav->popToRootViewController(false);
  // A new page is opened because a fetch comes with opening, and its count of answers starts again
  // at 1.
  list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  EXPECT_FALSE(notices->isRpHidden(YRKNoticeManager::kPushMessages));
  EXPECT_FALSE(fnd::fs::exists(MessageFiles::pathOf(MessageFiles::kCentreFile)));
}

// The page starts on the mixed list, which asks with 521, so the choice of entry 1 accounts for
// the first 518. Choosing the entry again sends the second 518, and the merge by id keeps the list
// at one message.
TEST_F(MessagePages, TheDropDownSwitchesTheTypeForLaterPagesAndRequestsAgain) {
  add(2, "公共消息一");
  MessageDetailViewController::setMsgType(-1);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  list->handleTitleViewPressed();
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(list->titlePopView());
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("MessageListEntry1"))));
  ASSERT_TRUE(settle(*list, 2));
  EXPECT_EQ(MessageDetailViewController::msgType(), 2);
  EXPECT_EQ(list->title(), "公共消息");
  EXPECT_FALSE(list->titlePopView()) << "the pop-up went";
  EXPECT_EQ(peer.requests(3001, 518).size(), 1u);
  // The same entry again asks again and keeps the list.
  list->handleItemPressed(1);
  ASSERT_TRUE(settle(*list, 3));
  EXPECT_EQ(peer.requests(3001, 518).size(), 2u);
  EXPECT_EQ(list->dataArray().size(), 1u);
}

// The price-alert gear of the drop-down's last entry: larger on the older phones, and a tap on it
// closes the drop-down and opens the alert list.
TEST_F(MessagePages, TheDropDownsGearFollowsThePhoneAndOpensThePriceAlerts) {
  // A failed ASSERT returns from the test at once. The shared device profile is therefore restored
  // by a destructor, which runs on that way out too.
  struct RestoreDevice {
    fnd::DeviceProfile saved = fnd::Device::current().profile();
    ~RestoreDevice() { fnd::Device::current().setProfile(saved); }
  } restore;
  struct Case {
    const char* machine;
    gfx::Rect gear;
  };
  // Both sizes have their middle at y 22, the middle of the 44-point entry: 7 + 15 for the larger
  // gear and 10 + 12 for the smaller.
  const Case cases[] = {{"iPhone7,2", {99, 7, 30, 30}},
                        {"iPhone8,1", {99, 7, 30, 30}},
                        {"iPhone10,3", {101, 10, 24, 24}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine);
    fnd::DeviceProfile profile = fnd::DeviceProfile::forMachine(c.machine);
    profile.machine = c.machine;
    fnd::Device::current().setProfile(profile);
    services->opened.clear();
    MessageDetailViewController::setMsgType(0);
    auto list = open<MessageDetailViewController>();
    ASSERT_TRUE(settle(*list, 1));
    // The frames below hold for a page 375 points wide, so a different window width should fail
    // here and not in the numbers.
    ASSERT_EQ(list->view()->bounds().width(), 375);
    ASSERT_TRUE(driver.tap(*list->titleView()));
    fnd::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(list->titlePopView()) << "a tap on the title opens the drop-down";
    {
      auto pop = list->titlePopView();
      auto t = list->titleView();
      auto win = YRKProjectContext::sharedInstance().appWindow();
      // A frame is given in the coordinates of the view's own parent. Title and drop-down are both
      // converted to the window before their positions are compared.
      const gfx::Rect tw = t->superview()->convertRectToView(t->frame(), win.get());
      const gfx::Rect pw = pop->superview()->convertRectToView(pop->frame(), win.get());
      EXPECT_NEAR(pw.midX(), tw.midX(), 1) << "the drop-down hangs under the title";
      EXPECT_GE(pw.y(), tw.maxY() - 1);
    }
    auto alerts = ui::test::find(ui::test::Query::withIdentifier("MessageListPriceAlerts"));
    ASSERT_TRUE(alerts && alerts->superview());
    EXPECT_EQ(alerts->frame(), (gfx::Rect{90, 0, 45, 44}));
    std::shared_ptr<ui::View> gear;
    // The gear is a sibling of the tap area, not its child, so it is looked for among the image
    // views of the same parent. If there were several, the last would be taken.
    for (const auto& v : alerts->superview()->subviews())
      if (std::dynamic_pointer_cast<ui::ImageView>(v)) gear = v;
    ASSERT_TRUE(gear);
    EXPECT_EQ(gear->frame(), c.gear);
    ASSERT_TRUE(driver.tap(*alerts));
    fnd::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(list->titlePopView()) << "the drop-down went";
    EXPECT_EQ(services->opened, Strings{"price alerts"});
    nav->popToRootViewController(false);
    page.reset();
  }
}

// Both records have the same push time, and the one added later is expected on row 0. A tap on the
// bubble prefers the link to the security, while the extend button opens the minute chart even
// when there is a link. The link is found under "url" here and under "Url" in other tests.
TEST_F(MessagePages, BubbleTapsOpenTheLinkOrTheMinuteChart) {
  add(1, "只有代码", fnd::Value::dictionary({{"code", "SZ000001"}}));
  add(1, "代码和链接", fnd::Value::dictionary({{"code", "SH600000"}, {"url", "https://news.example/x"}}));
  MessageDetailViewController::setMsgType(1);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  ASSERT_EQ(list->sphBubbledata().size(), 2u);
  auto both = std::dynamic_pointer_cast<CMTextMessageTableViewCell>(list->cellForRowAtIndexPath(*list->chattable(), {0, 0}));
  auto codeOnly = std::dynamic_pointer_cast<CMTextMessageTableViewCell>(list->cellForRowAtIndexPath(*list->chattable(), {0, 1}));
  ASSERT_TRUE(both && codeOnly);
  ui::TapGestureRecognizer tap;
  // The page's handlers are called directly here, so this checks what they choose and not how a
  // touch reaches them.
  list->textCellDidTapped(*both, tap);
  list->extendButtonDidClicked(*both);
  list->textCellDidTapped(*codeOnly, tap);
  EXPECT_EQ(services->opened, (Strings{"url https://news.example/x", "minute SH600000  from 4", "minute SZ000001  from 4"}));
}

// At 375 points: the empty-list picture three quarters wide and centred under the bar, the table
// the page's width; the picture shows while the list is empty.
TEST_F(MessagePages, TheEmptyPictureAndTheTableAt375) {
  // No record of type 3 has been added, so the answer leaves the list empty and the picture on
  // show.
  MessageDetailViewController::setMsgType(3);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  const gfx::Rect page = list->view()->bounds();
  ASSERT_EQ(page.width(), 375);
  const gfx::Rect picture = list->AvatarImageView()->frame();
  // Three quarters of 375 is 281.25. Half of the remaining 93.75 is 46.875, which is 375 / 8.
  EXPECT_EQ(picture.x(), 375.0 / 8);
  EXPECT_EQ(picture.y(), 10);
  EXPECT_EQ(picture.width(), 375.0 * 3 / 4);
  const gfx::Size art = list->AvatarImageView()->image().size();
  // The width divides in the next check, so a picture that failed to load is caught here first.
  ASSERT_GT(art.width, 0);
  EXPECT_NEAR(picture.height(), picture.width() * art.height / art.width, 0.01);
  // 68 short of the height the page had when it was made (the screen's); all of it on the page.
  EXPECT_EQ(list->chattable()->frame(), (gfx::Rect{0, 0, 375, 667 - 68}));
  EXPECT_LE(list->chattable()->frame().maxY(), page.height());
  EXPECT_FALSE(list->AvatarImageView()->isHidden()) << "no lottery message yet";
}

// A reply that comes after the user chose another entry belongs to the list left behind: its
// messages join neither the list on show nor that list's file.
TEST_F(MessagePages, AReplyForAnEntryLeftBehindIsNotMergedIntoTheNewOne) {
  // Shared with the peer's thread, and opened when the test ends however it ends.
  struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void release() {
      {
        // The flag changes under the lock so that a waiter between its test and its sleep cannot
        // miss the wake-up. The lock is dropped before the notification, so the woken thread can
        // take it at once.
        std::lock_guard lock(m);
        open = true;
      }
      cv.notify_all();
    }
  };
  auto gate = std::make_shared<Gate>();
  // Opens the gate on any way out of the test, a failed ASSERT included. Otherwise the handler
  // would hold the peer's thread until its ten-second limit.
  struct Release {
    std::shared_ptr<Gate> gate;
    ~Release() { gate->release(); }
  } releaseAtEnd{gate};
  // 518 answers one message of the requested type; the answer to type 1 waits for the gate.
  peer.setSubtypeHandler(3001, 518, [gate](const quillon::peers::SubInterfaceRequest& request) {
    // The request is read field by field in order, so the four header fields have to be taken off
    // before the type can be read.
    SubInterfaceFieldReader r(request.data);
    // The short header: name, device, terminal, version.
    (void)r.str();
    (void)r.str();
    (void)r.i8();
    (void)r.str();
    const int16_t type = r.i16();
    if (type == 1) {
      std::unique_lock lock(gate->m);
      // The predicate lets a gate that is already open pass without waiting, and also covers
      // wake-ups without a notification.
      gate->cv.wait_for(lock, std::chrono::seconds(10), [&] { return gate->open; });
    }
    // The id is 700 plus the type: 701 for the entry left behind, 703 for the one chosen later.
    // The id found in the file at the end tells which reply was merged.
    const fnd::Value record = fnd::Value::dictionary(
        {{"md", 700 + type}, {"mt", type}, {"pt", kPushTime}, {"des", "类型" + std::to_string(type) + "的消息"}});
    quillon::peers::SubInterfaceAnswer answer;
    answer.data = quillon::peers::SubInterfaceFieldWriter().i16(0).u16(1).str(fnd::json::write(record)).take();
    return answer;
  });
  MessageDetailViewController::setMsgType(1);
  auto list = open<MessageDetailViewController>();
  // The request for type 1 has to be with the peer before the entry is changed. Otherwise there
  // might be no late reply to test.
  ASSERT_TRUE(peer.waitForRequests(3001, 518, 1, 10));
  ASSERT_TRUE(driver.tap(*list->titleView()));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("MessageListEntry3"))));
  gate->release();
  // The dropped reply counts as taken too. Waiting for two makes sure that the late one has been
  // handled before the list is checked for it.
  ASSERT_TRUE(settle(*list, 2));
  EXPECT_EQ(list->title(), "彩票消息");
  ASSERT_EQ(list->dataArray().size(), 1u);
  EXPECT_EQ(list->dataArray()[0]->messagetype(), 3);
  const auto lottery = MessageFiles::readMessages(3);
  ASSERT_EQ(lottery.size(), 1u);
  EXPECT_EQ(lottery[0]->messageid(), 703);
}

// Uses of `funcId` recorded so far by the program's operation statistics.
int64_t usesOf(int64_t funcId) {
  // Adds up all entries with this id, so it does not matter whether the uses are kept in one entry
  // or in several.
  int64_t uses = 0;
  for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
    if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId) uses += item->usetimes();
  return uses;
}

// Each entry records its operation whenever it is shown (the same entry chosen again too, "全部消息"
// none); the settings button records 1343 and opens the push settings.
TEST_F(MessagePages, EntriesAndTheSettingButtonRecordTheirOperations) {
  // The statistics belong to a shared instance and may hold uses from earlier tests, so the
  // expectations compare with the counts taken here.
  const int64_t price = usesOf(1338), all = usesOf(0), settings = usesOf(1343);
  MessageDetailViewController::setMsgType(0);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  // Opening the page already shows the price-alert entry, which makes the first use. Choosing the
  // same entry below makes the second.
  EXPECT_EQ(usesOf(1338), price + 1);
  ASSERT_TRUE(driver.tap(*list->titleView()));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("MessageListEntry4"))));
  ASSERT_TRUE(settle(*list, 2));
  EXPECT_EQ(usesOf(1338), price + 2) << "the same entry again records again";
  ASSERT_TRUE(driver.tap(*list->titleView()));
  fnd::RunLoop::main().runUntilIdle();
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("MessageListEntry0"))));
  ASSERT_TRUE(settle(*list, 3));
  EXPECT_EQ(list->title(), "消息中心");
  // The navigation view is laid out first, so that the search below sees the bar as it stands
  // after the change of entry.
  nav->view()->layoutIfNeeded();
  EXPECT_TRUE(ui::test::find(*nav->navigationBar(), ui::test::Query::withText("消息中心")))
      << "the bar shows the chosen entry";
  EXPECT_FALSE(ui::test::find(*nav->navigationBar(), ui::test::Query::withText("股价预警")));
  EXPECT_EQ(list->titleView()->window(), list->view()->window()) << "the title on show is the page's";
  EXPECT_NEAR(list->titleView()->frame().midX(), 375.0 / 2, 0.5);
  // "全部消息" has no operation, and it must not be recorded under id 0 either.
  EXPECT_EQ(usesOf(0), all);
  ASSERT_TRUE(driver.tap(*ui::test::find(ui::test::Query::withIdentifier("MessageListSetting"))));
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(usesOf(1343), settings + 1);
  EXPECT_TRUE(nav->topViewController() && nav->topViewController()->isKindOf("MessageSettingViewController"));
}

// As a finger does it: the bubble opens its link (or, with a security only, the minute chart);
// "查看分时" opens the minute chart and nothing else.
TEST_F(MessagePages, TappedBubblesAndTheirMinuteRowReachThePage) {
  add(1, "只有代码", fnd::Value::dictionary({{"code", "SZ000001"}}));
  add(1, "代码和链接", fnd::Value::dictionary({{"code", "SH600000"}, {"url", "https://news.example/x"}}));
  MessageDetailViewController::setMsgType(1);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  // The table makes its cells during layout, so layout comes before `visibleCells` is read.
  window->layoutIfNeeded();
  auto cells = list->chattable()->visibleCells();
  ASSERT_EQ(cells.size(), 2u);
  auto both = std::dynamic_pointer_cast<CMTextMessageTableViewCell>(cells[0]);
  auto codeOnly = std::dynamic_pointer_cast<CMTextMessageTableViewCell>(cells[1]);
  ASSERT_TRUE(both && codeOnly);
  ASSERT_EQ(both->thumbUrl(), "https://news.example/x");
  // The minute row lies inside the bubble. If the tap reached the bubble as well, the link would
  // also be in the list, so the single entry shows that it does not.
  ASSERT_TRUE(driver.tap(*both->extendButton()));
  EXPECT_EQ(services->opened, (Strings{"minute SH600000  from 4"}));
  services->opened.clear();
  ASSERT_TRUE(driver.tap(*both->textLabel()));
  ASSERT_TRUE(driver.tap(*codeOnly->textLabel()));
  EXPECT_EQ(services->opened, (Strings{"url https://news.example/x", "minute SZ000001  from 4"}));
}

TEST_F(MessagePages, ThePriceAlertBubblesManageButtonOpensThePriceAlertList) {
  // A price alert names its security under "StkCode", where the own-stock messages above use
  // "code". The manage button is found on the bubble because the message is of type 0.
  add(0, "浦发银行(SH600000)股价高于您设定的提醒价10.50元", fnd::Value::dictionary({{"StkCode", "SH600000"}}));
  MessageDetailViewController::setMsgType(0);
  auto list = open<MessageDetailViewController>();
  ASSERT_TRUE(settle(*list, 1));
  window->layoutIfNeeded();
  auto manage = ui::test::find(ui::test::Query::withIdentifier("MessageBubblePriceAlerts"));
  ASSERT_TRUE(manage);
  ASSERT_TRUE(driver.tap(*manage));
  EXPECT_EQ(services->opened, (Strings{"price alerts"}));
}

// The text is split at its space: the day stands before it and the time after it. Without a space
// the whole text is the day and the time is empty.
TEST(MessageListTimes, DayAndShortTimeOfTheDateTime) {
  EXPECT_EQ(MessageDetailViewController::fetchYYMMDD("2025-03-03 15:05"), "2025-03-03");
  EXPECT_EQ(MessageDetailViewController::fetchHHMM("2025-03-03 15:05"), "15:05");
  EXPECT_EQ(MessageDetailViewController::fetchYYMMDD("2025-03-03"), "2025-03-03");
  EXPECT_EQ(MessageDetailViewController::fetchHHMM("2025-03-03"), "");
  EXPECT_EQ(MessageDetailViewController::fetchYYMMDD(""), "");
}

// ---- the message centre

TEST_F(MessagePages, TheCentreShowsTheNewestOfEachTypeAndKeepsItsFile) {
  // Started before the page opens, so that the lines written while it sends its request are
  // caught.
  test::LogCapture log;
  // Sixty seconds older than the next record of the same type, so the later one has to be the
  // row's message.
  add(1, "较早的", {}, kPushTime - 60);
  const int64_t newest = add(1, "最新的自选股消息");
  add(3, "彩票不占行");
  auto centre = open<MessageCenterViewController>();
  EXPECT_EQ(centre->title(), "消息中心");
  // Held by reference, so the checks after the answer see the updated rows. The rows for price
  // alerts, own stocks and public messages are there before any answer, and type 3 gets none. The
  // reference belongs to this page and is not used once `centre` is opened again below.
  const auto& rows = centre->dataArray();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->messagetitle(), "股价预警");
  EXPECT_EQ(rows[1]->messageicon(), "stockicon.png");
  ASSERT_TRUE(settle(*centre, 1));
  EXPECT_EQ(rows[1]->messagecontent(), "最新的自选股消息");
  EXPECT_EQ(rows[1]->messageid(), newest);
  EXPECT_EQ(rows[1]->messagetime(), "03月03日03:05") << "the 12-hour hour without a mark";
  EXPECT_TRUE(rows[1]->showredpoint());
  EXPECT_TRUE(rows[0]->messagecontent().empty());
  const auto file = MessageFiles::readCentre();
  ASSERT_EQ(file.size(), 3u);
  EXPECT_EQ(file[1]->messageid(), newest);
  // The log says only that a token has been obtained ("已获取"), not which one.
  EXPECT_NE(log.text().find("3001 519 token 已获取"), std::string::npos);
  EXPECT_EQ(log.text().find(kToken), std::string::npos) << "the device token is never logged";

  // A reply with the id already stored leaves the row (and its read flag) as it is.
  auto read = MessageFiles::readCentre();
  // The row is marked as read in the file and not on the page. The reopened page has to take the
  // flag from the file, and the reply with the same id has to leave it there.
  read[1]->setShowredpoint(false);
  read[1]->setHasRead(true);
  ASSERT_TRUE(MessageFiles::writeCentre(read));
  nav->popToRootViewController(false);
  centre = open<MessageCenterViewController>();
  ASSERT_TRUE(settle(*centre, 1));
  EXPECT_FALSE(centre->dataArray()[1]->showredpoint());
  EXPECT_TRUE(centre->dataArray()[1]->hasRead());
}

// The file gives a row its message only for the row's own type, and nothing when it is damaged;
// a reply of another class leaves rows and file alone, and in one reply the last of two records
// of a type wins.
TEST_F(MessagePages, TheCentresFileAndRepliesChangeOnlyTheirOwnRows) {
  // The text breaks off inside its first object, so it does not parse. The rows keep their own
  // titles and show id -1 and no time.
  ASSERT_TRUE(fnd::fs::writeAtomically(MessageFiles::pathOf(MessageFiles::kCentreFile), std::string_view("[{\"msgtype\"")));
  auto centre = open<MessageCenterViewController>();
  ASSERT_EQ(centre->dataArray().size(), 3u);
  for (const auto& row : centre->dataArray()) {
    EXPECT_FALSE(row->messagetitle().empty());
    EXPECT_EQ(row->messageid(), -1) << "a damaged file gives nothing";
    EXPECT_TRUE(row->messagetime().empty());
  }
  ASSERT_TRUE(settle(*centre, 1));
  nav->popToRootViewController(false);
  page.reset();
  // The type 5 entry stands first in the file, where the page has its price-alert row. Filling
  // rows by position would give that row id 77; filling them by type leaves it at -1.
  auto stored = centreRow(5, 77, true), stock = centreRow(1, 21, false);
  stock->setMessagecontent("已读的自选股消息");
  stock->setHasRead(true);
  ASSERT_TRUE(MessageFiles::writeCentre({stored, stock}));
  centre = CMViewController::create<MessageCenterViewController>();
  // The page is not pushed. Asking for its view loads it, and the rows are filled from the file by
  // then.
  centre->view();
  for (const auto& row : centre->dataArray()) {
    SCOPED_TRACE(row->messagetitle());
    EXPECT_EQ(row->messageid(), row->messagetype() == 1 ? 21 : -1);
    EXPECT_EQ(row->hasRead(), row->messagetype() == 1);
  }
  EXPECT_EQ(centre->dataArray()[1]->messagecontent(), "已读的自选股消息");

  // The raw text is compared, so a rewrite with the same messages in another form would show as
  // well.
  const std::string before = *fnd::fs::readText(MessageFiles::pathOf(MessageFiles::kCentreFile));
  centre->takeTop1Reply(fnd::Value(std::make_shared<MRDCommonInterface3001Subtype518>()));
  EXPECT_EQ(*fnd::fs::readText(MessageFiles::pathOf(MessageFiles::kCentreFile)), before);
  EXPECT_EQ(centre->dataArray()[1]->messageid(), 21);

  auto reply = std::make_shared<MRDCommonInterface3001Subtype519>();
  YRKPushHistoryList records;
  // Ids 31 and 32 are both of type 2, so the row must end with 32. Type 5 has no row and must not
  // be written to the file.
  for (auto [type, id, text] : {std::tuple{2, 31, "第一条"}, std::tuple{2, 32, "第二条"}, std::tuple{5, 51, "不占行"}}) {
    auto r = std::make_shared<SubTypePushHistoryDataItem>();
    r->setMt(type);
    r->setMd(id);
    r->setDes(text);
    r->setPt(kPushTime);
    records.push_back(r);
  }
  reply->setListData(records);
  centre->takeTop1Reply(fnd::Value(reply));
  EXPECT_EQ(centre->dataArray()[2]->messageid(), 32);
  EXPECT_EQ(centre->dataArray()[2]->messagecontent(), "第二条");
  EXPECT_EQ(MessageFiles::readCentre().size(), 3u) << "one object per row, the type 5 entry gone";
}

// The rows at 375 points, and the roads a person takes from them: a row to the list of its type,
// the gear to the push settings.
TEST_F(MessagePages, TheCentresRowsSitInPlaceAndOpenTheirListAndTheSettings) {
  auto stored = centreRow(1, 21, true);
  stored->setMessagecontent("平安银行(SZ000001)今日放量上涨");
  stored->setMessagetime("03月03日10:12");
  ASSERT_TRUE(MessageFiles::writeCentre({centreRow(0, 11, false), stored, centreRow(2, 31, false)}));
  // The record has the stored id 21, so the answer leaves the row as it was written. That is why
  // the time below is still 10:12, although the push time is 15:05.
  service.addRecord({21, 1, "平安银行(SZ000001)今日放量上涨", kPushTime, {}, A::Everyone, ""});
  // Starts at -1, so the type 1 found after the tap can only have been set by the tap.
  MessageDetailViewController::setMsgType(-1);
  auto centre = open<MessageCenterViewController>();
  ASSERT_TRUE(settle(*centre, 1));
  window->layoutIfNeeded();
  ASSERT_EQ(centre->view()->bounds().width(), 375);
  auto cells = centre->messagetable()->visibleCells();
  ASSERT_EQ(cells.size(), 3u);
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->frame().height(), 65) << i;
  auto& row = *cells[1]->contentView();
  auto textAt = [&](const std::string& text) -> ui::ViewPtr {
    for (const auto& v : row.subviews())
      if (auto l = std::dynamic_pointer_cast<ui::Label>(v); l && l->text() == text) return l;
    return nullptr;
  };
  auto title = textAt("自选股消息"), time = textAt("03月03日10:12"), content = textAt("平安银行(SZ000001)今日放量上涨");
  ASSERT_TRUE(title && time && content);
  // 281.25 is three quarters of 375. The time is half the width, 187.5, and ends at 360, which
  // leaves 15 points on the right, as the icon has on the left.
  EXPECT_EQ(title->frame(), (gfx::Rect{65, 0, 281.25, 44}));
  EXPECT_EQ(time->frame(), (gfx::Rect{172.5, 0, 187.5, 44}));
  EXPECT_EQ(content->frame(), (gfx::Rect{65, 40, 281.25, 20}));
  ui::ViewPtr icon;
  for (const auto& v : row.subviews())
    if (std::dynamic_pointer_cast<ui::ImageView>(v)) icon = v;
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->frame(), (gfx::Rect{15, 15, 35, 35}));
  const double t = gfx::measureText("自选股消息", gfx::Font::systemFont(16), {285, 0}).width;
  auto point = UIView_RedPointExt::redNoticePoint(*cells[1]);
  // The point follows the title's text and not its label. The text starts at 65, and five points
  // after its end give 70 + t.
  EXPECT_EQ(point->frame(), (gfx::Rect{70 + t, 15, 8, 8}));
  EXPECT_FALSE(point->isHidden()) << "new and unread";
  EXPECT_TRUE(UIView_RedPointExt::redNoticePoint(*cells[0])->isHidden());
  // The line is recognised by its frame: one point high at y 64, the bottom of the 65-point row,
  // and starting where the title starts.
  const auto separators = [](ui::View& content) {
    size_t n = 0;
    for (const auto& v : content.subviews())
      if (v->frame() == gfx::Rect{65, 64, 375, 1}) ++n;
    return n;
  };
  EXPECT_EQ(separators(*cells[0]->contentView()), 1u);
  EXPECT_EQ(separators(*cells[2]->contentView()), 0u) << "none under the last row";

  // The row opens a new list page of its type.
  ASSERT_TRUE(driver.tap(*cells[1]));
  // Time runs on past the push before the top page is read.
  driver.advance(1);
  auto list = std::dynamic_pointer_cast<MessageDetailViewController>(nav->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(MessageDetailViewController::msgType(), 1);
  EXPECT_EQ(list->title(), "自选股消息");
  ASSERT_TRUE(settle(*list, 1));
  nav->popViewController(false);
  driver.advance(1);
  ASSERT_EQ(nav->topViewController(), centre);
  EXPECT_FALSE(centre->messagetable()->indexPathForSelectedRow()) << "the row is deselected";

  // The gear opens the push settings.
  ASSERT_TRUE(tapBarButton(*centre, false));
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<MessageSettingViewController>(nav->topViewController()));
}

// The messages kept on the device belong to the user who logs out: a logout removes every file.
TEST_F(MessagePages, ALogoutRemovesTheMessageFiles) {
  // This call ties the removal to the logout notification, so it has to come before the post.
  MessageFiles::removeAtEveryLogout();
  auto message = std::make_shared<MessageItem>();
  message->setMessagecontent("您的委托已成交");
  ASSERT_TRUE(MessageFiles::writeCentre({centreRow(0, 7, true)}));
  // 9 is a type the pages have no list for. Its messages go to a file as well, and that file has
  // to be removed too.
  for (int32_t type : {0, 1, 2, 3, 9}) ASSERT_TRUE(MessageFiles::writeMessages(type, {message}));
  fnd::NotificationCenter::defaultCenter().post(kUserLogoutSuccessNotification);
  for (int32_t type : {0, 1, 2, 3, 9}) {
    EXPECT_FALSE(fnd::fs::exists(MessageFiles::pathOf(MessageFiles::fileNameForType(type)))) << type;
  }
  EXPECT_FALSE(fnd::fs::exists(MessageFiles::pathOf(MessageFiles::kCentreFile)));
}

// ---- the push settings

TEST_F(MessagePages, ASwitchStoresTheSettingAndRegistersThatType) {
  // Without a stored setting the three switches start on, which the loop below expects.
  fnd::UserDefaults::standard().removeObjectForKey("kPushSetting");
  auto settings = open<MessageSettingViewController>();
  // The switches come with the table's cells, so the cells are made before `switchAt` is asked.
  settings->settingtable()->reloadData();
  fnd::RunLoop::main().runUntilIdle();
  for (int64_t type = 0; type <= 2; ++type) {
    ASSERT_TRUE(settings->switchAt(type));
    EXPECT_TRUE(settings->switchAt(type)->isOn());
  }
  EXPECT_FALSE(settings->switchAt(3)) << "the lottery row has no switch";
  auto toggle = settings->switchAt(2);
  ASSERT_TRUE(driver.tap(*toggle));
  EXPECT_FALSE(toggle->isOn());
  // The setting lists the types that are on. Type 3 stays in it although the lottery row has no
  // switch.
  EXPECT_EQ(YRKAppContext::sharedInstance().pushSetting(), (std::vector<int64_t>{0, 1, 3}));
  ASSERT_TRUE(waitUntil([&] { return peer.requests(3001, 500).size() == 1; }, 10));
  SubInterfaceFieldReader r(peer.lastRequest(3001, 500)->data);
  // The fields are read in the order they were sent. Seven come before the token, and after it
  // come the flag, the number of types and each type in 16 bits.
  for (int i = 0; i < 5; ++i) r.str();
  r.i8();
  r.str();
  EXPECT_EQ(r.str(), kToken);
  EXPECT_EQ(r.i8(), 0) << "unregister";
  EXPECT_EQ(r.u16(), 1);
  EXPECT_EQ(r.i16(), 2);
  ASSERT_TRUE(settle(*settings, 1));
  // The service's own entry for the device is checked too, so the test covers the effect of the
  // request and not just its fields.
  const auto device = service.device(kToken);
  ASSERT_TRUE(device);
  EXPECT_FALSE(device->types.count(2));

  // On again: the four types, and a registration of type 2.
  ASSERT_TRUE(driver.tap(*toggle));
  // Type 2 goes back to its place between 1 and 3, not to the end.
  EXPECT_EQ(YRKAppContext::sharedInstance().pushSetting(), (std::vector<int64_t>{0, 1, 2, 3}));
  ASSERT_TRUE(waitUntil([&] { return peer.requests(3001, 500).size() == 2; }, 10));
  SubInterfaceFieldReader again(peer.lastRequest(3001, 500)->data);
  for (int i = 0; i < 5; ++i) again.str();
  again.i8();
  again.str();
  again.str();
  EXPECT_EQ(again.i8(), 1) << "register";
  EXPECT_EQ(again.u16(), 1);
  EXPECT_EQ(again.i16(), 2);
  ASSERT_TRUE(settle(*settings, 2));
  EXPECT_TRUE(toggle->isOn());
}

// A shell over the test's navigation controller, with a login page.
class LoginShell : public YRKProjectShell {
 public:
  explicit LoginShell(std::shared_ptr<ui::NavigationController> nav) : nav_(std::move(nav)) {}
  // The argument is ignored: the test's navigation controller is given for any index, so the pages
  // pushed through the project context can be seen on `nav`.
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav_; }
  std::shared_ptr<ui::ViewController> newLoginViewController() const override {
    return CMViewController::create<test::RecordingLoginPage>();
  }

 private:
  std::shared_ptr<ui::NavigationController> nav_;
};

// 彩票消息推送 logged out: the login page first; once the user has logged in, the lottery account
// is bound for the lottery push page and the user is back on the settings.
TEST_F(MessagePages, TheLotteryRowLogsInBindsAndComesBackToTheSettings) {
  struct Restored {
    ~Restored() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } restored;
  YRKProjectContext::sharedInstance().setShell(std::make_shared<LoginShell>(nav));
  auto& registry = fnd::ClassRegistry::shared();
  // The lottery pages are above these pages and not linked here: a stand-in carries the name.
  if (!registry.contains("YRKLTPushViewController"))
    registerPageJumpStandIn(registry, "YRKLTPushViewController", "推送设置", "");
  // The login page comes first only for a logged-out user. A login left over from another test
  // would make the steps below meaningless.
  ASSERT_FALSE(DLUserManagement::sharedDLUserManagement().isLogin());
  auto settings = open<MessageSettingViewController>();
  settings->view()->layoutIfNeeded();
  auto cells = settings->settingtable()->visibleCells();
  ASSERT_EQ(cells.size(), 4u);
  ASSERT_TRUE(driver.tap(*cells[3]));
  driver.advance(1);
  auto login = std::dynamic_pointer_cast<test::RecordingLoginPage>(nav->topViewController());
  ASSERT_TRUE(login);
  EXPECT_TRUE(services->opened.empty()) << "nothing is bound before the login";
  // The row's action goes on from here: the binding is asked for with the lottery push page, the
  // recording service calls `bound` at once, and the settings are on top again.
  login->loginSucceeded();
  driver.advance(1);
  EXPECT_EQ(nav->topViewController(), settings);
  EXPECT_EQ(services->opened, Strings{"bind for YRKLTPushViewController"});
}

TEST_F(MessagePages, ARefusedRegistrationTurnsTheSwitchAndTheSettingBack) {
  YRKAppContext::sharedInstance().setPushSetting({0, 1, 2, 3});
  // The user id without its session: the service refuses.
  peer.setSubtypeAnswer(3001, 500, [] {
    quillon::peers::SubInterfaceAnswer refused;
    refused.data = quillon::peers::SubInterfaceFieldWriter().i8(1).i32(2).str("请先登录").take();
    return refused;
  }());
  auto settings = open<MessageSettingViewController>();
  settings->settingtable()->reloadData();
  fnd::RunLoop::main().runUntilIdle();
  auto toggle = settings->switchAt(0);
  ASSERT_TRUE(toggle);
  // Setting a switch from code does not send its action, so the handler is called by hand, as a
  // tap would cause it to be.
  toggle->setOn(false);
  settings->switchAction(*toggle);
  ASSERT_TRUE(settle(*settings, 1));
  // The refusal undoes both halves of the change, the switch on screen and the stored list of
  // types, and its text is shown as the toast.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(YRKAppContext::sharedInstance().pushSetting(), (std::vector<int64_t>{0, 1, 2, 3}));
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "请先登录");
}

// ---- the older message page

TEST_F(MessagePages, TheOlderPageListsBothTabsAndShowsEmptyLists) {
  // The record is addressed to this device's token and is a price alert, so it belongs to tab 1.
  // Tab 0 has nothing to list and shows its empty view.
  service.addRecord({0, 0, "股价高于10.50", kPushTime, fnd::Value::dictionary({{"StkCode", "600000"}, {"StkName", "银行甲"}}),
                     A::Device, kToken});
  auto older = open<YRKMessageCenterViewController>();
  ASSERT_TRUE(settle(*older, 1));
  EXPECT_EQ(older->currentType(), 0) << "the page comes on its tab 0";
  EXPECT_TRUE(older->tableView()->isHidden());
  EXPECT_FALSE(older->alertView()->isHidden());
  EXPECT_EQ(older->alertLabel()->text(), "您暂无公共消息");

  // Selecting the segment makes the page ask for the other list, hence the second answer.
  older->segmentCtrl()->setSelectedSegmentIndex(1);
  ASSERT_TRUE(settle(*older, 2));
  ASSERT_EQ(older->alertDataArray().size(), 1u);
  auto cell = std::dynamic_pointer_cast<CMMessageCenterCell>(older->cellForRowAtIndexPath(*older->tableView(), {0, 0}));
  ASSERT_TRUE(cell);
  // This record brings the security's name as well, so the title reads name and code, and the
  // chart is opened with both. The list page passes an empty name.
  EXPECT_EQ(cell->titleLabel()->text(), "银行甲(600000)");
  EXPECT_EQ(cell->subTitleLabel()->text(), "股价高于10.50");
  older->didSelectRowAtIndexPath(*older->tableView(), {0, 0});
  EXPECT_EQ(services->opened, Strings{"minute 600000 银行甲 from 4"});

  // Coming back shows tab 0 again and asks for it.
  older->viewWillAppear(false);
  EXPECT_EQ(older->currentType(), 0);
}

TEST_F(MessagePages, AnErrorReplyNoLongerKeepsThePageFromUpdating) {
  add(2, "公共消息一", fnd::Value::dictionary({{"Url", "https://news.example/1"}}));
  service.refuse(312, "服务暂停");
  auto older = open<YRKMessageCenterViewController>();
  ASSERT_TRUE(settle(*older, 1));
  EXPECT_TRUE(older->publicDataArray().empty());
  EXPECT_FALSE(older->messageDataCenter()->dataCache().hasKey("313")) << "the error goes after its call";
  // `nullopt` ends the refusal, so the second request brings the record added at the start.
  service.refuse(312, std::nullopt);
  // Tab 0 is already on show, so the action is called directly to send the request again.
  older->_segmentControlAction(0);
  ASSERT_TRUE(settle(*older, 2));
  ASSERT_EQ(older->publicDataArray().size(), 1u);
  EXPECT_FALSE(older->tableView()->isHidden());
}

// Both lists' rows end in the disclosure chevron, at the right edge of a 375-point row whatever
// its height.
TEST_F(MessagePages, TheOlderPagesRowsShowTheirDisclosureChevron) {
  auto older = open<YRKMessageCenterViewController>();
  ASSERT_TRUE(settle(*older, 1));
  ASSERT_EQ(older->tableView()->frame().width(), 375);
  auto publics = std::make_shared<MRDCommonInterface3001Subtype312>();
  auto entry = std::make_shared<SubTypePulicInfoDataItem>();
  entry->setPulicInf("系统维护通知：本周六凌晨进行例行维护，期间行情可能短暂中断，请提前做好安排");
  entry->setParame("https://news.example/p");
  publics->setAllCount(1);
  publics->setRecordItems({entry});
  // The reply is made by hand and given to the page under its subtype as the key, which lets the
  // test choose a text long enough to wrap.
  older->didReceiveData(fnd::Value::dictionary({{"312", fnd::Value(publics)}}));
  older->view()->layoutIfNeeded();
  const auto cells = older->tableView()->visibleCells();
  ASSERT_EQ(cells.size(), 1u);
  cells[0]->layoutIfNeeded();
  const double height = *older->heightForRowAtIndexPath(*older->tableView(), {0, 0});
  ASSERT_GT(height, 30) << "a wrapped entry";
  auto chevron = ui::test::find(*cells[0], ui::test::Query::withText("›"));
  ASSERT_TRUE(chevron) << "the platform's cells draw no accessory";
  // The chevron's box is as tall as the row, however many lines the entry wraps to. 351 + 14 is
  // 365, which leaves ten points to the edge.
  EXPECT_EQ(chevron->frame(), (gfx::Rect{351, 0, 14, height}));
}

// A tapped public entry opens its address in the page's browser page, unless the platform
// cannot open it.
TEST_F(MessagePages, ATappedPublicEntryOpensItsPageWhenThePlatformCanOpenIt) {
  struct Restored {
    ~Restored() { YRKProjectContext::sharedInstance().setShell(nullptr); }
  } restored;
  YRKProjectContext::sharedInstance().setShell(std::make_shared<LoginShell>(nav));
  auto older = open<YRKMessageCenterViewController>();
  ASSERT_TRUE(settle(*older, 1));
  auto publics = std::make_shared<MRDCommonInterface3001Subtype312>();
  std::vector<std::shared_ptr<SubTypePulicInfoDataItem>> items;
  for (const char* url : {"noapp://notice/1", "https://news.example/p/2"}) {
    auto entry = std::make_shared<SubTypePulicInfoDataItem>();
    entry->setPulicInf(std::string("公告 ") + url);
    entry->setParame(url);
    items.push_back(entry);
  }
  publics->setAllCount(2);
  publics->setRecordItems(items);
  older->didReceiveData(fnd::Value::dictionary({{"312", fnd::Value(publics)}}));
  older->view()->layoutIfNeeded();
  auto cells = older->tableView()->visibleCells();
  ASSERT_EQ(cells.size(), 2u);
  // This address is tapped first, so that the browser page found after the second tap cannot come
  // from it.
  ASSERT_TRUE(driver.tap(*cells[0]));
  driver.advance(1);
  EXPECT_EQ(nav->topViewController(), older) << "no application takes the address";
  ASSERT_TRUE(driver.tap(*cells[1]));
  driver.advance(1);
  auto browser = std::dynamic_pointer_cast<YRKPublicMessageViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->url(), "https://news.example/p/2");
  EXPECT_FALSE(older->tableView()->indexPathForSelectedRow()) << "the row is deselected";
}

// ---- the bubble cell

TEST(MessageBubble, RowsFollowTheLinkAndTheSecurity) {
  struct Case {
    const char* name;
    const char* link;
    const char* code;
    const char* type;
    bool jump, extend, manage;
  };
  // `jump` follows the link, `extend` the security and `manage` the type name "股价预警". Link and
  // security are independent, so the first four cases cover their combinations, and the last adds
  // the manage button to the one with a security only.
  const Case cases[] = {{"neither", "", "", "公共消息", false, false, false},
                        {"link", "https://a.example", "", "公共消息", true, false, false},
                        {"security", "", "SH600000", "自选股消息", false, true, false},
                        {"both", "https://a.example", "SH600000", "自选股消息", true, true, false},
                        {"price alert", "", "SH600000", "股价预警", false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = std::make_shared<CMTextMessageTableViewCell>(ui::TableViewCellStyle::Subtitle, "SPHTextBubbleCell");
    const std::string text = "一条消息";
    // `*c.link` is the first character, which is 0 for an empty text, so it serves as the flag for
    // whether there is a link. The same holds for the code.
    const double height = CMTextMessageTableViewCell::rowHeightFor(text, *c.link, *c.code, 375);
    cell->setFrame({0, 0, 375, height});
    cell->textLabel()->setText(text);
    cell->setThumbUrl(c.link);
    cell->setExtendUrl(c.code);
    cell->msgTypeLabel()->setText(c.type);
    cell->layoutIfNeeded();
    const double h = CMTextMessageTableViewCell::textHeight(text, 275);
    // Each row under the text takes 30 points, so with both n is h + 60. The bubble starts at 54
    // and is n + 20 high, so it ends at n + 74, and the cell's height is n + 80.
    const double n = h + (*c.link ? 30 : 0) + (*c.code ? 30 : 0);
    EXPECT_EQ(cell->messageBackgroundView()->frame(), (gfx::Rect{65, 54, 295, n + 20}));
    EXPECT_EQ(height, n + 80) << "six points under the bubble";
    // `isHidden` must differ from the wanted flag, which means that the view is hidden exactly
    // when the case does not ask for it.
    EXPECT_NE(cell->jumpLabel()->isHidden(), c.jump);
    EXPECT_NE(cell->extendButton()->isHidden(), c.extend);
    EXPECT_NE(cell->priceAlertSetting()->isHidden(), c.manage);
    EXPECT_EQ(cell->arrowImage()->isHidden(), !c.jump && !c.extend);
    EXPECT_EQ(cell->textLabel()->frame(), (gfx::Rect{75, 65, 275, h}));
    EXPECT_EQ(cell->AvatarImageView()->frame(), (gfx::Rect{10, 35, 35, 35}));
    // The tail ends at x 65, where the bubble begins, and both start at y 54, so they join without
    // a gap.
    EXPECT_EQ(cell->tailView()->frame().maxX(), 65);
    EXPECT_EQ(cell->tailView()->frame().y(), 54);
    EXPECT_EQ(cell->extendButtonLine()->isHidden(), !c.jump && !c.extend);
    EXPECT_NE(cell->linkSeparator()->isHidden(), c.jump && c.extend);
    EXPECT_NE(cell->linkArrow()->isHidden(), c.jump && c.extend);
    if (c.extend) {
      // With a security the minute row is the last one. It runs from n + 42 to n + 72, two points
      // above the end of the bubble.
      EXPECT_EQ(cell->extendButtonLine()->frame(), (gfx::Rect{75, n + 42, 275, 1}));
      EXPECT_EQ(cell->extendButton()->frame(), (gfx::Rect{75, n + 42, 285, 30}));
      EXPECT_EQ(cell->arrowImage()->frame(), (gfx::Rect{338, n + 51, 12, 12}));
    } else if (c.jump) {
      // With the link alone, its row takes the last place. The arrow keeps its left edge at 338
      // but is 7 points wide here, where the minute row's is 12.
      EXPECT_EQ(cell->extendButtonLine()->frame(), (gfx::Rect{75, n + 41, 275, 1}));
      EXPECT_EQ(cell->jumpLabel()->frame(), (gfx::Rect{75, n + 42, 75, 30}));
      EXPECT_EQ(cell->arrowImage()->frame(), (gfx::Rect{338, n + 51, 7, 12}));
    }
    if (c.jump && c.extend) {
      // n is h + 60 here, so the row starts at h + 73, eight points under the text that ends at h
      // + 65, and 29 points above the minute row.
      EXPECT_EQ(cell->jumpLabel()->frame(), (gfx::Rect{75, n + 13, 75, 30})) << "the link row directly under the text";
      EXPECT_EQ(cell->linkSeparator()->frame(), (gfx::Rect{75, n + 12, 275, 1}));
      EXPECT_EQ(cell->linkArrow()->frame(), (gfx::Rect{338, n + 22, 7, 12}));
    }
    if (c.manage) {
      // 310 + 50 is 360, the right edge of the bubble (65 + 295). 30 + 20 is 50, four points above
      // the bubble's top at 54.
      EXPECT_EQ(cell->priceAlertSetting()->frame(), (gfx::Rect{310, 30, 50, 20})) << "level with the type name";
    }
  }
}

// ---- the jump pages

TEST_F(MessagePages, ThePushJumpsOpenANewListOfTheType) {
  // No type is set beforehand: it goes in through `openMessageList`. The title and the single 518
  // request show that it reached the new page.
  PushCenterJumpPages pages;
  pages.openMessageList(0);
  fnd::RunLoop::main().runUntilIdle();
  auto list = std::dynamic_pointer_cast<MessageDetailViewController>(nav->topViewController());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title(), "股价预警");
  ASSERT_TRUE(settle(*list, 1));
  EXPECT_EQ(peer.requests(3001, 518).size(), 1u);
}

// A shell over the test's navigation controller with the application's browser pages.
class LinkShell : public YRKProjectShell {
 public:
  // `installPageMaker` fills the two functions in `pages_`, and the overrides below call them, so
  // it has to run before the shell is asked for a page.
  explicit LinkShell(std::shared_ptr<ui::NavigationController> nav) : nav_(std::move(nav)) {
    YRKCommonWebViewController::installPageMaker(pages_);
  }
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav_; }
  std::shared_ptr<ui::ViewController> newWebViewController(const std::string& url) const override {
    return pages_.webViewController(url);
  }
  // A page made this way is loaded for itself. The test expects it to report the opened address as
  // its `originPage`.
  std::shared_ptr<ui::ViewController> newWebViewControllerForPage(const std::string& url) const override {
    return pages_.webViewControllerForPage(url);
  }

 private:
  struct {
    std::function<ui::ViewControllerPtr(const std::string&)> webViewController, webViewControllerForPage;
  } pages_;
  std::shared_ptr<ui::NavigationController> nav_;
};

// A pushed address comes from the server, not from the application: the message's link and the
// notifications' pages load it as its own web page's, so its function numbers and command URLs
// act only as that page's links would (an allow-listed page's jump still works).
TEST_F(MessagePages, PushedLinksOpenAsTheirOwnPagesNotAsTheApplications) {
  // The three shared hooks that the test installs are taken out again here, also when an ASSERT
  // ends the test early.
  struct Restored {
    ~Restored() {
      YRKProjectContext::sharedInstance().setShell(nullptr);
      YRKPageJumpServices::setShared(nullptr);
      YRKWebPageServices::setRedirectHandler(nullptr);
    }
  } restored;
  YRKCommonWebView_UrlRedirectHandler::installRedirectHandler();
  auto jumps = std::make_shared<test::RecordingJumpServices>();
  YRKPageJumpServices::setShared(jumps);
  const std::string listed = "https://pages.quillon.test/list/95";
  // This is the only address the recording services allow, which makes it the one case whose jump
  // is expected to take effect.
  jumps->allowed = {listed};
  YRKProjectContext::sharedInstance().setShell(std::make_shared<LinkShell>(nav));
  // A plain object and not the fixture's recording one, so that the default `openUrl` runs.
  PushCenterServices messageLinks;
  PushCenterJumpPages notifications;
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> openers = {
      {"a message's link", [&](const std::string& url) { messageLinks.openUrl(url); }},
      {"a notification's page", [&](const std::string& url) { notifications.openInAppBrowser(url); }},
      {"a notification's news page", [&](const std::string& url) { notifications.pushBrowserPage(url); }},
  };
  struct Case {
    std::string url;
    const char* effects;
  };
  // The first address carries a function number in its path and the second a command in its query.
  // Neither is allowed, so no effect is expected and the page simply shows the address.
  const Case cases[] = {
      {"https://outside.test/29?phone=10086&content=hi", ""},
      {"https://outside.test/act?yrk_browser_url&type=2987", ""},
      {listed, "op 1183"},
  };
  // Three openers with three addresses make nine rounds. The recorded calls are cleared before
  // each one and the stack is popped after it, so a round sees only its own effects.
  for (const auto& [name, open] : openers) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(name) + ": " + c.url);
      jumps->calls.clear();
      open(c.url);
      driver.advance(1);
      EXPECT_EQ(jumps->joinedCalls(), c.effects);
      if (!*c.effects) {
        // Not a jump: the page shows the address, loaded for itself.
        auto page = std::dynamic_pointer_cast<YRKCommonWebViewController>(nav->topViewController());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->originPage(), std::optional<std::string>(c.url));
      }
      nav->popToRootViewController(false);
      driver.advance(1);
    }
  }
}

}  // namespace PushCenter_test
}  // namespace yrk
