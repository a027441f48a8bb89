#pragma once
// YRKkeyPadViewController: the stock search page ("股票查询"). The user types a code or a name's
// initials on the stock keypad; every change of the text sends, half a second later, a search
// (market interface 2943) with the text in upper case, and the result table lists the server's
// hits in its order (without "OF" funds, market type 7). With an empty text the table lists the
// browsing history (price-alert mode: the self stocks or the history, by its switch).
//
// Opening by itself: a reply with exactly one hit for a text of digits only opens that stock
// page and closes this page (not with notAutoJumpSTK or selectedCallBack set, and not again
// within a second). The keypad's search key opens a single listed hit for any text; 上证 / 深证
// open the two indices.
//
// Replies are matched to their text: a reply for a text that is no longer the field's text
// never replaces the list nor opens anything (the last text typed wins, whatever order replies
// come in).
//
// Tester commands on the search key ("QEW274" software information, "UBK385" the test page,
// "PRTLAS" the coin overlay, "VEMZU" / "KODRYF" / "TAXEN" / "BIRQO" a log channel, "NUPLOH..." a
// fixed live room, "ZUQ<slot>" an advertisement slot's report, "WIXAD..." the live rooms' audio
// and video log, "MERABU" the lottery tab) run only while the setting "DiagnosticsEnabled" is on; logs are shown with
// secrets masked and cut to their last 64 KB, and the test page is the address of the setting
// "SearchTestPageUrl" (nothing without one). Otherwise a command is ordinary search text.
//
// Input: the keypad takes at most 6 characters (a three-character key at 5 still goes in); the
// field takes at most 16 from any other input.
//
// Constructors: CMViewController::create<YRKkeyPadViewController>() makes a stock search page
// (type 0) that a navigation controller, a presentation or a parent page can hold; set type /
// notAutoJumpSTK / selectedCallBack before its view loads. skip(callback) presents one that
// hands the chosen code and name back.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "KeyPadTableView.h"
#include "NavigationItems/YRKStockBaseViewController+CustomNavigationItem.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/TextField.h"
#include "YRKKeyPadView.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class CMTextField;
class YRKSocketDataRequest;

class YRKkeyPadViewController : public YRKStockBaseViewController,
                                public CustomNavigationItemHandlers,
                                public ui::TextFieldDelegate,
                                public YRKKeyPadViewDelegate,
                                public KeyPadTableViewDelegate {
  FND_CLASS(YRKkeyPadViewController)

 public:
  using SelectedCallBack = KeyPadTableView::CallBack;
  static constexpr size_t kMaxInput = 6;
  static constexpr double kSearchDelay = 0.5;
  static constexpr double kPushLockSeconds = 1;
  // The field's bound for text typed from a keyboard or pasted (the keypad stops at kMaxInput).
  static constexpr size_t kMaxFieldText = 16;
  static constexpr size_t kMaxLogBytes = 64 * 1024;
  static constexpr char kTestPageSetting[] = "SearchTestPageUrl";

  YRKkeyPadViewController();
  ~YRKkeyPadViewController() override;

  static void skip(SelectedCallBack callBack);
  // A page's texts with secrets masked (values after token, password, key, session, sign and the
  // like), cut to the last kMaxLogBytes.
  static std::string redactedLog(const std::string& text);
  // One whole integer, spaces around it allowed.
  static bool isPureInt(const std::string& text);
  // The hits of a 2943 reply as the table lists them.
  static std::vector<KeyPadTableView::Item> filterSecurityQueryData(const fnd::Value& reply);

  int32_t type() const { return type_; }
  void setType(int32_t type) { type_ = type; }
  bool notAutoJumpSTK() const { return notAutoJumpSTK_; }
  void setNotAutoJumpSTK(bool on) { notAutoJumpSTK_ = on; }
  bool pushLock() const { return pushLock_; }
  void setPushLock(bool on) { pushLock_ = on; }
  const SelectedCallBack& selectedCallBack() const { return selectedCallBack_; }
  void setSelectedCallBack(SelectedCallBack callBack) { selectedCallBack_ = std::move(callBack); }
  // The self-stock cache the page and its table use (default: the shared one); before loading.
  void setStockCache(std::shared_ptr<YRKStockCachManager> cache) { cache_ = std::move(cache); }

  const std::shared_ptr<CMTextField>& selfStockInputField() const { return selfStockInputField_; }
  const std::shared_ptr<YRKKeyPadView>& keyPadView() const { return keyPadView_; }
  const std::shared_ptr<KeyPadTableView>& queryTable() const { return queryTable_; }
  const std::shared_ptr<ui::ActivityIndicator>& activityView() const { return m_activityV_; }

  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  // The back button: the field gives up the keypad and the page closes, animated (presented:
  // dismissed; pushed, as a page jump pushes it: popped).
  void handleNaviBack(const Sender& sender) override;
  void handleSelfStockAddDeleteNotification();
  void handleUITextFieldTextDidChangeNotification(const fnd::Notification& notification);
  // Sends the search for the field's text now (what the delayed step and recognised speech do).
  void searchNow(bool mayOpen);
  void speakViewSuccessWithResult(const std::string& text);
  // A reply to the search for `text` (upper case), the `sequence`-th sent: shown only while the
  // field still holds that text and no later search has been shown; opens a single code hit
  // when `mayOpen`.
  void searchAnswered(const std::string& text, uint64_t sequence, const fnd::Value& reply, bool mayOpen);
  uint64_t sentSequence() const { return sentSequence_; }
  // The request object the searches go through (made on loading when none is set).
  void setSocketRequest(std::shared_ptr<YRKSocketDataRequest> request) { socketRequest_ = std::move(request); }

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;

  // ---- keypad ----
  uint32_t keyPadOperations() const override { return kCanWrite | kSearch | kSH | kSZ; }
  bool YRKKeyPadViewCanWrite(YRKKeyPadView& pad) override;
  void YRKKeyPadViewSecarch(YRKKeyPadView& pad) override;
  void YRKKeyPadViewSH(YRKKeyPadView& pad) override;
  void YRKKeyPadViewSZ(YRKKeyPadView& pad) override;

  // ---- result table ----
  bool answersSegmentChange() const override { return type_ == KeyPadTableView::kTypePriceAlert; }
  void KeyPadTableViewDelegateDidSegmentChange(CustomSegmentControl& segment) override;
  void keyPadTableViewDismissSearchPage() override { dismissPage(); }
  void scrollViewWillBeginDecelerating();

 private:
  class ScrollHook;
  void dismissPage(bool animated = false);
  void showCachedList();
  void openSingleHit(int64_t operation);
  // The tester commands; true when `text` was one that ends the key's work.
  bool runCommand(const std::string& text);
  void showDebugText(const std::string& text);
  std::string currentText() const;

  int32_t type_ = KeyPadTableView::kTypeStockSearch;
  bool notAutoJumpSTK_ = false;
  bool pushLock_ = false;
  SelectedCallBack selectedCallBack_;
  std::shared_ptr<YRKStockCachManager> cache_;
  std::shared_ptr<CMTextField> selfStockInputField_;
  std::shared_ptr<YRKKeyPadView> keyPadView_;
  std::shared_ptr<KeyPadTableView> queryTable_;
  std::shared_ptr<ui::ActivityIndicator> m_activityV_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<ScrollHook> scrollHook_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  uint64_t sentSequence_ = 0;
  uint64_t appliedSequence_ = 0;
};

void registerStockSearchPages(fnd::ClassRegistry& registry);

}  // namespace yrk
