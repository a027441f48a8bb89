/*
 * Keeps the user's offline trading records in memory, one list of broker accounts and one optional
 * hand-kept book, and mirrors them to two property-list files. A change edits the records in place
 * and then marks a batch through saveData; the batch runs later on the main queue, so several
 * changes in one turn cost one write. The batch gives deep copies to a writer with its own serial
 * queue, while flush makes the text on the spot and blocks until the disk is up to date. Loading
 * tries a direct reader first and falls back to generic property-list values. Code that deletes a
 * file must empty the matching records first, or a batch still marked would write the file again.
 */
#include "OfflineDataUtil.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "CommonFormatFunc.h"
#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/NumberText.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "NSDate+Convenience.h"
#include "OfflineBookFile.h"
#include "OfflineFigures.h"
#include "TradeAccountModels.h"
#include "YRKProjectContext+TradeRedirectFunc.h"
#include "YRKProjectContext.h"
#include "YRKSecurityListItem.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradeDataRequest.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeRootViewController.h"

namespace yrk {

namespace offline_data_util {

// The slot is allocated once and never freed, so it stays valid while other static objects are
// destroyed at exit.
std::shared_ptr<OfflineDataUtil>& sharedSlot() {
  static auto* slot = new std::shared_ptr<OfflineDataUtil>();
  return *slot;
}

std::string path(const char* name) { return CommonFileFunc::getDocumentFilePath(name); }

// A figure read as the book reads it: single precision, 0 when it does not parse.
float num(const std::string& text) { return offline_figures::figure(text); }
int64_t whole(const std::string& text) { return static_cast<int64_t>(num(text)); }

std::string f2(double v) { return offline_figures::fixed(v, 2); }

std::string nowText() { return CommonFormatFunc::getCurrentDateTimeStr("MM-dd HH:mm"); }

bool sameAccount(const OfflineDataItem& item, const std::string& account, const std::string& security) {
  return item.accountName == account && item.securityName == security;
}

// ---- records <-> dictionaries ----

std::string text(const fnd::Value& dict, const char* key) {
  // A missing key reads as the empty string, so records from files that lack a field still load.
  const fnd::Value v = dict[key];
  return v.isNil() ? std::string() : v.stringValue();
}

// The general way, through property-list values, for files of another layout and records the
// direct writer cannot write (OfflineBookFile): the same keys in the same order.
template <class Record, size_t N>
void readTexts(Record& r, const fnd::Value& d, const OfflineBookFile::TextKey<Record> (&keys)[N]) {
  // Assigns each field in the table, so a key absent from the dictionary blanks the field instead
  // of keeping its former value.
  for (const auto& t : keys) r.*t.field = text(d, t.key);
}

template <class Record, size_t N>
void writeTexts(fnd::Value& d, const Record& r, const OfflineBookFile::TextKey<Record> (&keys)[N]) {
  for (const auto& t : keys) d.set(t.key, r.*t.field);
}

std::shared_ptr<OfflineDataItemElementDeal> dealFrom(const fnd::Value& d) {
  auto deal = std::make_shared<OfflineDataItemElementDeal>();
  deal->businessFlag = d["businessFlag"].boolValue();
  readTexts(*deal, d, OfflineBookFile::kDealTexts);
  return deal;
}

std::shared_ptr<OfflineDataItemElement> elementFrom(const fnd::Value& d) {
  auto e = std::make_shared<OfflineDataItemElement>();
  readTexts(*e, d, OfflineBookFile::kHoldingTexts);
  for (const fnd::Value& deal : d["dealListArray"].items())
    if (deal.isDictionary()) e->dealListArray.push_back(dealFrom(deal));
  return e;
}

// withNextShow must match the flag given to itemDict for the same file: true for the accounts,
// false for the manual book, whose dictionary has no neSetShowInMine.
void fillItem(OfflineDataItem& item, const fnd::Value& d, bool withNextShow) {
  readTexts(item, d, OfflineBookFile::kAccountTexts);
  item.positionStatus = d["positionStatus"].intValue();
  item.showInMine = d["showInMine"].boolValue();
  item.calculatePofit = d["calculatePofit"].boolValue();
  if (withNextShow) item.neSetShowInMine = d["neSetShowInMine"].intValue() != 0;
  // Emptied first because the holdings are appended; filling a record twice would otherwise double
  // them.
  item.listArray.clear();
  for (const fnd::Value& e : d["stocklist"].items())
    if (e.isDictionary()) item.listArray.push_back(elementFrom(e));
}

fnd::Value dealDict(OfflineDataItemElementDeal& deal) {
  fnd::Value d = fnd::Value::dictionary();
  d.set("businessFlag", deal.businessFlag);
  writeTexts(d, deal, OfflineBookFile::kDealTexts);
  return d;
}

fnd::Value elementDict(OfflineDataItemElement& e) {
  fnd::Value d = fnd::Value::dictionary();
  writeTexts(d, e, OfflineBookFile::kHoldingTexts);
  fnd::Value deals = fnd::Value::array();
  for (const auto& deal : e.dealListArray)
    if (deal) deals.append(dealDict(*deal));
  d.set("dealListArray", deals);
  return d;
}

// What a write normalises, and keeps so: an empty rate reads "0%", a negative status 0 (every
// other text is written as it is, an empty one as the empty string).
void normalise(OfflineDataItem& item) {
  if (item.currentProfitPer.empty()) item.currentProfitPer = "0%";
  if (item.positionStatus < 0) item.positionStatus = 0;
}

// A copy of a record down to its deals, for the writer to turn into a file while the book goes on.
OfflineItemPtr snapshot(const OfflineDataItem& item) {
  // The copied record still points at the same holdings and deals as the original. Each one is
  // therefore replaced by a copy of its own, so that an edit on the main side cannot reach what
  // the writer is reading.
  auto copy = std::make_shared<OfflineDataItem>(item);
  for (auto& e : copy->listArray) {
    if (!e) continue;
    e = std::make_shared<OfflineDataItemElement>(*e);
    for (auto& deal : e->dealListArray)
      if (deal) deal = std::make_shared<OfflineDataItemElementDeal>(*deal);
  }
  return copy;
}

fnd::Value itemDict(OfflineDataItem& item, bool withNextShow) {
  // This changes the record passed in, not just the dictionary, so the record and the file agree
  // afterwards.
  normalise(item);
  fnd::Value d = fnd::Value::dictionary();
  writeTexts(d, item, OfflineBookFile::kAccountTexts);
  d.set("positionStatus", item.positionStatus);
  d.set("showInMine", item.showInMine);
  d.set("calculatePofit", item.calculatePofit);
  if (withNextShow) d.set("neSetShowInMine", item.neSetShowInMine);
  fnd::Value list = fnd::Value::array();
  for (const auto& e : item.listArray)
    if (e) list.append(elementDict(*e));
  d.set("stocklist", list);
  return d;
}

bool isHongKongBroker(const std::string& name) {
  std::vector<std::shared_ptr<YRKSecurityListItem>> hk;
  for (const auto& item : DLDataManagement::sharedDLDataManagement().yrkTradeDataManagement().hkSecurityCompanyList().items())
    if (auto b = item.objectAs<YRKSecurityListItem>()) hk.push_back(b);
  return YRKTradeRootViewController::isHKSecurityCompanyArray(name, hk);
}

bool isThirdApp(const std::string& name) { return YRKProjectContext_TradeRedirectFunc::isThirdAPPAcount(name); }

void syncDefaults() { fnd::UserDefaults::standard().synchronize(); }

}  // namespace offline_data_util

namespace odu = offline_data_util;

// The book's writer: at most one write waiting per file (the newest copy of its records), taken
// by a serial queue of its own, each write atomic. wait() returns once every write handed over
// is done.
class OfflineDataUtil::Files {
 public:
  // One serial queue runs the drains one after another, so two writes of the same file cannot
  // overlap or finish in the wrong order.
  Files() : queue_(fnd::DispatchQueue::serial("offline-book-files", fnd::DispatchQueue::Priority::Low)) {}
  // A queued drain holds a bare pointer to this object, so destruction has to wait until it has
  // run.
  ~Files() { wait(); }

  // The accounts file's array, or (manual) the manual book's dictionary, from copied records.
  void write(std::string path, std::vector<OfflineItemPtr> records, bool manual) {
    hand(std::move(path), Job{std::move(records), manual, std::nullopt});
  }
  // A file's text made already.
  void writeText(std::string path, std::string text) { hand(std::move(path), Job{{}, false, std::move(text)}); }
  // A write of `path` not yet started is dropped.
  void drop(const std::string& path) {
    // This reaches only writes still in the map. One that drain has already taken goes ahead,
    // which is why removeFile also waits before it deletes.
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.erase(path);
  }
  // An empty block run synchronously on the serial queue returns after the drains queued before it
  // have finished.
  void wait() { queue_->sync([] {}); }

 private:
  // When text is set it is written as it stands, and records and manual go unused; otherwise drain
  // makes the contents from the records.
  struct Job {
    std::vector<OfflineItemPtr> records;
    bool manual = false;
    std::optional<std::string> text;
  };

  void hand(std::string path, Job job) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an older waiting job for the same path. Three saves of the accounts before the
    // drain starts end in one write, that of the third.
    waiting_[std::move(path)] = std::move(job);
    // queued_ means a drain is scheduled and has not yet taken its jobs; that drain will pick up
    // this job too, so no second one is needed.
    if (queued_) return;
    queued_ = true;
    queue_->async([this] { drain(); });
  }

  void drain() {
    std::map<std::string, Job> jobs;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // The jobs are taken and queued_ is cleared under one lock. A job handed over later then
      // schedules a new drain instead of waiting for one that has already looked. The slow disk
      // work below runs without the lock, so hand does not block on it.
      jobs.swap(waiting_);
      queued_ = false;
    }
    for (auto& [path, job] : jobs) {
      std::optional<std::string> text = std::move(job.text);
      if (!text) {
        // The items can be dereferenced without a check because handOverBatch leaves null records
        // out of the copies.
        for (const auto& item : job.records) odu::normalise(*item);
        text = job.manual ? (job.records.empty() ? std::nullopt : OfflineBookFile::manualText(*job.records.front()))
                          : OfflineBookFile::accountsText(job.records);
      }
      // A failed write leaves the last book in place (the write is atomic); the next change
      // writes again.
      bool written = false;
      if (text) {
        written = fnd::fs::writeAtomically(path, std::string_view(*text));
      } else {
        // Reached when the direct writer returned no text for these records. The same data then
        // goes through property-list values: an array of accounts, or a single dictionary for the
        // manual book.
        fnd::Value contents = fnd::Value::array();
        if (job.manual && !job.records.empty()) {
          contents = odu::itemDict(*job.records.front(), false);
        } else {
          for (const auto& item : job.records) contents.append(odu::itemDict(*item, true));
        }
        written = fnd::plist::writeFile(path, contents);
      }
      if (!written) CMLOG(CMLogLevelError, "offline book: cannot write %@", path);
    }
  }

  fnd::DispatchQueuePtr queue_;
  std::mutex mutex_;
  std::map<std::string, Job> waiting_;
  bool queued_ = false;
};

std::shared_ptr<OfflineDataItemElementDeal> OfflineDataItemElementDeal::copy() const {
  return std::make_shared<OfflineDataItemElementDeal>(*this);
}

std::shared_ptr<OfflineDataItemElement> OfflineDataItemElement::copy() const {
  // The copy constructor brings over the list of deals as well; clearing it affects the copy
  // alone. The result has the holding's own fields but no deals and an empty profitDValue.
  auto c = std::make_shared<OfflineDataItemElement>(*this);
  c->dealListArray.clear();
  c->profitDValue.clear();
  return c;
}

// ---- the shared book ----

OfflineDataUtil& OfflineDataUtil::sharedOfflineDataUtil() {
  auto& slot = odu::sharedSlot();
  // The book is made on first use, and again after setSharedOfflineDataUtil was given null. The
  // same object is registered with WTOfflinePositionBook so that both ways in reach one book.
  if (!slot) {
    slot = std::make_shared<OfflineDataUtil>();
    WTOfflinePositionBook::setShared(slot);
  }
  return *slot;
}

void OfflineDataUtil::setSharedOfflineDataUtil(std::shared_ptr<OfflineDataUtil> book) {
  // The slot takes its copy before the pointer is moved on in the next line; in the reverse order
  // it would be left empty.
  odu::sharedSlot() = book;
  WTOfflinePositionBook::setShared(std::move(book));
}

// files_ has to exist before the body runs, since both removing and loading the files go through
// the writer.
OfflineDataUtil::OfflineDataUtil() : files_(std::make_unique<Files>()) {
  // What is still to be written goes before the application is sent away or ends.
  std::weak_ptr<bool> alive = alive_;
  // The handler captures a bare this, so it checks the weak token first and does nothing once the
  // book is gone.
  for (const char* name : {fnd::UIApplicationDidEnterBackgroundNotification, fnd::UIApplicationWillTerminateNotification})
    observers_.push_back(fnd::NotificationCenter::defaultCenter().addObserverForName(
        name, nullptr, [this, alive](const fnd::Notification&) {
          if (alive.lock()) flush();
        }));
  // Comes before loading, so that files due for the one-time removal are not read into the book.
  removeFirstTimeFiles();
  loadLocalData();
}

OfflineDataUtil::~OfflineDataUtil() {
  // The observers go first so that no notification starts a flush during destruction. The flush
  // that follows writes a batch still marked, whose main-queue block will find the token expired
  // and do nothing.
  for (const auto& token : observers_) fnd::NotificationCenter::defaultCenter().removeObserver(token);
  flush();
}

void OfflineDataUtil::endChangeBatch() { handOverBatch(false); }

void OfflineDataUtil::handOverBatch(bool waited) {
  // Without a marked change there is nothing to write, so repeated flushes cost no file access.
  if (!batchMarked_) return;
  // Cleared before the hand-over, so a later change marks a new batch of its own.
  batchMarked_ = false;
  // A write that is waited for takes its text from the records themselves, here: nothing changes
  // them meanwhile. Otherwise the writer gets copies and makes the text on its own queue.
  auto hand = [&](const char* name, const std::vector<OfflineItemPtr>& records, bool manual) {
    if (waited) {
      for (const auto& item : records) odu::normalise(*item);
      std::optional<std::string> text =
          manual ? OfflineBookFile::manualText(*records.front()) : OfflineBookFile::accountsText(records);
      // If the direct writer cannot express the records, the code goes on to the copies below and
      // lets the writer use the general way, even for a waited batch.
      if (text) return files_->writeText(odu::path(name), std::move(*text));
    }
    std::vector<OfflineItemPtr> copies;
    copies.reserve(records.size());
    for (const auto& item : records)
      if (item) copies.push_back(odu::snapshot(*item));
    files_->write(odu::path(name), std::move(copies), manual);
  };
  // An empty account list is never written: the old file stays until it is removed.
  if (!listArray_.empty()) {
    std::vector<OfflineItemPtr> accounts;
    accounts.reserve(listArray_.size());
    for (const auto& item : listArray_)
      if (item) accounts.push_back(item);
    hand(kAccountsFile, accounts, false);
  }
  if (menuBookItem_) hand(kManualBookFile, {menuBookItem_}, true);
}

void OfflineDataUtil::flush() {
  // Hand over first, then wait: waiting alone would miss a batch that is marked but has not yet
  // reached the writer.
  handOverBatch(true);
  files_->wait();
}

void OfflineDataUtil::removeFile(const char* name) {
  const std::string file = odu::path(name);
  // The order matters: cancel the waiting write, let a running one finish, then delete. Deleting
  // earlier would let a late write bring the file back.
  files_->drop(file);
  files_->wait();
  fnd::fs::remove(file);
}

void OfflineDataUtil::removeFirstTimeFiles() {
  auto& defaults = fnd::UserDefaults::standard();
  // Runs once per set of user defaults. The flag is set after both files are removed, so a run cut
  // short in between is repeated at the next start.
  if (defaults.boolForKey(kFirstTimeRemoveKey)) return;
  removeFile(kAccountsFile);
  removeFile(kManualBookFile);
  defaults.setBool(true, kFirstTimeRemoveKey);
  odu::syncDefaults();
}

// A today_ function, when set, replaces the system date.
std::string OfflineDataUtil::today() const { return today_ ? today_() : NSDate_Convenience::todayString(); }

// ---- modes ----

bool OfflineDataUtil::entranceType() const { return fnd::UserDefaults::standard().boolForKey(kEntranceTypeKey); }

void OfflineDataUtil::setEntranceType(bool manual) {
  // Switching to manual mode without a manual book also discards the synchronised accounts and
  // their file; with a manual book present, they are kept.
  if (manual && !menuBookItem_) deleteOfflineDataFile();
  fnd::UserDefaults::standard().setBool(manual, kEntranceTypeKey);
  odu::syncDefaults();
}

bool OfflineDataUtil::syncEntrance() const { return fnd::UserDefaults::standard().boolForKey(kSyncEntranceKey); }

void OfflineDataUtil::setSyncEntrance(bool on) {
  fnd::UserDefaults::standard().setBool(on, kSyncEntranceKey);
  odu::syncDefaults();
}

// ---- files ----

void OfflineDataUtil::loadLocalData() {
  // The files are read as the last change left them.
  flush();
  const std::string accounts = odu::path(kAccountsFile);
  if (!fnd::fs::exists(accounts)) fnd::plist::writeFile(accounts, fnd::Value::array());
  // Cleared after the flush above; with an empty list that flush would skip the accounts and lose
  // their last changes.
  listArray_.clear();
  const std::optional<fnd::Bytes> accountBytes = fnd::fs::readFile(accounts);
  // An empty optional means the direct reader did not accept the file's layout, and the general
  // branch below is used. An accepted file without accounts gives an empty list instead.
  std::optional<std::vector<OfflineItemPtr>> direct;
  if (accountBytes) direct = OfflineBookFile::readAccounts(fnd::text::bytesView(*accountBytes));
  // Whether a broker is a third party's, asked once a broker: the answer reads the broker list.
  std::map<std::string, bool, std::less<>> thirdApp;
  auto isThirdApp = [&](const std::string& name) {
    auto at = thirdApp.find(name);
    if (at == thirdApp.end()) at = thirdApp.emplace(name, odu::isThirdApp(name)).first;
    return at->second;
  };
  if (direct) {
    listArray_.reserve(direct->size());
    for (auto& item : *direct)
      if (!isThirdApp(item->securityName)) listArray_.push_back(std::move(item));
  } else {
    const fnd::Value stored = accountBytes ? fnd::plist::read(*accountBytes) : fnd::Value();
    for (const fnd::Value& d : stored.items()) {
      if (!d.isDictionary() || isThirdApp(odu::text(d, "securityName"))) continue;
      auto item = std::make_shared<OfflineDataItem>();
      odu::fillItem(*item, d, true);
      listArray_.push_back(item);
    }
  }
  // This comes before the manual book is read, so during construction the check for a manual book
  // inside the call does not yet see one from the file.
  if (!entranceType()) synchronousTradeLoginInfo();
  const std::string manual = odu::path(kManualBookFile);
  if (!fnd::fs::exists(manual)) fnd::plist::writeFile(manual, fnd::Value::dictionary());
  const std::optional<fnd::Bytes> manualBytes = fnd::fs::readFile(manual);
  std::optional<OfflineItemPtr> directManual;
  if (manualBytes) directManual = OfflineBookFile::readManual(fnd::text::bytesView(*manualBytes));
  if (directManual) {
    // Two levels of empty: no outer value means the layout was not accepted, while a null record
    // inside means the file holds no book, and menuBookItem_ then stays as it was.
    if (*directManual) menuBookItem_ = *directManual;
    return;
  }
  const fnd::Value book = manualBytes ? fnd::plist::read(*manualBytes) : fnd::Value();
  // An empty dictionary is what a newly created file contains, so it counts as no manual book.
  if (book.isDictionary() && book.count() > 0) {
    menuBookItem_ = std::make_shared<OfflineDataItem>();
    odu::fillItem(*menuBookItem_, book, false);
  }
}

void OfflineDataUtil::synchronousTradeLoginInfo() {
  // While a manual book is loaded, no login accounts are added to the list.
  if (menuBookItem_) return;
  const fnd::Value logins = WTUserManagement::getTradeLoginAccount();
  if (!logins.isDictionary() || logins.count() == 0) return;
  // Remembered before the loop because the loop itself fills the list. If the list began empty,
  // the lookup for an existing record is skipped throughout.
  const bool wasEmpty = listArray_.empty();
  for (const auto& [broker, accounts] : logins.entries()) {
    const std::string name = broker.stringValue();
    if (odu::isThirdApp(name)) continue;
    for (const fnd::Value& a : accounts.items()) {
      auto login = a.objectAs<TradeAccountInfo>();
      // Takes only logins whose two type fields are both 0; other kinds are left out of the book.
      if (!login || login->tradeLoginType() != 0 || login->YunLoginType() != 0) continue;
      if (!wasEmpty && findAccount(login->tradeAccount(), login->securityCompanyName())) continue;
      auto item = std::make_shared<OfflineDataItem>();
      item->securityName = name;
      item->offlineType = "1";
      item->accountName = login->tradeAccount();
      listArray_.push_back(item);
    }
  }
  saveData(listArray_);
}

void OfflineDataUtil::saveData(const std::vector<OfflineItemPtr>& accounts) {
  // Every caller hands the book's own list; the batch writes the list as the turn leaves it.
  for (const auto& item : accounts)
    if (item) odu::normalise(*item);
  // The records are normalised at once rather than at the write, so code reading them in the same
  // turn already sees the values the file will have.
  if (menuBookItem_) odu::normalise(*menuBookItem_);
  // A batch already marked covers this change too, because it reads the records when it runs, not
  // now.
  if (batchMarked_) return;
  batchMarked_ = true;
  std::weak_ptr<bool> alive = alive_;
  fnd::DispatchQueue::mainQueue().async([this, alive] {
    if (alive.lock()) endChangeBatch();
  });
}

// ---- synchronised accounts ----

OfflineItemPtr OfflineDataUtil::findAccount(const std::string& accountName, const std::string& securityName) const {
  // Returns the first match. An account is identified by name and broker together, so equal
  // account names at two brokers are different accounts.
  for (const auto& item : listArray_)
    if (item && odu::sameAccount(*item, accountName, securityName)) return item;
  return nullptr;
}

int OfflineDataUtil::numOfSyncOfflineData() const {
  int n = 0;
  for (const auto& item : listArray_)
    if (item && item->isSynchronised()) ++n;
  return n;
}

bool OfflineDataUtil::hasSyncOfflineData() const { return numOfSyncOfflineData() > 0; }

void OfflineDataUtil::addOfflineAccount(const OfflineItemPtr& item) {
  // Ignored without an error: a null record, one with an empty account name, and one from a Hong
  // Kong broker.
  if (!item || item->accountName.empty()) return;
  if (odu::isHongKongBroker(item->securityName)) return;
  // For a known account just the four figures are taken over; its holdings, date and display flags
  // stay as they are.
  if (auto kept = findAccount(item->accountName, item->securityName)) {
    kept->totalAssert = item->totalAssert;
    kept->totalMarketPrice = item->totalMarketPrice;
    kept->avaliblePrice = item->avaliblePrice;
    kept->totalProfit = item->totalProfit;
    CMLOG(2, "offline totalassertdvalue in kuohao %f %f   %f    %f", odu::num(kept->totalAssertDValue),
          odu::num(item->totalAssert), odu::num(item->totalMarketPrice), odu::num(item->avaliblePrice));
    if (syncEntrance() && !hasSyncOfflineData()) kept->neSetShowInMine = true;
    save();
    return;
  }
  CMLOG(2, "offline totalassertdvalue %f  %f   %f    %f", odu::num(item->totalAssert), odu::num(item->totalMarketPrice),
        odu::num(item->avaliblePrice), odu::num(item->totalProfit));
  // Checked before the record joins the list, so the new record does not count itself. The flag is
  // kept until needSetAccountShowInMineAccountName turns it into showInMine.
  if (!hasSyncOfflineData()) item->neSetShowInMine = true;
  // The caller's object itself is stored, not a copy, so later changes to it through the caller's
  // pointer change the book.
  listArray_.push_back(item);
  save();
}

void OfflineDataUtil::addOfflineAccountToTop(const OfflineItemPtr& item) {
  if (!item || item->accountName.empty()) return;
  // Counted before offlineType and the other fields are overwritten, so the test below sees the
  // state before this update.
  const int n = numOfSyncOfflineData();
  for (size_t i = 0; i < listArray_.size(); ++i) {
    // Own shared pointer, which keeps the record alive between the erase and the insert at the
    // front. An account not in the list is not added; the call then just saves.
    auto kept = listArray_[i];
    if (!kept || !odu::sameAccount(*kept, item->accountName, item->securityName)) continue;
    kept->date = item->date;
    kept->totalAssert = item->totalAssert;
    kept->totalMarketPrice = item->totalMarketPrice;
    kept->avaliblePrice = item->avaliblePrice;
    kept->totalProfit = item->totalProfit;
    kept->offlineType = item->offlineType;
    CMLOG(2, "offline totalassertdvalue %f  %f   %f    %f", odu::num(item->totalAssert),
          odu::num(item->totalMarketPrice), odu::num(item->avaliblePrice), odu::num(item->totalProfit));
    if (n == 0 && !kept->listArray.empty()) kept->showInMine = true;
    listArray_.erase(listArray_.begin() + static_cast<std::ptrdiff_t>(i));
    listArray_.insert(listArray_.begin(), kept);
    break;
  }
  save();
}

void OfflineDataUtil::deleteSynchronousWithAccountName(const std::string& accountName, const std::string& securityName) {
  // The index moves on only when nothing was erased, since an erase shifts the next record into
  // place. With two equal records A, A the first is erased, and the second is then the last one
  // and takes the file with it.
  for (size_t i = 0; i < listArray_.size();) {
    if (!listArray_[i] || !odu::sameAccount(*listArray_[i], accountName, securityName)) {
      ++i;
      continue;
    }
    if (listArray_.size() == 1) {
      // The last account goes with its file; the manual book is the user's own and stays.
      listArray_.clear();
      // The list is emptied before the file goes. The save after the loop then finds no accounts
      // to write, because an empty list is skipped, and can write just the manual book.
      removeFile(kAccountsFile);
      break;
    }
    listArray_.erase(listArray_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  save();
}

bool OfflineDataUtil::cancelSyncOfflineWithAccountName(const std::string& accountName, const std::string& securityName) {
  // Stays -1 when no record matches. With several matches each is reset, but only the last one
  // moves to the end of the list.
  int64_t last = -1;
  for (size_t i = 0; i < listArray_.size(); ++i) {
    auto& item = listArray_[i];
    if (!item || !odu::sameAccount(*item, accountName, securityName)) continue;
    item->date.clear();
    item->dealDate.clear();
    item->showInMine = false;
    item->neSetShowInMine = false;
    item->offlineType = "1";
    item->calculatePofit = true;
    item->positionStatus = 1;
    item->listArray.clear();
    last = static_cast<int64_t>(i);
  }
  // Counted after the reset, so the answer tells the caller whether a record still counts as
  // synchronised.
  const bool others = numOfSyncOfflineData() != 0;
  if (last >= 0) {
    auto moved = listArray_[static_cast<size_t>(last)];
    listArray_.erase(listArray_.begin() + last);
    listArray_.push_back(moved);
  }
  save();
  return others;
}

void OfflineDataUtil::setSyncAccountState() {
  // Applies only while no record counts as synchronised. The account now logged in gets the
  // current time and, if it has holdings, is shown; the others are hidden.
  if (hasSyncOfflineData()) return;
  auto current = DLDataManagement::sharedDLDataManagement().tradeAccountInfo();
  if (!current || current->tradeAccount().empty()) return;
  for (const auto& item : listArray_) {
    if (!item) continue;
    if (odu::sameAccount(*item, current->tradeAccount(), current->securityCompanyName())) {
      if (!item->listArray.empty()) item->showInMine = true;
      item->date = odu::nowText();
    } else {
      item->showInMine = false;
    }
  }
  save();
}

void OfflineDataUtil::deleteOfflineDataFile() {
  // Both records are dropped before their files, so a batch marked earlier finds nothing to write
  // back.
  deleteDataManual();
  listArray_.clear();
  removeFile(kAccountsFile);
}

// ---- shown on the Me page ----

OfflineItemPtr OfflineDataUtil::accountInfoShowInMine() const {
  // With the entrance switched off nothing is shown, whatever the records' flags say; the flags
  // themselves are kept.
  if (!syncEntrance()) return nullptr;
  for (const auto& item : listArray_)
    if (item && item->showInMine) return item;
  return nullptr;
}

void OfflineDataUtil::setAccountInfoShowInMine(const std::string& accountName, const std::string& securityName) {
  if (accountName.empty()) return;
  for (const auto& item : listArray_)
    if (item) item->showInMine = odu::sameAccount(*item, accountName, securityName);
  save();
}

void OfflineDataUtil::setAccountInfoHiddenInMine(const std::string& accountName) {
  // The name serves only as a check for empty input; the loop hides all accounts, not just the
  // named one.
  if (accountName.empty()) return;
  for (const auto& item : listArray_)
    if (item) item->showInMine = false;
  save();
}

bool OfflineDataUtil::doAccountInfoShowInfo(const std::string& accountName, const std::string& securityName) const {
  if (accountName.empty()) return false;
  auto item = findAccount(accountName, securityName);
  return item && item->showInMine;
}

void OfflineDataUtil::needSetAccountShowInMineAccountName(const std::string& accountName,
                                                          const std::string& securityName) {
  // Uses up the flag set by addOfflineAccount, so a second call has no effect unless it is set
  // again. Nothing is saved here; the change reaches the file with the next batch that is marked.
  for (const auto& item : listArray_)
    if (item && odu::sameAccount(*item, accountName, securityName) && item->neSetShowInMine) {
      item->showInMine = true;
      item->neSetShowInMine = false;
    }
}

// ---- lookups ----

OfflineItemPtr OfflineDataUtil::chosenRecord(const std::string& accountName, const std::string& securityName) const {
  // Without a manual book the manual account name is still looked up in the list, whereas
  // accountInfoWithAccountName returns null in that case.
  if (accountName == kManualAccount && menuBookItem_) return menuBookItem_;
  return findAccount(accountName, securityName);
}

OfflineItemPtr OfflineDataUtil::accountInfoWithAccountName(const std::string& accountName,
                                                           const std::string& securityName) const {
  if (accountName == kManualAccount) return menuBookItem_;
  return findAccount(accountName, securityName);
}

std::vector<std::string> OfflineDataUtil::codeArrayWithOfflineWithAccountName(const std::string& accountName,
                                                                              const std::string& securityName) const {
  std::vector<std::string> codes;
  if (auto record = chosenRecord(accountName, securityName))
    for (const auto& e : record->listArray)
      if (e) codes.push_back(e->code);
  return codes;
}

OfflineElementList OfflineDataUtil::codeDataArrayWithOfflineWithAccountName(const std::string& accountName,
                                                                            const std::string& securityName) const {
  // The returned list is a copy, but its entries are the book's own holdings, so editing one edits
  // the book.
  if (auto record = chosenRecord(accountName, securityName)) return record->listArray;
  return {};
}

std::string OfflineDataUtil::synchronousDateWithOfflineWithAccountName(const std::string& accountName,
                                                                       const std::string& securityName) const {
  auto record = chosenRecord(accountName, securityName);
  return record ? record->date : std::string();
}

std::string OfflineDataUtil::avalibleValueWithAccountName(const std::string& accountName,
                                                          const std::string& securityName) const {
  auto record = chosenRecord(accountName, securityName);
  return record ? record->avaliblePrice : std::string();
}

void OfflineDataUtil::setAvalibleValue(const std::string& value, const std::string& accountName,
                                       const std::string& securityName) {
  // Changes the records in memory without marking a batch; a later save writes the value.
  for (const auto& item : listArray_)
    if (item && odu::sameAccount(*item, accountName, securityName)) item->avaliblePrice = value;
}

// ---- the manual book ----

void OfflineDataUtil::makeManualBook() {
  // An existing book keeps its holdings and cash; just its identity fields are set again, so
  // calling this repeatedly does no harm.
  if (!menuBookItem_) menuBookItem_ = std::make_shared<OfflineDataItem>();
  menuBookItem_->securityName = kManualSecurity;
  menuBookItem_->accountName = kManualAccount;
  menuBookItem_->offlineType = "0";
}

OfflineElementList& OfflineDataUtil::manualArray() {
  // Stands in when there is no manual book, so a reference can still be returned. It is emptied on
  // each such call, so entries added to it do not reach a book.
  static OfflineElementList* none = new OfflineElementList();
  if (!menuBookItem_) {
    none->clear();
    return *none;
  }
  return menuBookItem_->listArray;
}

void OfflineDataUtil::addDataManual(const OfflineElementList& elements) {
  makeManualBook();
  menuBookItem_->listArray = elements;
  // Sums over the holdings: m is the market value, p the profit against cost, t the gain since the
  // last close, y the value at the last close. Example: price 12, position 100, cost 10, last
  // close 11.5 give m 1200, p 200, t 50 and y 1150.
  float m = 0, p = 0, t = 0, y = 0;
  for (const auto& e : menuBookItem_->listArray) {
    if (!e) continue;
    const float price = odu::num(e->currentPrice), qty = odu::num(e->position);
    m += price * qty;
    p += (price - odu::num(e->costPrice)) * qty;
    t += (price - odu::num(e->lastClosePrice)) * qty;
    y += odu::num(e->lastClosePrice) * qty;
  }
  // The day's rate against the last close; in the example 50 / 1150 * 100, shown as "4.35%". With
  // no value at the last close the rate is 0, which avoids a division by zero and shows as "--".
  const float r = y != 0 ? (m - y) / y * 100 : 0;
  // The cash has to be read before avaliblePrice is rewritten below. With 300 in cash the
  // example's totalAssert is "1500.00"; a cash of 0 is stored back as the empty string.
  const float c = odu::num(reminderCash());
  menuBookItem_->totalAssert = odu::f2(m + c);
  menuBookItem_->totalMarketPrice = m != 0 ? odu::f2(m) : "0.00";
  menuBookItem_->totalProfit = p != 0 ? odu::f2(p) : "0.00";
  menuBookItem_->currentProfit = t != 0 ? odu::f2(t) : "0.00";
  menuBookItem_->avaliblePrice = c != 0 ? odu::f2(c) : "";
  menuBookItem_->currentProfitPer = r != 0 ? offline_figures::fixed(r, 2) + "%" : "--";
  save();
}

std::string OfflineDataUtil::reminderCash() {
  if (!menuBookItem_) return "";
  // Reading the cash also sets the book's type again, which is why this method is not const.
  menuBookItem_->offlineType = "0";
  return menuBookItem_->avaliblePrice;
}

void OfflineDataUtil::setReminderCash(const std::string& cash) {
  makeManualBook();
  // Stores the text as given and leaves totalAssert alone; the total takes in the new cash when
  // addDataManual next runs.
  menuBookItem_->avaliblePrice = cash;
  save();
}

void OfflineDataUtil::deleteDataManual() {
  // The record goes before the file, so a batch that is still marked has no manual book to write.
  menuBookItem_.reset();
  removeFile(kManualBookFile);
}

// ---- display helpers ----

std::string OfflineDataUtil::formatViewText(const std::string& text) { return odu::f2(odu::num(text)); }

gfx::Color OfflineDataUtil::getTextColor(float value) {
  if (value > 0) {
    auto theme = YRKProjectContext::sharedInstance().currentTheme();
    const gfx::Color rise = gfx::Color::fromRGB(233, 48, 48);
    // A gain takes its colour from the current theme and falls back to the fixed red when there is
    // no theme or it lacks that entry; losses and zero use fixed colours.
    return theme ? theme->colorWithID(402).value_or(rise) : rise;
  }
  if (value < 0) return gfx::Color::fromRGB(53, 114, 241);
  return gfx::Color::black();
}

gfx::Color OfflineDataUtil::getTextColor_MineView(float value) {
  // Uses fixed colours of its own rather than the theme: red for a gain, green for a loss and grey
  // for zero.
  if (value > 0) return gfx::Color::fromRGB(239, 70, 48);
  if (value < 0) return gfx::Color::fromRGB(56, 143, 60);
  return gfx::Color::fromRGB(102, 102, 102);
}

std::string OfflineDataUtil::getProfitText(const std::string& text) {
  if (text.empty()) return "--";
  // Text that does not parse counts as 0 and comes back unchanged, as do negative and already
  // signed figures: "12.5" becomes "+12.5", while "-3" and "+12.5" stay.
  if (odu::num(text) <= 0 || text.find('+') != std::string::npos) return text;
  return "+" + text;
}

std::string OfflineDataUtil::maskedAccount(const std::string& account) {
  // Length is counted in UTF-16 units, as the substring call expects, so the last four units stay
  // readable. Four or fewer come back unmasked.
  const size_t units = fnd::text::utf16Length(account);
  if (units <= 4) return account;
  // At least one unit long because of the check above, so each search below moves forward and the
  // loop ends. The mask is four stars whatever the length: "123456789" becomes "****6789".
  const std::string head = fnd::text::utf16Substring(account, 0, units - 4);
  std::string out;
  size_t from = 0;
  // Replaces each later repeat of the head too, not just the one at the start: "12121212" has the
  // head "1212" and becomes "********".
  for (size_t at = account.find(head); at != std::string::npos; at = account.find(head, from)) {
    out += account.substr(from, at - from) + "****";
    from = at + head.size();
  }
  return out + account.substr(from);
}

}  // namespace yrk
