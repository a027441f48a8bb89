/*
 * Keeps the live configuration current: it starts from the archive or the shipped default, then
 * fetches a newer document once the market server connects. The fetch runs on a global queue and
 * hands its outcome to finishFetch on the main queue, where the members change, so they need no
 * lock. bNeedFetchConfig_, fetching_ and retryScheduled_ together decide whether a connection or a
 * timer may start another fetch. Callbacks that can outlive the source hold it weakly.
 */
#include "YRKTovraDataSource.h"

#include <mutex>

#include "CMLogMessage.h"
#include "DLMsgCenterModuleBase.h"
#include "Foundation/Bundle.h"
#include "Foundation/Dispatch.h"
#include "Foundation/FileSystem.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Sandbox.h"
#include "JSONFormatFunc.h"

namespace yrk {

YRKTovraDataSource::Options YRKTovraDataSource::Options::fromConfiguration() {
  Options o;
  o.policy = YRKLiveFetch::Policy::fromConfiguration();
  o.archivePath = fnd::Sandbox::documents() + "/" + kArchiveName;
  o.defaultCopyPath = fnd::fs::joinPath(fnd::Bundle::main().resourcePath(), kDefaultCopy);
  return o;
}

YRKTovraDataSource::YRKTovraDataSource(Options options) : options_(std::move(options)) {}

// A factory is needed because the observer's weak pointer requires a shared owner, which does not
// exist yet inside the constructor. Nothing is fetched here; the first connection does that.
std::shared_ptr<YRKTovraDataSource> YRKTovraDataSource::create(Options options) {
  auto source = std::shared_ptr<YRKTovraDataSource>(new YRKTovraDataSource(std::move(options)));
  std::weak_ptr<YRKTovraDataSource> weak = source;
  source->connectObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kDLDataManagementDidConnectToMarketServer, nullptr, [weak](const fnd::Notification&) {
        if (auto self = weak.lock()) self->handleConnectToMarketServer();
      });
  fnd::Value document = fnd::unarchiveValueWithFile(source->options_.archivePath);
  if (!document.isDictionary() || document.count() == 0) {
    std::string error;
    document = JSONFormatFunc::jsonObjectFromFilePath(source->options_.defaultCopyPath, &error);
  }
  // When neither file yields a dictionary the value stays absent, and the split below gives an
  // empty segment list.
  source->config_ = document.isDictionary() ? document : fnd::Value();
  source->processTovraCfg();
  source->bNeedFetchConfig_ = true;
  return source;
}

namespace tovra_data_source_detail {

// Allocated once and not deleted, so it outlives static destruction at exit.
std::shared_ptr<YRKTovraDataSource>& installed() {
  static auto* kept = new std::shared_ptr<YRKTovraDataSource>();
  return *kept;
}

}  // namespace tovra_data_source_detail

// An installed source wins over the shared one, which is then not even created. The returned
// reference does not own the source, so it must not be kept across setShared.
YRKTovraDataSource& YRKTovraDataSource::sharedInstance() {
  if (auto& installed = tovra_data_source_detail::installed()) return *installed;
  static std::once_flag once;
  static std::shared_ptr<YRKTovraDataSource>* shared = nullptr;
  std::call_once(once, [] { shared = new std::shared_ptr<YRKTovraDataSource>(create()); });
  return **shared;
}

void YRKTovraDataSource::setShared(std::shared_ptr<YRKTovraDataSource> source) {
  tovra_data_source_detail::installed() = std::move(source);
}

YRKTovraDataSource::~YRKTovraDataSource() {
  if (connectObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(connectObserver_);
}

fnd::Value YRKTovraDataSource::headerDic() const {
  const fnd::Value header = config_["header"];
  return header.isDictionary() ? header : fnd::Value();
}

// Accepts the version as text or as a number; any other type counts as no version.
std::optional<std::string> YRKTovraDataSource::headerVer() const {
  const fnd::Value vs = headerDic()["vs"];
  if (vs.isString()) return vs.str();
  if (vs.isNumber()) return YRKWebSocketResponse::textOf(vs);
  return std::nullopt;
}

fnd::Value YRKTovraDataSource::topConfigList() const {
  const fnd::Value data = config_["data"];
  if (!data.isDictionary() || data.count() == 0) return fnd::Value();
  return data["topConfig"];
}

// Entries of types 1, 5, 6, 5 give the segments 1 and 6, and the second 5 as the red-envelope
// entry. Entries that are not dictionaries are dropped.
std::pair<fnd::Value, fnd::Value> YRKTovraDataSource::splitTopConfig(const fnd::Value& topConfig) {
  fnd::Value segments = fnd::Value::array();
  fnd::Value redPacket;
  for (const fnd::Value& entry : topConfig.items()) {
    if (!entry.isDictionary()) continue;
    if (entry["type"].intValue() == kRedPacketType) redPacket = entry;
    else segments.append(entry);
  }
  return {segments, redPacket};
}

// Segments are replaced each time, even by an empty list, while the red-envelope entry changes
// only when the document has one.
void YRKTovraDataSource::processTovraCfg() {
  auto [segments, redPacket] = splitTopConfig(topConfigList());
  segAry_ = segments;
  if (!redPacket.isAbsent()) redPacketCfg_ = redPacket;
}

void YRKTovraDataSource::handleConnectToMarketServer() {
  if (bNeedFetchConfig_) fetchTovraConfig();
}

void YRKTovraDataSource::fetchTovraConfig() {
  if (fetching_) return;
  fetching_ = true;
  std::weak_ptr<YRKTovraDataSource> weak = sharedAs<YRKTovraDataSource>();
  // Path and policy are copied so that the worker touches no members and can finish after the
  // source is gone.
  const std::string archivePath = options_.archivePath;
  const YRKLiveFetch::Policy policy = options_.policy;
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, archivePath, policy] {
    // fetchJson, not fetchAddressJson, since this is a path to be joined to the live server. It
    // has no query, hence no marker, so the token function is not called on this queue.
    YRKLiveFetch::Result result = YRKLiveFetch::fetchJson(kConfigPath, policy);
    std::optional<fnd::Value> document;
    if (!result.error && result.json.isDictionary() && result.json.count() > 0) {
      document = result.json;
      std::string error;
      // A failed write is only logged; the fetched document is still applied.
      if (!fnd::archiveRootObject(*document, archivePath, &error))
        CMLOG(CMLogLevelWarn, "live configuration: archive not written: %@", error);
    } else {
      CMLOG(CMLogLevelInfo, "live configuration: fetch failed: %@",
            result.error ? result.error->message : std::string("not a non-empty object"));
    }
    // Posted on failure too, with no document: finishFetch is what clears fetching_, and without
    // it later fetches would return at once.
    fnd::DispatchQueue::mainQueue().async([weak, document] {
      if (auto self = weak.lock()) self->finishFetch(document);
    });
  });
}

void YRKTovraDataSource::finishFetch(std::optional<fnd::Value> document) {
  fetching_ = false;
  if (document) {
    bNeedFetchConfig_ = false;
    // The order matters: processTovraCfg reads config_, and observers of the notification must
    // find the new entries in place.
    config_ = *document;
    processTovraCfg();
    fnd::NotificationCenter::defaultCenter().post(kConfigChangedNotification, shared_from_this());
    return;
  }
  bNeedFetchConfig_ = true;
  // Keeps one timer pending. If a fetch fails at 0 s and another, started by a connection, fails
  // at 20 s, the single retry still comes at 60 s.
  if (retryScheduled_) return;
  retryScheduled_ = true;
  std::weak_ptr<YRKTovraDataSource> weak = sharedAs<YRKTovraDataSource>();
  fnd::DispatchQueue::mainQueue().after(options_.retryDelay, [weak] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before fetching so that a new failure can set the next timer. The flag below is
    // checked again because a connection may have brought the document meanwhile.
    self->retryScheduled_ = false;
    if (self->bNeedFetchConfig_) self->fetchTovraConfig();
  });
}

// The callback does not hold the source, so the list arrives even if the source is gone. The url
// goes into the list to let it recognise a next address that points back at itself.
void YRKTovraDataSource::fetchVideoList(const std::string& url, ListCompletion completion) {
  YRKLiveFetch::fetchAddressJsonAsync(url, options_.policy, [url, completion](YRKLiveFetch::Result result) {
    if (!completion) return;
    if (result.error) return completion(nullptr, result.error);
    completion(std::make_shared<YRKHpLiveList>(result.json, url), std::nullopt);
  });
}

}  // namespace yrk
