/*
 * Fetches a menu document, archives it whole once its market menu validates, and serves single
 * menus by key from the archived copy or, failing that, from the shipped JSON. refreshMenu works
 * on a global queue and reports through the atomic status_; loadMenu rereads the document on each
 * call and passes the entries through validConfigData, checkedLinks (stored copy alone) and
 * withWholeAddresses. The link check must precede the last step because it judges the link as
 * published. hasNewMenu combines status_ with menuLoadedDict_, and the segment builders turn
 * entries or news nodes into tab items.
 */
#include "YrkMarketConfigManage.h"

#include <algorithm>
#include <cctype>

#include "CMLogMessage.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"
#include "NewsMenuEntity.h"
#include "YRKAppContext.h"
#include "YRKSegmentControl.h"
#include "YRKTokenLinks.h"
#include "YrkCommonRedPointManage+Menu.h"

namespace yrk {

namespace YrkMarketConfigManage_detail {

// Accepts plain digits without sign or spaces. The limit of 18 digits keeps the number inside
// int64_t, whose largest value has 19 digits.
bool isWholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 18) return false;
  // The parameter is unsigned char because std::isdigit has undefined behaviour for negative
  // values, which bytes of UTF-8 text can be as plain char.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// "/wap/a.html" passes. "/" alone is too short, and "//host/a" is refused because a URL starting
// with two slashes names another host.
bool isNewsServerPath(std::string_view urlPath) { return urlPath.size() > 1 && urlPath[0] == '/' && urlPath[1] != '/'; }

// The page-opening functions of the shell's function table (0-134 and the numbered page jumps
// above it), without those that send a message, place a call, write a mail or open any address
// the link names (29, 33, 44, 45).
std::vector<int64_t> defaultFunctionIds() {
  // 135 ids from 0 to 134 less the four left out, plus five single ones, make 136 entries.
  std::vector<int64_t> ids;
  for (int64_t id = 0; id <= 134; ++id)
    if (id != 29 && id != 33 && id != 44 && id != 45) ids.push_back(id);
  for (int64_t id : {135, 144, 171, 172, 195}) ids.push_back(id);
  return ids;
}

}  // namespace YrkMarketConfigManage_detail

YrkMarketConfigManage::YrkMarketConfigManage() = default;
YrkMarketConfigManage::~YrkMarketConfigManage() = default;

YrkMarketConfigManage& YrkMarketConfigManage::sharedInstance() {
  // Created on first use and not destroyed at exit, so a download still running then keeps a valid
  // object behind its `this`.
  static YrkMarketConfigManage* instance = new YrkMarketConfigManage();
  return *instance;
}

void YrkMarketConfigManage::refreshGlobalMenuConfig() { sharedInstance().refreshMenu(); }
bool YrkMarketConfigManage::hasNewMenuConfig(const std::string& menuKey) { return sharedInstance().hasNewMenu(menuKey); }
fnd::Value YrkMarketConfigManage::loadGlobalMenuConfig(const std::string& menuKey) {
  return sharedInstance().loadMenu(menuKey);
}

std::string YrkMarketConfigManage::newsServer() const {
  return newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_;
}

// An empty result means that no path was set and the bundle has no such resource;
// readShippedDocument tests for it.
std::string YrkMarketConfigManage::shippedPath() const {
  if (!shippedPath_.empty()) return shippedPath_;
  return fnd::Bundle::main().pathForResource("sc830", "json").value_or("");
}

std::string YrkMarketConfigManage::storedPath() const {
  return fnd::fs::joinPath(documentsFolder_.empty() ? fnd::Sandbox::documents() : documentsFolder_, kStoredFileName);
}

void YrkMarketConfigManage::refreshMenu(std::function<void(bool stored)> done) {
  // After a stored download the status differs from kNotDownloaded, so later calls in this run
  // return here. A failed download leaves the status as it was, which permits another try.
  if (status_.load() != kNotDownloaded) return;
  // The address and path are worked out on the calling thread and copied into the block, so the
  // worker does not read the string members that the setters can change.
  const std::string url = newsServer() + kMenuDocumentPath;
  const std::string path = storedPath();
  std::weak_ptr<bool> alive = alive_;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([this, alive, url, path, done] {
    std::string error;
    const fnd::Value document = JSONFormatFunc::jsonObjectFromUrl(url, &error);
    bool stored = false;
    const fnd::Value data = document["data"];
    if (document.isDictionary() && data.isDictionary() && data.count() > 0) {
      // A document whose market menu is unusable would leave the market tab without tabs.
      if (validMarketConfigData(document).isNil()) {
        CMLOG(CMLogLevelWarn, "menu config: %@ has no valid \"indexdb\" menu; kept the menu we have", url);
      } else {
        // The archive cannot be written into a folder that does not exist yet, so the folder is
        // made first.
        fnd::fs::createDirectories(fnd::fs::parentPath(path));
        std::string archiveError;
        stored = fnd::archiveRootObject(document, path, &archiveError);
        if (!stored) CMLOG(CMLogLevelWarn, "menu config: could not store %@: %@", path, archiveError);
      }
    } else if (error.empty()) {
      // Reached when the text was read without an error but has no usable "data".
      CMLOG(CMLogLevelInfo, "menu config: %@ is no menu document (no \"data\" object)", url);
    }
    // Set after the archive is on disk. A caller that sees kDownloaded and calls loadMenu
    // therefore finds the new document and not the copy from an earlier run.
    if (stored && !alive.expired()) status_.store(kDownloaded);
    if (!done) return;
    // The caller's block runs on the main queue, and is dropped if the manager has gone by the
    // time its turn comes.
    fnd::DispatchQueue::mainQueue().async([alive, done, stored] {
      if (!alive.expired()) done(stored);
    });
  });
}

bool YrkMarketConfigManage::hasNewMenu(const std::string& menuKey) const {
  return status_.load() == kDownloaded && !menuLoadedDict_.hasKey(fnd::Value(menuKey));
}

fnd::Value YrkMarketConfigManage::readStoredDocument() const {
  const fnd::Value document = fnd::unarchiveValueWithFile(storedPath());
  // An archive of some other kind of value counts as no stored copy, which sends loadMenu to the
  // shipped document.
  return document.isDictionary() ? document : fnd::Value();
}

fnd::Value YrkMarketConfigManage::readShippedDocument() const {
  const std::string path = shippedPath();
  if (path.empty()) {
    CMLOG(CMLogLevelWarn, "menu config: the shipped %@ is missing", std::string(kStoredFileName));
    return {};
  }
  std::string error;
  return JSONFormatFunc::jsonObjectFromFilePath(path, &error);
}

fnd::Value YrkMarketConfigManage::loadMenu(const std::string& menuKey) {
  CMLOG(CMLogLevelDebug, "----loadGlobalMenuConfig");
  const fnd::Value stored = readStoredDocument();
  if (stored.isDictionary()) {
    // Marked before validation, so hasNewMenu turns false even if the stored menu proves invalid
    // and the shipped one is returned. A copy left by an earlier run is not marked, since nothing
    // arrived in this run.
    if (status_.load() == kDownloaded) menuLoadedDict_.set(fnd::Value(menuKey), fnd::Value(int64_t(0)));
    const fnd::Value menu = checkedLinks(validConfigData(stored, menuKey));
    // Nil alone leads to the shipped menu. If the link check drops every entry, the result is an
    // empty array and is returned as such.
    if (!menu.isNil()) return withWholeAddresses(menu);
    CMLOG(CMLogLevelWarn, "menu config: the stored menu \"%@\" is not valid; the shipped one is used", menuKey);
  }
  return withWholeAddresses(validConfigData(readShippedDocument(), menuKey));
}

fnd::Value YrkMarketConfigManage::validConfigData(const fnd::Value& document, const std::string& menuKey) {
  if (!document.isDictionary() || document.count() == 0) return {};
  const fnd::Value data = document["data"];
  if (!data.isDictionary() || data.count() == 0) return {};
  const fnd::Value menu = data[menuKey];
  if (!menu.isArray() || menu.count() == 0) return {};
  fnd::Value entries = fnd::Value::array();
  for (const fnd::Value& entry : menu.items()) {
    if (!entry.isDictionary()) return {};
    entries.append(entry);
  }
  return entries;
}

std::vector<int64_t> YrkMarketConfigManage::allowedFunctionIds() {
  const fnd::Value configured = YRKConfiguredSetting("MenuFunctionIds");
  // A configured array replaces the default list instead of adding to it: [40] allows 40 and
  // nothing else, and an empty array allows no function at all. Elements that are not numbers are
  // skipped.
  if (!configured.isArray()) return YrkMarketConfigManage_detail::defaultFunctionIds();
  std::vector<int64_t> ids;
  for (const fnd::Value& id : configured.items())
    if (id.isNumber()) ids.push_back(id.intValue());
  return ids;
}

bool YrkMarketConfigManage::isAllowedMenuLink(int64_t type, std::string_view urlPath) {
  namespace d = YrkMarketConfigManage_detail;
  if (urlPath.empty()) return true;  // nothing to open
  // For type 3, "126" is looked up as a function id. Text that is not a whole number falls through
  // to the address rules, so a function entry may also carry an https address or a server path.
  if (type == kTypeFunctionLink && d::isWholeNumber(urlPath)) {
    const auto ids = allowedFunctionIds();
    return std::find(ids.begin(), ids.end(), fnd::Value(std::string(urlPath)).intValue()) != ids.end();
  }
  return d::isNewsServerPath(urlPath) || YRKTokenLinks::mayCarryToken(urlPath, YRKTokenLinks::tokenHosts());
}

fnd::Value YrkMarketConfigManage::checkedLinks(const fnd::Value& entries) {
  if (entries.isNil()) return entries;
  // "urlPath" of the market and trade pages (a function link by its type); "linkurl" of the news
  // menu nodes (always an address).
  const auto keep = [](const fnd::Value& entry) {
    for (const char* key : {"urlPath", "linkurl"}) {
      if (!entry.hasKey(fnd::Value(key))) continue;
      const std::string link = entry.stringFor(key);
      // "linkurl" is checked with type 0, so a bare number there is not taken for a function id.
      if (isAllowedMenuLink(std::string_view(key) == "urlPath" ? entry.intFor("type") : 0, link)) continue;
      CMLOG(CMLogLevelWarn, "menu config: dropped the page \"%@\": its link %@ is not allowed",
            entry.stringFor("name") + entry.stringFor("navigationname"), link);
      return false;
    }
    return true;
  };
  fnd::Value checked = fnd::Value::array();
  for (const fnd::Value& entry : entries.items()) {
    // An entry whose own link fails goes with all its pages; otherwise its pages are judged one by
    // one below.
    if (!keep(entry)) continue;
    const fnd::Value pages = entry["subnames"];
    if (!pages.isArray()) {
      checked.append(entry);
      continue;
    }
    fnd::Value kept = fnd::Value::array();
    for (const fnd::Value& page : pages.items())
      if (!page.isDictionary() || keep(page)) kept.append(page);
    // The filtered page list goes into a copy, which leaves the entry passed in unchanged.
    fnd::Value copy = entry.copy();
    copy.set(fnd::Value("subnames"), kept);
    checked.append(copy);
  }
  return checked;
}

fnd::Value YrkMarketConfigManage::withWholeAddresses(const fnd::Value& entries) const {
  if (entries.isNil()) return entries;
  const std::string base = newsServer();
  const auto whole = [&](const fnd::Value& entry) {
    // `made` stays the entry itself until a link has to change. The sameAs test then copies it
    // once, so a second changed key adds to that copy instead of starting a new one.
    fnd::Value made = entry;
    for (const char* key : {"urlPath", "linkurl"}) {
      const std::string link = entry.stringFor(key);
      if (!entry.isDictionary() || !YrkMarketConfigManage_detail::isNewsServerPath(link)) continue;
      if (made.sameAs(entry)) made = entry.copy();
      made.set(fnd::Value(key), fnd::Value(base + link));
    }
    return made;
  };
  fnd::Value out = fnd::Value::array();
  for (const fnd::Value& entry : entries.items()) {
    fnd::Value made = whole(entry);
    const fnd::Value pages = entry["subnames"];
    if (pages.isArray()) {
      fnd::Value madePages = fnd::Value::array();
      for (const fnd::Value& page : pages.items()) madePages.append(whole(page));
      // whole() may already have returned a copy with a completed link; copying `entry` again
      // would lose it, so the copy is made just when none exists yet.
      if (made.sameAs(entry)) made = entry.copy();
      made.set(fnd::Value("subnames"), madePages);
    }
    out.append(made);
  }
  return out;
}

std::vector<std::shared_ptr<YRKSegmentConfig>> YrkMarketConfigManage::generateSegmentsLayer(const fnd::Value& entries,
                                                                                           int64_t layer) {
  std::vector<std::shared_ptr<YRKSegmentConfig>> segments;
  for (const fnd::Value& entry : entries.items()) {
    auto segment = std::make_shared<YRKSegmentConfig>();
    segment->setText(JSONFormatFunc::strValueForKey(layer == 1 ? "fname" : "name", entry));
    segment->setCountID(entry.intFor("countid"));
    // The red point is looked up once, here; a later change in the store shows after the segments
    // are built again.
    segment->setHasRedpoint(YrkCommonRedPointManage_Menu::menuHasRedpoint(segment->countID()));
    segments.push_back(std::move(segment));
  }
  return segments;
}

std::vector<std::shared_ptr<YRKSegmentConfig>> YrkMarketConfigManage::generateSegments(
    const std::vector<std::shared_ptr<NewsMenuEntity>>& nodes) {
  std::vector<std::shared_ptr<YRKSegmentConfig>> segments;
  for (const auto& node : nodes) {
    // Null nodes are skipped, so the result can be shorter than `nodes` and positions need not
    // match.
    if (!node) continue;
    auto segment = std::make_shared<YRKSegmentConfig>();
    segment->setText(JSONFormatFunc::formatJsonValue(node->navigationname()));
    segment->setCountID(node->countId());
    segment->setHasRedpoint(YrkCommonRedPointManage_Menu::menuHasRedpoint(node->countId()));
    segments.push_back(std::move(segment));
  }
  return segments;
}

}  // namespace yrk
