#pragma once
// NewsDataRequest: the one news requester of the application. It owns the news menu (the
// channels, "newsIndex" of the global menu configuration), each channel's list with the header
// of its last page, a persistent copy of every channel's first page, the ids of the news read
// in this run and the trade-news menu; it loads channel pages over the transport the channel's
// kind names, fetches articles, sends the news-count request and runs the user's favourites.
//
// Channel kinds (NewsMenuEntity::navigationtype):
//   1  HTTP GET of the JSON document at `linkurl` (MRDWebJPZXResult); next page: the header's
//      "next" in place of the address's "page..." part
//   2  3005 service 100: the news of the self-selected stocks ("stocks" the codes joined by ",",
//      "page" "1", then the header's "next"); no self stocks: failure "Error_NoData" first (the
//      request still goes), and no next page
//   4  a web page: the list holds `linkurl` (success "Success_WebView" at once)
//   5  as 4, with the codes of the browsed stocks appended ("&code=" or "?code=") - only when
//      `linkurl` is an https address of the system's own hosts (YRKTokenLinks); any other page
//      gets no codes
//   6  3005 service 110: express news, key "1100002/1", then the header's "next"
//   8  the push service's personalised news (getNewNews), page 1, then the header's "next"
//   9  as 8 with the second feed (getNewNews2)
//   other kinds request nothing and call nothing.
// Failure values: "咨询目录无数据" (index beyond the menu), "Error_NoData", "Error_WebView" (a web
// channel without link), absent (kinds 1 and 6 without reply data), the transport's message, the
// push module's error object (a DLError), "error" (a refused favourites change).
// A first page replaces the channel's list and header and is kept in the archives
// "newsCacheDataList" / "newsCacheHeaderDataList" (Documents/KeyedArchiver); next pages are
// appended and not archived. At start the lists come from those archives (at least six slots,
// padded to the menu), so kinds 1 and 6 need no request while their copy holds a header and
// items (isNeedToUpdateByIndex).
//
// Favourites (the news host "NewsWebServer", plain GET): list "/user/news/favorite", add
// "/user/news/collect", delete "/user/news/deletefavorite" with "userid" the user name and
// "token". Safety: the token is the logged-in user's session token (never the push service's
// device token), every value is percent-escaped, and the requests go to the configured news
// host only; without a logged-in user nothing is sent (failure "error", after the completion).
//
// Threads: callers on the main thread; every callback on the main queue (completion first, when
// the transport has one). Channel lists change under the channel lock, caches and their
// archive writes under the cache lock; success runs outside both.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "NewsHeader.h"

namespace yrk {

class NewsMenuEntity;
class YRKWebSocketModule;
class YRKHTTPDataRequest;
class YRKSocketDataRequest;

class NewsDataRequest : public fnd::Object {
  FND_CLASS(NewsDataRequest)

 public:
  using Callback = std::function<void(const fnd::Value& value)>;
  // The push module's answer to a feed request: (data or absent, error object or null).
  using FeedAnswer = std::function<void(const fnd::Value& data, const std::shared_ptr<fnd::Object>& error)>;

  // What the service reads of the rest of the application (each empty entry takes its default).
  struct Services {
    std::function<std::vector<std::string>()> selfStockCodes;     // default: none
    std::function<std::vector<std::string>()> browsedStockCodes;  // default: none
    // The feeds of kinds 8 and 9 (`second`: getNewNews2). Default: the shared push module.
    std::function<void(bool second, int64_t page, FeedAnswer answer)> feed;
    // The news menu ("newsIndex") and trade menu ("transIndex") entries. Default: the global
    // menu configuration.
    std::function<fnd::Value(const std::string& key)> menuConfig;
    // Documents/KeyedArchiver unless set.
    std::string archiveFolder;
    // The favourites host. Default: the configured "NewsWebServer".
    std::string newsHost;
  };

  static constexpr const char* kNoMenuData = "咨询目录无数据";
  static constexpr const char* kNoData = "Error_NoData";
  static constexpr const char* kWebView = "Success_WebView";
  static constexpr const char* kNoWebView = "Error_WebView";
  static constexpr const char* kWebViewCover = "webview_url_cover";
  static constexpr const char* kCacheKey = "newsCacheDataList";
  static constexpr const char* kCacheHeaderKey = "newsCacheHeaderDataList";
  static constexpr const char* kFuncIdKey = "newsFuncIdList";

  // Services that every new instance (and the shared one, when made later) takes; the program
  // installs its self-stock lists here at start-up.
  static void setDefaultServices(Services services);
  static NewsDataRequest& sharedNewsDataRequest();
  // Puts `request` in place of the shared instance (tests); null: a new default one is made at
  // the next use.
  static void setShared(std::shared_ptr<NewsDataRequest> request);
  static NewsDataRequest& sharedInstance() { return sharedNewsDataRequest(); }
  // A fresh instance (start-up done), for tests.
  static std::shared_ptr<NewsDataRequest> create(Services services);

  // The feed over `module`, whose answers come on the main queue. The module answers only while
  // its connection is open: a request made before (at start-up, or after a drop) waits for the
  // open connection (`center`'s start notification) at most `connectWait` seconds, then fails
  // with kFeedNotConnected, so the column shows its empty state rather than nothing.
  static std::function<void(bool second, int64_t page, FeedAnswer answer)> pushModuleFeed(
      const std::shared_ptr<YRKWebSocketModule>& module, fnd::NotificationCenter& center, double connectWait = kFeedConnectWait);
  static constexpr double kFeedConnectWait = 10;
  static constexpr const char* kFeedErrorDomain = "NewsFeed";
  static constexpr int64_t kFeedNotConnected = -1;

  explicit NewsDataRequest(Services services);
  ~NewsDataRequest() override;

  // ---- channels ----
  // Reloads the menu from the configuration (the callbacks are not called).
  void requestNavigationMenuWithSuccess(Callback success = {}, Callback failure = {}, Callback completion = {});
  void requestNavigationNewsWithIndex(int64_t index, Callback success, Callback failure, Callback completion);
  void requestNavigationMoreNewsWithIndex(int64_t index, Callback success, Callback failure, Callback completion);
  // Always YES but for kinds 1 and 6 whose list holds a non-empty header and at least one item.
  bool isNeedToUpdateByIndex(int64_t index) const;

  // ---- articles, counts, function ids ----
  // Nothing for an empty URL; success gets the NewsContentDataItem.
  void requestNewsDetailWithCallBack(Callback success, Callback failure, Callback completion, const std::string& url);
  // Service 114 type 11; success gets the array of reply objects.
  void requesetNesReplyWithUrl(const std::string& url, const std::string& title, const std::string& source,
                               Callback success);
  void addNewsFuncId(const std::string& id);
  void requestTradeMenu();

  // ---- favourites ----
  void requestNewCollcetionWithPage(const std::string& page, Callback success, Callback failure, Callback completion);
  void colloectWithClickUrlWithTitle(const std::string& title, const std::string& clickUrl, Callback success,
                                     Callback failure, Callback completion);
  void deleteNewColloectionWithTitle(const std::string& title, const std::string& clickUrl, Callback success,
                                     Callback failure, Callback completion);

  // ---- state ----
  std::vector<std::shared_ptr<NewsMenuEntity>> menuDataList() const;
  void setMenuDataList(std::vector<std::shared_ptr<NewsMenuEntity>> menu);
  std::shared_ptr<NewsMenuEntity> menuAt(int64_t index) const;
  // The channel list of index i; null beyond the lists.
  NewsChannelListPtr channelAt(int64_t index) const;
  size_t channelCount() const;
  void emptyChannelAtIndex(int64_t index);
  fnd::Value newsCacheDataList() const;
  fnd::Value newsCacheDataHeaderList() const;
  std::vector<std::string> funcIdList() const;
  std::vector<std::shared_ptr<NewsMenuEntity>> tradeNewsMenuArray() const;
  // The self-selected and the browsed stocks' codes, as the services give them.
  std::vector<std::string> selfStockCodes() const { return services_.selfStockCodes(); }
  std::vector<std::string> browsedCodes() const { return services_.browsedStockCodes(); }
  // The read list (ids of the news items read in this run).
  bool isRead(const std::string& newsId) const;
  // Adds a non-empty id not there yet.
  void markRead(const std::string& newsId);
  std::vector<std::string> alreadReadNewsIdArray() const;

  // The favourites address of a path and its query items (each value percent-escaped).
  std::string favouritesUrl(const std::string& path, const std::vector<std::pair<std::string, std::string>>& items) const;

 private:
  void startUp();
  void loadMenu();
  void send3005(const std::string& service, const fnd::Value& data, std::function<void(const fnd::Value&)> onItems,
                Callback failure, Callback completion);
  void updateCache(size_t index, const fnd::Value& items, const fnd::Value& header);
  void archive(const std::string& key, const fnd::Value& value) const;
  fnd::Value unarchive(const std::string& key) const;
  void feedPage(bool second, int64_t index, int64_t page, bool first, Callback success, Callback failure,
                Callback completion);
  void favouriteChange(const std::string& path, const std::string& title, const std::string& clickUrl, Callback success,
                       Callback failure, Callback completion);
  std::string sessionToken() const;
  std::string userName() const;

  Services services_;
  std::shared_ptr<YRKHTTPDataRequest> httpRequest_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  mutable std::mutex channelLock_;
  mutable std::mutex cacheLock_;
  std::vector<std::shared_ptr<NewsMenuEntity>> menuDataList_;
  std::vector<NewsChannelListPtr> newsMetaDataList_;
  fnd::Value newsCacheDataList_ = fnd::Value::array();
  fnd::Value newsCacheDataHeaderList_ = fnd::Value::array();
  std::vector<std::string> funcIdList_;
  std::vector<std::string> alreadReadNewsIdArray_;
  std::vector<std::shared_ptr<NewsMenuEntity>> tradeNewsMenuArray_;
};

}  // namespace yrk
