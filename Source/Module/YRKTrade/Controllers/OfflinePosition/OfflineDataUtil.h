#pragma once
// OfflineDataUtil: the offline position book. It keeps on the device the capital and holdings of
// the user's broker accounts (synchronised from capital, position and today's-deal replies while
// the user is logged in) and at most one book kept by hand, so that they can be looked at, with
// fresh prices, without a trade login. One shared object owns the records in memory; every change
// goes through it and ends with a write of both files.
//
// Records (every figure is a decimal number kept as text; texts read as single-precision numbers,
// a text that does not parse reads as 0):
//   OfflineDataItemElementDeal  one of today's deals on a holding (price, quantity, buy or sell)
//   OfflineDataItemElement      one holding (code behind its market prefix SH/SZ/HK/NS)
//   OfflineDataItem             one account ("1"), or the manual book ("0": "defaultaccount" at
//                               "defaultsecurity")
// An account is synchronised when its `date` ("MM-dd HH:mm") is not empty; two accounts are the
// same when account name and broker name are both equal.
//
// Files, in the Documents folder, XML property lists:
//   "offlineData.plist"          array of account dictionaries, in list order
//   "offlineDataMneuBook.plist"  dictionary of the manual book
// Keys as the record fields; holdings under "stocklist", deals under "dealListArray". Both files
// are written atomically (temporary file, then rename): a crash mid-write keeps the last book. No
// password or login secret is ever stored: the records carry no such field.
// Writes are batched: every change ends in saveData, which marks the book to be written; the
// write follows once for the whole batch of changes one main-queue turn makes (the price refresh
// of every holding, a list of today's deals), when that turn's work is done. The records are
// copied then and both files written from the copies on a serial queue of the book's own, a newer
// copy replacing one not yet written. The book waits for its writes before it reads or removes
// its files, when the application goes to the background or ends, and when it goes (flush); a
// write it waits for is made from the records themselves, without copies.
// User defaults (BOOL, synchronised at once): "firsttimeremovethefile" (old files removed once,
// at the first creation of the shared object), "entranceType" (manual mode), "syncEntrance" (the
// book was entered through a synchronisation).
//
// Synchronisation: capital replies reach addOfflineAccount, position lists
// savePositToLocalWithArray (the trade pages' replies through feedTradeAccountPositions, which
// keeps a page of a longer list out), quote refreshes synchronousOfflinePositionList. At synchronisation the
// broker's totals and profits are compared with what the book computes from price, cost and
// quantity, and the differences (the D-values) are kept; every later computation adds them back,
// so the book equals the broker right after a synchronisation and then follows the prices.
//
// Mends: a cost price of 0 shows "--" as profit rate, and a day start value of 0 gives today's rate
// "--", instead of dividing by zero; deals priced under 1 yuan are applied (only a price of 0 is
// skipped); while a manual book exists, position lists of synchronised accounts are still stored;
// deleting the only synchronised account keeps the manual book; a today's-deals answer that holds
// no list counts as a failure and keeps the deals recorded before.
//
// Main thread only; no locks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Color.h"
#include "WTUserManagement.h"

namespace yrk {

class YRKTradeDataRequest;

struct OfflineDataItemElementDeal {
  std::string dealPrice;
  std::string dealAmount;
  bool businessFlag = false;  // true: buy
  std::shared_ptr<OfflineDataItemElementDeal> copy() const;
};

struct OfflineDataItemElement {
  std::string name, code, costPrice, position, alivePosition, currentPrice, profit, profitPercentage, lastClosePrice;
  std::vector<std::shared_ptr<OfflineDataItemElementDeal>> dealListArray;
  std::string profitDValue, dealDate, marketPrice;
  // A copy without deals and without profitDValue.
  std::shared_ptr<OfflineDataItemElement> copy() const;
};

using OfflineElementList = std::vector<std::shared_ptr<OfflineDataItemElement>>;

struct OfflineDataItem {
  std::string securityName, accountName;
  bool showInMine = false;
  std::string currentProfit, currentProfitPer, totalProfit, date, totalAssert, totalMarketPrice, avaliblePrice;
  std::string offlineType;
  OfflineElementList listArray;
  int64_t positionStatus = 0;
  std::string dealDValue, dealDate;
  bool calculatePofit = false;
  std::string totalAssertDValue, totalMarketPriceDValue;
  bool neSetShowInMine = false;
  bool isSynchronised() const { return !date.empty(); }
};

using OfflineItemPtr = std::shared_ptr<OfflineDataItem>;

class OfflineDataUtil : public WTOfflinePositionBook {
 public:
  static constexpr char kAccountsFile[] = "offlineData.plist";
  static constexpr char kManualBookFile[] = "offlineDataMneuBook.plist";
  static constexpr char kManualAccount[] = "defaultaccount";
  static constexpr char kManualSecurity[] = "defaultsecurity";
  static constexpr char kFirstTimeRemoveKey[] = "firsttimeremovethefile";
  static constexpr char kEntranceTypeKey[] = "entranceType";
  static constexpr char kSyncEntranceKey[] = "syncEntrance";

  // The shared book, made and loaded on first use (and installed as the account store's book).
  static OfflineDataUtil& sharedOfflineDataUtil();
  static OfflineDataUtil& sharedInstance() { return sharedOfflineDataUtil(); }
  // Tests: replaces the shared book (null: a fresh one is made at the next use).
  static void setSharedOfflineDataUtil(std::shared_ptr<OfflineDataUtil> book);

  // A book of its own: the first-start removal, then loadLocalData.
  OfflineDataUtil();
  // Writes what is still to be written and waits for it.
  ~OfflineDataUtil() override;
  OfflineDataUtil(const OfflineDataUtil&) = delete;
  OfflineDataUtil& operator=(const OfflineDataUtil&) = delete;

  // ---- modes ----
  bool entranceType() const;
  void setEntranceType(bool manual);
  bool syncEntrance() const;
  void setSyncEntrance(bool on) override;

  // ---- files ----
  void loadLocalData();
  // Normalises the records at once and marks the book to be written at the end of the turn.
  void saveData(const std::vector<OfflineItemPtr>& accounts);
  void save() { saveData(listArray_); }
  // What the end of a turn does with a marked book: the records copied and handed to the writer
  // (nothing is waited for). Benchmarks call it to pay for a batch as the main thread does.
  void endChangeBatch();
  // The marked book written now, and every write under way finished.
  void flush();

  // ---- synchronised accounts ----
  std::vector<OfflineItemPtr>& listArray() { return listArray_; }
  const OfflineItemPtr& menuBookItem() const { return menuBookItem_; }
  void addOfflineAccount(const OfflineItemPtr& item);
  void addOfflineAccountToTop(const OfflineItemPtr& item);
  void deleteSynchronousWithAccountName(const std::string& accountName, const std::string& securityName) override;
  bool cancelSyncOfflineWithAccountName(const std::string& accountName, const std::string& securityName);
  void setSyncAccountState();
  bool hasSyncOfflineData() const;
  int numOfSyncOfflineData() const;
  void deleteOfflineDataFile() override;

  // ---- shown on the Me page ----
  OfflineItemPtr accountInfoShowInMine() const;
  void setAccountInfoShowInMine(const std::string& accountName, const std::string& securityName);
  void setAccountInfoHiddenInMine(const std::string& accountName);
  bool doAccountInfoShowInfo(const std::string& accountName, const std::string& securityName) const;
  void needSetAccountShowInMineAccountName(const std::string& accountName, const std::string& securityName);

  // ---- lookups ("defaultaccount" answers the manual book when there is one) ----
  OfflineItemPtr accountInfoWithAccountName(const std::string& accountName, const std::string& securityName) const;
  std::vector<std::string> codeArrayWithOfflineWithAccountName(const std::string& accountName,
                                                               const std::string& securityName) const;
  OfflineElementList codeDataArrayWithOfflineWithAccountName(const std::string& accountName,
                                                             const std::string& securityName) const;
  std::string synchronousDateWithOfflineWithAccountName(const std::string& accountName,
                                                        const std::string& securityName) const;
  std::string avalibleValueWithAccountName(const std::string& accountName, const std::string& securityName) const;
  void setAvalibleValue(const std::string& value, const std::string& accountName, const std::string& securityName);
  bool doAccountInfoIsMenuBook() const { return menuBookItem_ != nullptr; }

  // ---- the manual book ----
  OfflineElementList& manualArray();
  void addDataManual(const OfflineElementList& elements);
  std::string reminderCash();
  void setReminderCash(const std::string& cash);
  void deleteDataManual();

  // ---- display helpers ----
  static std::string formatViewText(const std::string& text);
  static gfx::Color getTextColor(float value);
  static gfx::Color getTextColor_MineView(float value);
  static std::string getProfitText(const std::string& text);
  // "12345678" -> "****5678"; four characters or fewer stay whole.
  static std::string maskedAccount(const std::string& account);

  // ---- synchronisation and profits ----
  // Rows of a 11146 reply (tag text -> value) become the account's holdings and D-values.
  static void savePositToLocalWithArray(const fnd::Value& rows, const std::string& accountName,
                                        const std::string& securityName);
  // The same; the flag changes nothing (the D-values are always taken again).
  static void savePositToLocalWithArray(const fnd::Value& rows, const std::string& accountName,
                                        const std::string& securityName, bool /*isRefreshDValue*/) {
    savePositToLocalWithArray(rows, accountName, securityName);
  }
  void savePositToLocal(const fnd::Value& rows, const std::string& accountName, const std::string& securityName);
  // A positions reply of the logged-in trade account (its rows from `start`, `totalCount`
  // positions in all): saved as the account's holdings, then today's deals are asked. The rows
  // replace the holdings, so only a reply that holds every position is taken; a later page of a
  // longer list, or a first one short of the total, is left out, as it would drop the others.
  // Nothing is taken without a trade account. Returns whether the reply was taken.
  bool feedTradeAccountPositions(int32_t start, const fnd::Value& rows, int64_t totalCount);
  void synchronousOfflinePositionList(const OfflineElementList& list, const std::string& accountName,
                                      const std::string& securityName);
  bool doReqTodayDealWithAccountName(const std::string& accountName, const std::string& securityName) const;
  // Asks for today's deals (11140) when the positions changed; `callBack` (may be empty) gets
  // false once the deals are recorded, true after a failure or an answer holding no list (the
  // deals recorded before are kept then).
  void doRequestTodayDealWithAccountName(const std::string& accountName, const std::string& securityName,
                                         std::function<void(bool)> callBack);
  // Records a 11140 reply's rows on the account's holdings (what the deals request does on success).
  void recordTodayDeals(const fnd::Value& rows, const std::string& accountName, const std::string& securityName);
  void addOfflineDealDataWithAccountName(const std::string& accountName, const std::string& securityName,
                                         const std::shared_ptr<OfflineDataItemElementDeal>& deal,
                                         const std::string& codeName, const std::string& date);
  void calculateTodayDealDValueWithAccountName(const std::string& accountName, const std::string& securityName);
  static bool dateIsToday(const std::string& date);
  std::shared_ptr<OfflineDataItemElement> getOfflineStockDealElementWithAccountName(const std::string& accountName,
                                                                                    const std::string& securityName,
                                                                                    const std::string& code) const;
  static std::string getMarketCode(const std::string& code, const std::string& key1021, const std::string& key1004);

  // The account record a capital reply's first record (1087, 1065, 1078, 1064) makes, dated now.
  static OfflineItemPtr itemFromCapital(const fnd::Value& record, const std::string& securityName,
                                        const std::string& accountName);
  // The pages' 5 s price refresh: a 2955 request of the codes (list 107), and its reply applied to
  // the records: each quote updates the first record whose code the quote's code contains (the
  // previous close, and the price, the close standing in for a price of 0).
  static fnd::Value makePriceRequest(const std::vector<std::string>& codes);
  static void applyQuotes(const fnd::Value& reply, const OfflineElementList& records);

  // The sender of today's-deals requests (tests give one of their own).
  void setTradeDataRequest(std::shared_ptr<YRKTradeDataRequest> request) { tradeDataRequest_ = std::move(request); }
  // Today's date "yyyy-MM-dd" (UTC+8) used for the deals; tests may pin it.
  void setToday(std::function<std::string()> today) { today_ = std::move(today); }

 private:
  // The marked book handed to the writer; `waited`: by a caller that waits for the write.
  void handOverBatch(bool waited);
  void removeFirstTimeFiles();
  void synchronousTradeLoginInfo();
  void calculateOfflinePosition(const OfflineElementList& list, OfflineDataItem& record, const std::string& accountName,
                                const std::string& securityName);
  OfflineItemPtr findAccount(const std::string& accountName, const std::string& securityName) const;
  OfflineItemPtr chosenRecord(const std::string& accountName, const std::string& securityName) const;
  std::string today() const;
  void makeManualBook();
  // Removes one of the two files once no write of it is pending or under way.
  void removeFile(const char* name);

  class Files;

  std::vector<OfflineItemPtr> listArray_;
  OfflineItemPtr menuBookItem_;
  std::shared_ptr<YRKTradeDataRequest> tradeDataRequest_;
  std::function<std::string()> today_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::unique_ptr<Files> files_;
  bool batchMarked_ = false;
  std::vector<std::shared_ptr<fnd::Object>> observers_;
};

}  // namespace yrk
