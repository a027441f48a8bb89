#pragma once
// fnd::UserDefaults: the platform's user defaults, kept as XML property lists.
//
// - standard(): the program's own domain, stored in Library/Preferences/<bundle id>.plist.
// - suite(name): a named domain. An app group's suite (Sandbox::isAppGroup) is stored in the
//   group's container, <container>/Library/Preferences/<name>.plist, so the program and the
//   widget share it; any other name is stored beside the standard domain.
//
// Values are what a property list holds: bools, numbers, strings, data, arrays and dictionaries
// with string keys. Getters answer copies, so changing an answered container changes nothing
// stored. Registered defaults answer for keys that were never set and are never written.
//
// Changes are kept in memory until synchronize() (and at program exit, and when an instance is
// destroyed) writes the whole domain atomically. Several instances over one file (the program
// and the widget host in one test process, or two processes) see each other's values once the
// writer has synchronized: every read checks whether the file changed and, if so, reads it
// again, keeping this instance's own unsaved changes on top. A damaged file reads as empty and
// is left alone until the next change is written over it.
//
// Every set or removal posts kUserDefaultsDidChangeNotification on the default notification
// centre, on the calling thread. Instances are thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Value.h"

namespace fnd {

inline constexpr const char kUserDefaultsDidChangeNotification[] = "NSUserDefaultsDidChangeNotification";

class UserDefaults {
 public:
  // The shared instance of the program's domain.
  static UserDefaults& standard();
  // The shared instance of a named domain (one per name for the whole run).
  static UserDefaults& suite(const std::string& name);
  // Writes the shared instances' changes, then lets them forget their values and registered
  // defaults and find their files again (the sandbox root or bundle id may have changed).
  static void resetStandardUserDefaults();
  // True for what a property list (and so a defaults domain) can hold.
  static bool isPropertyListValue(const Value& value);

  // An independent instance over a domain ("" = the program's own). A second instance over the
  // same domain is what another process (the widget) would hold.
  explicit UserDefaults(const std::string& suiteName = "");
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  const std::string& suiteName() const { return suiteName_; }
  std::string filePath() const;

  // ---- reading ----
  // The stored value, else the registered default, else absent.
  Value objectForKey(const std::string& key) const;
  // Strings as they are, numbers as their decimal text; nullopt otherwise.
  std::optional<std::string> stringForKey(const std::string& key) const;
  Value arrayForKey(const std::string& key) const;       // absent unless an array
  Value dictionaryForKey(const std::string& key) const;  // absent unless a dictionary
  std::optional<Bytes> dataForKey(const std::string& key) const;
  // Numbers, and texts read leniently ("YES", "12", "3.5"); false / 0 otherwise.
  bool boolForKey(const std::string& key) const;
  int64_t integerForKey(const std::string& key) const;
  double doubleForKey(const std::string& key) const;
  // Stored values over the registered defaults.
  Value dictionaryRepresentation() const;

  // ---- writing ----
  // Stores a copy. An absent value removes the key. A value a property list cannot hold (null,
  // objects, callbacks, dictionaries with number keys) is refused: false, nothing changes.
  bool setObject(const Value& value, const std::string& key);
  void setBool(bool value, const std::string& key);
  void setInteger(int64_t value, const std::string& key);
  void setDouble(double value, const std::string& key);
  void setString(std::string_view value, const std::string& key);
  void setData(const Bytes& value, const std::string& key);
  void removeObjectForKey(const std::string& key);
  // Adds defaults for keys that are not set (a dictionary; later registrations win).
  void registerDefaults(const Value& defaults);

  // Writes unsaved changes (merged over what the file holds now) and reads other writers'
  // changes. False when the file could not be written; the changes then stay unsaved.
  bool synchronize();

 private:
  struct Stamp {
    bool exists = false;
    uint64_t inode = 0, size = 0, generation = 0;
    int64_t mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp currentStampLocked() const;
  void refreshLocked() const;
  bool writeLocked();
  void retarget();
  void changed(const std::string& key, const Value& value);

  std::string suiteName_;
  mutable std::mutex mutex_;
  std::string path_;
  mutable Value values_;    // the domain as last read, with unsaved changes applied
  Value registered_;        // registered defaults
  std::map<std::string, Value> unsaved_;  // key -> new value (absent: removed)
  mutable std::optional<Stamp> stamp_;    // of the file when last read or written
};

}  // namespace fnd
