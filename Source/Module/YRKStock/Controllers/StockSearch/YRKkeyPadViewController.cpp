/*
 * Runs the search page from a changed text to an opened stock. A text change waits kSearchDelay
 * and then calls searchNow, which either lists cached stocks for a blank text or sends a numbered
 * request whose reply comes back to searchAnswered. The counters sentSequence_ and
 * appliedSequence_ decide which replies may still touch the table, and the table's own list is
 * what the search key later opens from. Delayed steps and replies hold the page weakly, so closing
 * it cancels their effect. Leaving for a stock goes through dismissPage first and
 * StockSearchRoutes second.
 */
#include "YRKkeyPadViewController.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "AdvertisementFactory.h"
#include "AdvertisementView.h"
#include "CMTextField.h"
#include "CMViewController.h"
#include "CustomSegmentControl.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData2943.h"
#include "NavigationItems/YRKStockBaseViewController+CustomNavigationItem.h"
#include "SMLog.h"
#include "StockSearchArtwork.h"
#include "StockSearchRoutes.h"
#include "UIImage+Util.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIView+LinearLayout.h"
#include "UIView+Util.h"
#include "UIViewController+Util.h"
#include "YRKAVManager.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebViewController.h"
#include "YRKDiagnostics.h"
#include "YRKGetHVCoinsView.h"
#include "YRKMarketDataInterface+Search.h"
#include "YRKPageJumpServices.h"
#include "YRKPageRegistration.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKStockCachManager.h"
#include "YRKStockSearchInfo.h"

namespace yrk {

namespace YRKkeyPadViewController_detail {

constexpr char kTextDidChange[] = "UITextFieldTextDidChangeNotification";

// Works byte by byte. The cast to unsigned char is required because toupper is undefined for
// negative values, which the UTF-8 bytes of Chinese text would give where char is signed.
// Requests, reply matching and commands all compare text in this form, so "sh600" and "SH600"
// count as the same search.
std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// rfind with position 0 can match only at the start, so a long text is not scanned: "ZUQ120"
// matches "ZUQ", "AZUQ" does not.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The log channel each log command shows.
const char* logChannel(const std::string& text) {
  if (text == "VEMZU") return "YRKWebSocketModule";
  if (text == "KODRYF") return "IapBuyLog";
  if (text == "TAXEN") return "SMLogDefault";
  if (text == "BIRQO") return "DumpScreen";
  // Null tells runCommand that the text is no log command, so it goes on to the prefix commands.
  return nullptr;
}

}  // namespace YRKkeyPadViewController_detail


// The table's glide start, passed to the page.
class YRKkeyPadViewController::ScrollHook : public ui::ScrollViewDelegate {
 public:
  explicit ScrollHook(YRKkeyPadViewController* page) : page_(page) {}
  void scrollViewWillBeginDecelerating(ui::ScrollView&) override {
    if (page_) page_->scrollViewWillBeginDecelerating();
  }
  // A plain pointer, because the hook is made in the page's constructor, before any shared pointer
  // owns the page. The page's destructor sets it to null, and the hook checks it before each call.
  YRKkeyPadViewController* page_;
};

YRKkeyPadViewController::YRKkeyPadViewController() { scrollHook_ = std::make_shared<ScrollHook>(this); }

YRKkeyPadViewController::~YRKkeyPadViewController() {
  // Whoever still holds the hook after this gets a null page and does nothing, instead of calling
  // into a destroyed one.
  scrollHook_->page_ = nullptr;
  // Covers a page destroyed without viewWillDisappear having run; after a normal disappearance the
  // list is already empty.
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
}

// The callback is set before the page is presented because loadUIData hands it to the table only
// once. The page gets a navigation controller of its own, which is what dismissPage finds as
// presented and dismisses whole. With no visible controller nothing is presented, and the new page
// is released on return.
void YRKkeyPadViewController::skip(SelectedCallBack callBack) {
  auto page = CMViewController::create<YRKkeyPadViewController>();
  page->setSelectedCallBack(std::move(callBack));
  auto nav = std::make_shared<ui::NavigationController>(page);
  if (auto visible = YRKProjectContext::sharedInstance().currentVisibleViewControler())
    visible->presentViewController(nav, true);
}

std::string YRKkeyPadViewController::redactedLog(const std::string& text) {
  // Keeps the end of the text, where a log's latest entries stand. Cutting before masking also
  // bounds the input of the regular expression to kMaxLogBytes.
  std::string kept = text.size() > kMaxLogBytes ? text.substr(text.size() - kMaxLogBytes) : text;
  // A cut inside a UTF-8 sequence starts at the next whole character.
  size_t start = 0;
  while (start < kept.size() && (static_cast<unsigned char>(kept[start]) & 0xC0) == 0x80) ++start;
  kept.erase(0, start);
  // Group 1 is the whole name, group 3 the separator with its quotes, and group 4 the value, which
  // ends at a space, quote, comma, ampersand, semicolon or closing brace. The replacement keeps
  // groups 1 and 3: token=abc123&x=1 becomes token=***&x=1. Being static, the expression is
  // compiled on the first call only.
  static const std::regex secret(
      R"(((token|password|passwd|pwd|secret|session|sign|key|cookie|auth)[A-Za-z_]*)(["']?\s*[:=]\s*["']?)([^\s"',&;}]+))",
      std::regex::icase);
  return std::regex_replace(kept, secret, "$1$3***");
}

// Scans in one pass: spaces, one optional sign, digits, spaces, end of text. "600", " 600 " and
// "+5" pass; "", "-", "6 00" and "SH600" fail. It checks the form only, not the size, so a caller
// that converts the text must bound its length itself.
bool YRKkeyPadViewController::isPureInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  const size_t digits = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  // No digit was read, which rejects an empty text, blanks and a lone sign.
  if (i == digits) return false;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return i == text.size();
}

std::vector<KeyPadTableView::Item> YRKkeyPadViewController::filterSecurityQueryData(const fnd::Value& reply) {
  std::vector<KeyPadTableView::Item> out;
  auto package = reply.objectAs<MRDPackageData2943>();
  // A reply that is null or of another type gives an empty list, so the table is cleared rather
  // than left with the hits of an earlier text.
  if (!package) return out;
  for (const auto& hit : package->hits())
    if (hit && hit->marketType() != 7) out.push_back(hit);
  return out;
}

std::string YRKkeyPadViewController::currentText() const {
  return selfStockInputField_ ? selfStockInputField_->text() : std::string();
}

// Builds the page once, reading type_, cache_ and selectedCallBack_ on the way to the table. A
// value set after this does not reach the table that was already made. The shared pointers passed
// as delegates need the page to be owned by one, as CMViewController::create provides.
void YRKkeyPadViewController::loadUIData() {
  YRKStockBaseViewController::loadUIData();
  setTitle("股票查询");
  YRKStockBaseViewController_CustomNavigationItem::setBackBtn(*this);
  const gfx::Size screen = ui::Screen::main().bounds().size;
  const double W = screen.width;

  auto strip = std::make_shared<ui::View>(gfx::Rect{0, 0, W, 44});
  strip->setBackgroundColor(gfx::Color::clear());
  view()->addSubview(strip);
  auto ground = std::make_shared<ui::ImageView>(gfx::Rect{10, 5, W - 20, 34});
  ground->setImage(UIImage_Util::fillImageWithColor(StockSearchArtwork::image("searchFieldBG"),
                                                     StockSearchArtwork::color(17)));
  // Image views take no touches by default in UIKit, and the input field is placed inside this
  // one, so without this line it could not be tapped.
  ground->setUserInteractionEnabled(true);
  strip->addSubview(ground);
  auto magnifier = std::make_shared<ui::ImageView>(gfx::Rect{13, 10, 15, 15});
  magnifier->setImage(StockSearchArtwork::image("searchButton"));
  ground->addSubview(magnifier);

  selfStockInputField_ = CMTextField::init();
  selfStockInputField_->setIdentifier("StockSearchField");
  selfStockInputField_->setPlaceholder("输入股票代码/首字母");
  selfStockInputField_->setPlaceholderTextColor(StockSearchArtwork::color(14));
  selfStockInputField_->setPlaceholderInset({7, 5, 0, 2});
  selfStockInputField_->setFont(gfx::Font::systemFont(13));
  selfStockInputField_->setTextColor(StockSearchArtwork::color(12));
  selfStockInputField_->setClearButtonMode(ui::TextFieldViewMode::Always);
  selfStockInputField_->setBorderStyle(ui::TextBorderStyle::None);
  selfStockInputField_->setDelegate(std::static_pointer_cast<ui::TextFieldDelegate>(sharedAs<YRKkeyPadViewController>()));
  selfStockInputField_->setAutoresizingMask(ui::AutoresizingMask::FlexibleTopMargin |
                                            ui::AutoresizingMask::FlexibleBottomMargin |
                                            ui::AutoresizingMask::FlexibleLeftMargin);
  // The field fills the background less its padding (clear of the magnifier), and follows it.
  UIView_LinearLayout::configureMember(*selfStockInputField_, {0, 0}, LLGravityFillHeight | LLGravityFillWidth,
                                       {2, 40, 2, 0}, 0, nullptr);
  UIView_LinearLayout::addLinearLayoutVirudWithOrientation(*ground, 1, {selfStockInputField_});

  // The frame starts at the screen's bottom edge, so the keypad is built out of sight.
  keyPadView_ = std::make_shared<YRKKeyPadView>(gfx::Rect{0, screen.height, W, YRKKeyPadView::kHeight});
  keyPadView_->setIdentifier("StockKeyPad");
  keyPadView_->setDelegate(std::static_pointer_cast<YRKKeyPadViewDelegate>(sharedAs<YRKkeyPadViewController>()));
  // Ties the keypad to the field it writes into; YRKKeyPadViewCanWrite reads the same link back to
  // measure the text.
  keyPadView_->setFirstResponder(selfStockInputField_);

  // The fixed parts add up to 88, so a 667-point screen gives 579 less the status bar's height.
  const double height = screen.height - YRKStockBaseViewController::kStatusBarHeight - 44 - 49 + 5;
  queryTable_ = KeyPadTableView::initWithFrame({0, 43, W, height}, ui::TableViewStyle::Plain, type_, cache_);
  queryTable_->setIdentifier("StockSearchResults");
  queryTable_->setKeyPadTableViewDelegate(
      std::static_pointer_cast<KeyPadTableViewDelegate>(sharedAs<YRKkeyPadViewController>()));
  queryTable_->setScrollDelegate(scrollHook_);
  queryTable_->setState(0);
  queryTable_->setBackgroundColor(gfx::Color::clear());
  if (selectedCallBack_) queryTable_->setCallBack(selectedCallBack_);
  view()->addSubview(queryTable_);

  // Keeps a request object that was set before loading, which is how a caller supplies its own.
  if (!socketRequest_) socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  m_activityV_ = std::make_shared<ui::ActivityIndicator>(ui::ActivityIndicatorStyle::Gray);
  m_activityV_->setFrame({W - 30, 50, 20, 20});
  m_activityV_->setHidesWhenStopped(true);
  view()->addSubview(m_activityV_);
  view()->setBackgroundColor(StockSearchArtwork::color(20));
}

// The observers are added on each appearance and removed on each disappearance. The two must stay
// paired: an observer added twice would run its handler twice for one change.
void YRKkeyPadViewController::viewDidAppear(bool animated) {
  YRKStockBaseViewController::viewDidAppear(animated);
  auto& center = fnd::NotificationCenter::defaultCenter();
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  observers_.push_back(center.addObserverForName(YRKkeyPadViewController_detail::kTextDidChange, nullptr,
                                                 [weak](const fnd::Notification& n) {
                                                   if (auto p = weak.lock()) p->handleUITextFieldTextDidChangeNotification(n);
                                                 }));
  for (const char* name : {kSelfStockAddNotification, kSelfStockDeteleNotification})
    observers_.push_back(center.addObserverForName(name, nullptr, [weak](const fnd::Notification&) {
      if (auto p = weak.lock()) p->handleSelfStockAddDeleteNotification();
    }));
  if (selfStockInputField_) selfStockInputField_->becomeFirstResponder();
}

void YRKkeyPadViewController::viewWillDisappear(bool animated) {
  for (const auto& o : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(o);
  observers_.clear();
  if (queryTable_ && queryTable_->adview()) {
    queryTable_->adview()->setNotifyBlock(true);
    queryTable_->adview()->setDelegate(nullptr);
  }
  if (selfStockInputField_) selfStockInputField_->resignFirstResponder();
  YRKStockBaseViewController::viewWillDisappear(animated);
}

void YRKkeyPadViewController::receiveLowMemoryWarning() {
  YRKStockBaseViewController::receiveLowMemoryWarning();
  // searchNow makes a new YRKSocketDataRequest when it finds none, so the next search still works.
  // An object given through setSocketRequest is not brought back.
  socketRequest_.reset();
}

void YRKkeyPadViewController::handleNaviBack(const Sender&) { dismissPage(true); }

// Tries three ways to close, in order: dismiss the navigation controller if it was presented,
// dismiss the page if it was presented alone, or pop it. The pop needs the page to be on top and
// not the root, so a second call after a pop does not remove the page beneath. If none applies,
// the page stays.
void YRKkeyPadViewController::dismissPage(bool animated) {
  if (selfStockInputField_) selfStockInputField_->resignFirstResponder();
  auto nav = navigationController();
  if (nav && nav->presentingViewController()) {
    nav->dismissViewController(animated);
  } else if (presentingViewController()) {
    dismissViewController(animated);
  } else if (nav && nav->viewControllers().size() > 1 && nav->topViewController().get() == this) {
    nav->popViewController(animated);
  }
}

void YRKkeyPadViewController::handleSelfStockAddDeleteNotification() {
  if (selfStockInputField_) selfStockInputField_->setText("");
}

// Each change schedules a search of its own and cancels none. The delayed step reads the field
// when it runs, so three quick keys giving "600" within half a second send "600" three times,
// numbered 1, 2 and 3.
void YRKkeyPadViewController::handleUITextFieldTextDidChangeNotification(const fnd::Notification&) {
  const std::string text = YRKkeyPadViewController_detail::upper(currentText());
  if (text == "QEW274" || text == "UBK385") {
    queryTable_->setSecurityQueryData({});
    queryTable_->reloadData();
    return;
  }
  m_activityV_->startAnimating();
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  fnd::DispatchQueue::mainQueue().after(kSearchDelay, [weak] {
    if (auto p = weak.lock()) p->searchNow(true);
  });
}

void YRKkeyPadViewController::showCachedList() {
  YRKStockCachManager& cache = queryTable_->stockCache();
  queryTable_->setState(0);
  // The self stocks are shown only in price-alert mode with the first segment chosen; every other
  // case shows the history.
  const bool selfList = type_ == KeyPadTableView::kTypePriceAlert && queryTable_->keyPadTableViewSegmentIndex() == 0;
  queryTable_->setSecurityQueryData(selfList ? cache.selfStockItemArray() : cache.historyStockItemArray());
  queryTable_->reloadData();
}

void YRKkeyPadViewController::searchNow(bool mayOpen) {
  if (!queryTable_) return;
  std::string text = currentText();
  std::string trimmed = text;
  // Spaces are removed only to decide whether the text is blank. The request carries the field's
  // text with its spaces, as searchAnswered compares the reply with that same text.
  trimmed.erase(std::remove(trimmed.begin(), trimmed.end(), ' '), trimmed.end());
  if (trimmed.empty()) {
    m_activityV_->stopAnimating();
    // Takes a number without sending anything. With searches 1 and 2 under way, clearing the field
    // sets both counters to 3; if the user then types the same text again, late replies 1 and 2
    // are still dropped, since neither is above 3.
    ++sentSequence_;
    appliedSequence_ = sentSequence_;  // later replies belong to texts no longer shown
    showCachedList();
    return;
  }
  if (!socketRequest_) socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  const std::string asked = YRKkeyPadViewController_detail::upper(text);
  // Captured by value with the text, so the reply can be checked against what was asked and not
  // against the field at sending time alone.
  const uint64_t sequence = ++sentSequence_;
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  socketRequest_->sendRequestCompletionSuccessFailure(
      YRKMarketDataInterfaceSearch::makeRequestSearchStockData(asked, 0, true),
      [weak](const fnd::Value&) {
        auto p = weak.lock();
        if (!p) return;
        p->m_activityV_->stopAnimating();
      },
      [weak, asked, sequence, mayOpen](const fnd::Value& reply) {
        if (auto p = weak.lock()) p->searchAnswered(asked, sequence, reply, mayOpen);
      },
      nullptr);
}

void YRKkeyPadViewController::searchAnswered(const std::string& text, uint64_t sequence, const fnd::Value& reply,
                                             bool mayOpen) {
  // A reply for a text the field no longer holds, or older than one already shown, is dropped;
  // the results header (state 1) comes with the first reply shown, so a failed search leaves the
  // header that matches what is listed.
  if (YRKkeyPadViewController_detail::upper(currentText()) != text || sequence <= appliedSequence_) return;
  // Must be set before the table is filled from this reply: if search 5 is shown first, reply 4
  // for the same text then fails the check above.
  appliedSequence_ = sequence;
  queryTable_->setState(1);
  queryTable_->setSecurityQueryData(filterSecurityQueryData(reply));
  queryTable_->reloadData();
  const auto& list = queryTable_->securityQueryData();
  if (!mayOpen || list.size() != 1 || selectedCallBack_ || pushLock_ || !isPureInt(currentText()) || notAutoJumpSTK_)
    return;
  YRKCommonRequestModule::sharedInstance().addOperationItem(1068);
  // Quick typing can send the same text several times, and each reply may hold the same single
  // hit. The lock lets the first open the stock and keeps the others from opening it again for
  // kPushLockSeconds.
  pushLock_ = true;
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  fnd::DispatchQueue::mainQueue().after(kPushLockSeconds, [weak] {
    if (auto p = weak.lock()) p->pushLock_ = false;
  });
  // A copy, because list refers to the table's own data, which may change once the page closes.
  // The page itself lives through the following lines, as the reply's callback holds a shared
  // pointer to it during the call.
  const auto item = list.front();
  dismissPage();
  StockSearchRoutes::openStock(item);
  queryTable_->stockCache().addHistoryStock(item);
}

void YRKkeyPadViewController::speakViewSuccessWithResult(const std::string& text) {
  if (!selfStockInputField_) return;
  selfStockInputField_->setText(YRKkeyPadViewController_detail::upper(text));
  // Searches at once instead of after the delay, and passes false so that this reply fills the
  // list without opening a single hit.
  searchNow(false);
}

bool YRKkeyPadViewController::textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field,
                                                                                      gfx::TextRange range,
                                                                                      const std::string& replacement) {
  const size_t now = fnd::text::utf16Length(field.text());
  // Keeps the unsigned subtraction below from wrapping if the range is longer than the text.
  // Replacing 2 of 15 characters with 3 gives 15 - 2 + 3 = 16, which is allowed; adding 2 to 15
  // gives 17 and is refused.
  const size_t removed = std::min(range.length, now);
  return now - removed + fnd::text::utf16Length(replacement) <= kMaxFieldText;
}

// Looks at the length before the key is written, so a three-character key at 5 leaves 8
// characters. Lengths are in UTF-16 units, as in the field's own limit. A responder that is not a
// text field has no limit here.
bool YRKkeyPadViewController::YRKKeyPadViewCanWrite(YRKKeyPadView& pad) {
  auto field = std::dynamic_pointer_cast<ui::TextField>(pad.firstResponder());
  return !field || fnd::text::utf16Length(field->text()) < kMaxInput;
}

void YRKkeyPadViewController::YRKKeyPadViewSH(YRKKeyPadView&) {
  // The page closes before the stock opens; in the other order the page would no longer be on top
  // of a shared navigation stack, and dismissPage would not pop it.
  dismissPage();
  StockSearchRoutes::openStock("上证指数", "SH000001", 0);
}

void YRKkeyPadViewController::YRKKeyPadViewSZ(YRKKeyPadView&) {
  dismissPage();
  StockSearchRoutes::openStock("深证成指", "SZ399001", 0);
}

void YRKkeyPadViewController::YRKKeyPadViewSecarch(YRKKeyPadView&) {
  const std::string text = YRKkeyPadViewController_detail::upper(currentText());
  // A command returning true ends the key's work here. One returning false has only scheduled its
  // step, and the key still goes on to a single listed hit.
  if (YRKDiagnostics::isEnabled() && runCommand(text)) return;
  const auto& list = queryTable_->securityQueryData();
  if (list.size() != 1) return;
  openSingleHit(isPureInt(text) ? 1068 : 1069);
}

// The list must hold at least one item, which the search key checks before calling. The item is
// copied before the page closes, for it is opened afterwards.
void YRKkeyPadViewController::openSingleHit(int64_t operation) {
  const auto item = queryTable_->securityQueryData().front();
  YRKCommonRequestModule::sharedInstance().addOperationItem(operation);
  dismissPage();
  StockSearchRoutes::openStock(item);
}

bool YRKkeyPadViewController::runCommand(const std::string& text) {
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  // Runs a step after kSearchDelay, and only if the page still exists. Steps receive the page as
  // an argument so they need not capture it and keep it alive.
  auto later = [weak](std::function<void(YRKkeyPadViewController&)> step) {
    fnd::DispatchQueue::mainQueue().after(kSearchDelay, [weak, step] {
      if (auto p = weak.lock()) step(*p);
    });
  };
  // The two page commands end the key's work: a single hit opened after them would close the
  // page they have just shown.
  if (text == "QEW274") {
    // The shell's software information page, by name: the shell's pages are not the stock module's.
    if (auto page = YRKPageJumpServices::shared().makePage("YRKSoftwareInfomationViewController"))
      if (auto nav = navigationController()) nav->pushViewController(page, false);
    return true;
  }
  if (text == "UBK385") {
    // An empty address still closes the page and ends the command; only the web page is left out.
    const std::string url = YRKConfiguredSetting(kTestPageSetting).stringValue();
    dismissPage();
    if (!url.empty()) YRKCommonWebViewController::redirectWithUrl(url);
    return true;
  }
  if (text == "PRTLAS") {
    selfStockInputField_->resignFirstResponder();
    later([](YRKkeyPadViewController&) {
      if (auto coins = YRKGetHVCoinsView::coinViewWithCoins(999)) coins->show();
    });
    return false;
  }
  if (const char* channel = YRKkeyPadViewController_detail::logChannel(text)) {
    selfStockInputField_->resignFirstResponder();
    const std::string name = channel;
    later([name](YRKkeyPadViewController& p) {
      // Reads the file when the step runs, not when the key is pressed. A file that cannot be read
      // shows as an empty text.
      const auto content = fnd::fs::readText(SMLogFilePath(name));
      p.showDebugText(redactedLog(content.value_or("")));
    });
    return false;
  }
  if (YRKkeyPadViewController_detail::startsWith(text, "NUPLOH")) {
    selfStockInputField_->resignFirstResponder();
    later([](YRKkeyPadViewController& p) {
      // The live rooms are another module's pages: the room is made by name, as page jumps make it.
      const fnd::Value room = fnd::Value::dictionary(
          {{"roomId", "732488"}, {"viewId", "ejh240"}, {"waitImage", "Default_6p@3x-1.png"}});
      if (auto page = YRKPageJumpServices::shared().makePage("YRKDodEdarViewController", room))
        UIViewController_Util::presentToViewController(p, page, true);
    });
    return false;
  }
  if (YRKkeyPadViewController_detail::startsWith(text, "ZUQ")) {
    selfStockInputField_->resignFirstResponder();
    // At most nine characters are taken, so std::stoll cannot overflow. "ZUQ" alone gives an empty
    // text, which isPureInt refuses before the conversion. "ZUQ120" reports slot 120, while
    // "ZUQ42" shows nothing because slots up to 99 are left out.
    const std::string digits = text.substr(3, 9);
    later([digits](YRKkeyPadViewController& p) {
      if (!YRKkeyPadViewController::isPureInt(digits)) return;
      const int64_t slot = std::stoll(digits);
      if (slot > 99) p.showDebugText(redactedLog(AdvertisementFactory::sharedInstance().slotReport(slot)));
    });
    return false;
  }
  if (YRKkeyPadViewController_detail::startsWith(text, "WIXAD")) {
    selfStockInputField_->resignFirstResponder();
    later([](YRKkeyPadViewController& p) {
      const auto log = YRKAVManager::sharedInstance().getLog();
      p.showDebugText(redactedLog(log ? log->description() : std::string()));
    });
    return false;
  }
  if (text == "MERABU") {
    selfStockInputField_->resignFirstResponder();
    dismissPage();
    // Does not use the helper above: the page has just been closed and may be gone when the delay
    // ends, and a step tied to it would then be skipped.
    fnd::DispatchQueue::mainQueue().after(kSearchDelay, [] {
      YRKProjectContext::sharedInstance().redirectLotteryTabbarVCWithIndex(0);
    });
    return true;
  }
  return false;
}

void YRKkeyPadViewController::showDebugText(const std::string& text) { UIView_Util::traceString(*view(), text); }

void YRKkeyPadViewController::KeyPadTableViewDelegateDidSegmentChange(CustomSegmentControl& segment) {
  const int64_t index = segment.selectedSegmentIndex();
  if (index != 0 && index != 1) return;
  m_activityV_->startAnimating();
  // Stored before the request because showCachedList reads the segment from the table when the
  // text is blank.
  queryTable_->setKeyPadTableViewSegmentIndex(index);
  std::weak_ptr<YRKkeyPadViewController> weak = sharedAs<YRKkeyPadViewController>();
  // The list shown comes from the cache, not from the callback's argument. Status 1 empties the
  // table and status 2 fills it from the chosen cache list, unless that list is empty, in which
  // case the rows stay. Any other status just stops the indicator.
  auto done = [weak, index](int32_t status, const fnd::Value& list) {
    auto p = weak.lock();
    if (!p) return;
    p->m_activityV_->stopAnimating();
    YRKStockCachManager& cache = p->queryTable_->stockCache();
    if (status == 1) {
      p->queryTable_->setSecurityQueryData({});
      p->queryTable_->reloadData();
    } else if (status == 2) {
      auto items = index == 0 ? cache.selfStockItemArray() : cache.historyStockItemArray();
      if (items.empty()) return;
      p->queryTable_->setSecurityQueryData(std::move(items));
      p->queryTable_->reloadData();
    }
  };
  YRKStockCachManager& cache = queryTable_->stockCache();
  if (index == 1) cache.requestHistoryStockWithCallBack(done);
  else cache.requestSelfStockWithCallBack(done);
}

void YRKkeyPadViewController::scrollViewWillBeginDecelerating() {
  if (selfStockInputField_) selfStockInputField_->resignFirstResponder();
}

// Lets the page be made and configured by name through the class registry. The factory goes
// through create so that the page has the shared owner it needs, and the properties have to be set
// before the view loads.
void registerStockSearchPages(fnd::ClassRegistry& registry) {
  fnd::ClassInfo info;
  info.name = std::string(YRKkeyPadViewController::staticClassName());
  info.superclass = std::string(YRKStockBaseViewController::staticClassName());
  info.factory = [] { return std::static_pointer_cast<fnd::Object>(CMViewController::create<YRKkeyPadViewController>()); };
  // Pages that make the search by name set its mode (0 stocks, 1 price alerts) and whether a
  // chosen row opens its stock page, as they would on the class itself.
  fnd::PropertyInfo type;
  type.name = "type";
  type.kind = fnd::PropertyKind::Int;
  type.setter = [](fnd::Object& object, const fnd::Value& value) {
    // The cast leaves an object of another class untouched. Any value other than the price-alert
    // type becomes a plain stock search, so type_ holds one of the two known modes when set this
    // way.
    if (auto* page = dynamic_cast<YRKkeyPadViewController*>(&object))
      page->setType(value.intValue() == KeyPadTableView::kTypePriceAlert ? KeyPadTableView::kTypePriceAlert
                                                                         : KeyPadTableView::kTypeStockSearch);
  };
  info.properties.push_back(type);
  fnd::PropertyInfo noJump;
  noJump.name = "notAutoJumpSTK";
  noJump.kind = fnd::PropertyKind::Bool;
  noJump.setter = [](fnd::Object& object, const fnd::Value& value) {
    if (auto* page = dynamic_cast<YRKkeyPadViewController*>(&object)) page->setNotAutoJumpSTK(value.boolValue());
  };
  info.properties.push_back(noJump);
  registry.add(std::move(info));
}

}  // namespace yrk
