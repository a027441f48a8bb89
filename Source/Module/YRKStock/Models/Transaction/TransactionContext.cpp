/*
 * Holds praise ids and votes in memory, reads them from two property lists at construction and
 * writes the whole list or table back after each addition or withdrawn vote. Vote lookups go
 * through the current user's key, while loading and saving cover all users at once. The floor text
 * attributes are built at construction and again on each theme change. The helpers for times,
 * network names and image shrinking are static and leave the records alone.
 */
#include "TransactionContext.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "CommonFileFunc.h"
#include "DLUserManagement.h"
#include "WebReplyParsers.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Text.h"
#include "Foundation/Reachability.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKUIThemeManger.h"

namespace yrk {

namespace TransactionContext_cpp {

// One list for the whole process. compressImageWithImage clears it first, so it describes the
// latest call only.
std::vector<std::string>& compressionSteps() {
  static std::vector<std::string> steps;
  return steps;
}

// A missing key or a value of another kind reads as the empty text, so one bad field doesn't cost
// the record.
std::string textOf(const fnd::Value& dict, const char* key) {
  const fnd::Value v = dict.get(key);
  return v.isString() ? v.stringValue() : std::string();
}

// Accepts numbers stored as text as well: "12" reads 12, and a text without leading digits reads
// 0.
int32_t integerOf(const fnd::Value& dict, const char* key) {
  const fnd::Value v = dict.get(key);
  if (v.isString()) return int32_t(std::strtol(v.stringValue().c_str(), nullptr, 10));
  if (v.isNumber()) return int32_t(v.intValue());
  return 0;
}

// Falls back to black when there is no theme or the theme lacks the id, so callers get a colour in
// either case.
gfx::Color themeColor(uint64_t id) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  return theme ? theme->colorWithID(id).value_or(gfx::Color::black()) : gfx::Color::black();
}

}  // namespace TransactionContext_cpp

namespace TCC = TransactionContext_cpp;

fnd::Value TransactionAttributedText::wrap(gfx::AttributedString text) {
  return fnd::Value(std::make_shared<TransactionAttributedText>(std::move(text)));
}

gfx::AttributedString TransactionAttributedText::unwrap(const fnd::Value& value) {
  if (auto boxed = value.objectAs<TransactionAttributedText>()) return boxed->text();
  return {};
}

TransactionContext::TransactionContext() {
  attributeDicChange();
  loadBullishStockData();
  loadTransactPraiseData();
  themeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kThemeChangeNotification, nullptr, [this](const fnd::Notification&) { attributeDicChange(); });
}

// The observer's block captures this, so it must be removed before the object goes; a later theme
// change would otherwise call into freed memory.
TransactionContext::~TransactionContext() { fnd::NotificationCenter::defaultCenter().removeObserver(themeObserver_); }

namespace TransactionContext_cpp {
std::shared_ptr<TransactionContext>& replacement() {
  static std::shared_ptr<TransactionContext> context;
  return context;
}
}  // namespace TransactionContext_cpp

TransactionContext& TransactionContext::sharedTransactionContext() {
  // Checked on each call and ahead of the once-only creation, so while a replacement is set the
  // real instance is neither created nor consulted. A reference taken earlier is not redirected.
  if (auto& r = TCC::replacement()) return *r;
  static std::once_flag once;
  static std::shared_ptr<TransactionContext> shared;
  std::call_once(once, [] { shared = std::make_shared<TransactionContext>(); });
  return *shared;
}

void TransactionContext::setShared(std::shared_ptr<TransactionContext> context) { TCC::replacement() = std::move(context); }

// ---- praise ----

bool TransactionContext::optionStringIsExist(const std::string& optionID) const {
  for (const auto& id : praiseArray_)
    if (id == optionID) return true;
  return false;
}

void TransactionContext::addTransactPraiseWithOptionString(const std::string& optionID) {
  praiseArray_.push_back(optionID);
  savePraiseData();
}

void TransactionContext::savePraiseData() {
  // An empty list writes nothing, so a file already on disk stays as it is.
  if (praiseArray_.empty()) return;
  fnd::Value list = fnd::Value::array();
  for (const auto& id : praiseArray_) list.append(id);
  fnd::plist::writeFile(CommonFileFunc::getDocumentFilePath(kPraiseFile), list);
}

void TransactionContext::loadTransactPraiseData() {
  praiseArray_.clear();
  const std::string path = CommonFileFunc::getDocumentFilePath(kPraiseFile);
  fnd::Value list = fnd::plist::readFile(path);
  bool moved = false;
  // Caches are consulted only when Documents holds no readable array; with both present, the
  // Documents list wins.
  if (!list.isArray()) {
    // An earlier version kept the list among the caches.
    list = fnd::plist::readFile(CommonFileFunc::getLibraryCachesFilePath(kPraiseFile));
    moved = list.isArray();
  }
  if (!list.isArray()) return;
  for (const fnd::Value& id : list.items())
    if (id.isString()) praiseArray_.push_back(id.stringValue());
  // The old file goes only after the new one is written. If the write fails, it stays and the move
  // is tried again at the next start.
  if (moved && fnd::plist::writeFile(path, list))
    CommonFileFunc::removeFilePath(CommonFileFunc::getLibraryCachesFilePath(kPraiseFile));
}

// ---- votes ----

std::string TransactionContext::currentUserKey() {
  const std::string name = DLUserManagement::sharedDLUserManagement().userName();
  return name.empty() ? std::string(kDefaultUserKey) : name;
}

std::vector<std::shared_ptr<YRKBullishItem>>* TransactionContext::currentBullishArray() {
  // Uses find rather than operator[], so looking up a user without votes doesn't add an empty list
  // that the next save would write.
  auto it = listDic_.find(currentUserKey());
  return it == listDic_.end() ? nullptr : &it->second;
}

const std::vector<std::shared_ptr<YRKBullishItem>>* TransactionContext::currentBullishArray() const {
  auto it = listDic_.find(currentUserKey());
  return it == listDic_.end() ? nullptr : &it->second;
}

// Returns the first record with the code in the current user's list. Adding makes no duplicate
// check, so a later record with the same code stays hidden behind the earlier one.
std::shared_ptr<YRKBullishItem> TransactionContext::stockBullishDataWithCode(const std::string& code) const {
  if (const auto* list = currentBullishArray())
    for (const auto& item : *list)
      if (item && item->code() == code) return item;
  return nullptr;
}

bool TransactionContext::hasBullishDataWithCode(const std::string& code) const {
  auto item = stockBullishDataWithCode(code);
  // A withdrawn vote leaves its record behind with mark 0, so finding a record is not enough. Both
  // 1 and -1 count as a vote.
  return item && item->bullish() != 0;
}

void TransactionContext::addStockBullishDataWithItem(const std::shared_ptr<YRKBullishItem>& item) {
  if (!item) return;
  listDic_[currentUserKey()].push_back(item);
  saveData();
}

// Keeps the records and sets their mark to 0, in every record of the current user with this code.
// Name, price, message and counts survive.
void TransactionContext::deleteStockBullishDataWithCode(const std::string& code, int32_t) {
  if (auto* list = currentBullishArray())
    for (const auto& item : *list)
      if (item && item->code() == code) item->setBullish(0);
  saveData();
}

// One file holds all users, so each save writes every user's list, not just the current one.
void TransactionContext::saveData() {
  fnd::Value all = fnd::Value::dictionary();
  for (const auto& [key, list] : listDic_) {
    fnd::Value records = fnd::Value::array();
    for (const auto& item : list) {
      if (!item) continue;
      // These keys must match the ones loadBullishStockData reads; a renamed key would load as an
      // empty text or 0.
      records.append(fnd::Value::dictionary({{"code", item->code()},
                                             {"name", item->name()},
                                             {"date", item->date()},
                                             {"price", item->price()},
                                             {"message", item->message()},
                                             {"bullish", int64_t(item->bullish())},
                                             {"bullishNum", int64_t(item->bullishNum())},
                                             {"bearishNum", int64_t(item->bearishNum())}}));
    }
    all.set(key, records);
  }
  fnd::plist::writeFile(CommonFileFunc::getDocumentFilePath(kBullishFile), all);
}

void TransactionContext::loadBullishStockData() {
  listDic_.clear();
  const fnd::Value all = fnd::plist::readFile(CommonFileFunc::getDocumentFilePath(kBullishFile));
  if (!all.isDictionary()) return;
  for (const auto& [key, records] : all.entries()) {
    // Entries of the wrong kind are skipped one by one, so damage to one user's list leaves the
    // others readable.
    if (!key.isString() || !records.isArray()) continue;
    auto& list = listDic_[key.stringValue()];
    for (const fnd::Value& r : records.items()) {
      if (!r.isDictionary()) continue;
      auto item = std::make_shared<YRKBullishItem>();
      item->setCode(TCC::textOf(r, "code"));
      item->setName(TCC::textOf(r, "name"));
      item->setDate(TCC::textOf(r, "date"));
      item->setPrice(TCC::textOf(r, "price"));
      item->setMessage(TCC::textOf(r, "message"));
      item->setBullish(TCC::integerOf(r, "bullish"));
      item->setBullishNum(TCC::integerOf(r, "bullishNum"));
      item->setBearishNum(TCC::integerOf(r, "bearishNum"));
      list.push_back(std::move(item));
    }
  }
}

// ---- attributes ----

void TransactionContext::attributeDicChange() {
  gfx::TextAttributes attrs;
  attrs.font = gfx::Font::font("STHeitiSC-Light", 15);
  // The one value here that depends on the theme, and so the reason for rebuilding on a theme
  // change.
  attrs.foregroundColor = TCC::themeColor(337);
  attrs.kern = 0;
  gfx::ParagraphStyle paragraph;
  paragraph.lineSpacing = 6;
  paragraph.alignment = gfx::TextAlignment::Left;
  paragraph.lineBreakMode = gfx::LineBreakMode::CharWrap;
  attrs.paragraphStyle = paragraph;
  attributeDic_ = attrs;
}

// ---- helpers ----

std::string TransactionContext::getTimeWithSpecialFormat(const std::string& time) {
  // Lengths and positions are in characters: a time typed or converted with wide digits or
  // date words must not be cut inside a character.
  const std::u16string chars = fnd::text::toUtf16(time);
  // 19 is the length of "yyyy-MM-dd HH:mm:ss". The fixed positions below rely on this check, since
  // substr throws when its start lies past the end.
  if (chars.size() < 19) return {};
  // For "2016-06-25 09:05:00", position 11 gives the clock "09:05", position 5 the month "06" and
  // position 8 the day "25".
  const auto part = [&](size_t from, size_t length) { return fnd::text::fromUtf16(chars.substr(from, length)); };
  const std::string clock = part(11, 5);
  // Compares the start of the raw text with today's date, so a date written in wide digits doesn't
  // match and takes the month and day form below.
  if (time.rfind(WebReplyParsers::todayString(), 0) == 0) return "今日 " + clock;
  // Going through a number drops the leading zero: "06" becomes 6.
  const int month = std::atoi(part(5, 2).c_str());
  const int day = std::atoi(part(8, 2).c_str());
  return std::to_string(month) + "月" + std::to_string(day) + "日 " + clock;
}

std::string TransactionContext::getNetWorkStates() {
  // The platform's status-bar codes: 0 none, 1 2G, 2 3G, 3 4G, 5 Wi-Fi. A machine here reports
  // Wi-Fi or cellular through reachability; cellular counts as the fastest kind.
  auto monitor = fnd::Reachability::reachabilityForInternetConnection();
  if (!monitor) return {};
  switch (monitor->currentReachabilityStatus()) {
    case fnd::NetworkStatus::NotReachable: return "无网络";
    case fnd::NetworkStatus::ReachableViaWWAN: return "4G";
    case fnd::NetworkStatus::ReachableViaWiFi: return "WIFI";
  }
  return {};
}

gfx::Image TransactionContext::compressImageWithImage(const gfx::Image& image, int32_t size) {
  auto& steps = TCC::compressionSteps();
  steps.clear();
  // The PNG is made first in any case, and its size decides whether JPEG is tried at all.
  std::vector<uint8_t> data = image.pngData();
  steps.push_back("png");
  if (size >= 0) {
    // Quality in tenths, so that the steps are exactly 0.9 ... 0.1.
    int tenths = 10;
    // The cast is sound only because negative limits were ruled out above; -1 would turn into a
    // huge size. Each round encodes the source image again, not the previous JPEG, so losses don't
    // add up. The loop ends at 0.1, after nine JPEGs at most.
    while (data.size() > size_t(size) && tenths > 1) {
      --tenths;
      data = image.jpegData(tenths / 10.0);
      char step[16];
      std::snprintf(step, sizeof step, "jpeg 0.%d", tenths);
      steps.push_back(step);
    }
  }
  // Decodes the last encoding, so the returned image shows its loss, and hands on the source's
  // scale.
  return gfx::Image::decode(data, image.scale());
}

std::vector<std::string> TransactionContext::lastCompressionSteps() { return TCC::compressionSteps(); }

}  // namespace yrk
