#pragma once
// YrkMarketConfigManage: the global menu configuration. One document, published by the news
// server as "/wap/data/mobileconfig/yTaiSc.json", lists the menus of several screens under menu
// keys in its "data" object: "indexdb" (the market tab's two-level menu), "newsIndex" (news
// navigation) and "transIndex" (trade news). Only these members are read:
//
//   {"data": {"indexdb": [ {"id", "type", "fname", "name", "countid",
//                           "subnames": [ {"id", "type", "name", "countid", "urlPath"} ... ]} ... ],
//             "newsIndex": [ {"subnames": [ news menu nodes ]} ], "transIndex": [ ... ]}}
//
// Page kinds of a "subnames" entry ("type"): 1 and 5 news lists, 3 function link, 4 web page,
// 7 market page (its "id" selects the page).
//
// Where the document comes from, newest first:
//   - downloaded: refreshGlobalMenuConfig fetches the document once per run on the global
//     high-priority queue and stores it whole as the keyed archive "sc830.json" in Documents
//     (the status then becomes kDownloaded). A document is stored only when its "data" is a
//     non-empty object AND its market menu ("indexdb") validates: a document without a usable
//     market menu never replaces the one the tab already has. Anything else leaves no trace but
//     a log line, and the next call downloads again.
//   - shipped: "sc830.json" among the application's configuration files (Config/).
// loadGlobalMenuConfig(key) validates the menu `key` of the stored copy; when there is no
// readable stored copy, or its menu `key` does not validate, the shipped copy's menu is used.
//
// Links from the download are checked (the shipped document is the application's own): a
// page's "urlPath" (market and trade menus) or "linkurl" (news menu nodes) is kept only when it is
//   - a path on the news server ("/..."), or an https address on one of the system's own hosts
//     (the token-host allow-list of YRKTokenLinks); or
//   - for a function link (type 3), a whole number naming a known application function (the
//     setting "MenuFunctionIds", else the page-opening functions of the shell's function table).
// A page entry whose link fails is dropped from its menu, with a log line naming it. Every
// path "/..." of either member is then turned into an address on the configured news server, so
// the pages get whole addresses.
//
// hasNewMenuConfig(key) says whether a document arrived in this run that the caller of `key`
// has not loaded yet: true after the download until loadGlobalMenuConfig(key) read the stored
// copy, then false for the rest of the run.
//
// The class operations work on the shared instance; an instance can be made on its own (tests
// give it another news server, shipped file and documents folder). Threads: the download runs
// on a global queue; loading, validation and segment building on the main thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class NewsMenuEntity;
class YRKSegmentConfig;

class YrkMarketConfigManage {
 public:
  static constexpr char kMenuDocumentPath[] = "/wap/data/mobileconfig/yTaiSc.json";
  static constexpr char kStoredFileName[] = "sc830.json";
  static constexpr char kMarketMenuKey[] = "indexdb";
  static constexpr char kNewsMenuKey[] = "newsIndex";
  static constexpr char kTradeNewsMenuKey[] = "transIndex";
  // downloadGlobalMenuConfigStatus: nothing downloaded in this run / a document stored.
  static constexpr uint64_t kNotDownloaded = 0;
  static constexpr uint64_t kDownloaded = 4;
  // Page kinds of a second-level entry.
  static constexpr int64_t kTypeFunctionLink = 3;
  static constexpr int64_t kTypeWebPage = 4;
  static constexpr int64_t kTypeMarketPage = 7;

  YrkMarketConfigManage();
  ~YrkMarketConfigManage();
  YrkMarketConfigManage(const YrkMarketConfigManage&) = delete;
  YrkMarketConfigManage& operator=(const YrkMarketConfigManage&) = delete;

  static YrkMarketConfigManage& sharedInstance();
  static YrkMarketConfigManage& sharedYrkMarketConfigManage() { return sharedInstance(); }

  // ---- class operations (the shared instance) ----
  static void refreshGlobalMenuConfig();
  static bool hasNewMenuConfig(const std::string& menuKey);
  static fnd::Value loadGlobalMenuConfig(const std::string& menuKey);

  // ---- the same on this instance ----
  // Starts the download unless one succeeded in this run. `done` (optional, main queue) is told
  // whether a document was stored; it is not called when no download starts.
  void refreshMenu(std::function<void(bool stored)> done = {});
  bool hasNewMenu(const std::string& menuKey) const;
  // The validated, checked entry array of the menu (see the top of the file); absent when
  // neither copy has a valid menu of that key.
  fnd::Value loadMenu(const std::string& menuKey);

  // ---- validation ----
  // A new array with the entries of document["data"][menuKey] when the document is a non-empty
  // dictionary, its "data" a non-empty dictionary, the menu a non-empty array and every element
  // a dictionary; absent otherwise (one foreign element fails the whole menu).
  static fnd::Value validConfigData(const fnd::Value& document, const std::string& menuKey);
  static fnd::Value validMarketConfigData(const fnd::Value& document) {
    return validConfigData(document, kMarketMenuKey);
  }

  // ---- segment items ----
  // One item per entry: text "fname" on layer 1, else "name"; count id "countid" (0 when
  // absent); red point from the red-point store.
  static std::vector<std::shared_ptr<YRKSegmentConfig>> generateSegmentsLayer(const fnd::Value& entries,
                                                                              int64_t layer);
  // One item per news menu node: its navigation name and count id.
  static std::vector<std::shared_ptr<YRKSegmentConfig>> generateSegments(
      const std::vector<std::shared_ptr<NewsMenuEntity>>& nodes);

  // ---- link checks (also used by the pages that open a menu's links) ----
  // Whether `urlPath` may be taken from a downloaded menu for an entry of page kind `type`.
  static bool isAllowedMenuLink(int64_t type, std::string_view urlPath);
  // The known application function ids a function link may name.
  static std::vector<int64_t> allowedFunctionIds();

  // ---- fields ----
  uint64_t downloadGlobalMenuConfigStatus() const { return status_.load(); }
  void setDownloadGlobalMenuConfigStatus(uint64_t status) { status_.store(status); }
  // Menu key -> 0 for the keys loaded from the document downloaded in this run.
  const fnd::Value& menuLoadedDict() const { return menuLoadedDict_; }
  // Storage of the red-point records' owner; this class never reads it.
  const fnd::Value& redpointsDict() const { return redpointsDict_; }
  void setRedpointsDict(fnd::Value dict) { redpointsDict_ = std::move(dict); }

  // ---- where things are (defaults: the configured "NewsWebServer", Config/sc830.json,
  //      Documents) ----
  void setNewsServer(std::string base) { newsServer_ = std::move(base); }
  std::string newsServer() const;
  void setShippedPath(std::string path) { shippedPath_ = std::move(path); }
  std::string shippedPath() const;
  void setDocumentsFolder(std::string folder) { documentsFolder_ = std::move(folder); }
  std::string storedPath() const;

 private:
  fnd::Value readStoredDocument() const;
  fnd::Value readShippedDocument() const;
  // Drops page entries whose links fail the checks (downloaded menus only).
  static fnd::Value checkedLinks(const fnd::Value& entries);
  // "/..." addresses on the news server.
  fnd::Value withWholeAddresses(const fnd::Value& entries) const;

  std::atomic<uint64_t> status_{kNotDownloaded};
  fnd::Value menuLoadedDict_ = fnd::Value::dictionary();
  fnd::Value redpointsDict_;
  std::string newsServer_;
  std::string shippedPath_;
  std::string documentsFolder_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace yrk
