#pragma once
// TransactionContext: the state the stock community's pages, the news comment pages and the
// stock page share for the whole run.
//
//   praiseArray   ids this installation praised (posts, replies, news comments; one list for
//                 every user), kept in "TransactPraise.plist" as a property-list array in the
//                 order they were praised;
//   listDic       bullish/bearish vote records per user key, kept in "BullishStock.plist"
//                 (Documents) as {user key: [{"code","name","date","price","message": text,
//                 "bullish","bullishNum","bearishNum": integer}]};
//   the draft of the last unsent reply with the id it was meant for, the advertisement floor's
//   height and visibility, the open stock's price text and the floor text attributes (rebuilt
//   on "ThemeChangeNotification").
//
// The user key is the logged-in user's name, or "defaultusername" without one; it is worked out
// on every access, so a log-in or log-out switches the records at once.
//
// Both files are replaced atomically (a temporary file, then a rename), so an interrupted write
// never loses the records already saved. The praise list lives in Documents: the system may
// empty Library/Caches at any time, which would let a reader praise again. A list left in
// Caches by an earlier version is read once when Documents holds none, and moved.
//
// Helpers: the community's post-time text ("今日 HH:mm" on today's date in UTC+8, else
// "M月D日 HH:mm"), the data-network kind, and an image shrunk to a byte limit.
//
// Missing or unreadable files load as empty; failed writes leave the memory state as it is.
// Main thread only (creation of the shared instance is once-only).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/AttributedString.h"
#include "Graphics/Image.h"
#include "YRKTransactionRecords.h"

namespace yrk {

// An attributed text held in a record's fnd::Value field (`contentMutableString`).
class TransactionAttributedText : public fnd::Object {
  FND_CLASS(TransactionAttributedText)

 public:
  explicit TransactionAttributedText(gfx::AttributedString text = {}) : text_(std::move(text)) {}
  const gfx::AttributedString& text() const { return text_; }

  static fnd::Value wrap(gfx::AttributedString text);
  // The text a value holds; the empty text for anything else.
  static gfx::AttributedString unwrap(const fnd::Value& value);

 private:
  gfx::AttributedString text_;
};

class TransactionContext : public fnd::Object {
  FND_CLASS(TransactionContext)

 public:
  static constexpr const char* kBullishFile = "BullishStock.plist";
  static constexpr const char* kPraiseFile = "TransactPraise.plist";
  static constexpr const char* kDefaultUserKey = "defaultusername";

  // Loads both files from the current sandbox and starts observing theme changes.
  TransactionContext();
  ~TransactionContext() override;

  static TransactionContext& sharedTransactionContext();
  static TransactionContext& sharedInstance() { return sharedTransactionContext(); }
  // Puts `context` in place of the shared instance (tests); null brings the shared one back.
  static void setShared(std::shared_ptr<TransactionContext> context);

  // ---- praise ----
  bool optionStringIsExist(const std::string& optionID) const;
  // Appends (no duplicate check; callers ask optionStringIsExist first) and saves.
  void addTransactPraiseWithOptionString(const std::string& optionID);
  void savePraiseData();
  const std::vector<std::string>& praiseArray() const { return praiseArray_; }

  // ---- votes of the current user ----
  bool hasBullishDataWithCode(const std::string& code) const;
  // The live record: change it, then call saveData.
  std::shared_ptr<YRKBullishItem> stockBullishDataWithCode(const std::string& code) const;
  void addStockBullishDataWithItem(const std::shared_ptr<YRKBullishItem>& item);
  void deleteStockBullishDataWithCode(const std::string& code, int32_t bullishType);
  void saveData();
  static std::string currentUserKey();

  // ---- memory-only state ----
  const std::string& lastUnCommitString() const { return lastUnCommitString_; }
  void setLastUnCommitString(std::string s) { lastUnCommitString_ = std::move(s); }
  const std::string& lastSelectOptid() const { return lastSelectOptid_; }
  void setLastSelectOptid(std::string s) { lastSelectOptid_ = std::move(s); }
  float ad138ViewHeight() const { return ad138ViewHeight_; }
  void setAd138ViewHeight(float h) { ad138ViewHeight_ = h; }
  bool ad138ViewShow() const { return ad138ViewShow_; }
  void setAd138ViewShow(bool on) { ad138ViewShow_ = on; }
  const std::string& currentPrice() const { return currentPrice_; }
  void setCurrentPrice(std::string s) { currentPrice_ = std::move(s); }

  // Floor content attributes: "STHeitiSC-Light" 15, theme colour 337, kern 0, line spacing 6,
  // left aligned, breaks between characters.
  const gfx::TextAttributes& attributeDic() const { return attributeDic_; }
  void attributeDicChange();

  // ---- helpers ----
  // "yyyy-MM-dd HH:mm:ss" -> "今日 HH:mm" (today in UTC+8) or "M月D日 HH:mm"; "" when shorter
  // than 19 characters.
  static std::string getTimeWithSpecialFormat(const std::string& time);
  // "无网络", "2G", "3G", "4G", "WIFI" or "".
  static std::string getNetWorkStates();
  // Re-encoded as JPEG at falling quality (0.9 ... 0.1) until it fits `size` bytes; the PNG when
  // it already fits or the limit is negative. The last encoding even when still too big.
  static gfx::Image compressImageWithImage(const gfx::Image& image, int32_t size);
  // The encodings the last compressImageWithImage made ("png", "jpeg 0.9", ...), for tests.
  static std::vector<std::string> lastCompressionSteps();

 private:
  void loadBullishStockData();
  void loadTransactPraiseData();
  std::vector<std::shared_ptr<YRKBullishItem>>* currentBullishArray();
  const std::vector<std::shared_ptr<YRKBullishItem>>* currentBullishArray() const;

  std::vector<std::string> praiseArray_;
  std::map<std::string, std::vector<std::shared_ptr<YRKBullishItem>>> listDic_;
  std::string lastUnCommitString_;
  std::string lastSelectOptid_;
  float ad138ViewHeight_ = 0;
  bool ad138ViewShow_ = false;
  std::string currentPrice_;
  gfx::TextAttributes attributeDic_;
  std::shared_ptr<fnd::Object> themeObserver_;
};

}  // namespace yrk
