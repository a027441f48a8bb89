#pragma once
// YRKStockCachManager: the user's personal security lists on the device, and their
// synchronisation with the user's cloud list.
//
// Lists (codes are market-prefixed: "SZ399001", "SH600000"):
//   self list     at most 100 securities in display order; its first topStockNum entries are
//                 the pinned block. A code stands once.
//   history       at most 100 securities whose pages were opened and that are not self
//                 stocks, newest first. A code never stands in both lists.
//   recent codes  the last 20 codes whose pages were opened (self stocks too), newest first.
//   szItem/cyItem the two index rows of the home page's self-stock header.
// The item lists are the master copies; codes and records ({"code", "name", "type"} in that
// order, "type" the decimal security kind; an item without a name gives {"code", "type"}) are
// rebuilt from them after every change.
//
// Files, all in the documents folder, rewritten after every change of their list (property
// lists and archives are written to a temporary file and renamed):
//   "selfselfile.stk" codes, "SelfStockInfo.plist" records, "HomeStockData.archive" items;
//   "Histroyfile.stk", "LatestBrowserInfo.plist", "HomeHistoryData.archive" likewise for the
//   history; "historyLimitfile.stk" recent codes; "TopSelfNum.plist" the pinned count as plain
//   decimal text; "szitem.archive", "cyitem.archive". "TopSelfData.plist" (pinned codes of an
//   older layout) is only read. The self records are also written, whole, under
//   "WidgetSelfStock" in the app group's shared defaults, which are synchronised at once: the
//   widget reads them there.
// Creation loads everything (a first start gets the default list "SZ399001" 深证成指,
// "SFIF0001" IF当月连续 and the configured third security) and saves everything again.
//
// Network (3003 over the market channel, through the cache's own socket request object):
//   - every local addition (operation 0) or deletion (operation 1) is uploaded (subtype 105);
//   - uploadLocalSelfStockWithType uploads the whole list (105, operation = type);
//   - synchronousSelfStockWithType (110): mode 0 local replaces cloud, 1 cloud replaces local,
//     2 the server merges both and the result replaces the local list; the local pinned codes
//     that the cloud list keeps stay pinned, in their order, on top;
//   - unbindAccoundAndDeviceTokenCompletion (111);
//   - the quote refresh asks the self list (2955 list 107) and the history (106, then 107) in
//     parts of at most 50 codes sent as one group.
// Credentials: the account is authenticated with its session token, never with the password,
// which this object neither reads nor keeps. A change upload carries (user name, session token)
// when a user is logged in and automatic synchronisation is on, otherwise two empty texts (the
// server then keeps the list of the device). A synchronisation carries the user name and, after
// the codes, the session token.
// Callbacks take (status, object): 0 answered, 1 failed (a message text or the reply), 2 answered
// with data. They always run on the main queue.
//
// Hooks: "YRKAccountDataModule_UserLoginSuccessNotification" starts the community login and, for
// a manual login, a merge (mode 2): the first manual login of a user name merges and, when that
// succeeds, switches automatic synchronisation on, with the toasts "本地和云端自选股合并成功" /
// "本地和云端自选股合并失败"; later manual logins merge quietly while it is on; an automatic login
// never synchronises. Posts "SelfStockAsyncStartNotification" when a merge starts and
// "SelfStockAsyncNotification" (on success, or always for the quiet merge) then
// "SelfStockAsyncEndNotification" when it ends. "kAPNSRegisterSuccessNotification", the first
// time after installation, unbinds the device and uploads the whole list.
//
// Mended (where the plain rules would lose data or report a failure as success):
//   - a change upload calls its callback once: (2, answer record) for an accepted addition,
//     (2, reply) for an accepted deletion, (1, reply or message) when refused or failed (a
//     time-out is a failure). The whole-list upload reports (0, reply) or (1, ...) only.
//   - deleting several codes skips a code that is not a self stock (logged) and goes on; the
//     upload names the codes actually deleted.
//   - an item archive that cannot be read is rebuilt from the records and codes, not taken as
//     an empty list (which the next save would write over the good files).
//   - a quote refresh keeps its replies apart from any other refresh, and takes the replies as
//     the new items only when they are exactly the current codes in order; otherwise each
//     current code keeps its item, completed from the reply of the same code.
//   - a merge (mode 2) answered with an empty cloud list keeps the local list, as one answered
//     without a list does; a cloud list's empty and repeated codes are dropped and it is cut to
//     100 codes.
//   - within a synchronisation a quote part that fails is not reported (the synchronisation
//     itself succeeded; the items keep their cached quotes).
//   - a change upload that fails or is refused is not lost: the cache marks the list as unsent
//     ("kSelfStockUnsentChanges" in the standard defaults, so the mark outlives the run) and
//     uploads the whole list at the next chance - the next change upload, or the market
//     channel's next connection ("DLDataManagementDidConnectToMarketServer"); a whole-list upload
//     that the server accepts clears the mark, one that fails sets it.
//   - the first push registration is recognised by a mark of the cache's own
//     ("kSelfStockFirstPushRegistration" in the standard defaults), not by the application's
//     first-launch mark, which the opening screen reads first.
//
// Threads: the reading and local operations may be called from any thread (the lists are
// guarded by one lock); the quote refreshes are started on the main queue (they assemble a
// request group on the cache's one request object). Answers change the lists on the main queue.
// The login and push hooks run on the posting thread and start their requests on the main queue.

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
#include "YRKStockListItem.h"

namespace fnd {
class UserDefaults;
}

namespace yrk {

class YRKAppContext;
class YRKSocketDataRequest;
class TransactionDataHandler;

inline constexpr char kSelfStockAsyncStartNotification[] = "SelfStockAsyncStartNotification";
inline constexpr char kSelfStockAsyncNotification[] = "SelfStockAsyncNotification";
inline constexpr char kSelfStockAsyncEndNotification[] = "SelfStockAsyncEndNotification";
inline constexpr char kWidgetSelfStockKey[] = "WidgetSelfStock";

// (status, object): 0 answered, 1 failed, 2 answered with data.
using YRKSelfStockCallback = std::function<void(int32_t status, const fnd::Value& object)>;

// What the self-stock synchronisation reads of the logged-in user. The default reads whether a
// user is logged in from DLUserManagement and knows no name and no token; the program gives the
// cache YRKAccountSelfStockUser (through setSharedOptions).
class YRKSelfStockUser {
 public:
  virtual ~YRKSelfStockUser() = default;
  virtual bool isLogin() const;
  virtual std::string userName() const { return {}; }
  // The last login was the automatic one.
  virtual bool isAutoLogin() const { return false; }
  // The session token the server issued after the login.
  virtual std::string sessionToken() const { return {}; }
  // Runs `ready` once the session token of a new login is there (default: at once), so that a
  // login's merge carries it. Any thread.
  virtual void whenSessionReady(std::function<void()> ready) { ready(); }
};

// The logged-in user of user management (DLUserManagement): its name, its automatic-login flag
// and its browser token as the session token; whenSessionReady waits for the token fetched after
// a login ("DLUserManagement_GetBrowserTokenSuccessNotification") when none is there yet.
class YRKAccountSelfStockUser : public YRKSelfStockUser {
 public:
  std::string userName() const override;
  bool isAutoLogin() const override;
  std::string sessionToken() const override;
  void whenSessionReady(std::function<void()> ready) override;
};

// What a cache is built from; every empty entry takes its default.
struct YRKStockCachManagerOptions {
  // Default: the sandbox's Documents.
  std::string documentsDirectory;
  // The widget's shared defaults. Default: the app group's suite.
  fnd::UserDefaults* widgetDefaults = nullptr;
  // Default: the shared application context (preferences, terminal id, version number).
  YRKAppContext* appContext = nullptr;
  // Standard defaults holding the first-push-registration mark. Default: the standard domain.
  fnd::UserDefaults* standardDefaults = nullptr;
  std::shared_ptr<YRKSelfStockUser> user;  // default: YRKSelfStockUser
  // The third default self stock (type 1). Default: the settings "SelfStockDefaultCode" and
  // "SelfStockDefaultName", else "SH600000" 浦发银行.
  std::string defaultThirdCode;
  std::string defaultThirdName;
  // The push device token. Default: YRKApnsPushModule's.
  std::function<std::string()> deviceToken;
  // The stock-community login after a user login. Default: the community login of the cache's
  // own community handler (TransactionDataHandler), whose answer changes nothing.
  std::function<void()> communityLogin;
  // Clears the "connected" flag of the trade and account-analysis trade channels. Default: the
  // two trade channels of DLDataManagement's shared instance, when it has been made.
  std::function<void()> clearTradeConnections;
  // Shows a toast (main queue). Default: ui::ToastCenter's.
  std::function<void(const std::string&)> showToast;
  // Registers the login and push-registration observers.
  bool observeNotifications = true;
};

class YRKStockCachManager : public fnd::Object {
  FND_CLASS(YRKStockCachManager)

 public:
  static constexpr size_t kMaxSelfStocks = 100;
  static constexpr size_t kMaxHistoryStocks = 100;
  static constexpr size_t kMaxRecentCodes = 20;
  static constexpr size_t kMaxHomeHistory = 5;
  static constexpr size_t kCodesPerQuoteRequest = 50;

  using Options = YRKStockCachManagerOptions;

  static std::shared_ptr<YRKStockCachManager> create(Options options = {});
  // The application's one cache, made on first use (thread-safe), from the options given to
  // setSharedOptions.
  static YRKStockCachManager& sharedYRKStockCachManager();
  // The options the shared cache is made from (the program sets its user, trade channels and
  // the like at start-up). False, and nothing changes, once the shared cache exists.
  static bool setSharedOptions(Options options);
  static YRKStockCachManager& sharedInstance() { return sharedYRKStockCachManager(); }

  explicit YRKStockCachManager(Options options = {});
  ~YRKStockCachManager() override;

  // ---- reading (copies) ----
  std::vector<std::string> selfStockCodeArray() const;
  fnd::Value selfStockDicArray() const;  // array of records
  std::vector<std::shared_ptr<YRKStockListItem>> selfStockItemArray() const;
  // nullopt when topStockNum exceeds the number of self codes.
  std::optional<std::vector<std::string>> selfStockTopArray() const;
  std::vector<std::string> historyStockCodeArray() const;
  fnd::Value historyStockDicArray() const;
  std::vector<std::shared_ptr<YRKStockListItem>> historyStockItemArray() const;
  // The newest history items of "BI", "SH" and "SZ" codes, at most 5.
  std::vector<std::shared_ptr<YRKStockListItem>> homeHistoryStockItemArray() const;
  std::vector<std::string> limitSelfStockCodeArray() const { return selfStockCodeArray(); }
  std::vector<std::string> limitHistoryStockCodeArray() const { return historyStockCodeArray(); }
  std::string firstHistoryStockCode() const;
  int64_t topStockNum() const;
  std::shared_ptr<YRKStockListItem> szItem() const;
  std::shared_ptr<YRKStockListItem> cyItem() const;

  bool assertIsSelfStockWith(const std::string& code) const;
  bool assertIsHistoryStockWith(const std::string& code) const;
  bool assertIsTopSelfStockWith(const std::string& code) const;
  // The first history item of the code has a name other than "" and "--".
  bool historyStockHasName(const std::string& code) const;

  // ---- changing ----
  // Keeps and archives the item when it is another object than the stored one.
  void setSzItem(std::shared_ptr<YRKStockListItem> item);
  void setCyItem(std::shared_ptr<YRKStockListItem> item);
  // Adds a copy (code, name, type, lending, last close, latest price) right after the pinned
  // block; drops the last self stock when the list is full. Nothing (and no callback) for an
  // empty code or a code that is already a self stock.
  void addSelfStock(const std::shared_ptr<YRKStockModel>& stock, YRKSelfStockCallback complete = nullptr);
  void deleteStock(const std::string& code, YRKSelfStockCallback complete = nullptr);
  void deleteStockArray(const std::vector<std::string>& codes, YRKSelfStockCallback complete = nullptr);
  void deleteAllSelfStockComplete(YRKSelfStockCallback complete = nullptr);
  void addTopStockWithCode(const std::string& code);
  void deleteTopStockWithCode(const std::string& code);
  // Moves (not swaps) the self item at `from` to `to`, then saves.
  void exchangeSelfStockObjectAtIndexWithObjectAtIndex(int32_t from, int32_t to);
  // The pinned boundary after such a move.
  void exchangeTopSelfStockArrayFromIndexToIndex(int64_t from, int64_t to);
  void exchangeHistoryStockObjectAtIndexWithObjectAtIndex(int32_t from, int32_t to);
  // Puts a fresh item in place (not saved). Ignored outside the list and for an item without a
  // code.
  void replaceSelfStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item);
  void replaceHistoryStockArrayAtIndexWithObject(int64_t index, std::shared_ptr<YRKStockListItem> item);
  // Records an opened security: recent codes always, history unless it is a self stock. Only
  // YRKStockListItem entries with a code are taken.
  void addHistoryStock(const std::shared_ptr<YRKStockModel>& stock);
  void deleteHistoryStock(const std::string& code);
  void bringHistoryStockToFirst(const std::string& code);
  void deleteAllHistoryStock();

  void saveSelfStockToLocal();
  void saveHistoryStockToLocal();
  void saveTopDataToLocal();
  void saveStockDataToLocal();
  void clearLoginInfo();

  // Copies the quote fields of `fresh` into `item`.
  static void convertItemData(YRKStockListItem& item, const YRKStockListItem& fresh);

  // ---- network ----
  void synchronousSelfStockWithType(int32_t mode, YRKSelfStockCallback callBack);
  void uploadLocalSelfStockWithType(int32_t type, YRKSelfStockCallback callBack);
  void unbindAccoundAndDeviceTokenCompletion(YRKSelfStockCallback completion);
  void requestSelfStockWithCallBack(YRKSelfStockCallback callBack);
  void requestHistoryStockWithCallBack(YRKSelfStockCallback callBack);
  // History refresh, then self refresh; each success is reported as (2, absent).
  void refreshSelfAndHistoryStock(YRKSelfStockCallback callBack);
  // Whether a change of the self list has not reached the server yet (see "Mended").
  bool hasUnsentChanges() const;
  // Uploads the whole list when a change has not reached the server.
  void sendUnsentChanges();
  void loginSuccess(const fnd::Notification& notification);
  void apnsRegisterSuccess(const fnd::Notification& notification);

  // The socket request object of every request (tests inspect its pending callbacks).
  const std::shared_ptr<YRKSocketDataRequest>& socketRequest() const { return socketRequest_; }
  const std::string& documentsDirectory() const { return options_.documentsDirectory; }

 private:
  struct Lists;
  std::string pathOf(const char* file) const;
  YRKAppContext& context() const;
  void load();
  void registerObservers();
  // Under the lock.
  void rebuildSelfLocked();
  void rebuildHistoryLocked();
  void deriveTopLocked();
  void saveSelfLocked();
  void saveHistoryLocked();
  void saveTopLocked();
  void saveEverythingLocked();
  bool removeHistoryLocked(const std::string& code);
  bool removeSelfLocked(const std::string& code);
  void removeDuplicatesLocked();
  int64_t selfIndexLocked(const std::string& code) const;
  void moveSelfLocked(size_t from, size_t to);
  std::shared_ptr<YRKStockListItem> cachedSelfItemLocked(const std::string& code) const;

  // Network helpers.
  struct Credentials {
    std::string name;
    std::string token;
  };
  Credentials changeCredentials() const;
  std::string deviceToken() const;
  fnd::Value make105(int8_t operation, const std::vector<std::string>& codes) const;
  void sendChangeUpload(int8_t operation, std::vector<std::string> codes, YRKSelfStockCallback callback);
  void syncAnswered(int32_t mode, const fnd::Value& response, const YRKSelfStockCallback& callback);
  // Asks the quotes of `codes` in parts of 50 as one group; `ended` gets the rows of all parts
  // when the group is over (a failed part reports (1, "请求失败") and brings none).
  void sendQuoteGroup(const std::vector<std::string>& codes, bool history, YRKSelfStockCallback callBack,
                      std::function<void(YRKStockCachManager&, std::vector<std::shared_ptr<YRKStockListItem>>)> ended);
  void startLoginSync(bool report);
  void setUnsentChanges(bool unsent);
  // Runs `block` on the main queue while the cache lives.
  void onMain(std::function<void(YRKStockCachManager&)> block);

  Options options_;
  std::shared_ptr<YRKSocketDataRequest> socketRequest_;
  std::shared_ptr<TransactionDataHandler> communityHandler_;
  mutable std::recursive_mutex mutex_;
  std::unique_ptr<Lists> lists_;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
