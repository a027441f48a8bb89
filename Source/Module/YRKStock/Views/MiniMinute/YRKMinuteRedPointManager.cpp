/*
 * Keeps a set of codes that is valid for one calendar day, in memory and in two files of the
 * documents folder, one with the day as text and one with the codes as a property list. loadData
 * compares the stored day with today and either takes the codes back or starts empty, so it comes
 * before queries and additions. addRedPointCode updates memory and rewrites both files, while
 * assertRedPointCode looks at memory only.
 */
#include "YRKMinuteRedPointManager.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "CommonFileFunc.h"
#include "Foundation/FileSystem.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Value.h"
#include "NSDate+Convenience.h"

namespace yrk {

namespace YRKMinuteRedPointManager_detail {

// Creates an empty file where none is.
void touch(const std::string& path) {
  if (fnd::fs::exists(path)) return;
  if (!fnd::fs::writeAtomically(path, std::string_view()))
    CMLOG(CMLogLevelWarn, "red points: could not create %@", path);
}

// The codes of the list file; entries that are not texts are dropped.
std::vector<std::string> readList(const std::string& path) {
  std::vector<std::string> codes;
  const fnd::Value stored = fnd::plist::readFile(path);
  if (!stored.isArray()) return codes;
  for (const fnd::Value& entry : stored.items())
    if (entry.isString()) codes.push_back(entry.str());
  return codes;
}

}  // namespace YRKMinuteRedPointManager_detail

YRKMinuteRedPointManager& YRKMinuteRedPointManager::sharedInstance() {
  // Never deleted, so it stays usable while other statics are destroyed at exit.
  static YRKMinuteRedPointManager* instance = new YRKMinuteRedPointManager();
  return *instance;
}

std::string YRKMinuteRedPointManager::dayFilePath() { return CommonFileFunc::getDocumentFilePath(kDayFileName); }
std::string YRKMinuteRedPointManager::listFilePath() { return CommonFileFunc::getDocumentFilePath(kListFileName); }

void YRKMinuteRedPointManager::loadData() {
  namespace d = YRKMinuteRedPointManager_detail;
  CommonFileFunc::checkDir(CommonFileFunc::getDocumentFolderPath());
  d::touch(dayFilePath());
  d::touch(listFilePath());
  dateString_ = fnd::fs::readText(dayFilePath()).value_or("");
  listArray_.clear();
  const std::string today = NSDate_Convenience::todayString();
  if (!dateString_.empty() && dateString_ == today) {
    listArray_ = d::readList(listFilePath());
  } else if (!dateString_.empty()) {
    // Reached for any stored day but today. The day file keeps its old text until the next
    // addition, so a reload before that comes here again and finds no codes to lose.
    CommonFileFunc::removeFilePath(listFilePath());
    dateString_ = today;
  } else {
    dateString_ = today;
    writeDay();
  }
}

void YRKMinuteRedPointManager::addRedPointCode(const std::string& code) {
  // A known code is not listed twice, though both files are still rewritten.
  if (std::find(listArray_.begin(), listArray_.end(), code) == listArray_.end()) listArray_.push_back(code);
  writeDay();
  fnd::Value list = fnd::Value::array();
  for (const std::string& entry : listArray_) list.append(fnd::Value(entry));
  if (!fnd::plist::writeFile(listFilePath(), list)) CMLOG(CMLogLevelWarn, "red points: could not write %@", listFilePath());
}

bool YRKMinuteRedPointManager::assertRedPointCode(const std::string& code) const {
  return std::find(listArray_.begin(), listArray_.end(), code) != listArray_.end();
}

void YRKMinuteRedPointManager::writeDay() const {
  if (!fnd::fs::writeAtomically(dayFilePath(), std::string_view(dateString_)))
    CMLOG(CMLogLevelWarn, "red points: could not write %@", dayFilePath());
}

}  // namespace yrk
