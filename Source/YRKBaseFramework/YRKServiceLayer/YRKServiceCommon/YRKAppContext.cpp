/*
 * Answers questions about the running application and keeps its settings, mostly by reading
 * through to a store: the user defaults, user.plist, the keychain, the bundle's information
 * dictionary or ServerConfig.plist. Typed getters and setters funnel into a few helpers that
 * supply defaults and write changes out at once. Identity values and the loaded user.plist are
 * cached in members behind one non-recursive mutex, so a method holding it must not call another
 * that locks; the indicator containers are cached without it. Construction already touches the
 * stores, because it applies the screen-lock choice and resolves the channel number.
 */
#include "YRKAppContext.h"

#include <algorithm>
#include <random>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/Device.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Keychain.h"
#include "Foundation/PropertyList.h"
#include "Foundation/Sandbox.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Uuid.h"
#include "MRDPackageData1000.h"
#include "UIKit/Application.h"
#include "UIKit/Screen.h"
#include "YRKApnsPushModule.h"

namespace yrk {

namespace YRKAppContext_detail {

constexpr char kUserPlistName[] = "user.plist";
constexpr char kDeviceIdKey[] = "DeviceID";
constexpr char kDeviceUnionService[] = "YRKAppContext.DeviceUnionId";
constexpr char kDeviceUnionAccount[] = "deviceUnionId";
// Used when the server configuration names no keychain group or account.
constexpr char kDefaultKeychainGroup[] = "daver.ezudorUvadu";
constexpr char kDefaultKeychainAccount[] = "com.yrk";
constexpr size_t kChannelNoLength = 19;

std::string userPlistPath() { return fnd::fs::joinPath(fnd::Sandbox::documents(), kUserPlistName); }

// An entry that is present but empty counts as missing and gives the fallback.
std::string configText(const char* key, const char* fallback) {
  std::string value = YRKServerConfig()[key].stringValue();
  return value.empty() ? std::string(fallback) : value;
}

// Cycles are kept as decimal texts, not numbers. The largest "MA" entry, 30, is repeated as a
// literal in tecIndexCycles, so the two have to change together.
fnd::Value defaultTecIndexCycles() {
  auto list = [](std::initializer_list<const char*> cycles) {
    fnd::Value array = fnd::Value::array();
    for (const char* c : cycles) array.append(fnd::Value(c));
    return array;
  };
  return fnd::Value::dictionary({
      {"BIAS", list({"6", "12", "24"})},
      {"BOLL", list({"26", "2"})},
      {"CCI", list({"14"})},
      {"DMA", list({"10", "50", "10"})},
      {"KDJ", list({"9", "3", "3"})},
      {"MACD", list({"12", "26", "9"})},
      {"RSI", list({"6", "12", "24"})},
      {"W&R", list({"14", "28"})},
      {"MA", list({"5", "10", "20", "30"})},
      {"VOLMA", list({"5", "10", "20", "30"})},
  });
}

// The volume entry is "VOL" here but "VOLMA" among the default cycles, so a name from this list is
// not always a key of that dictionary.
fnd::Value defaultTecIndexArray() {
  fnd::Value array = fnd::Value::array();
  for (const char* name : {"MA", "VOL", "MACD", "KDJ", "RSI", "BIAS", "CCI", "W&R", "BOLL", "DMA"}) {
    array.append(fnd::Value(name));
  }
  return array;
}

// Splits off the next dot-separated component of a version text.
std::string_view nextComponent(std::string_view& rest) {
  size_t dot = rest.find('.');
  // With no dot left, `dot` is npos and substr takes the whole rest. An exhausted text yields an
  // empty component, which lets a short version be compared with a longer one.
  std::string_view part = rest.substr(0, dot);
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

// Orders by the leading number first and by the remaining text second. For "10b" against "10a" the
// numbers tie and the text gives 1; a bare "10" sorts before "10b" because the empty text is
// smaller.
int compareComponent(std::string_view a, std::string_view b) {
  auto digitsOf = [](std::string_view s) {
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    return n;
  };
  size_t da = digitsOf(a), db = digitsOf(b);
  std::string_view na = a.substr(0, da), nb = b.substr(0, db);
  // Compare the leading numbers without converting them, so long digit runs cannot overflow.
  while (!na.empty() && na.front() == '0') na.remove_prefix(1);
  while (!nb.empty() && nb.front() == '0') nb.remove_prefix(1);
  // With leading zeros gone, the longer digit run is the larger number: "10" beats "9" by 2 digits
  // to 1. Equal lengths can then be compared as text. "0" and a missing component both shrink to
  // nothing here and so count as equal.
  if (na.size() != nb.size()) return na.size() < nb.size() ? -1 : 1;
  if (int c = na.compare(nb); c != 0) return c < 0 ? -1 : 1;
  int c = a.substr(da).compare(b.substr(db));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace YRKAppContext_detail

int YRKCompareVersionText(std::string_view a, std::string_view b) {
  // Runs until both texts are used up, not just the shorter one. For "1.2" against "1.2.0" the
  // third round compares an empty component with "0", finds them equal and the answer is 0;
  // against "1.2.1" the same round gives -1.
  while (!a.empty() || !b.empty()) {
    int c = YRKAppContext_detail::compareComponent(YRKAppContext_detail::nextComponent(a),
                                                   YRKAppContext_detail::nextComponent(b));
    if (c != 0) return c;
  }
  return 0;
}

// Nothing is cached, so each call finds and parses the file again. A property list whose root is
// not a dictionary is treated like a missing file.
fnd::Value YRKServerConfig() {
  auto path = fnd::Bundle::main().pathForResource("ServerConfig", "plist");
  if (!path) return fnd::Value();
  fnd::Value config = fnd::plist::readFile(*path);
  return config.isDictionary() ? config : fnd::Value();
}

fnd::Value YRKConfiguredSetting(const std::string& key) {
  fnd::Value value = fnd::UserDefaults::standard().objectForKey(key);
  // Only a nil value falls through to the configuration. An empty text stored in the user defaults
  // still wins, and YRKConfiguredServer then answers the loopback address even if the
  // configuration names a server.
  if (!value.isNil()) return value;
  return YRKServerConfig()[key];
}

std::string YRKConfiguredServer(const std::string& key) {
  std::string base = YRKConfiguredSetting(key).stringValue();
  if (base.empty()) base = "http://127.0.0.1";
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

// The stored choice has no effect on a new process by itself; only the setter passes it to the
// application, so the getter's answer is sent through the setter once.
YRKAppContext::YRKAppContext() {
  // Applies the stored screen-lock choice (storing its default on first use).
  setAutoLockDevice(autoLockDevice());
  // The input channel starts as this device's own channel number until setInputChannelId replaces
  // it. Where no number is stored yet, this call makes one, so building the context can write to
  // the keychain.
  inputChannelId_ = channelNo();
}

YRKAppContext& YRKAppContext::sharedYRKAppContext() {
  // The language runs this initialisation once even when several threads arrive together. The
  // constructor must not call sharedYRKAppContext, directly or through a helper, because
  // re-entering the initialisation is undefined behaviour.
  static YRKAppContext* shared = new YRKAppContext();  // lives for the whole run
  return *shared;
}

std::string YRKAppContext::terminalId() const { return YRKServerConfig()["TerminalId"].stringValue(); }

std::string YRKAppContext::currentVersionNum() const {
  return fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
}

std::string YRKAppContext::urlScheme() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The optional separates "not read yet" from "read and empty", so an empty scheme is remembered
  // too and not looked up again.
  if (!urlScheme_) {
    fnd::Value types = fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleURLTypes");
    urlScheme_ = types.at(0)["CFBundleURLSchemes"].at(0).stringValue();
  }
  return *urlScheme_;
}

std::string YRKAppContext::deviceUnionId() const {
  auto& keychain = fnd::Keychain::shared();
  using YRKAppContext_detail::kDeviceUnionAccount;
  using YRKAppContext_detail::kDeviceUnionService;
  // An empty item counts as missing and is replaced by a new UUID. This identifier is independent
  // of deviceId: it has its own service and account, and the UUID keeps its dashes.
  if (auto stored = keychain.string(kDeviceUnionService, kDeviceUnionAccount); stored && !stored->empty()) {
    return *stored;
  }
  std::string fresh = fnd::uuidString();
  keychain.setString(kDeviceUnionService, kDeviceUnionAccount, fresh);
  return fresh;
}

std::string YRKAppContext::deviceToken() const { return YRKApnsPushModule::sharedInstance().deviceToken(); }
void YRKAppContext::setDeviceToken(const std::string& token) { YRKApnsPushModule::sharedInstance().setDeviceToken(token); }

bool YRKAppContext::isInstalled() const { return fnd::fs::isFile(YRKAppContext_detail::userPlistPath()); }

bool YRKAppContext::isNeedToUpdate() const {
  // The cast gives null both when no answer has been stored and when the stored object has another
  // type; either way no update is known. The local pointer also keeps the answer alive while
  // `fresh` refers into it.
  auto info = std::dynamic_pointer_cast<MRDPackageData1000>(schdInfo());
  if (!info) return false;
  const std::string& fresh = info->freshVersionNum();
  std::string running = currentVersionNum();
  if (fresh.empty() || running.empty()) return false;
  return YRKCompareVersionText(fresh, running) > 0;
}

bool YRKAppContext::isFirstTimeUseThisVersion() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (firstTimeUseThisVersion_) return *firstTimeUseThisVersion_;
  auto& defaults = fnd::UserDefaults::standard();
  std::string running = fnd::Bundle::main().objectForInfoDictionaryKey("CFBundleShortVersionString").stringValue();
  auto last = defaults.stringForKey("kAppLastVersion");
  // A stored version equal to or newer than the running one gives false, so going from "2.0" back
  // to "1.9" is not a first use. The comparison has to come before the store below, which would
  // otherwise leave the running version compared with itself.
  firstTimeUseThisVersion_ = !last || YRKCompareVersionText(*last, running) < 0;
  defaults.setString(running, "kAppLastVersion");
  defaults.synchronize();
  return *firstTimeUseThisVersion_;
}

bool YRKAppContext::isFirstLaunchApp() {
  auto& defaults = fnd::UserDefaults::standard();
  // The stored mark means "already launched", so a missing key, read as false, is the first
  // launch. The answer is not kept for the run: the first caller gets true and later callers in
  // the same run get false.
  if (defaults.boolForKey("kAppFirstLaunch")) return false;
  defaults.setBool(true, "kAppFirstLaunch");
  defaults.synchronize();
  return true;
}

int32_t YRKAppContext::predictDeviceType() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (predictDeviceType_) return *predictDeviceType_;
  int32_t type = 0;
  if (fnd::Device::current().userInterfaceIdiom() == fnd::UserInterfaceIdiom::Phone) {
    gfx::Rect bounds = ui::Screen::main().bounds();
    // Taking the longer side makes the result independent of the orientation at the time of the
    // first call, whose answer is then kept.
    double longer = std::max(bounds.width(), bounds.height());
    // Known lengths are matched exactly, so other values above 568, such as 600 or 812, give 5.
    type = longer < 568 ? 1 : longer == 568 ? 2 : longer == 667 ? 3 : longer == 736 ? 4 : 5;
  }
  predictDeviceType_ = type;
  return type;
}

std::string YRKAppContext::inputChannelId() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The text is copied out under the lock; a reference would let a caller read it while a setter
  // on another thread replaces it.
  return inputChannelId_;
}
void YRKAppContext::setInputChannelId(const std::string& id) {
  std::lock_guard<std::mutex> lock(mutex_);
  inputChannelId_ = id;
}
std::string YRKAppContext::inputChannelCallBack() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return inputChannelCallBack_;
}
void YRKAppContext::setInputChannelCallBack(const std::string& callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  inputChannelCallBack_ = callback;
}

// ---- user defaults ----

void YRKAppContext::storeDefault(const char* key, const fnd::Value& value) const {
  // Const although it writes, because the const getters use it to store their defaults.
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(value, key);
  defaults.synchronize();
}

bool YRKAppContext::defaultsBool(const char* key, bool fallback) const {
  fnd::Value stored = fnd::UserDefaults::standard().objectForKey(key);
  // A value that is not a number, such as a text, is overwritten by the fallback. Since the first
  // read stores the fallback, changing a default in the code later does not reach users whose
  // store already holds the old one.
  if (stored.isNumber()) return stored.boolValue();
  storeDefault(key, fnd::Value(fallback));
  return fallback;
}

int64_t YRKAppContext::defaultsInteger(const char* key, int64_t fallback) const {
  fnd::Value stored = fnd::UserDefaults::standard().objectForKey(key);
  // A stored number is returned as it is, 0 included; the fallback covers only a missing or
  // wrongly typed value.
  if (stored.isNumber()) return stored.intValue();
  storeDefault(key, fnd::Value(fallback));
  return fallback;
}

bool YRKAppContext::showTjZhuBo() const { return defaultsBool("KeyForTJZB", true); }
void YRKAppContext::setShowTjZhuBo(bool on) { storeDefault("KeyForTJZB", fnd::Value(on)); }
bool YRKAppContext::showMinuteRB() const { return defaultsBool("KeyForMinuteRB", true); }
void YRKAppContext::setShowMinuteRB(bool on) { storeDefault("KeyForMinuteRB", fnd::Value(on)); }
bool YRKAppContext::autoLockDevice() const { return defaultsBool("KeyForAutoLockDevice", true); }
void YRKAppContext::setAutoLockDevice(bool on) {
  storeDefault("KeyForAutoLockDevice", fnd::Value(on));
  // True disables the idle timer, so "on" means that the screen stays awake, the reverse of what
  // the name suggests.
  ui::Application::sharedApplication().setIdleTimerDisabled(on);
}
bool YRKAppContext::autoSyncSelfStockList() const { return defaultsBool("KeyForAutoSyncSelfStockList", false); }
void YRKAppContext::setAutoSyncSelfStockList(bool on) { storeDefault("KeyForAutoSyncSelfStockList", fnd::Value(on)); }
bool YRKAppContext::showUserPhotoInWiFi() const { return defaultsBool("KeyShowUserPhotoInWiF", false); }
void YRKAppContext::setShowUserPhotoInWiFi(bool on) { storeDefault("KeyShowUserPhotoInWiF", fnd::Value(on)); }
bool YRKAppContext::showMsgNotice() const { return defaultsBool("KeyForShowMsgNotice", true); }
void YRKAppContext::setShowMsgNotice(bool on) { storeDefault("KeyForShowMsgNotice", fnd::Value(on)); }
bool YRKAppContext::showHomeLatest() const {
  fnd::Value stored = fnd::UserDefaults::standard().objectForKey("showHomeLatest");
  // Bypasses defaultsBool so that reading leaves the store untouched; a user who never set the
  // switch follows whatever default stands here.
  return stored.isNumber() ? stored.boolValue() : true;
}
void YRKAppContext::setShowHomeLatest(bool on) { storeDefault("showHomeLatest", fnd::Value(on)); }

int64_t YRKAppContext::refreshRateForStockList() const { return defaultsInteger("KeyForStockListRefreshRate", 15); }
void YRKAppContext::setRefreshRateForStockList(int64_t s) { storeDefault("KeyForStockListRefreshRate", fnd::Value(s)); }
int64_t YRKAppContext::refreshRateForMinutes() const { return defaultsInteger("KeyForMinutesRefreshRate", 15); }
void YRKAppContext::setRefreshRateForMinutes(int64_t s) { storeDefault("KeyForMinutesRefreshRate", fnd::Value(s)); }
int64_t YRKAppContext::refreshRateForKLine() const { return defaultsInteger("KeyForKLineRefreshRate", 15); }
void YRKAppContext::setRefreshRateForKLine(int64_t s) { storeDefault("KeyForKLineRefreshRate", fnd::Value(s)); }
int64_t YRKAppContext::refreshRateForHomeList() const { return defaultsInteger("KeyForHomeListRefreshRate", 5); }
void YRKAppContext::setRefreshRateForHomeList(int64_t s) { storeDefault("KeyForHomeListRefreshRate", fnd::Value(s)); }

std::vector<int64_t> YRKAppContext::pushSetting() const {
  fnd::Value stored = fnd::UserDefaults::standard().objectForKey("kPushSetting");
  // An empty stored array is a valid choice of no categories and is not replaced by the default.
  // The two default lists below must stay alike: the first call answers one, later calls read back
  // the other.
  if (!stored.isArray()) {
    storeDefault("kPushSetting", fnd::Value::array({0, 1, 2, 3, 5}));
    return {0, 1, 2, 3, 5};
  }
  std::vector<int64_t> categories;
  for (const fnd::Value& item : stored.items()) {
    // Elements of other kinds are skipped and not read as 0, because 0 is itself a category in the
    // default list.
    if (item.isNumber() || item.isString()) categories.push_back(item.intValue());
  }
  return categories;
}

void YRKAppContext::setPushSetting(const std::vector<int64_t>& categories) {
  fnd::Value array = fnd::Value::array();
  for (int64_t c : categories) array.append(fnd::Value(c));
  storeDefault("kPushSetting", array);
}

int32_t YRKAppContext::maxMAWithArray(const fnd::Value& cycles) {
  // Starting from 0 means negative cycles never win. The default "MA" list of "5", "10", "20",
  // "30" gives 30.
  int64_t largest = 0;
  for (const fnd::Value& item : cycles.items()) largest = std::max(largest, item.intValue());
  // Clamped before narrowing, so a huge entry becomes INT32_MAX and does not wrap to a negative
  // number.
  return static_cast<int32_t>(std::min<int64_t>(largest, INT32_MAX));
}

fnd::Value YRKAppContext::tecIndexCycles() {
  // maxMA_ is derived only on the first load below, so unless a setter has run, maxMA() answers 0
  // until this method has been called once.
  if (tecIndexCycles_.isDictionary()) return tecIndexCycles_;
  fnd::Value stored = fnd::UserDefaults::standard().dictionaryForKey("KeyForTecIndexCycles");
  if (stored.isDictionary()) {
    // The deep copy gives this context containers of its own to change in place, apart from what
    // the store returned.
    tecIndexCycles_ = stored.deepCopy();
    maxMA_.store(maxMAWithArray(tecIndexCycles_["MA"]));
  } else {
    tecIndexCycles_ = YRKAppContext_detail::defaultTecIndexCycles();
    maxMA_.store(30);
    storeDefault("KeyForTecIndexCycles", tecIndexCycles_);
  }
  return tecIndexCycles_;
}

void YRKAppContext::setTecIndexCycles(const fnd::Value& cycles, const std::string& key) {
  // `all` shares its contents with the cached dictionary, so the change below is visible at once
  // to holders of an earlier answer. The cycles themselves are copied, which keeps later edits to
  // the caller's array out of the settings.
  fnd::Value all = tecIndexCycles();
  all.set(fnd::Value(key), cycles.copy());
  storeDefault("KeyForTecIndexCycles", all);
  // Only "MA" feeds maxMA_; a change to "VOLMA" or another indicator leaves it alone.
  if (key == "MA") maxMA_.store(maxMAWithArray(cycles));
}

fnd::Value YRKAppContext::tecIndexArray() {
  if (tecIndexArray_.isArray()) return tecIndexArray_;
  fnd::Value stored = fnd::UserDefaults::standard().arrayForKey("KeyForTecAndMAIndexArray");
  tecIndexArray_ = stored.isArray() ? stored.deepCopy() : YRKAppContext_detail::defaultTecIndexArray();
  // On first use this stores the default order; a list that came from the store is written back
  // unchanged.
  saveTecIndexArray();
  return tecIndexArray_;
}

void YRKAppContext::saveTecIndexArray() {
  // Does nothing before tecIndexArray has built the list, so an early save cannot overwrite the
  // stored order with an absent value.
  if (tecIndexArray_.isArray()) storeDefault("KeyForTecAndMAIndexArray", tecIndexArray_);
}

// ---- user.plist ----

fnd::Value YRKAppContext::userPreferenceLocked() const {
  // The caller must hold mutex_. A missing or damaged file leaves an empty dictionary in the
  // cache, so the file is not read again. The returned value shares its contents with userPlist_,
  // and saveAttributeWithKey relies on that to change the cache.
  if (!userPlist_.isDictionary()) {
    fnd::Value loaded = fnd::plist::readFile(YRKAppContext_detail::userPlistPath());
    userPlist_ = loaded.isDictionary() ? loaded : fnd::Value::dictionary();
  }
  return userPlist_;
}

fnd::Value YRKAppContext::userPreference(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return userPreferenceLocked()[key];
}

bool YRKAppContext::saveAttributeWithKey(const std::string& key, const fnd::Value& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  fnd::Value prefs = userPreferenceLocked();
  // This changes the cached dictionary before the file is written, so getters see the new value
  // even if the write fails, and the next successful save carries it along. The lock stays held
  // through the write, so two saves cannot overlap.
  prefs.set(fnd::Value(key), value);
  if (!fnd::plist::writeFile(YRKAppContext_detail::userPlistPath(), prefs)) {
    CMLOG(CMLogLevelError, "sysnchronized user preference failed");
    return false;
  }
  return true;
}

int32_t YRKAppContext::subExtend() const { return static_cast<int32_t>(userPreference("SubExtend").intValue()); }
void YRKAppContext::setSubExtend(int32_t v) { saveAttributeWithKey("SubExtend", fnd::Value(int64_t{v})); }

std::optional<std::string> YRKAppContext::bindMobile() const {
  fnd::Value v = userPreference("kBindMobile");
  // No value, or one of another type, gives nullopt, which keeps "never bound" apart from a text.
  return v.isString() ? std::optional<std::string>(v.str()) : std::nullopt;
}
void YRKAppContext::setBindMobile(const std::string& mobile) {
  if (!mobile.empty()) saveAttributeWithKey("kBindMobile", fnd::Value(mobile));
}
int32_t YRKAppContext::pzzjFontSize() const {
  int64_t size = userPreference("kPzzjFontSizeKey").intValue();
  // A missing entry reads as 0, so 0 cannot be kept as a size and stands for "not set".
  return size == 0 ? 16 : static_cast<int32_t>(size);
}
void YRKAppContext::setPzzjFontSize(int32_t size) { saveAttributeWithKey("kPzzjFontSizeKey", fnd::Value(int64_t{size})); }
int64_t YRKAppContext::selfVerNum() const { return userPreference("kSelfVersionNumKey").intValue(); }
void YRKAppContext::setSelfVerNum(int64_t version) { saveAttributeWithKey("kSelfVersionNumKey", fnd::Value(version)); }
std::optional<std::string> YRKAppContext::lastUserName() const {
  fnd::Value v = userPreference("lastUserNameKey");
  return v.isString() ? std::optional<std::string>(v.str()) : std::nullopt;
}
void YRKAppContext::setLastUserName(const std::string& name) { saveAttributeWithKey("lastUserNameKey", fnd::Value(name)); }
int32_t YRKAppContext::exRightType() const {
  fnd::Value v = userPreference("exRightType");
  // Absence is tested by type and not by comparing with 0, so a stored 0 is returned as a real
  // choice and does not turn into 2.
  return v.isNumber() ? static_cast<int32_t>(v.intValue()) : 2;
}
void YRKAppContext::setExRightType(int32_t type) { saveAttributeWithKey("exRightType", fnd::Value(int64_t{type})); }

namespace YRKAppContext_detail {
uint32_t level2Type(const fnd::Value& v, uint32_t fallback) {
  // A stored 0 is kept here as well; the fallback, which differs between the getters, applies only
  // when no number is stored.
  return v.isNumber() ? static_cast<uint32_t>(v.uintValue()) : fallback;
}
}  // namespace YRKAppContext_detail

uint32_t YRKAppContext::stockKLineLevel2Type() const {
  return YRKAppContext_detail::level2Type(userPreference("stockKLineLevel2Type"), 7);
}
void YRKAppContext::setStockKLineLevel2Type(uint32_t t) { saveAttributeWithKey("stockKLineLevel2Type", fnd::Value(uint64_t{t})); }
uint32_t YRKAppContext::indexKLineLevel2Type() const {
  return YRKAppContext_detail::level2Type(userPreference("indexKLineLevel2Type"), 7);
}
void YRKAppContext::setIndexKLineLevel2Type(uint32_t t) { saveAttributeWithKey("indexKLineLevel2Type", fnd::Value(uint64_t{t})); }
uint32_t YRKAppContext::stockMinuteLevel2Type() const {
  return YRKAppContext_detail::level2Type(userPreference("stockMinuteLevel2Type"), 1);
}
void YRKAppContext::setStockMinuteLevel2Type(uint32_t t) { saveAttributeWithKey("stockMinuteLevel2Type", fnd::Value(uint64_t{t})); }
uint32_t YRKAppContext::indexMinuteLevel2Type() const {
  return YRKAppContext_detail::level2Type(userPreference("indexMinuteLevel2Type"), 3);
}
void YRKAppContext::setIndexMinuteLevel2Type(uint32_t t) { saveAttributeWithKey("indexMinuteLevel2Type", fnd::Value(uint64_t{t})); }

// ---- channel number ----

std::string YRKAppContext::channelNo() const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!channelNo_.empty()) return channelNo_;
  }
  // The lock has to be released before this call: deviceId reaches userPreference, and possibly
  // saveAttributeWithKey, which take the same mutex, and locking a std::mutex twice on one thread
  // is undefined behaviour, typically a deadlock.
  std::string id = deviceId();
  std::lock_guard<std::mutex> lock(mutex_);
  channelNo_ = id;
  return channelNo_;
}

std::string YRKAppContext::deviceId() const {
  // Looks in the keychain first, then in user.plist, and makes a new number only when both lack
  // one. The item is found by these two configured names, so changing either in the configuration
  // hides a number stored under the old ones.
  const std::string service =
      YRKAppContext_detail::configText("KeychainGroup", YRKAppContext_detail::kDefaultKeychainGroup) + ".DeviceID";
  const std::string account =
      YRKAppContext_detail::configText("KeychainAccount", YRKAppContext_detail::kDefaultKeychainAccount);
  auto& keychain = fnd::Keychain::shared();
  if (auto stored = keychain.string(service, account); stored && !stored->empty()) return *stored;
  // The copy in user.plist stems from a run in which the keychain refused the number. It is
  // offered to the keychain again here; the outcome need not be checked, because the copy stays in
  // the file.
  fnd::Value kept = userPreference(YRKAppContext_detail::kDeviceIdKey);
  if (kept.isString() && !kept.str().empty()) {
    keychain.setString(service, account, kept.str());
    return kept.str();
  }

  std::string uuid = fnd::uuidString();
  uuid.erase(std::remove(uuid.begin(), uuid.end(), '-'), uuid.end());
  std::string fresh = YRKServerConfig()["ChannelNo"].stringValue();
  // A UUID text of 36 characters has 32 left without its dashes, and the last 12 are used. With a
  // "ChannelNo" of 4 characters that makes 16, and the loop below adds 3 random digits to reach
  // 19. A prefix of 7 or more gets no padding, and nothing is cut off: 9 characters give 21.
  fresh += uuid.size() > 12 ? uuid.substr(uuid.size() - 12) : uuid;
  std::random_device random;
  std::uniform_int_distribution<uint32_t> any32;
  while (fresh.size() < YRKAppContext_detail::kChannelNoLength) fresh += static_cast<char>('0' + any32(random) % 10);

  int32_t status = keychain.setString(service, account, fresh);
  if (status != fnd::Keychain::Success) {
    CMLOG(CMLogLevelError, "keychain refused the channel number: %@ %@", fnd::Value(int64_t{status}),
          fnd::Value(fnd::Keychain::statusDescription(status)));
    // Without this copy a refused number would be lost at the end of the run and the next one
    // would make a different number. The cast is needed because this method is const and the save
    // is not; mutex_ is not held here, so the save can take it.
    const_cast<YRKAppContext*>(this)->saveAttributeWithKey(YRKAppContext_detail::kDeviceIdKey, fnd::Value(fresh));
  }
  return fresh;
}

std::shared_ptr<fnd::Object> YRKAppContext::schdInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The caller receives its own shared pointer, so the answer it is reading stays alive even if
  // setSchdInfo stores a newer one meanwhile.
  return schdInfo_;
}

void YRKAppContext::setSchdInfo(std::shared_ptr<fnd::Object> info) {
  std::lock_guard<std::mutex> lock(mutex_);
  schdInfo_ = std::move(info);
}

std::string YRKAppContext::trendSchdAdress() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return trendSchdAdress_;
}

void YRKAppContext::setTrendSchdAdress(const std::string& url) {
  std::lock_guard<std::mutex> lock(mutex_);
  trendSchdAdress_ = url;
}

}  // namespace yrk
