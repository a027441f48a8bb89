#pragma once
// The store-rating counters: the file AppStoreGrade.plist in Documents, a dictionary of decimal
// texts.
//
//   "AppStartTimes"        starts counted since the last reset
//   "AppToForegroundTimes" kept and reset with the start count; nothing counts it up
//   "ShowGradeMark"        "1" = rating dialogs on, "0" = off until the next upgrade notice
//   "FirstShowMark"        "1" = the first dialog has not been shown yet
//
// Counting (countEvent), S and F being the two counts:
//   no file          -> {"ShowGradeMark": "1", "FirstShowMark": "1"}, S = 1, F = 0, whatever the event;
//   "Start"          -> off: nothing; S < 19: S + 1; first dialog still due: it is due now, S = 0;
//                       S < 99: S + 1; else the dialog is due, S = 0;
//   "Update"         -> both marks "1", S = 1, F = 0;
//   anything else    -> nothing.
// The counts are then written back as decimal texts. So the first dialog comes on the 20th start
// after installation (or after an upgrade notice) and the next ones every 100 starts.
//
// Reading is tolerant, so a bad file never stops the application or loses what it holds: a
// count that is neither a text nor a number reads 0, a mark that is neither reads as its default
// "1", and every key the file holds besides these is written back unchanged. A file that is no
// readable dictionary is moved aside as "AppStoreGrade.plist.damaged" (logged) and counts as no
// file; something that is no file at all (a folder) stays where it is and counts as no file.
// Writes replace the file atomically; a failed write loses that one count.

#include <cstdint>
#include <string>

#include "Foundation/Value.h"

namespace yrk {

class YRKAppStoreGrade {
 public:
  static constexpr char kFileName[] = "AppStoreGrade.plist";
  static constexpr char kDamagedSuffix[] = ".damaged";
  static constexpr char kAppStartTimes[] = "AppStartTimes";
  static constexpr char kAppToForegroundTimes[] = "AppToForegroundTimes";
  static constexpr char kShowGradeMark[] = "ShowGradeMark";
  static constexpr char kFirstShowMark[] = "FirstShowMark";
  static constexpr char kEventStart[] = "Start";
  static constexpr char kEventUpdate[] = "Update";
  static constexpr int64_t kFirstDialogStart = 19;
  static constexpr int64_t kLaterDialogStart = 99;

  // Documents/AppStoreGrade.plist.
  static std::string defaultPath();

  explicit YRKAppStoreGrade(std::string path = defaultPath()) : path_(std::move(path)) {}

  // Reads the file (see above). present() tells whether a usable file was there.
  void load();
  bool present() const { return present_; }
  // The dictionary as loaded and changed so far (other keys included).
  const fnd::Value& dictionary() const { return dict_; }

  int64_t startTimes() const;
  int64_t foregroundTimes() const;
  bool gradeDialogsOn() const;
  bool firstDialogDue() const;

  // Applies one event to the loaded dictionary (see above); true when the rating dialog is due.
  bool countEvent(const std::string& type);
  // "ShowGradeMark" = "0": no more dialogs until the next upgrade notice.
  void turnDialogsOff();
  // Both counts back to "0".
  void resetCounts();

  // Writes the dictionary atomically; false when it could not be written.
  bool save() const;

  const std::string& path() const { return path_; }

 private:
  int64_t integerFor(const char* key, int64_t fallback) const;
  void setInteger(const char* key, int64_t value);

  std::string path_;
  fnd::Value dict_ = fnd::Value::dictionary();
  bool present_ = false;
};

}  // namespace yrk
