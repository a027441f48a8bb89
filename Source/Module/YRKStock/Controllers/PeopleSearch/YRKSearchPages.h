#pragma once
// The search page and the people search.
//
// YRKSearchViewController: the modal page the search item of the navigation bar opens (in a
// navigation controller of its own). A two-segment switch in its navigation bar ("搜股", "找人")
// shows one of two child pages: the stock search page (made by its name,
// "YRKkeyPadViewController") and the people search (YRKPersionSearchViewController). searchType,
// set by the creator before the view loads (the registered property "searchType": 0 stocks,
// 1 people), picks the first one shown; it follows the switch afterwards. The back button takes
// the keyboard away and dismisses the page; so does a live-room audio notification
// ("YRKDodEdarAudioNotification") while the page is on screen.
//
// YRKPersionSearchViewController: finds live-room anchors by name.
//   - Before a search it lists the recommended anchors under the header "向您推荐": those of the
//     live home's hot data (its owner list, which the live module keeps; the composition root
//     installs the source, setRecommendedAnchors); with none it starts in results mode with an
//     empty table.
//   - Typing searches 0.3 seconds after the last change (while the keyboard is up; scrolling the
//     table or tapping the empty view puts it away and stops typing from searching); emptying the
//     field goes back to the recommended list after 0.3 seconds; "搜索" searches at once.
//   - A search is a GET of <RichSearchServer>/richsearch/live/bigv?input=<text>&token=<token>
//     (each value percent-encoded) read as UTF-8 text and parsed by MRDWeDodEdarSearchResult; one
//     result row per data row, keyed by the column names ("YrkName", "ImageURL", "BigvInfo",
//     "HomePageURL"). Each reply replaces the results; a failure shows "没有这个人哦~".
//   - Choosing a row (its "HomePageURL", or the anchor's link) dismisses the search page and opens
//     the address in the in-app browser.
// Safety: the WebSocket token goes only to an allow-listed host (YRKAccountLinks::isTrustedUrl:
// https on a "TokenHosts" host, or http on an allow-listed loopback host); to any other host the
// search goes without it. The input is cut to kMaxInputLength UTF-16 units, the answer to
// kMaxReplyBytes, the results to kMaxRows rows of at most kMaxTags tags each.
//
// Settings: "RichSearchServer" (scheme, host and port of the rich-search service; default the
// loopback peer), "TokenHosts".
// Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMTextField.h"
#include "OwnerInfo.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKSegmentControl.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKPersionSearchViewController;

class YRKSearchViewController : public YRKStockBaseViewController, public CustomNavigationItemHandlers {
  FND_CLASS(YRKSearchViewController)

 public:
  static constexpr uint64_t kSearchStocks = 0;
  static constexpr uint64_t kSearchPeople = 1;
  static constexpr char kStockSearchPageName[] = "YRKkeyPadViewController";
  static constexpr char kAudioNotification[] = "YRKDodEdarAudioNotification";

  uint64_t searchType() const { return searchType_; }
  void setSearchType(uint64_t type) { searchType_ = type; }

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void handleNaviBack(const Sender& sender) override;

  void setSegmentViewBar();
  static gfx::Rect getSegmentFrame(int count);
  void segmentAction(int64_t index);
  void transitionFromViewController(const ui::ViewControllerPtr& from, const ui::ViewControllerPtr& to);
  void handleDodEdarAudioNotify();

  const ui::ViewControllerPtr& currentController() const { return currentController_; }
  const ui::ViewControllerPtr& stockSearchVC() const { return stockSearchVC_; }
  const std::shared_ptr<YRKPersionSearchViewController>& persionSearchVC() const { return persionSearchVC_; }
  const std::shared_ptr<YRKSegmentControl>& segmentView() const { return segmentView_; }

 private:
  uint64_t searchType_ = kSearchStocks;
  ui::ViewControllerPtr currentController_;
  ui::ViewControllerPtr stockSearchVC_;
  std::shared_ptr<YRKPersionSearchViewController> persionSearchVC_;
  std::shared_ptr<YRKSegmentControl> segmentView_;
  std::shared_ptr<fnd::Object> audioObserver_;
};

// A search result row: avatar, name, the "V" badge of a verified anchor and its tags.
class persionSearchCell : public ui::TableViewCell {
  FND_CLASS(persionSearchCell)

 public:
  explicit persionSearchCell(std::string reuseIdentifier = "persionCell");
  std::shared_ptr<ui::ImageView> headImage;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::View> subLabel;
  std::shared_ptr<ui::ImageView> bigV;
  void layoutSubviews() override;
};

// A recommended anchor row: avatar with the anchor's coloured dot, name and topic.
class DodEdarOwnerTableViewCell : public ui::TableViewCell {
  FND_CLASS(DodEdarOwnerTableViewCell)

 public:
  explicit DodEdarOwnerTableViewCell(std::string reuseIdentifier = "ownerCell");
  std::shared_ptr<ui::ImageView> headImage;
  std::shared_ptr<ui::Label> nameLabel;
  std::shared_ptr<ui::Label> topicLabel;
  std::shared_ptr<ui::View> smallRound;
};

class YRKPersionSearchViewController : public YRKStockBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
  FND_CLASS(YRKPersionSearchViewController)

 public:
  static constexpr char kSearchPath[] = "/richsearch/live/bigv";
  static constexpr char kEmptyText[] = "没有这个人哦~";
  static constexpr char kLoadingText[] = "加载中，请稍候";
  static constexpr char kHeaderText[] = "向您推荐";
  static constexpr double kSearchDelay = 0.3;
  static constexpr size_t kMaxInputLength = 32;
  static constexpr size_t kMaxReplyBytes = size_t(1) << 20;
  static constexpr size_t kMaxRows = 200;
  static constexpr size_t kMaxTags = 12;

  // The page that goes away when a row is chosen (the search page holding this one; none: the
  // page itself is dismissed).
  void setOwnerPage(std::weak_ptr<ui::ViewController> owner) { owner_ = std::move(owner); }
  // Opens a chosen anchor's address (default: the in-app browser's redirectWithUrl).
  static void setUrlOpener(std::function<void(const std::string&)> opener);
  // Where the recommended anchors come from when the page loads (default none: no anchors).
  using AnchorSource = std::function<std::vector<OwnerInfoPtr>()>;
  static void setRecommendedAnchors(AnchorSource source);

  ~YRKPersionSearchViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void handleUITextFieldTextDidChangeNotification();
  void keyboardWillShow();
  void scrollViewWillBeginDecelerating(ui::ScrollView&) override;
  void handleSearchPersionBtn();
  void requestDodEdarSearchResult(const std::string& text);
  // The number of tag lines of `tags` laid out in `allWidth`; stores the tag view for `row`.
  int64_t getLinesFromBigV(const fnd::Value& tags, double allWidth, double itemHeight, const gfx::Font& font,
                           const ui::IndexPath& indexPath);
  // The address a search for `text` fetches (the token only for an allow-listed host).
  static std::string searchUrl(const std::string& text, const std::string& token);
  // Rows from a reply text (what MRDWeDodEdarSearchResult gives, one dictionary per row).
  static fnd::Value rowsFromReply(const std::string& text);
  // Takes a reply text as the results (what a finished search does on the main queue).
  void takeReply(const std::string& text);

  // Table.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  uint64_t searchType() const { return searchType_; }
  bool canRequest() const { return canRequest_; }
  const fnd::Value& dataList() const { return dataList_; }
  const std::vector<OwnerInfoPtr>& adverList() const { return adverList_; }
  const std::shared_ptr<CMTextField>& inputField() const { return inputField_; }
  const std::shared_ptr<ui::TableView>& queryTable() const { return queryTable_; }
  const std::shared_ptr<ui::View>& emptyView() const { return emptyView_; }
  const std::shared_ptr<ui::View>& loadingView() const { return loadingView_; }

 private:
  void buildHeaderBar();
  void buildStateViews();
  void showResults();
  void cancelDelayedSearch();
  void openUrl(const std::string& url);

  bool canRequest_ = true;
  uint64_t searchType_ = 0;
  std::shared_ptr<CMTextField> inputField_;
  std::shared_ptr<ui::TableView> queryTable_;
  fnd::Value dataList_;
  std::vector<OwnerInfoPtr> adverList_;
  std::shared_ptr<ui::View> loadingView_, emptyView_;
  std::map<std::pair<int64_t, int64_t>, ui::ViewPtr> bigVViewDic_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
  std::weak_ptr<ui::ViewController> owner_;
};

// Registers the search page (with its "searchType" property) and the people search page.
void registerSearchPages(fnd::ClassRegistry& registry);

}  // namespace yrk
