#pragma once
// YRKLTMyLotteryViewController ("我的彩票"), the lottery tab's fourth page: a profile header (the
// user's name, the withdrawal-password, identity-card and mobile badges, the hint
// "点击完善身份信息，领奖更方便" while one is unbound, the balance "<money>元" and the coins
// "<n>个" on a strip that opens the fund details, "充值" and "客服"), a bar of four segments
// ("全部", "中奖", "待开奖", "追号": record types 0-3) over a pager of four tables, one list of
// bet records by day each (sections "MM月dd日", newest first), 20 a page, "加载更多" under a
// full page. The header and the bar lie over the pager; each table keeps a blank head as tall
// as both, so the header scrolls away with the shown list and the bar stays at the top once it
// has gone. A pull down past a table's head reloads its first page; a pull up past its end (or
// "加载更多") asks the next. "客服" opens the web chat (setting "LotteryCustomerServiceChat",
// else the customer-service server's chat page) in the lottery browser.
//
// Requests: 207/112 (protected; apiVersion "1.1"; "recordtype", "pageNumber" = the list's page
// counter + 1, "pageSize" "20"; param {"recordtype"}). A reload (reloadMyLotteryData) resets
// every page counter and asks the four types in order; a pull-down asks the selected type's
// first page again and replaces it; loading more asks the next page and appends it. A reply
// takes its record type from its request's param and fills that list and the header.
//
// Appearing: nobody logged in -> the welcome page is pushed over this one (no animation), the
// header and lists are emptied; a user without a lottery id -> the account is bound, which
// posts the login notification; else a pending forceRefresh reloads. Then, at most once every
// 360 seconds of the application clock (one time for the whole run), refreshData
// {"forceRefresh": YES}, which reloads when an account is bound; {"resetPage": YES} selects
// segment 0. The login notification ("YRKAccountDataModule_UserLoginSuccessNotification",
// unless its user info has "toPushServer") sets forceRefresh. Account results 0, 3, 6 and 7 pop
// back to this page (6, a finished registration, is mended in: the registration's last page had
// nothing to close it). The left bar button "设置" opens the lottery settings; the right one
// "分享" the share panel.
//
// Mended: a failed records reply (a transport failure or an "error" other than "0") ends the
// indicator and says so ("我的彩票加载失败，请下拉刷新"), instead of leaving it spinning. Results
// 0 and 3 reload at once: the login notification is taken on the main queue after the pop has
// shown the page, so a login from the welcome page left it empty until the 360-second refresh.
//
// Test entry points: segmentBar(), pager(), table(), records(), profile labels. Main thread;
// replies are taken on the data layer's thread and applied on the main queue.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMCarouselView.h"
#include "CMSegementedView.h"
#include "CMTableView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTAccountBaseViewController.h"
#include "YRKLTMyLotteryRecords.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTScreenShare.h"

namespace yrk {

class YRKLTMyLotteryTableViewCell : public ui::TableViewCell {
  FND_CLASS(YRKLTMyLotteryTableViewCell)

 public:
  static constexpr char kReuseIdentifier[] = "MyLotteryResultCell";
  YRKLTMyLotteryTableViewCell();
  void setItem(const std::shared_ptr<YRKLTTradeRecordItem>& item);
  std::shared_ptr<ui::Label> labelTime, labelTitle, labelType, labelMoney, labelState;

 private:
  std::weak_ptr<YRKLTTradeRecordItem> item_;
};

class YRKLTMyLotteryViewController : public YRKLTAccountBaseViewController,
                                     public CMSegementedViewDelegate,
                                     public CMCarouselViewDelegate,
                                     public CMRefreshTableViewDelegate,
                                     public YRKLTForceRefreshing,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
  FND_CLASS(YRKLTMyLotteryViewController)

 public:
  static constexpr double kRefreshInterval = 360;
  static constexpr double kProfileHeight = 139;
  static constexpr double kSegmentHeight = 34;
  static constexpr int64_t kServiceClick = 4407;
  static constexpr int64_t kRecordClick = 4405;
  // The customer-service chat address.
  static std::string customerServiceUrl();
  static const std::array<const char*, 4>& viewTypes();

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;
  void handAccountResultDelegate(int code) override;
  // The left bar button "设置": the lottery settings.
  void leftItemPressed();
  // The right bar button "分享": the share panel over the window (YRKLTScreenShare); a Weibo
  // share sends weiboShareText and the product's mobile website (setting "ProductMobileWebsite").
  void rightItemPressed();
  // The Weibo text of the selected segment ("中奖" has its own).
  std::string weiboShareText() const;
  std::shared_ptr<YRKLTScreenShare> share() const { return share_; }

  bool forceRefresh() const { return forceRefresh_; }
  // Also set by the lottery links that lead elsewhere: the page reloads when next shown.
  void setForceRefresh(bool on) override { forceRefresh_ = on; }
  void setNeedReload(bool on);
  bool needReload() const { return needReload_; }

  void reloadMyLotteryData();
  void requestLotteryListWithRecordType(int recordType);
  void pullingTableViewDidStartRefreshing();
  void pullingTableViewDidStartLoading();
  int selectedIndex() const { return selected_; }

  // ---- replies ----
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void protectedRequestFailed(const fnd::Value& header, const fnd::Value& data, const fnd::Value& param) override;
  // Applies a records reply (main thread): its list, the header and the shown table.
  void takeRecords(const YRKLTInterface207SubType112& records);

  // ---- segments and table ----
  void segementedViewDidItemSelected(CMSegementedView& view, int64_t index) override;
  int64_t numberOfViewCountInCarouseView(CMCarouselView&) override { return YRKLTMyLotteryRecords::kListCount; }
  ui::ViewPtr carouseViewViewAtIndex(CMCarouselView&, int32_t index) override;
  void carouselViewDidScrollToIndex(CMCarouselView&, int64_t index) override;
  void carouselViewDidBeginDragging(CMCarouselView&) override;
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 56; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 25; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // ---- what shows ----
  const YRKLTMyLotteryRecords& records() const { return records_; }
  std::shared_ptr<CMSegementedView> segmentBar() const { return segment_; }
  // The shown table, and the table of each list.
  std::shared_ptr<CMTableView> table() const { return tables_[static_cast<size_t>(selected_)]; }
  std::shared_ptr<CMTableView> tableAt(int index) const { return tables_[static_cast<size_t>(index)]; }
  std::shared_ptr<CMCarouselView> pager() const { return pager_; }
  std::shared_ptr<ui::View> profileView() const { return profile_; }
  std::shared_ptr<ui::Label> labelTitleName() const { return labelTitleName_; }
  std::shared_ptr<ui::Label> labelMoney() const { return labelMoney_; }
  std::shared_ptr<ui::Label> labelCaiBi() const { return labelCaiBi_; }
  std::shared_ptr<ui::Label> labelFillProfile() const { return labelFillProfile_; }
  std::shared_ptr<ui::View> noDataView() const { return noData_[static_cast<size_t>(selected_)]; }
  std::shared_ptr<YRKLTAccountInfo> userInfo() const { return userInfo_; }
  // The process-wide time of the last 360-second refresh (tests reset it).
  static void resetRefreshClock();

 private:
  void buildProfile(ui::View& header);
  void applyAccount();
  void reloadShownList();
  void reloadList(int index);
  void showSegment(int index);
  void alignTablesForPaging();
  void followShownTable();
  int indexOfTable(const ui::ScrollView& table) const;
  int pagerPage() const;
  void openCustomerService();
  void openFunds();
  void openRecharge();
  void failed(const std::string& why);
  void clearShown();

  YRKLTMyLotteryRecords records_;
  std::shared_ptr<YRKLTScreenShare> share_;
  std::array<uint64_t, 4> totals_{};
  std::shared_ptr<YRKLTAccountInfo> userInfo_;
  bool needReload_ = false;
  bool forceRefresh_ = false;
  // Whether this page has appeared before: a page made anew (the lottery section is rebuilt each
  // time it is entered) loads on its first appearance whatever the run's refresh clock says.
  bool appeared_ = false;
  int selected_ = 0;
  std::shared_ptr<CMSegementedView> segment_;
  std::shared_ptr<CMCarouselView> pager_;
  std::array<std::shared_ptr<CMTableView>, 4> tables_;
  std::array<std::shared_ptr<ui::View>, 4> noData_;
  std::shared_ptr<ui::View> profile_;
  std::shared_ptr<ui::Button> loadMore_;
  std::shared_ptr<ui::Label> labelTitleName_, labelMoney_, labelCaiBi_, labelFillProfile_;
  std::shared_ptr<ui::Button> bindPwd_, bindIdCard_, bindMobile_;
};

}  // namespace yrk
