// The message pages in the gallery, both themes: the list of every type (and empty), the
// message centre, the push settings, the older page's two tabs and its empty tab.
#include <gtest/gtest.h>

#include "Foundation/Calendar.h"
#include "Foundation/FileSystem.h"
#include "Foundation/UserDefaults.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "MessageCenterViewController.h"
#include "MessageDetailViewController.h"
#include "MessageFiles.h"
#include "MessageSettingViewController.h"
#include "UIKit/NavigationController.h"
#include "YRKMessageCenterViewController.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace PushCenterGallery_test {

// Stock and address are empty unless given, which stands for a message tied to no stock or with no
// link.
MessageItemPtr message(int32_t type, int64_t id, const std::string& text, const std::string& time,
                       const std::string& stock = "", const std::string& url = "") {
  auto m = std::make_shared<MessageItem>();
  m->setMessagetype(type);
  m->setMessageid(id);
  m->setMessagecontent(text);
  m->setMessagetime(time);
  m->setMessagestock(stock);
  m->setMessageurl(url);
  return m;
}

// Puts the lists into one known state, so that a page looks the same whichever page was built
// before it. The centre's own file is not touched here; centre() writes that.
void storeMessages() {
  for (int32_t type : {-1, 0, 1, 2, 3}) fnd::fs::remove(MessageFiles::pathOf(MessageFiles::fileNameForType(type)));
  MessageFiles::writeMessages(0, {message(0, 11, "浦发银行(SH600000)股价高于您设定的提醒价10.50元", "2025-03-03 09:45", "SH600000")});
  MessageFiles::writeMessages(1, {message(1, 21, "平安银行(SZ000001)今日放量上涨，换手率超过5%", "2025-03-03 10:12", "SZ000001"),
                                  message(1, 22, "宁德时代(SZ300750)发布年度业绩预告", "2025-03-03 11:30", "SZ300750",
                                          "https://news.example/notice/300750")});
  MessageFiles::writeMessages(2, {message(2, 31, "澄光资讯：沪深两市成交额连续三日突破万亿", "2025-03-02 20:00", "",
                                          "https://news.example/a/1"),
                                  message(2, 32, "系统升级通知：本周六凌晨进行例行维护，期间行情可能短暂中断", "2025-03-03 08:00")});
  MessageFiles::writeMessages(3, {message(3, 41, "双色球第2025001期开奖号码已公布", "2025-03-02 21:30")});
  // The list of every type (-1) is a file of its own, not put together from the others. It repeats
  // four of the six messages above, with the same ids and ordered by time, so a text changed above
  // has to be changed here too.
  MessageFiles::writeMessages(-1, {message(2, 31, "澄光资讯：沪深两市成交额连续三日突破万亿", "2025-03-02 20:00", "",
                                           "https://news.example/a/1"),
                                   message(3, 41, "双色球第2025001期开奖号码已公布", "2025-03-02 21:30"),
                                   message(0, 11, "浦发银行(SH600000)股价高于您设定的提醒价10.50元", "2025-03-03 09:45", "SH600000"),
                                   message(1, 21, "平安银行(SZ000001)今日放量上涨，换手率超过5%", "2025-03-03 10:12", "SZ000001")});
}

template <class Page>
ui::ViewControllerPtr inNavigation(std::shared_ptr<Page> page) {
  // The view is asked for before the theme styles the navigation, so that there is something built
  // to style. Without a current theme the page is returned unstyled.
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  return nav;
}

// Returns a builder instead of a page. The files and the message type are shared by all list
// pages, so they must be set when this page is built; set at registration, the last page's values
// would hold for all.
quillon::gallery::PageBuilder listOf(int32_t type, bool empty = false) {
  return [type, empty] {
    storeMessages();
    // Only after storing, as storeMessages() would write the file again. The other types keep
    // their messages.
    if (empty) fnd::fs::remove(MessageFiles::pathOf(MessageFiles::fileNameForType(type)));
    // The type is set on the class and not on a page, so it goes before the page is created.
    MessageDetailViewController::setMsgType(type);
    return inNavigation(CMViewController::create<MessageDetailViewController>());
  };
}

// The price-alert list with its drop-down open, as a tap on the title leaves it.
class OpenDropDownPage : public MessageDetailViewController {
 public:
  // The base class finishes its own appearance first, then the drop-down opens on the finished
  // page. A view without a window skips the layout but still opens it.
  void viewDidAppear(bool animated) override {
    MessageDetailViewController::viewDidAppear(animated);
    // As a tap would find it: the navigation bar has placed the title by then.
    if (auto w = view()->window()) w->layoutIfNeeded();
    handleTitleViewPressed();
  }
};

// The price-alert list switched to the public messages in its drop-down.
class SwitchedPage : public MessageDetailViewController {
 public:
  void viewDidAppear(bool animated) override {
    MessageDetailViewController::viewDidAppear(animated);
    // Same need as in OpenDropDownPage: the title must have its place before the drop-down opens
    // from it.
    if (auto w = view()->window()) w->layoutIfNeeded();
    handleTitleViewPressed();
    // The argument is the entry's position in the drop-down, not a message type: the public
    // messages are entry 1 but type 2.
    handleItemPressed(1);
  }
};

ui::ViewControllerPtr switched() {
  storeMessages();
  // Set again even though 0 is a common type, because the value left by an earlier page would
  // otherwise decide which list opens.
  MessageDetailViewController::setMsgType(0);
  return inNavigation(CMViewController::create<SwitchedPage>());
}

ui::ViewControllerPtr dropDown() {
  storeMessages();
  MessageDetailViewController::setMsgType(0);
  return inNavigation(CMViewController::create<OpenDropDownPage>());
}

// The centre shows one latest message per type, read from its own file. The times are stored here
// as the text to show, "03月03日09:45", unlike the full dates in the lists.
ui::ViewControllerPtr centre() {
  MessageItemPtr price = std::make_shared<MessageItem>(), stock = std::make_shared<MessageItem>(),
                 common = std::make_shared<MessageItem>();
  price->setMessagetype(0);
  price->setMessageid(11);
  price->setMessagecontent("浦发银行(SH600000)股价高于您设定的提醒价10.50元");
  price->setMessagetime("03月03日09:45");
  stock->setMessagetype(1);
  stock->setMessageid(21);
  stock->setMessagecontent("平安银行(SZ000001)今日放量上涨");
  stock->setMessagetime("03月03日10:12");
  // Only the stock message carries the red point, so one picture shows rows with and without it.
  stock->setShowredpoint(true);
  // This one has a type but no text, id or time, which gives the picture a row that has no
  // message.
  common->setMessagetype(2);
  MessageFiles::writeCentre({price, stock, common});
  return inNavigation(CMViewController::create<MessageCenterViewController>());
}

ui::ViewControllerPtr settings() {
  // Types 0 and 2 are on and 1 is missing, so the page shows switches in both positions. Type 3
  // has a row but no switch. The setting has to be stored before the page is created and reads it.
  fnd::UserDefaults::standard().setObject(fnd::Value::array({0, 2, 3}), "kPushSetting");
  return inNavigation(CMViewController::create<MessageSettingViewController>());
}

// The older page with its lists given once it is on screen (no server here).
class FilledOlderPage : public YRKMessageCenterViewController {
 public:
  explicit FilledOlderPage(int tab, bool empty) : tab_(tab), empty_(empty) {}
  // The answers are handed to didReceiveData() as if the server had sent them, after the base
  // class has handled the appearance. Each page gets one answer, for the tab it shows; empty_
  // counts for the public tab alone.
  void viewDidAppear(bool animated) override {
    YRKMessageCenterViewController::viewDidAppear(animated);
    if (tab_ == 1) {
      // The tab is changed before its answer arrives, so the alerts come in with their own tab
      // already selected.
      segmentCtrl()->setSelectedSegmentIndex(1);
      auto alerts = std::make_shared<MRDCommonInterface3001Subtype302>();
      std::vector<std::shared_ptr<SubTypeHistoryAlertDataItem>> items;
      // The literals decay to const char*, so both tuples have the same type despite their
      // different lengths, as the braced list requires.
      for (const auto& [code, name, tip] : {std::tuple{"600000", "银行甲", "股价高于10.50，当前价10.62，涨幅2.31%"},
                                            std::tuple{"000001", "平安银行", "日涨幅超过5%"}}) {
        auto item = std::make_shared<SubTypeHistoryAlertDataItem>();
        item->setStockCode(code);
        item->setStockName(name);
        item->setTipInfo(tip);
        items.push_back(item);
      }
      // The count field is 16 bits wide, hence the cast; it has to agree with the number of
      // records set next.
      alerts->setAllCount(int16_t(items.size()));
      alerts->setRecordItems(items);
      didReceiveData(fnd::Value::dictionary({{"302", fnd::Value(alerts)}}));
      return;
    }
    auto publics = std::make_shared<MRDCommonInterface3001Subtype312>();
    std::vector<std::shared_ptr<SubTypePulicInfoDataItem>> items;
    // The empty page still gets an answer, with count 0 and no records. That is the state of a
    // list that was answered and has nothing, not of one still waiting.
    if (!empty_) {
      for (const char* text : {"系统维护通知：本周六凌晨进行例行维护", "新股申购提示：今日可申购两只新股，详见公告"}) {
        auto item = std::make_shared<SubTypePulicInfoDataItem>();
        item->setPulicInf(text);
        item->setParame("https://news.example/p");
        items.push_back(item);
      }
    }
    publics->setAllCount(int16_t(items.size()));
    publics->setRecordItems(items);
    // The key is the subtype number of the answer object: "312" for the public messages here,
    // "302" for the alerts above.
    didReceiveData(fnd::Value::dictionary({{"312", fnd::Value(publics)}}));
  }

 private:
  int tab_;
  bool empty_;
};

// The tab and the flag are copied into the builder, since it runs after this call has returned.
quillon::gallery::PageBuilder older(int tab, bool empty = false) {
  return [tab, empty] { return inNavigation(CMViewController::create<FilledOlderPage>(tab, empty)); };
}

// An entry is given either a call that returns a builder, as here, or the name of a function that
// is the builder itself, as with dropDown.
QUILLON_GALLERY_PAGE(PushCenter, MessageListAll, listOf(-1));
QUILLON_GALLERY_PAGE(PushCenter, MessageListPrice, listOf(0));
QUILLON_GALLERY_PAGE(PushCenter, MessageListStock, listOf(1));
QUILLON_GALLERY_PAGE(PushCenter, MessageListPublic, listOf(2));
QUILLON_GALLERY_PAGE(PushCenter, MessageListLottery, listOf(3));
QUILLON_GALLERY_PAGE(PushCenter, MessageListEmpty, listOf(2, true));
QUILLON_GALLERY_PAGE(PushCenter, MessageListDropDown, dropDown);
QUILLON_GALLERY_PAGE(PushCenter, MessageListSwitched, switched);
QUILLON_GALLERY_PAGE(PushCenter, MessageCentre, centre);
QUILLON_GALLERY_PAGE(PushCenter, PushSettings, settings);
QUILLON_GALLERY_PAGE(PushCenter, OlderPublic, older(0));
QUILLON_GALLERY_PAGE(PushCenter, OlderAlerts, older(1));
QUILLON_GALLERY_PAGE(PushCenter, OlderEmpty, older(0, true));

}  // namespace PushCenterGallery_test
}  // namespace yrk
