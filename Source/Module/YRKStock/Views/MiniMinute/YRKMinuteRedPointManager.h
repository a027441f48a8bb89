#pragma once
// YRKMinuteRedPointManager: the securities whose news segment ("资讯", tag 5 of the stock page) was
// opened today. The stock page shows a red point on that segment for a security with news unless
// assertRedPointCode answers true, and calls addRedPointCode when the user opens the segment. The
// list holds the current day only: the first load on a new day starts it empty.
//
// Storage, in the documents folder:
//   "redPointDa.data"  the day of the list, UTF-8 text "YYYY-MM-DD"
//   "codeList.plist"   the codes, a property-list array of strings
// The day is NSDate_Convenience::todayString(): the date in UTC+8 of the current time (the
// application's clock, virtual in tests).
//
// loadData (once when the stock page container is made): missing files are created empty; then
//   stored day == today   the list is the stored one (entries that are not texts are dropped)
//   another stored day    the list file is deleted and the list starts empty for today; the day
//                         file keeps the old day until the next addRedPointCode
//   no stored day         today is written to the day file
// Files that cannot be read, or do not hold what they should, give an empty list and today; write
// failures are logged and otherwise ignored (the list in memory stays right for the run).
// addRedPointCode adds a code not yet listed and writes both files (each replaced atomically).
//
// One shared instance (sharedInstance); tests make their own. Main thread only.

#include <string>
#include <vector>

namespace yrk {

class YRKMinuteRedPointManager {
 public:
  static inline const char kDayFileName[] = "redPointDa.data";
  static inline const char kListFileName[] = "codeList.plist";

  static YRKMinuteRedPointManager& sharedInstance();
  static YRKMinuteRedPointManager& sharedYRKMinuteRedPointManager() { return sharedInstance(); }

  void loadData();
  void addRedPointCode(const std::string& code);
  // The code's red point has been cleared today.
  bool assertRedPointCode(const std::string& code) const;

  const std::vector<std::string>& listArray() const { return listArray_; }
  const std::string& dateString() const { return dateString_; }

  static std::string dayFilePath();
  static std::string listFilePath();

 private:
  void writeDay() const;

  std::vector<std::string> listArray_;
  std::string dateString_;
};

}  // namespace yrk
