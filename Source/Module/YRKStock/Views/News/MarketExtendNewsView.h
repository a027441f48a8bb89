#pragma once
// MarketExtendNewsView: a self-contained panel showing one news source in a one-page browser
// (no segment bar), by function id:
//   4  a paged JSON news list from `requestUrl` (MRDWebJPZXResult): section 0 the picture news
//      (a carousel, 180 high) when the list header has some, else the advertisement of slot 999
//      when it shows (its fitted height), else nothing; section 1 the items (95 high) and a
//      loading-more row (36)
//   5  a web page; the codes of the browsed stocks are added ("&code=" / "?code=") only for an
//      https address of the system's own hosts
//   6  a web page
//   other  an empty panel
// Background, table and web view: RGB (238, 239, 239). Pull-to-refresh loads the first page
// again; a drag past the end or a tap on the loading row loads the next one, asked once while it
// is on its way ("全部加载完了!" when all are there). A tap on an item counts its "countid" with
// its id, marks it read and opens the article (a "json" address) or the in-app browser (any
// other address); a picture of the carousel opens the same way, without marking it read.
// Mended: a function-5 panel builds its address from the one it was given at every load, so a
// refresh adds the codes once (not once more each time); the loading row of a complete list
// shows "全部加载完了!" whenever it is drawn (not only right after the last page came).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CMView.h"
#include "NewsHeader.h"
#include "YRKPageBrowseView.h"

namespace yrk {

class AdvertisementConfig;
class YRKHTTPDataRequest;

class MarketExtendNewsView : public CMView, public YRKPageBrowseViewDataSource, public YRKPageBrowseViewDelegate {
  FND_CLASS(MarketExtendNewsView)

 public:
  using Callback = std::function<void(const fnd::Value&)>;
  static constexpr uint64_t kAdvertSlot = 999;
  static constexpr double kPictureRowHeight = 180;
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(238, 239, 239);

  static std::shared_ptr<MarketExtendNewsView> create(const gfx::Rect& frame, int64_t functionId,
                                                      const std::string& requestUrl);
  explicit MarketExtendNewsView(const gfx::Rect& frame = {});
  ~MarketExtendNewsView() override;
  void init() override;

  int64_t functionId() const { return functionId_; }
  void setFunctionId(int64_t id) { functionId_ = id; }
  const std::string& requestUrl() const { return requestUrl_; }
  void setRequestUrl(std::string url);
  const std::shared_ptr<NewsChannelList>& marketNewsList() const { return marketNewsList_; }
  const std::shared_ptr<YRKPageBrowseView>& pageBrowseView() const { return pageBrowseView_; }
  double advHeight() const { return advHeight_; }

  void requestMarketExtendNews(Callback success = {}, Callback failure = {}, Callback completion = {});
  void _requestComm(Callback success, Callback failure, Callback completion);
  void _requestMoreComm(Callback success, Callback failure, Callback completion);
  // Loads the next page when the loading row shows.
  void loadMore();

  // ---- page browser ----
  YRKPageBrowseDataSourceResponse pageBrowseDataSourceResponds() const override;
  YRKPageBrowseDelegateResponse pageBrowseDelegateResponds() const override;
  int64_t numberOfPageInPageBrowseView(YRKPageBrowseView&) override { return 1; }
  int64_t pageBrowseViewNumberOfSectionsInPage(YRKPageBrowseView&, int64_t) override { return 2; }
  int64_t numberOfMaxPageCountOnScreenInPageBrowseView(YRKPageBrowseView&) override { return 1; }
  int64_t pageBrowseViewNumberOfRowsInSection(YRKPageBrowseView&, int64_t section, int64_t page) override;
  ui::TableViewCellPtr pageBrowseViewCellForRowAtIndexPath(YRKPageBrowseView&, ui::TableView& table,
                                                           const YRKPageIndexPath& indexPath) override;
  double pageBrowseViewHeightForColViewInPage(YRKPageBrowseView&, int64_t) override;
  double pageBrowseViewHeightForRowAtIndexPath(YRKPageBrowseView&, const YRKPageIndexPath& indexPath) override;
  YRKPageBrowseColViewPtr colViewInPageBrowseView(YRKPageBrowseView&, int64_t page) override;
  void pageBrowseViewTableViewDidSelectRowAtIndexPath(YRKPageBrowseView&, ui::TableView&,
                                                      const YRKPageIndexPath& indexPath) override;
  void pageBrowseViewRefreshHeaderInPage(YRKPageBrowseView&, int64_t page) override;
  bool pageBrowseViewIsNeedRefreshHeaderInPage(YRKPageBrowseView&, int64_t) override { return true; }
  bool pageBrowseViewIsNeedLoadFooterInPage(YRKPageBrowseView&, int64_t) override { return false; }
  std::optional<std::string> urlRequestAtPage(YRKPageBrowseView&, int64_t) override;
  void pageBrowseScrollViewDidEndDragging(ui::ScrollView& view, bool willDecelerate) override;

  // Opens a news item as a row tap does (`markRead`: rows yes, carousel pictures no).
  static void openNewsItem(const std::shared_ptr<DetailNewsDataItem>& item, bool markRead, const std::string& name = "");

 private:
  bool showsAdvert() const;
  std::string webAddress() const;

  int64_t functionId_ = 0;
  std::string requestUrl_;
  std::string givenUrl_;
  std::shared_ptr<NewsChannelList> marketNewsList_ = std::make_shared<NewsChannelList>();
  std::shared_ptr<YRKPageBrowseView> pageBrowseView_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<AdvertisementConfig> adConfig_;
  double advHeight_ = 0;
  bool loadingMore_ = false;  // the next page is on its way
};

}  // namespace yrk
