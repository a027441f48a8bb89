#pragma once
// YRKLTBuyHallViewController: the lottery's home and first tab: one row per game with its issue
// and a live countdown to the sales deadline (BuyHallTableViewCell).
//
// Order of the rows (sortLotterys): the server's "sort" when it names at least the fifteen games,
// else the default order; the games bought lately (user default "LastFourLottery", texts) are
// taken to the front as they come (so the last of them in that order is on top); then each
// pinned game of the reply is swapped with the first row and each closed game with the last row
// (swaps, not moves; codes that name no row are passed over).
//
// Refreshing: the buy-hall request (209/101, API "1.2", tag 6000) goes out with the progress
// indicator when the page shows more than 360 s after its last such refresh (always the first
// time), on a pull of the list past its head, and on refreshData with "forceRefresh"; a Quick3 or
// Poker3 row whose issue closed asks with "UpdateBuyHallViewCellNotification" (no indicator; the
// two rows closing together share one request).
// While the page shows, a timer thread posts "UpdateBuyHallViewCellNotification" (the page as its
// object) every second and the rows recount their deadlines.
//
// Replies (on the data layer's thread): every message of the page ends the pull and hides the
// indicator; a buy-hall reply becomes buyHallObj and the rows are ordered and reloaded on the main
// thread. Other replies leave the list as it was.
//
// Promotion (with a forced refresh, for a user logged in with a bound lottery account): the
// account module's latest promotion (setPromotionQuery; none installed: nothing). Status 0 stores
// the time under "UserDefaultKeyForPromtionData" and offers "我的彩票" (lottery tab 3, refreshed)
// or "立刻购彩" (stay); status 1 offers "立即验证" (the account improvement page) or "放弃"; an
// error or another status shows nothing. Account results: 0 and 3 run the action waiting for the
// account check (invocation), 11 and 12 pop back to the hall, 11 also asks for the promotion.
//
// A tap on an open game opens it through the lottery redirect handler (its local game redirect:
// a number game's saved lines, else its bet page); a closed game does nothing. Under the games a
// row of its own, "幸运选号", opens the lucky numbers (the redirect handler's doLuckyNumberView).
// The left bar button goes back to the stock section (the market channel's waiting requests are
// dropped and answered first), the right one ("明星方案") opens the star plans.
// handleNavigationItemPressed (no control calls it) opens the activity page,
// "<AdvertisementWebServer>/adsFrontv/p2.php?service=enter", in a lottery browser titled "活动专区".
//
// Banner: the lottery context's buy-hall advertisement record (adsItem) holds advertisement
// groups; the hall's is the first with item id kHallAdsGroup and advertisements. Its pictures
// show as the list's header in an AdvertisementView (rotating every 5 s, with a close area), fed
// from an advertisement store of the hall's own (the record's group as one picture slot, whose
// code follows its contents, so a changed group shows afresh even after the old one was closed).
// A tap follows the advertisement's link: "33?<address>" opens the address outside the
// application (http(s) lottery hosts only, after a confirmation), any other link a lottery
// browser page pushed on the hall. When the banner hides (closed, or its pictures are not all
// there) its frame becomes empty and it is set again as the header; when its pictures arrive it
// takes its height again. A forced refresh also fetches the advertisement document
// ("/wap/data/mobile/advImg.json" of the news web server) into the context and the banner.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AdvertisementViewDelegate.h"
#include "BuyHallTableViewCell.h"
#include "UIKit/TableView.h"
#include "YRKLTHallReplies.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class ActivityIndicator;
class ImageView;
}  // namespace ui

namespace yrk {

class AdvertisementFactory;
class AdvertisementView;
class YRKAdvertiseItem;
class YRKHTTPDataRequest;

class YRKLTBuyHallViewController : public YRKLotteryBaseViewController,
                                   public BuyHallRefreshTarget,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public AdvertisementViewDelegate {
  FND_CLASS(YRKLTBuyHallViewController)

 public:
  static constexpr double kRefreshInterval = 360;
  static constexpr double kPullDistance = 60;
  // Rows asking for a reload within this many seconds of the last such reload share it.
  static constexpr double kRowReloadSpacing = 5;
  static constexpr char kRecentKey[] = "LastFourLottery";
  static const std::vector<int64_t>& defaultLotteryIndexes();

  // The order of the rows from a list (see above), with the games bought lately and the pinned
  // and closed codes of a reply.
  static std::vector<int64_t> sortLotterys(const std::vector<int64_t>& indexes, const std::vector<std::string>& recent,
                                           const std::vector<std::string>& pinned,
                                           const std::vector<std::string>& closed);
  // ---- the activity page and the banner ----
  static constexpr char kActivityTitle[] = "活动专区";
  static std::string activityPageUrl();
  void handleNavigationItemPressed();
  static constexpr int64_t kHallAdsGroup = 12;
  static constexpr char kAdsDocumentPath[] = "/wap/data/mobile/advImg.json";
  // The banner's height for a width, before its pictures tell theirs (750 x 200).
  static double bannerHeightForWidth(double width) { return width * 200 / 750; }
  // The hall's group of a buy-hall advertisement record (null when it has none).
  static std::shared_ptr<YRKAdvertiseItem> hallAdsGroup(const std::shared_ptr<YRKAdvertiseItem>& record);
  // Fetches the advertisement document; its groups become the context's record and the banner.
  void loadBuyHallAdvertisement();
  // Takes a record as adsItem and shows its hall group (none: no banner).
  void setAdsItem(const std::shared_ptr<YRKAdvertiseItem>& record);
  std::shared_ptr<YRKAdvertiseItem> adsItem() const { return adsItem_; }
  const std::shared_ptr<AdvertisementView>& bannerView() const { return bannerView_; }
  // Follows an advertisement's link as the hall's banner does.
  void followAdvertisementLink(const std::string& link);
  void AdvertisementViewDidClick(AdvertisementView&) override {}
  void AdvertisementViewDidHide(AdvertisementView& view) override;
  void AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView& view) override;
  void AdvertisementViewSelectedAtIndex(AdvertisementView& view, int32_t index) override;

  struct PromotionAnswer {
    bool error = false;
    int64_t status = -1;
    std::string result;
  };
  using PromotionQuery = std::function<void(std::function<void(const PromotionAnswer&)> done)>;
  static void setPromotionQuery(PromotionQuery query);
  static constexpr char kPromotionTimeKey[] = "UserDefaultKeyForPromtionData";
  static constexpr int64_t kPromotionAlertTag = 7001;
  static constexpr int64_t kVerifyAlertTag = 7002;

  YRKLTBuyHallViewController() = default;
  ~YRKLTBuyHallViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;

  void loadBuyHallData();
  void updateLotteryCell();
  void finishLoad();
  void backToStock();
  void pullingTableViewDidStartRefreshing();
  void openGame(int64_t gameType);
  void loadRencentlyPromotion();
  // After a lottery account login (called by the account pages): a login reply (2972/130) of
  // status 0, 6, 7, 9 or 10 saves the user's record, tells "YRKAccountDataModule_UserLoginSuccessNotification"
  // and asks for the promotion; anything else is passed over.
  void matching2972SubInterResponseData(const std::shared_ptr<fnd::Object>& reply);
  void handAccountResultDelegate(int code) override;
  void setInvocation(std::function<void()> action) { invocation_ = std::move(action); }
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  // ---- the list: the games, then the lucky numbers' row ----
  static constexpr int64_t kGamesSection = 0, kLuckySection = 1;
  static constexpr char kLuckyRowIdentifier[] = "lottery-hall-lucky";
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return BuyHallTableViewCell::kRowHeight;
  }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;

  std::shared_ptr<YRKLTInterface209SubType101> buyHallObj() const;
  std::vector<int64_t> lotteryIndexes() const;
  const std::shared_ptr<ui::TableView>& mainTableView() const { return mainTableView_; }
  double hallRefreshTime() const { return lastRefreshTime_; }
  bool isTimerRunning() const { return deadlineTimer_ != nullptr; }
  bool isPullRefreshing() const { return pullRefreshing_; }
  // The pull header's arrow and busy indicator (above the list's head).
  const std::shared_ptr<ui::ImageView>& pullArrow() const { return pullArrow_; }
  const std::shared_ptr<ui::ActivityIndicator>& pullSpinner() const { return pullSpinner_; }
  // The last promotion dialog shown.
  const std::shared_ptr<ui::AlertView>& promotionAlert() const { return promotionAlert_; }

 private:
  void loadNavigationItem();
  void startTimer();
  void stopTimer();
  void sortLotterysWithIndexes(const std::vector<int64_t>& indexes,
                               const std::shared_ptr<YRKLTInterface209SubType101>& reply);
  void showPullState(bool settled = false);
  void showBanner();
  // Sets the banner as the list's header again with that height (inside one table update).
  void relayBanner(double height);

  mutable std::mutex mutex_;
  std::shared_ptr<YRKAdvertiseItem> adsItem_;
  std::shared_ptr<AdvertisementView> bannerView_;
  std::shared_ptr<AdvertisementFactory> bannerAds_;
  std::shared_ptr<YRKHTTPDataRequest> adsRequest_;
  double bannerHeight_ = -1;
  bool settingHeader_ = false;
  bool relayPending_ = false;
  std::shared_ptr<YRKLTInterface209SubType101> buyHallObj_;
  std::vector<int64_t> lotteryIndexes_;
  std::shared_ptr<ui::TableView> mainTableView_;
  std::shared_ptr<ui::Label> pullLabel_;
  std::shared_ptr<ui::ImageView> pullArrow_;
  std::shared_ptr<ui::ActivityIndicator> pullSpinner_;
  std::shared_ptr<fnd::Object> deadlineTimer_;
  double lastRefreshTime_ = 0;
  double lastRowReload_ = -1e9;
  std::function<void()> invocation_;
  std::shared_ptr<ui::AlertView> promotionAlert_;
  bool pullRefreshing_ = false;
};

}  // namespace yrk
