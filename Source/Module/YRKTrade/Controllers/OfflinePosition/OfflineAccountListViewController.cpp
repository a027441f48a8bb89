/*
 * Shows the offline trading accounts kept in the shared OfflineDataUtil book as table cards, one
 * section per account, a tall card for a synced account and a short one with a sync button for the
 * others. The book is the source of truth: replies are answered by rebuilding accountList_ from it
 * and reloading the table, not by patching cards. A sync runs as a chain, capital first, then
 * positions, then today's deals and prices, for the account named by accountName_ and security_.
 * Those two fields are set by jump arguments, a sync tap or a card tap. initExtendedData has to
 * run before a request is sent, since it creates both request objects.
 */
#include "OfflineAccountListViewController.h"

#include "CMLogMessage.h"
#include "DLDataManagement.h"
#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "OfflineDataUtil.h"
#include "OfflinePageRequests.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIViewController+HUD.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTUIUtil.h"
#include "YRKProjectContext.h"
#include "YRKSocketDataRequest.h"
#include "YRKTradeDataInterface.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKTradePages.h"
#include "YRKTradeResponseDataBase.h"

namespace yrk {

namespace offline_account_list {

// Each cell class has its own reuse identifier, so a dequeued cell casts to the class that
// cellForRowAtIndexPath expects; with one shared identifier the casts could fail and reuse would
// be lost.
constexpr char kSyncCell[] = "synccellidentifier";
constexpr char kNoSyncCell[] = "nosynccellidentifier";

gfx::Color hex(const char* text) { return YRKLTUIUtil::colorWithHexStr(text); }
// Amounts are kept as text in the book and cards; this turns them into numbers just for comparing,
// dividing and picking a colour.
float num(const std::string& text) { return static_cast<float>(fnd::text::doubleValue(text)); }
OfflineDataUtil& book() { return OfflineDataUtil::sharedOfflineDataUtil(); }
DLDataManagement& data() { return DLDataManagement::sharedDLDataManagement(); }

std::shared_ptr<ui::Label> label(const gfx::Rect& frame, double size, gfx::Color color, const std::string& text = "") {
  auto l = std::make_shared<ui::Label>(frame);
  l->setFont(gfx::Font::systemFont(size));
  l->setTextColor(color);
  l->setText(text);
  // Clear because frames overlap on the synced card: the value labels span 104 to 144 and are
  // added after the captions, which span 91 to 121, so an opaque background would cover part of
  // the captions.
  l->setBackgroundColor(gfx::Color::clear());
  return l;
}

void cardFrame(ui::TableViewCell& cell) {
  cell.setBackgroundColor(gfx::Color::white());
  cell.setClipsToBounds(true);
  cell.layer()->setBorderColor(hex("C8C8C8"));
  cell.layer()->setBorderWidth(0.4);
  cell.setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

bool loggedInWith(const std::string& account, const std::string& security) {
  return OfflinePageRequests::loggedInWith(account, security);
}

// The cards built again from the book and shown, while the page lives.
void reloadCards(const std::weak_ptr<OfflineAccountListViewController>& weak) {
  // Callbacks hold the page weakly, so a reply that arrives after the page is gone ends here
  // without touching it.
  auto page = weak.lock();
  if (!page) return;
  page->loadOfflineAccountList();
  // The table exists only once loadUIData has run; the list itself can be rebuilt before that.
  if (page->mTableView()) page->mTableView()->reloadData();
}

}  // namespace offline_account_list

namespace oal = offline_account_list;

// ---- cards ----

OfflineAccountCell::OfflineAccountCell(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // Builds the fixed layout once per cell; captions and rules are added without being kept, while
  // the labels held in members are refilled by setSecurityInfo on each reuse. The right column
  // starts at w / 2 + 35, so a screen 375 wide puts it at 222.5.
  const double w = ui::Screen::main().bounds().width();
  oal::cardFrame(*this);
  setAccessoryType(ui::TableViewCellAccessoryType::DisclosureIndicator);
  const gfx::Color ink = oal::hex("222222"), grey = oal::hex("808080"), rule = oal::hex("D6D6D6");
  auto& c = *contentView();
  mSecurityName = oal::label({20, 8, w - 40, 22}, 16, ink);
  c.addSubview(mSecurityName);
  c.addSubview(oal::label({20, 40, 80, 18}, 13, grey, "当日盈亏"));
  mDayEarnings = oal::label({20, 58, (w - 30) / 2, 30}, 22, ink);
  mDayEarningsRate = oal::label({w / 2 + 35, 58, 150, 30}, 18, ink);
  c.addSubview(mDayEarnings);
  c.addSubview(mDayEarningsRate);
  auto line = std::make_shared<ui::View>(gfx::Rect{18, 88, w - 36, 1});
  line->setBackgroundColor(rule);
  c.addSubview(line);
  c.addSubview(oal::label({20, 91, (w - 30) / 2, 30}, 13, grey, "总资产"));
  auto column = std::make_shared<ui::View>(gfx::Rect{w / 2, 98, 1, 32});
  column->setBackgroundColor(rule);
  c.addSubview(column);
  c.addSubview(oal::label({w / 2 + 35, 91, (w - 30) / 2, 30}, 13, grey, "仓位"));
  mTotalAsset = oal::label({20, 104, (w - 30) / 2, 40}, 15, ink);
  mPosition = oal::label({w / 2 + 35, 104, (w - 30) / 2, 40}, 15, ink);
  c.addSubview(mTotalAsset);
  c.addSubview(mPosition);
}

// Fills each value label, so nothing of the account shown before remains in a reused cell.
void OfflineAccountCell::setSecurityInfo(const OfflineAccountInfo& info) {
  const std::string& a = info.tradeAccount;
  const size_t units = fnd::text::utf16Length(a);
  // Accounts of four or more UTF-16 units show only their last four: "12345678" becomes
  // "****5678", while "123" is shown whole. The length test also keeps units - 4 from wrapping
  // below zero, as size_t is unsigned.
  mSecurityName->setText(units < 4 ? fnd::format("%@  %@", info.securityCompanyName, a)
                                   : fnd::format("%@  ****%@", info.securityCompanyName,
                                                 fnd::text::utf16Substring(a, units - 4, 4)));
  // One colour, taken from the profit amount, serves both the amount and the rate, so the two
  // can't disagree.
  const gfx::Color tint = OfflineDataUtil::getTextColor(oal::num(info.dayEarnings));
  mDayEarnings->setText(info.dayEarnings);
  mDayEarnings->setTextColor(tint);
  mDayEarningsRate->setText(info.dayEarningsRate);
  mDayEarningsRate->setTextColor(tint);
  mTotalAsset->setText(info.totalAsset);
  mPosition->setText(info.position);
}

OfflineAccountCellNotSync::OfflineAccountCellNotSync(const std::string& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Default, reuseIdentifier) {
  // The sync button gets no action here, because its action depends on the section the cell is
  // used for; cellForRowAtIndexPath attaches it.
  const double w = ui::Screen::main().bounds().width();
  oal::cardFrame(*this);
  const gfx::Color ink = oal::hex("222222");
  // A little taller than 18: the glyphs of the system font need 22 at 16 pt.
  mSecurityName = oal::label({20, 5, 218, 22}, 16, ink);
  mAccount = oal::label({20, 27, 150, 22}, 16, ink);
  contentView()->addSubview(mSecurityName);
  contentView()->addSubview(mAccount);
  // Starting at w - 80 with a width of 65, the button ends 15 points before the right edge.
  mSyncAccount = std::make_shared<ui::Button>(gfx::Rect{w - 80, 10, 65, 35});
  mSyncAccount->setTitle("同步");
  const gfx::Color blue = gfx::Color::fromRGB(0, 0, 255);
  mSyncAccount->setTitleColor(blue);
  mSyncAccount->layer()->setBorderColor(blue);
  mSyncAccount->layer()->setBorderWidth(1);
  mSyncAccount->layer()->setCornerRadius(5);
  contentView()->addSubview(mSyncAccount);
}

// The keys written here are the ones initWithCoder reads, so a renamed or added field has to be
// changed in both. The table holds pointers to the members, which lets one loop write the seven
// texts; isSync is a bool and is written apart.
void OfflineAccountInfo::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  const std::pair<const char*, const std::string*> texts[] = {
      {"securityCompanyName", &securityCompanyName}, {"tradeAccount", &tradeAccount}, {"dayEarnings", &dayEarnings},
      {"dayEarningsRate", &dayEarningsRate},         {"totalAsset", &totalAsset},     {"position", &position},
      {"offlineType", &offlineType}};
  for (const auto& [key, text] : texts) coder.encode(key, fnd::Value(*text));
  coder.encode("isSync", fnd::Value(isSync));
}

void OfflineAccountInfo::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  securityCompanyName = coder.decodeString("securityCompanyName");
  tradeAccount = coder.decodeString("tradeAccount");
  dayEarnings = coder.decodeString("dayEarnings");
  dayEarningsRate = coder.decodeString("dayEarningsRate");
  totalAsset = coder.decodeString("totalAsset");
  position = coder.decodeString("position");
  offlineType = coder.decodeString("offlineType");
  isSync = coder.decodeBool("isSync");
}

// ---- the page ----

std::string OfflineAccountListViewController::positionText(const std::string& totalMarketPrice,
                                                           const std::string& totalAssert) {
  // A share needs both amounts above zero, which also rules out dividing by zero; otherwise the
  // text is "空仓". For example, 2500 of 10000 gives "25.00%", equal amounts give "100%" rather than
  // "100.00%", and 12000 of 10000 gives "120.00%".
  const float market = oal::num(totalMarketPrice), assets = oal::num(totalAssert);
  if (market > 0 && assets > 0) return market == assets ? "100%" : fnd::format("%.2f%%", market * 100 / assets);
  return "空仓";
}

void OfflineAccountListViewController::initExtendedData() {
  WTViewBaseController::initExtendedData();
  // Capital and position requests go through tradeRequest_, price refreshes through dataRequest_.
  // Both are dereferenced without a check later on, so they must exist before the page appears or
  // syncs.
  tradeRequest_ = YRKTradeDataRequest::create();
  dataRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
}

void OfflineAccountListViewController::applyJumpArguments(const fnd::Value& arguments) {
  // A missing or non-string argument leaves the earlier value in place, so a jump may name just
  // one of the two.
  if (arguments["accountName"].isString()) accountName_ = arguments["accountName"].stringValue();
  if (arguments["security"].isString()) security_ = arguments["security"].stringValue();
}

void OfflineAccountListViewController::loadUIData() {
  WTViewBaseController::loadUIData();
  setTitle("我的资产");
  view()->setBackgroundColor(oal::hex("EEEFEF"));
  mTableView_ = std::make_shared<ui::TableView>(view()->bounds());
  mTableView_->setAutoresizingMask(ui::AutoresizingMask::FlexibleWidth | ui::AutoresizingMask::FlexibleHeight);
  mTableView_->setBackgroundColor(gfx::Color::clear());
  mTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  mTableView_->setIdentifier("OfflineAccountList");
  auto self = sharedAs<OfflineAccountListViewController>();
  mTableView_->setDataSource(self);
  mTableView_->setTableDelegate(self);
  view()->addSubview(mTableView_);
}

void OfflineAccountListViewController::viewWillAppear(bool animated) {
  WTViewBaseController::viewWillAppear(animated);
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  // The timer runs only while the page is shown: viewWillDisappear invalidates and clears it, and
  // this check keeps a repeated appearance from starting a second one. Its block holds the page
  // weakly, so the timer doesn't keep the page alive.
  if (!timer_) {
    timer_ = fnd::Timer::scheduledTimer(kRefreshSeconds, true, [weak](fnd::Timer&) {
      if (auto page = weak.lock()) page->refreshGridViewData();
    });
    timer_->setFireDate(0);
  }
  loadOfflineAccountList();
  auto& defaults = fnd::UserDefaults::standard();
  // A non-empty tag means that a sync was cancelled. It is removed at once so that it counts for a
  // single appearance, and it holds back the automatic sync below, which could otherwise bring the
  // cancelled account straight back.
  const bool cancelled = !defaults.stringForKey("OfflineCancelSyncTag").value_or("").empty();
  if (cancelled) {
    defaults.removeObjectForKey("OfflineCancelSyncTag");
    defaults.synchronize();
    if (mTableView_) mTableView_->reloadData();
  }
  // The index only decides whether to go on; the account to sync comes from accountName_ and
  // security_. After a tap on card 2 it is 2, passes the range check and is reset to -1; the next
  // appearance turns -1 into 0, which passes as long as the list isn't empty. With an empty list
  // the method stops here.
  if (selectedIndex_ == -1) selectedIndex_ = 0;
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int64_t>(accountList_.size())) return;
  selectedIndex_ = -1;
  if (!cancelled && oal::loggedInWith(accountName_, security_)) synchronousPosition();
}

void OfflineAccountListViewController::viewWillDisappear(bool animated) {
  WTViewBaseController::viewWillDisappear(animated);
  if (timer_) timer_->invalidate();
  timer_.reset();
}

// Rebuilds accountList_ from scratch, replacing the card objects, so a section index or card
// reference taken earlier may no longer fit. The table isn't reloaded here; callers do that where
// they need it.
void OfflineAccountListViewController::loadOfflineAccountList() {
  auto& book = oal::book();
  book.loadLocalData();
  accountList_.clear();
  auto current = oal::data().tradeAccountInfo();
  // Only when no account is synced does the currently logged-in one get moved to the front, as
  // decided per record below.
  const bool noneSynced = book.numOfSyncOfflineData() < 1;
  std::vector<OfflineAccountInfoPtr> front;
  const auto& items = book.listArray();
  // The book is walked backwards. Cards for the front are inserted at the beginning and so regain
  // book order, while the rest are appended and stay reversed. With A and C synced in a book of A,
  // B, C, D, the front becomes A, C and the rest D, B, giving A, C, D, B.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const auto& r = *it;
    if (!r) continue;
    auto card = std::make_shared<OfflineAccountInfo>();
    card->securityCompanyName = r->securityName;
    card->tradeAccount = r->accountName;
    card->dayEarnings = r->currentProfit;
    card->dayEarningsRate = r->currentProfitPer;
    card->totalAsset = r->totalAssert;
    card->position = positionText(r->totalMarketPrice, r->totalAssert);
    card->offlineType = r->offlineType;
    card->isSync = r->isSynchronised();
    const bool current_ = current && noneSynced && r->accountName == current->tradeAccount();
    if (card->isSync || current_) front.insert(front.begin(), card);
    else accountList_.push_back(card);
  }
  accountList_.insert(accountList_.begin(), front.begin(), front.end());
}

// Sends one price request for each card that has stock codes; accounts without codes are skipped.
// The completion block carries no prices, it just rebuilds the cards from the book.
void OfflineAccountListViewController::refreshGridViewData() {
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  for (const auto& entry : accountList_) {
    const OfflineAccountInfo& card = *entry;
    const auto codes = oal::book().codeArrayWithOfflineWithAccountName(card.tradeAccount, card.securityCompanyName);
    if (codes.empty()) continue;
    CMLOG(CMLogLevelDebug, "account list refresh %@  name %@ ", card.tradeAccount, card.securityCompanyName);
    OfflinePageRequests::refreshPrices(*dataRequest_, codes, card.tradeAccount, card.securityCompanyName,
                                       [weak] { oal::reloadCards(weak); });
  }
}

void OfflineAccountListViewController::refreshGridViewDataWithAcountName(const std::string& accountName,
                                                                        const std::string& securityName) {
  const auto codes = oal::book().codeArrayWithOfflineWithAccountName(accountName, securityName);
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  // Unlike the refresh of all cards, an account without codes still reloads the page: after a sync
  // its capital or its now empty position list may have changed in the book, and no price reply
  // will come to show it.
  if (codes.empty()) {
    oal::reloadCards(weak);
    return;
  }
  OfflinePageRequests::refreshPrices(*dataRequest_, codes, accountName, securityName, [weak] { oal::reloadCards(weak); });
}

void OfflineAccountListViewController::synchronousPosition() {
  // Checked here as well as by the callers, so no capital request goes out for an account other
  // than the logged-in one.
  if (!oal::loggedInWith(accountName_, security_)) return;
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  OfflinePageRequests::sendWithProgress(sharedAs<ui::ViewController>(), *tradeRequest_, YRKTradeDataInterface::makeRequestCommonCapital(""),
                                        [weak](const fnd::Value& reply) {
                                          auto page = weak.lock();
                                          if (!page) return;
                                          auto list = reply.objectAs<TRDPackageListData>();
                                          // The first row holds the capital figures used for the
                                          // card. Without a row the book keeps what it had, and
                                          // the positions are still requested afterwards.
                                          if (list && list->listData().count() > 0)
                                            oal::book().addOfflineAccountToTop(OfflineDataUtil::itemFromCapital(
                                                list->listData()[0], page->security_, page->accountName_));
                                          page->requestPageData();
                                        });
}

void OfflineAccountListViewController::requestPageData() {
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  OfflinePageRequests::sendWithProgress(
      sharedAs<ui::ViewController>(), *tradeRequest_, YRKTradeDataInterface::makeRequestHoldPositionList("", "", 0, 0),
      [weak](const fnd::Value& reply) {
        auto page = weak.lock();
        auto list = reply.objectAs<TRDPackageListData>();
        if (!page || !list) return;
        // Copied so that the deal request and its later callback keep to this account, even if a
        // tap changes the page's fields in the meantime.
        const std::string account = page->accountName_, security = page->security_;
        auto& book = oal::book();
        // The list is stored even when empty: the account then holds nothing.
        book.savePositToLocal(list->listData(), account, security);
        if (list->listData().count() > 0) book.needSetAccountShowInMineAccountName(account, security);
        // Today's deals arrive later and, on success, cause a second refresh. The refresh after
        // this call doesn't wait for them, so the new positions show even when the deal request
        // fails.
        book.doRequestTodayDealWithAccountName(account, security, [weak, account, security](bool failed) {
          if (failed) return;
          if (auto p = weak.lock()) p->refreshGridViewDataWithAcountName(account, security);
        });
        page->refreshGridViewDataWithAcountName(account, security);
      });
}

void OfflineAccountListViewController::syncButtonAction(int64_t index) {
  YRKCommonRequestModule::sharedInstance().addOperationItem(20119);
  // Kept for viewWillAppear: when the account isn't logged in, the sync can't start now, and the
  // next appearance starts it if the login then matches accountName_ and security_.
  selectedIndex_ = index;
  if (index < 0 || index >= static_cast<int64_t>(accountList_.size())) return;
  security_ = accountList_[static_cast<size_t>(index)]->securityCompanyName;
  accountName_ = accountList_[static_cast<size_t>(index)]->tradeAccount;
  if (oal::loggedInWith(accountName_, security_)) {
    synchronousPosition();
    return;
  }
  wtLoginOutToOfflineAccount(security_, accountName_, false);
}

void OfflineAccountListViewController::backBtnClick() {
  auto nav = navigationController();
  if (!nav) return;
  // With a synced account in the book and the entrance page on the stack, going back one step
  // could land on that entrance page, so the whole stack is popped instead. In every other case
  // control falls through to a normal one-page pop.
  if (oal::book().hasSyncOfflineData())
    for (const auto& page : nav->viewControllers())
      if (page && YRKTradePages::isPage(*page, "OfflineEntranceController")) {
        nav->popToRootViewController(false);
        return;
      }
  nav->popViewController(true);
}

ui::TableViewCellPtr OfflineAccountListViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& ip) {
  // The section number is the index into accountList_; an index outside the list gets an empty
  // cell instead of reading past the end.
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(accountList_.size())) return std::make_shared<ui::TableViewCell>();
  const auto& card = *accountList_[static_cast<size_t>(ip.section)];
  if (card.isSync) {
    auto cell = std::dynamic_pointer_cast<OfflineAccountCell>(table.dequeueReusableCellWithIdentifier(oal::kSyncCell));
    if (!cell) cell = std::make_shared<OfflineAccountCell>(oal::kSyncCell);
    cell->setSecurityInfo(card);
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<OfflineAccountCellNotSync>(table.dequeueReusableCellWithIdentifier(oal::kNoSyncCell));
  if (!cell) cell = std::make_shared<OfflineAccountCellNotSync>(oal::kNoSyncCell);
  cell->mSecurityName->setText(card.securityCompanyName);
  cell->mAccount->setText(card.tradeAccount);
  cell->mSyncAccount->setTag(ip.section);
  cell->mSyncAccount->setIdentifier("OfflineSync" + card.tradeAccount);
  // A reused button still carries the action of its former section. Without this, one tap would
  // run syncButtonAction for the old index as well as the new one.
  cell->mSyncAccount->removeAllTargets();
  std::weak_ptr<OfflineAccountListViewController> weak = sharedAs<OfflineAccountListViewController>();
  const int64_t index = ip.section;
  cell->mSyncAccount->addTarget([weak, index](ui::Control&, const ui::Event*) {
    if (auto page = weak.lock()) page->syncButtonAction(index);
  }, ui::ControlEvents::TouchUpInside);
  return cell;
}

std::optional<double> OfflineAccountListViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  // Must choose by isSync just as cellForRowAtIndexPath does, or a card gets the other kind's
  // height. The short card's lowest label ends at 27 + 22 = 49, which fits in 55.
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(accountList_.size())) return 55;
  return accountList_[static_cast<size_t>(ip.section)]->isSync ? 140 : 55;
}

ui::ViewPtr OfflineAccountListViewController::viewForHeaderInSection(ui::TableView&, int64_t) {
  // An empty strip in the page's background colour, which makes the sections look like separate
  // cards.
  auto header = std::make_shared<ui::View>(gfx::Rect{0, 0, ui::Screen::main().bounds().width(), 10});
  header->setBackgroundColor(oal::hex("EEEFEF"));
  return header;
}

void OfflineAccountListViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  if (ip.section < 0 || ip.section >= static_cast<int64_t>(accountList_.size())) return;
  // Set even for an unsynced card, where the tap does nothing more. For a synced card it lets
  // viewWillAppear sync that account again on return, if it is logged in.
  selectedIndex_ = ip.section;
  const auto& card = *accountList_[static_cast<size_t>(ip.section)];
  if (!card.isSync) return;
  security_ = card.securityCompanyName;
  accountName_ = card.tradeAccount;
  auto page = YRKTradePages::make("OfflinePositionOverViewController");
  // Arguments are applied before the push, so the page has its account when it appears. An
  // offlineType of "1" is passed as type 1, and any other text, including an empty one, as 0.
  if (auto receiver = std::dynamic_pointer_cast<YRKJumpArgumentsReceiver>(page))
    receiver->applyJumpArguments(fnd::Value::dictionary(
        {{"type", card.offlineType == "1" ? 1 : 0}, {"security", security_}, {"accountName", accountName_}}));
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

// Only synced cards can be swiped, as the edit action cancels a sync.
bool OfflineAccountListViewController::canEditRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) {
  return ip.section >= 0 && ip.section < static_cast<int64_t>(accountList_.size()) &&
         accountList_[static_cast<size_t>(ip.section)]->isSync;
}

void OfflineAccountListViewController::commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle,
                                                          const ui::IndexPath& ip) {
  // Repeats the range and sync checks, since the list may have been rebuilt between the swipe and
  // this call.
  if (!canEditRowAtIndexPath(*mTableView_, ip)) return;
  const auto card = accountList_[static_cast<size_t>(ip.section)];  // held: the list is rebuilt below
  // On true the page stays and shows the account in its new state. On false the stack is cut back
  // to its root and the entrance page is pushed, both without animation, so the change appears as
  // one step.
  if (oal::book().cancelSyncOfflineWithAccountName(card->tradeAccount, card->securityCompanyName)) {
    loadOfflineAccountList();
    mTableView_->reloadData();
    return;
  }
  auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  if (!nav) return;
  nav->popToRootViewController(false);
  nav->pushViewController(YRKTradePages::make("OfflineEntranceController"), false);
}

}  // namespace yrk
