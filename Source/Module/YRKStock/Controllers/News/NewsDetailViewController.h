#pragma once
// NewsDetailViewController ("资讯"): one news article. The opener sets currentUrl (the article's
// JSON document), newsId, newsSummary, navigatonName and advTypeShare (any may be absent; the
// page jump passes them as arguments of the same names) and pushes the page.
//
// What it shows: the article (title, "来源:<source> <date>", the body) drawn by the web view's
// HTML/CSS engine from the page template in the chosen font step ("newsFontSize": 12..20, 16 by
// default; 3 points more on the hardware models "iPhone7,1" and "iPhone7,2"), the advert of slot
// 105 under the text, the tool bar (write a comment, comments with their count, favourite, share,
// more) and the navigation bar's font button.
//
// Requests: the article document (NewsDataRequest::requestNewsDetailWithCallBack), then the
// comment-service id and reply count (service 114 type 11); favourites (function 191:
// colloectWithClickUrlWithTitle, a guest logs in first and the favourite follows); comments
// (TransactionDataHandler::submitNewsCommentContentWithCode, with the reply's news id as option).
//
// What a tap does: a picture grows into the zoomable viewer (UIWebView+ImageScale); a stock link
// ("@min=<code>") opens the stock page through the browser's redirection; a ".pdf" link goes to
// the web view's PDF downloader; "评论" opens the comment floors page
// (YRKNewsCommitContentViewController, with the article's comment id, column, web link and
// title); "写评论" the composer (a ticked forward also goes to the stock-friends circle, after a
// login for a guest); "更多" offers "相关个股" (the stocks linked in the text, in a quote
// list) and "问导师" (the mentor page for a logged-in user); "分享" the share panel (WeChat chat,
// Moments, Weibo when the network is reachable, stock friends). Every share first takes the
// thumbnail kept under "logoDataNewsImage" (downloaded from the news host's
// "/wap/html/temp/cjyw.png" and kept there when absent); WeChat shares carry it with the
// introduction (the summary without tags, else the source); the stock-friends share opens the
// circle's composer with the link and the title when a thumbnail and a title are at hand.
// "快速登录" of the login prompt pushes the login page (custom animation 6), which goes back by
// animation 7 on success and on back.
//
// Safety: the article's HTML is reduced to an allow-list (NewsArticleHtml::sanitize: no script,
// handler, frame or form; only http(s) pictures), title and source are escaped, and the web view
// has no script bridge.
// Mended: a failed comment keeps its text (only an accepted one clears the composer, and a guest
// sent to the login page by the forward tick keeps it too); a comment is sent only with its
// option id (before the reply count has come the toast "评论暂不可用，请稍后再试" shows and the
// text stays); an empty address shows the error view instead of a loading indicator that never
// ends.
//
// Notifications: none of its own (the composer follows the keyboard). Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CMLogTentionView.h"
#include "CMPopView.h"
#include "Foundation/Value.h"
#include "UIKit/AlertView.h"
#include "UIKit/WebView.h"
#include "YRKPageJumpServices.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "YRKStockBaseViewController.h"

namespace yrk {

class AdvertisementView;
class NewsContentDataItem;
class NewsDetailCommitInputAccessoryView;
class NewsDetailFontChangeView;
class NewsDetailToolBar;
class TransactionDataHandler;
class YRKCommonWebView;
class YRKShareView;
class YRKStockFriendsShareHelper;

class NewsDetailViewController : public YRKStockBaseViewController,
                                 public CustomNavigationItemHandlers,
                                 public YRKJumpArgumentsReceiver,
                                 public ui::WebViewDelegate,
                                 public CMPopViewDelegate,
                                 public CMTentionViewDelegate,
                                 public ui::AlertViewDelegate {
  FND_CLASS(NewsDetailViewController)

 public:
  static constexpr const char* kTitle = "资讯";
  static constexpr const char* kFontSizeKey = "newsFontSize";
  static constexpr const char* kThumbnailKey = "logoDataNewsImage";
  static constexpr const char* kCommitSuccessKey = "commitSuccessAlert";
  static constexpr const char* kErrorText = "数据请求失败，点击屏幕重新加载";
  static constexpr const char* kNoOptionText = "评论暂不可用，请稍后再试";
  static constexpr const char* kReviewNotice =
      "为了使您看到更加有意义的评论，所有用户的发言将在审核后显示，给您带来的不便敬请谅解";
  static constexpr int64_t kAdvertSlot = 105;
  static constexpr int64_t kMoreMenuTag = 9199;
  static constexpr int64_t kShareCoverTag = 3838238;
  static constexpr int64_t kReviewAlertTag = 13487;
  static constexpr int64_t kReadingCounter = 20130;

  NewsDetailViewController() = default;
  ~NewsDetailViewController() override;

  // --- Opener's values
  void applyJumpArguments(const fnd::Value& arguments) override;
  const std::string& currentUrl() const { return currentUrl_; }
  void setCurrentUrl(std::string url) { currentUrl_ = std::move(url); }
  const std::string& newsId() const { return newsId_; }
  void setNewsId(std::string id) { newsId_ = std::move(id); }
  const std::string& newsSummary() const { return newsSummary_; }
  void setNewsSummary(std::string text) { newsSummary_ = std::move(text); }
  const std::string& navigatonName() const { return navigatonName_; }
  void setNavigatonName(std::string name) { navigatonName_ = std::move(name); }
  const std::string& advTypeShare() const { return advTypeShare_; }
  void setAdvTypeShare(std::string value) { advTypeShare_ = std::move(value); }

  // --- What the page filled
  const std::string& newsTitle() const { return newsTitle_; }
  const std::string& newsSource() const { return newsSource_; }
  const std::string& newsDate() const { return newsDate_; }
  const std::string& newsContent() const { return newsContent_; }
  const std::string& currentNewsId() const { return currentNewsId_; }
  bool isBacking() const { return isBacking_; }
  const std::shared_ptr<YRKCommonWebView>& newsWebView() const { return newsWebView_; }
  const std::shared_ptr<NewsDetailToolBar>& toolBar() const { return toolBar_; }
  const std::shared_ptr<NewsDetailFontChangeView>& fontSettingView() const { return fontSettingView_; }
  const std::shared_ptr<ui::View>& errorBGViewTip() const { return errorBGViewTip_; }
  const std::shared_ptr<AdvertisementView>& adview() const { return adview_; }
  const std::vector<std::string>& relatedStockArray() const { return relatedStockArray_; }
  std::shared_ptr<YRKShareView> shareView() const { return shareView_; }
  // The composer (made on first use by "写评论").
  const std::shared_ptr<NewsDetailCommitInputAccessoryView>& accessoryView() const { return accessoryView_; }
  // The HTML last given to the web view.
  const std::string& renderedHtml() const { return renderedHtml_; }
  double renderedFontSize() const { return renderedFontSize_; }

  // --- Operations
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  void loadAdver();
  void requestNewsHot();
  void showDetailByNewsContentDataItem(const std::shared_ptr<NewsContentDataItem>& item);
  void _newsWebViewloadHTMLStringWithFontSize(double size);
  void showErrorTip();
  void _requestCurrentUrlWhenError();
  void handleChangeFontBtnPressed(const Sender& sender) override;
  void handleNaviBack(const Sender& sender) override;
  void handleToolBarClick(NewsDetailToolBar& bar);
  // Sends the composer's text as a comment (its submit).
  void submitComment(NewsDetailCommitInputAccessoryView& accessory);
  void commitSuccessAlert();
  void doShareAction(int64_t tag);
  void onShareButtons(int64_t tag);
  void playAnimationUp();
  void playAnimationDown();
  void _handleTouch();
  static std::string stringReplacePercentWithStr(const std::string& text);
  static std::string _flattenHTML(const std::string& html);
  // The article's web link (the template page with the document's address).
  std::string webLink() const;
  // The link shared to WeChat and Weibo.
  std::string shareLink() const;

  // --- Delegates
  bool webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                         ui::WebNavigationType type) override;
  void webViewDidFinishLoad(ui::WebView& view) override;
  void popViewCellLableAtIndex(ui::Label& label, int index) override;
  void popViewDidSelectRowAtIndex(CMPopView& popView, int index) override;
  void logTentionBtnClick(int64_t tag) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;

 private:
  void requestArticle(bool fromErrorView);
  void articleArrived(const fnd::Value& value);
  void articleFailed();
  void collectFavourite();
  void showLoginPrompt();
  // The share panel, made on first use.
  const std::shared_ptr<YRKShareView>& sharePanel();
  // Calls `then` with the share thumbnail (empty when it cannot be had), at once when it is kept.
  void withShareThumbnail(std::function<void(const fnd::Bytes& thumbnail)> then);
  void shareWithThumbnail(int64_t tag, const fnd::Bytes& thumbnail);
  std::shared_ptr<NewsDetailViewController> self();

  std::string currentUrl_, newsId_, newsSummary_, navigatonName_, advTypeShare_;
  std::string newsTitle_, newsSource_, newsDate_, newsContent_, currentNewsId_;
  bool isBacking_ = false;
  std::shared_ptr<YRKCommonWebView> newsWebView_;
  std::shared_ptr<NewsDetailToolBar> toolBar_;
  std::shared_ptr<NewsDetailFontChangeView> fontSettingView_;
  std::shared_ptr<NewsDetailCommitInputAccessoryView> accessoryView_;
  std::shared_ptr<ui::View> errorBGViewTip_;
  std::shared_ptr<AdvertisementView> adview_;
  std::shared_ptr<TransactionDataHandler> handler_;
  std::shared_ptr<YRKShareView> shareView_;
  std::shared_ptr<YRKStockFriendsShareHelper> helper_;
  std::shared_ptr<CMLogTentionView> logTentionView_;
  std::shared_ptr<CMPopView> popView_;
  std::shared_ptr<ui::AlertView> alert_;
  std::vector<std::string> relatedStockArray_;
  std::string renderedHtml_;
  double renderedFontSize_ = 0;
  uint64_t articleRequest_ = 0;
};

}  // namespace yrk
