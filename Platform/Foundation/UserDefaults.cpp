/*
 * Keeps each defaults domain as a cached dictionary over one property-list file. A setter goes
 * through changed(), which brings the cache up to date, applies the change and notes it in
 * unsaved_; synchronize() merges those notes over the file's present contents and writes the whole
 * dictionary. Getters take the same refresh step, then fall back to registered_. A process-wide
 * registry holds the shared instances, the live instances to flush at exit and a write count for
 * each path. Locks nest in one order: registry lists, instance mutex_, writeMutex,
 * generationMutex.
 */
#include "Foundation/UserDefaults.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Foundation/Bundle.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"

namespace fnd {
namespace {

// Process-wide bookkeeping. Kept on the heap for the whole run so that the exit handler and the
// destructors of late instances never meet a destroyed registry.
struct DefaultsRegistry {
  std::mutex liveMutex;
  // Every constructed instance, shared or not, until its destructor takes it out.
  std::set<UserDefaults*> live;
  bool exitHandlerInstalled = false;

  std::mutex sharedMutex;
  std::map<std::string, UserDefaults*> shared;

  // Serialises read-merge-write cycles of all instances, so two instances of one domain in this
  // process never lose each other's changes.
  std::mutex writeMutex;
  // Bumped for a file at every write of this process: instances notice each other's writes even
  // when the file system's time stamps are coarse.
  std::mutex generationMutex;
  std::map<std::string, uint64_t> generations;
};

DefaultsRegistry& defaultsRegistry() {
  static DefaultsRegistry* r = new DefaultsRegistry;
  return *r;
}

void synchronizeAllAtExit() {
  DefaultsRegistry& r = defaultsRegistry();
  std::lock_guard lock(r.liveMutex);
  for (UserDefaults* d : r.live) d->synchronize();
}

uint64_t generationOf(const std::string& path) {
  DefaultsRegistry& r = defaultsRegistry();
  std::lock_guard lock(r.generationMutex);
  auto it = r.generations.find(path);
  return it == r.generations.end() ? 0 : it->second;
}

void bumpGeneration(const std::string& path) {
  DefaultsRegistry& r = defaultsRegistry();
  std::lock_guard lock(r.generationMutex);
  ++r.generations[path];
}

// Gives a single path component for any name: "../escape" first becomes ".._escape", then, because
// it starts with a dot, "_.._escape.plist".
std::string fileNameFor(std::string name) {
  for (char& c : name)
    if (c == '/' || c == '\0') c = '_';
  if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
  return name + ".plist";
}

std::string domainPath(const std::string& suite) {
  if (suite.empty()) {
    std::string id = Bundle::main().bundleIdentifier();
    if (id.empty()) id = program_invocation_short_name;
    return fs::joinPath(Sandbox::libraryPreferences(), fileNameFor(id));
  }
  if (Sandbox::isAppGroup(suite)) {
    // An app group without a container falls through to the program's own preferences folder.
    if (auto container = Sandbox::appGroupContainer(suite))
      return fs::joinPath(fs::joinPath(*container, "Library/Preferences"), fileNameFor(suite));
  }
  return fs::joinPath(Sandbox::libraryPreferences(), fileNameFor(suite));
}

void postChange() {
  NotificationCenter::defaultCenter().post(kUserDefaultsDidChangeNotification);
}

}  // namespace

// ---- shared instances ----

UserDefaults& UserDefaults::standard() { return suite(""); }

UserDefaults& UserDefaults::suite(const std::string& name) {
  DefaultsRegistry& r = defaultsRegistry();
  // Held across construction, so two threads asking for a new name get one instance. The
  // constructor takes liveMutex inside it; taking the two the other way round elsewhere could
  // deadlock.
  std::lock_guard lock(r.sharedMutex);
  UserDefaults*& slot = r.shared[name];
  if (!slot) slot = new UserDefaults(name);  // kept for the whole run
  return *slot;
}

void UserDefaults::resetStandardUserDefaults() {
  DefaultsRegistry& r = defaultsRegistry();
  std::lock_guard lock(r.sharedMutex);
  for (auto& [name, d] : r.shared) {
    // The order matters: synchronize() still writes to the old path, and retarget() then drops the
    // unsaved changes along with the cache.
    d->synchronize();
    d->retarget();
  }
}

bool UserDefaults::isPropertyListValue(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Bool:
    case Value::Kind::Int:
    case Value::Kind::UInt:
    case Value::Kind::Double:
    case Value::Kind::String:
    case Value::Kind::Data:
      return true;
    // A container is refused as soon as one item at any depth is refused, so {1, null} fails on
    // its second item. An empty container passes.
    case Value::Kind::Array:
      for (const auto& item : value.items())
        if (!isPropertyListValue(item)) return false;
      return true;
    case Value::Kind::Dictionary:
      for (const auto& [k, v] : value.entries())
        if (!k.isString() || !isPropertyListValue(v)) return false;
      return true;
    default:
      return false;
  }
}

// ---- life ----

UserDefaults::UserDefaults(const std::string& suiteName)
    : suiteName_(suiteName), path_(domainPath(suiteName)), registered_(Value::dictionary()) {
  DefaultsRegistry& r = defaultsRegistry();
  std::lock_guard lock(r.liveMutex);
  // The exit handler can reach the instance from here on, so every member synchronize() uses must
  // be initialised by now.
  r.live.insert(this);
  if (!r.exitHandlerInstalled) {
    r.exitHandlerInstalled = true;
    std::atexit(synchronizeAllAtExit);
  }
}

// Leaves the live set before the last write, so the exit handler cannot call into an instance that
// is being destroyed; if the handler is already running, the lock waits for it.
UserDefaults::~UserDefaults() {
  {
    DefaultsRegistry& r = defaultsRegistry();
    std::lock_guard lock(r.liveMutex);
    r.live.erase(this);
  }
  synchronize();
}

void UserDefaults::retarget() {
  std::string path = domainPath(suiteName_);
  std::lock_guard lock(mutex_);
  path_ = std::move(path);
  values_ = Value();
  registered_ = Value::dictionary();
  unsaved_.clear();
  stamp_.reset();
}

std::string UserDefaults::filePath() const {
  std::lock_guard lock(mutex_);
  return path_;
}

// ---- the file ----

UserDefaults::Stamp UserDefaults::currentStampLocked() const {
  Stamp s;
  // Read before stat(): if another instance writes in between, the stamp carries the older count,
  // differs at the next read and causes a fresh look.
  s.generation = generationOf(path_);
  struct stat st;
  if (::stat(path_.c_str(), &st) == 0) {
    s.exists = true;
    s.inode = st.st_ino;
    s.size = static_cast<uint64_t>(st.st_size);
    // Seconds and nanoseconds as one number: 2 s and 5 ns give 2000000005.
    s.mtimeNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  }
  return s;
}

void UserDefaults::refreshLocked() const {
  // Taken before the file is read, for the same reason: a write arriving in between leads to one
  // more read and is not missed.
  Stamp now = currentStampLocked();
  if (stamp_ && *stamp_ == now && values_.isDictionary()) return;
  Value read = Value::dictionary();
  if (now.exists) {
    Value file = plist::readFile(path_);
    if (file.isDictionary())
      read = file;
    else
      std::fprintf(stderr, "UserDefaults: %s is damaged; reading it as empty\n", path_.c_str());
  }
  // Replays this instance's own changes: a file of {a: 1, b: 2} with a set to 5 and b removed
  // gives {a: 5}.
  for (const auto& [key, value] : unsaved_) {
    if (value.isAbsent())
      read.remove(key);
    else
      read.set(key, value);
  }
  values_ = read;
  stamp_ = now;
}

// The caller holds mutex_ and writeMutex and has just refreshed, so values_ is the file merged
// with unsaved_. Both failure paths leave unsaved_ alone, and the next synchronize() tries again.
bool UserDefaults::writeLocked() {
  std::string error;
  if (!fs::createDirectories(fs::parentPath(path_), fs::kDefaultFolderMode, &error)) {
    std::fprintf(stderr, "UserDefaults: %s\n", error.c_str());
    return false;
  }
  if (!plist::writeFile(path_, values_, plist::Format::Xml)) {
    std::fprintf(stderr, "UserDefaults: cannot write %s; changes stay unsaved\n", path_.c_str());
    return false;
  }
  // Must come before the new stamp is taken. The stamp then includes this write, so this instance
  // does not parse its own file again, while other instances of the path see a changed count.
  bumpGeneration(path_);
  unsaved_.clear();
  stamp_ = currentStampLocked();
  return true;
}

bool UserDefaults::synchronize() {
  std::lock_guard lock(mutex_);
  std::lock_guard writeLock(defaultsRegistry().writeMutex);
  refreshLocked();
  // With nothing to write the file is not touched, so reading or registering defaults creates no
  // file.
  if (unsaved_.empty()) return true;
  return writeLocked();
}

// ---- reading ----

Value UserDefaults::objectForKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  refreshLocked();
  Value v = values_.get(key);
  if (v.isAbsent()) v = registered_.get(key);
  // Copies of a Value share their containers, so the deep copy is made while the lock still keeps
  // other threads out.
  return v.deepCopy();
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
  Value v = objectForKey(key);
  if (v.isString()) return v.str();
  if (v.isNumber()) return v.stringValue();
  return std::nullopt;
}

Value UserDefaults::arrayForKey(const std::string& key) const {
  Value v = objectForKey(key);
  return v.isArray() ? v : Value();
}

Value UserDefaults::dictionaryForKey(const std::string& key) const {
  Value v = objectForKey(key);
  return v.isDictionary() ? v : Value();
}

std::optional<Bytes> UserDefaults::dataForKey(const std::string& key) const {
  Value v = objectForKey(key);
  if (!v.isData()) return std::nullopt;
  return v.bytes();
}

bool UserDefaults::boolForKey(const std::string& key) const { return objectForKey(key).boolValue(); }
int64_t UserDefaults::integerForKey(const std::string& key) const { return objectForKey(key).intValue(); }
double UserDefaults::doubleForKey(const std::string& key) const { return objectForKey(key).doubleValue(); }

Value UserDefaults::dictionaryRepresentation() const {
  std::lock_guard lock(mutex_);
  refreshLocked();
  // Registered {a: 1, b: 2} under stored {b: 3} gives {a: 1, b: 3}.
  Value out = registered_.deepCopy();
  for (const auto& [k, v] : values_.entries()) out.set(k, v.deepCopy());
  return out;
}

// ---- writing ----

void UserDefaults::changed(const std::string& key, const Value& value) {
  {
    std::lock_guard lock(mutex_);
    // Also makes values_ a dictionary on first use; set() on an absent Value would do nothing.
    refreshLocked();
    if (value.isAbsent())
      values_.remove(key);
    else
      values_.set(key, value);
    // A removal is kept as an absent value, so that refreshLocked() can repeat it on a newer file.
    unsaved_[key] = value;
  }
  // Posted after the lock is released: an observer that uses this instance would otherwise block
  // on the non-recursive mutex_.
  postChange();
}

bool UserDefaults::setObject(const Value& value, const std::string& key) {
  // Has to come before the property-list check, which refuses absent values.
  if (value.isAbsent()) {
    removeObjectForKey(key);
    return true;
  }
  if (!isPropertyListValue(value)) {
    std::fprintf(stderr, "UserDefaults: refusing a %s value for key \"%s\": not a property-list value\n",
                 Value::kindName(value.kind()), key.c_str());
    return false;
  }
  changed(key, value.deepCopy());
  return true;
}

// The typed setters skip isPropertyListValue(), because the kinds they build all pass it.
void UserDefaults::setBool(bool value, const std::string& key) { changed(key, Value(value)); }
void UserDefaults::setInteger(int64_t value, const std::string& key) {
  changed(key, Value(static_cast<long long>(value)));
}
void UserDefaults::setDouble(double value, const std::string& key) { changed(key, Value(value)); }
void UserDefaults::setString(std::string_view value, const std::string& key) { changed(key, Value(value)); }
void UserDefaults::setData(const Bytes& value, const std::string& key) { changed(key, Value::data(value)); }
void UserDefaults::removeObjectForKey(const std::string& key) { changed(key, Value()); }

void UserDefaults::registerDefaults(const Value& defaults) {
  if (!defaults.isDictionary()) return;
  std::lock_guard lock(mutex_);
  for (const auto& [k, v] : defaults.entries()) {
    // An unsuitable entry is skipped and the rest are still taken. Nothing goes into unsaved_,
    // which keeps registered values out of the file.
    if (k.isString() && isPropertyListValue(v)) registered_.set(k, v.deepCopy());
  }
}

}  // namespace fnd
