/*
 * Works through a list of dispatch addresses one request at a time until one of them yields trade
 * servers. start sorts the addresses into two URL pools, and both the retry timer and the client's
 * delegate calls lead back to requestServerFromNextAttemper, which draws from those pools. Drawing
 * removes the URL, so the shrinking pools are the only record of what is left to ask. An answer
 * with servers, an empty pool or cancel leaves no timer pending and ends the chain.
 */
#include "WTBrokerServerFetch.h"

#include <ctime>
#include <random>

#include "CMLogMessage.h"
#include "Foundation/Clock.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/RunLoop.h"
#include "Foundation/UserDefaults.h"
#include "MRDPackageData1000.h"
#include "WTUserManagement.h"
#include "YRKAppContext.h"

namespace yrk {

namespace wt_broker_server_fetch_detail {

constexpr char kRetryAction[] = "requestAgain";


}  // namespace wt_broker_server_fetch_detail

namespace bsf = wt_broker_server_fetch_detail;

// The delegate is attached here because the constructor has no shared pointer to itself yet; an
// instance built without create gets no answers from its client.
std::shared_ptr<WTBrokerServerFetch> WTBrokerServerFetch::create(Callbacks callbacks) {
  auto fetch = std::make_shared<WTBrokerServerFetch>();
  fetch->callbacks_ = std::move(callbacks);
  fetch->client_->setDelegate(fetch);
  return fetch;
}

WTBrokerServerFetch::WTBrokerServerFetch() : client_(YRKManageServerModule::create()) {}

WTBrokerServerFetch::~WTBrokerServerFetch() {
  // The run loop knows its pending calls by this raw address, so they are removed before the
  // object goes.
  fnd::RunLoop::main().cancelPerforms(this);
  client_->setDelegate(nullptr);
  client_->cleanRequestData();
}

// A missing record, or one of another type, fails the cast and gives 0; start then prefers the
// addresses whose ipType is 0.
int8_t WTBrokerServerFetch::deviceOperator() {
  auto info = std::dynamic_pointer_cast<MRDPackageData1000>(YRKAppContext::sharedInstance().schdInfo());
  return info ? info->operatorsIP() : 0;
}

int64_t WTBrokerServerFetch::start(const std::string& brokerName, const YRKSecurityListItem::AddressList& servers,
                                   const YRKSecurityListItem::PropertyList& properties) {
  currentName_ = brokerName;
  properties_ = WTUserManagement::copyProperties(properties);
  servers_ = WTUserManagement::copyAddresses(servers);
  fnd::Value archived = fnd::Value::array();
  for (const auto& s : servers_) archived.append(fnd::Value(s));
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setData(fnd::archivedData(archived), kCurrentAddressListKey);
  defaults.synchronize();

  const int8_t mine = deviceOperator();
  same_.clear();
  other_.clear();
  serverDic_ = fnd::Value::dictionary();
  exhaustedTold_ = false;
  for (const auto& s : servers_) {
    // Ports are held as signed 16-bit numbers: 40000 is stored as -25536, and the unsigned cast
    // restores 40000 for the URL.
    const std::string url = "http://" + s->address() + ":" + std::to_string(static_cast<uint16_t>(s->port()));
    // An address without a host makes no URL worth asking: left out, and not counted in the wait.
    if (s->address().empty()) continue;
    (s->ipType() == mine ? same_ : other_).push_back(url);
  }
  // Counted before the first attempt, which already removes a URL. Four addresses, one without a
  // host, give n = 3 and a result of 45. With n = 0, onExhausted runs before start returns.
  const size_t n = same_.size() + other_.size();
  requestServerFromNextAttemper();
  return n < 1 ? static_cast<int64_t>(kAttemptSeconds) : static_cast<int64_t>(kAttemptSeconds) * static_cast<int64_t>(n);
}

void WTBrokerServerFetch::requestServerFromNextAttemper() {
  client_->cleanRequestData();
  getRandServer(same_.empty() ? other_ : same_);
}

void WTBrokerServerFetch::getRandServer(std::vector<std::string>& urls) {
  if (urls.empty()) {
    CMLOG(CMLogLevelInfo, "trade servers of %@: every dispatch server was tried", currentName_);
    if (!exhaustedTold_ && callbacks_.onExhausted) {
      // Set before the call, so a callback that asks for another attempt is not told twice.
      exhaustedTold_ = true;
      callbacks_.onExhausted();
    }
    return;
  }
  std::minstd_rand generator(static_cast<unsigned>(static_cast<int64_t>(fnd::Clock::wall())));
  const size_t index = generator() % urls.size();
  // Taken as a copy, since the erase below would invalidate a reference into the vector.
  const std::string url = urls[index];
  serverDic_.set(fnd::Value(url), fnd::Value(std::to_string(serverDic_[url].intValue() + 1)));
  requestSecurityServerDataWithUrl(url);
  urls.erase(urls.begin() + static_cast<std::ptrdiff_t>(index));
  // The weak pointer keeps a waiting timer from prolonging the fetch's life.
  std::weak_ptr<WTBrokerServerFetch> weak = std::static_pointer_cast<WTBrokerServerFetch>(shared_from_this());
  fnd::RunLoop::main().performAfterDelay(this, bsf::kRetryAction, kAttemptSeconds, [weak] {
    if (auto self = weak.lock()) self->requestAgain();
  });
}

void WTBrokerServerFetch::requestSecurityServerDataWithUrl(const std::string& url) {
  if (url.empty()) return;
  auto& context = YRKAppContext::sharedInstance();
  client_->setDeviceType(context.terminalId());
  client_->setVersion(context.currentVersionNum());
  client_->setChannelId(context.channelNo());
  client_->requestMarketServerDataWithUrl(url, kAttemptSeconds);
}

void WTBrokerServerFetch::requestAgain() { requestServerFromNextAttemper(); }

void WTBrokerServerFetch::cancelRetry() { fnd::RunLoop::main().cancelPerforms(this, bsf::kRetryAction); }

void WTBrokerServerFetch::cancel() {
  cancelRetry();
  client_->cleanRequestData();
}

void WTBrokerServerFetch::manageServerModuleGetTradeServerInfo(YRKManageServerModule&, const fnd::Value& list) {
  // Left pending, the old timer would cut the next attempt short: after an answer at 14 s, the
  // next server would get 1 s.
  cancelRetry();
  if (!list.isArray() || list.count() == 0) {
    // The next attempt starts before onEmptyAnswer is told; after the last server, onExhausted
    // therefore comes first.
    requestServerFromNextAttemper();
    if (callbacks_.onEmptyAnswer) callbacks_.onEmptyAnswer();
    return;
  }
  auto broker = std::make_shared<YRKSecurityListItem>();
  broker->setName(currentName_);
  broker->mutableExtendPropertyData() = WTUserManagement::copyProperties(properties_);
  for (const fnd::Value& entry : list.items()) {
    auto address = std::make_shared<YRKSecurityAddressItem>();
    address->setPort(static_cast<int16_t>(entry["port"].intValue()));
    address->setAddress(entry.stringFor("host"));
    broker->mutableWtAddressList().push_back(address);
  }
  WTUserManagement::saveTradeLoginWTAddressSecurityCompayNameOperationType(WTUserManagement::copyAddresses(broker->wtAddressList()),
                                                                           currentName_, 0);
  if (callbacks_.onServers) callbacks_.onServers(broker);
}

void WTBrokerServerFetch::manageServerModuleRequestServerDataAgain(YRKManageServerModule&, double) {
  // The delay the client proposes is not used: the next dispatch server is asked at once.
  cancelRetry();
  requestServerFromNextAttemper();
}

}  // namespace yrk
