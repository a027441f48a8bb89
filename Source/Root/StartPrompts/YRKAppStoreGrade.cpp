/*
 * Keeps the rating counters in one in-memory dictionary, which load() fills from a property list,
 * countEvent() changes and save() writes back whole. A change lives only in memory until the
 * caller saves. load() has to run before countEvent(): while present_ is false, the next event
 * replaces the dictionary with a fresh one.
 */
#include "YRKAppStoreGrade.h"

#include <filesystem>
#include <system_error>

#include "CMLogManagement.h"
#include "CMLogMessage.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"

namespace yrk {

std::string YRKAppStoreGrade::defaultPath() {
  return (std::filesystem::path(fnd::Sandbox::documents()) / kFileName).string();
}

void YRKAppStoreGrade::load() {
  dict_ = fnd::Value::dictionary();
  present_ = false;
  std::error_code ec;
  // With an error code exists() returns false instead of throwing, so a path that cannot be
  // examined also counts as absent.
  if (!std::filesystem::exists(path_, ec)) return;
  if (!std::filesystem::is_regular_file(path_, ec)) {
    // Not ours to move: count afresh; the save after it fails and loses this one count.
    CMLOG(CMLogLevelWarn, "%@ is no file; counting afresh", path_);
    return;
  }
  fnd::Value read = fnd::plist::readFile(path_);
  if (read.isDictionary()) {
    dict_ = read;
    present_ = true;
    return;
  }
  // Keep the bytes for a person to look at; the counts start afresh beside them.
  const std::string aside = path_ + kDamagedSuffix;
  // If the rename fails, the file stays in place and the reason goes to the log; an earlier
  // damaged copy is replaced when it succeeds.
  std::filesystem::rename(path_, aside, ec);
  CMLOG(CMLogLevelWarn, "%@ is no readable dictionary; moved to %@ (%@), counting afresh", path_, aside,
        ec ? ec.message() : std::string("ok"));
}

int64_t YRKAppStoreGrade::integerFor(const char* key, int64_t fallback) const {
  const fnd::Value v = dict_[key];
  return v.isString() || v.isNumber() ? v.intValue() : fallback;
}

void YRKAppStoreGrade::setInteger(const char* key, int64_t value) { dict_.set(key, std::to_string(value)); }

int64_t YRKAppStoreGrade::startTimes() const { return integerFor(kAppStartTimes, 0); }
int64_t YRKAppStoreGrade::foregroundTimes() const { return integerFor(kAppToForegroundTimes, 0); }
bool YRKAppStoreGrade::gradeDialogsOn() const { return integerFor(kShowGradeMark, 1) != 0; }
bool YRKAppStoreGrade::firstDialogDue() const { return integerFor(kFirstShowMark, 1) != 0; }

bool YRKAppStoreGrade::countEvent(const std::string& type) {
  int64_t starts = startTimes();
  int64_t foreground = foregroundTimes();
  bool dialogDue = false;
  // The first event leaves S = 1, so the 19th start reaches 19 and the 20th finds the dialog due.
  if (!present_) {
    dict_ = fnd::Value::dictionary({{kShowGradeMark, "1"}, {kFirstShowMark, "1"}});
    starts = 1;
    foreground = 0;
  } else if (type == kEventStart) {
    if (!gradeDialogsOn()) {
      // off for good: the counts stay as they are
    } else if (starts < kFirstDialogStart) {
      ++starts;
    } else if (firstDialogDue()) {
      // Clearing the mark sends later rounds on to the 99 limit; left at "1", the dialog would
      // return after 20 starts.
      dict_.set(kFirstShowMark, "0");
      dialogDue = true;
      starts = 0;
    } else if (starts < kLaterDialogStart) {
      ++starts;
    } else {
      dialogDue = true;
      starts = 0;
    }
  } else if (type == kEventUpdate) {
    dict_.set(kShowGradeMark, "1");
    dict_.set(kFirstShowMark, "1");
    starts = 1;
    foreground = 0;
  }
  // Runs for every event, so a count read as the number 7 becomes the text "7" even when nothing
  // was counted.
  setInteger(kAppStartTimes, starts);
  setInteger(kAppToForegroundTimes, foreground);
  present_ = true;
  return dialogDue;
}

// Holds only once present_ is true; before that, the next countEvent() sets the mark back to "1".
void YRKAppStoreGrade::turnDialogsOff() { dict_.set(kShowGradeMark, "0"); }

void YRKAppStoreGrade::resetCounts() {
  dict_.set(kAppStartTimes, "0");
  dict_.set(kAppToForegroundTimes, "0");
}

bool YRKAppStoreGrade::save() const {
  if (fnd::plist::writeFile(path_, dict_)) return true;
  CMLOG(CMLogLevelWarn, "could not write %@; this count is lost", path_);
  return false;
}

}  // namespace yrk
