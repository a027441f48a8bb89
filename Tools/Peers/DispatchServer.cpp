/*
 * Answers each POSTed station or server-list request with one framed packet built from a
 * configurable answer, or misbehaves as the current fault demands. The handler parses and records
 * the request, copies the shared settings under the mutex, then works on those copies. The setters
 * may therefore be called while requests are running, and a change applies from the next request
 * on. Only the silent fault goes back to the shared state, waiting on the condition variable until
 * the fault changes or the server stops.
 */
#include "DispatchServer.h"

#include "PeerWire.h"

namespace quillon::peers {


namespace {

// The count goes out as a signed 16-bit number, so a list must stay below 32768 entries. An empty
// list is just a zero count.
void writeList(fnd::Bytes& body, const std::vector<std::string>& list) {
  wire::put16(body, static_cast<int16_t>(list.size()));
  for (const std::string& s : list) wire::putText(body, s);
}

// The request of one POST body; not well formed unless it is exactly one type-1000 or type-10000
// packet whose body was read to its end.
DispatchRequest readRequest(const fnd::Bytes& body) {
  DispatchRequest out;
  // Cutting consumes the buffer, hence the copy; bytes left over afterwards mean the body was not
  // exactly one packet.
  fnd::Bytes buffer = body;
  auto packets = cutMarketPackets(buffer, 65535);
  if (!packets || packets->size() != 1 || !buffer.empty()) return out;
  const MarketPacket& p = packets->front();
  if (p.type != 1000 && p.type != 10000) return out;
  out.type = p.type;
  out.tag = p.tag;
  out.attrs = p.attrs;
  int32_t pos = 0;
  out.version = wire::getText(p.body, pos);
  out.deviceId = wire::getText(p.body, pos);
  out.deviceType = wire::getText(p.body, pos);
  // Only type 10000 carries these three texts. Reading them from a type-1000 body would shift the
  // flags that follow.
  if (p.type == 10000) {
    out.qsName = wire::getText(p.body, pos);
    out.str1005 = wire::getText(p.body, pos);
    out.str1016 = wire::getText(p.body, pos);
  }
  if (p.type == 10000 && static_cast<size_t>(pos) + 2 > p.body.size()) return out;
  out.paymentUserFlag = wire::get8(p.body, pos);
  out.operatorsFlag = wire::get8(p.body, pos);
  if (static_cast<size_t>(pos) + 2 <= p.body.size()) {
    const int16_t n = wire::get16(p.body, pos);
    // The announced count is not relied on: a count of 3 with 8 bytes left yields two kinds, and a
    // negative count yields none.
    for (int16_t i = 0; i < n && static_cast<size_t>(pos) + 4 <= p.body.size(); ++i)
      out.serverKinds.push_back(wire::get32(p.body, pos));
  }
  // The station's request is read whole: the three account strings, both flags, the kind list.
  out.wellFormed = p.type == 1000 || (static_cast<size_t>(pos) == p.body.size() && !out.serverKinds.empty());
  return out;
}

}  // namespace

// The fields carry no names on the wire, so their order and widths are the format: inserting or
// swapping one shifts everything after it for the reader.
fnd::Bytes encodeDispatchAnswerBody(const DispatchAnswer& a) {
  fnd::Bytes body;
  writeList(body, a.marketServers);
  writeList(body, a.tradeServers);
  wire::putText(body, a.noticeText);
  wire::putText(body, a.freshVersionNum);
  wire::putText(body, a.downloadAddrs);
  wire::put8(body, a.isAlertUpdate ? 1 : 0);
  wire::put8(body, a.isForceUpdate ? 1 : 0);
  wire::put8(body, a.isAlertLogin ? 1 : 0);
  wire::put8(body, a.operatorsIP);
  wire::put16(body, a.statInfoInterval);
  wire::putText(body, a.updateNotice);
  wire::put16(body, a.crc);
  wire::put8(body, a.tipType);
  writeList(body, a.scheduleServers);
  wire::put16(body, static_cast<int16_t>(a.serverGroups.size()));
  for (const auto& [kind, servers] : a.serverGroups) {
    wire::put32(body, kind);
    writeList(body, servers);
  }
  return body;
}

DispatchServer::DispatchServer() : http_([this](const HttpRequest& r) { return handle(r); }) {}

DispatchServer::~DispatchServer() { stop(); }

bool DispatchServer::start(uint16_t port) { return http_.start(port); }

void DispatchServer::stop() {
  {
    // Set under the mutex, so a silent handler cannot check its condition and fall asleep between
    // the change and the notification. The wake-up comes before the HTTP server stops, so that no
    // handler is still held then.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  http_.stop();
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared so that the silent fault can hold requests again after a restart.
  stopping_ = false;
}

fnd::Value DispatchServer::serverEntry() const {
  return fnd::Value::dictionary({{"host", "127.0.0.1"}, {"port", static_cast<int>(port())}});
}

void DispatchServer::setMarketServers(std::vector<std::string> servers) {
  std::lock_guard<std::mutex> lock(mutex_);
  // setAnswer replaces this list along with the rest, so call it first when using both.
  answer_.marketServers = std::move(servers);
}

void DispatchServer::setAnswer(DispatchAnswer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answer_ = std::move(answer);
}

DispatchAnswer DispatchServer::answer() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return answer_;
}

void DispatchServer::setFault(Fault fault) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    fault_ = fault;
  }
  // Releases requests held by the silent fault.
  changed_.notify_all();
}

void DispatchServer::setStationServers(std::vector<std::string> servers) {
  std::lock_guard<std::mutex> lock(mutex_);
  stationServers_ = std::move(servers);
}

void DispatchServer::setStationAccountCheck(StationAccountCheck check) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty function switches the check off.
  stationAccountCheck_ = std::move(check);
}

DispatchServer::Fault DispatchServer::fault() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fault_;
}

std::vector<DispatchRequest> DispatchServer::requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_.all();
}

HttpResponse DispatchServer::handle(const HttpRequest& request) {
  DispatchRequest read = readRequest(request.body);
  DispatchAnswer answer;
  Fault fault;
  StationAccountCheck check;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Malformed requests are recorded as well. The second argument is the record's approximate
    // size in bytes, texts and kinds included.
    requests_.push(read, sizeof read + read.version.size() + read.deviceId.size() + read.deviceType.size() +
                             read.qsName.size() + read.str1005.size() + read.str1016.size() +
                             read.serverKinds.size() * sizeof(int32_t));
    answer = answer_;
    fault = fault_;
    // Copied so that the check runs without the mutex held; it may then take its time or call this
    // server's own methods.
    check = stationAccountCheck_;
    if (read.type == 10000) {
      // The station's servers travel in the market list of the answer.
      answer.marketServers = stationServers_;
      answer.tradeServers.clear();
    }
  }
  // The station's servers are handed out only for an account the broker knows.
  if (read.type == 10000 && read.wellFormed && check && !check(read.qsName, read.str1005, read.str1016))
    answer.marketServers.clear();
  HttpResponse response;
  response.headers.emplace_back("Content-Type", "application/octet-stream");
  // Faults come before the validity test, so those that return here also hit malformed requests.
  // The two that only empty a list go on to that test.
  switch (fault) {
    case Fault::Down:
      response.closeWithoutAnswer = true;
      return response;
    case Fault::Silent: {
      std::unique_lock<std::mutex> lock(mutex_);
      // Waiting gives up the mutex, which lets setFault and stop get in. The connection is closed
      // unanswered even when the fault has been lifted meanwhile.
      changed_.wait(lock, [this] { return stopping_ || fault_ != Fault::Silent; });
      response.closeWithoutAnswer = true;
      return response;
    }
    case Fault::EmptyTradeList:
      answer.tradeServers.clear();
      break;
    case Fault::Garbage:
      // Long enough to be parsed, but no packet: a header claiming a huge body, then junk.
      response.body = {0x7B, 0xE8, 0x03, 0x08, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x3A, 0x3A, 0x3A, 0x3A, 0xC3, 0x28, 0xFF};
      return response;
    case Fault::ShortAnswer:
      response.body = {0x7B, 0xE8, 0x03};
      return response;
    case Fault::HttpError:
      response.status = 500;
      response.reason = "Internal Server Error";
      return response;
    case Fault::EmptyList:
      answer.marketServers.clear();
      break;
    case Fault::None:
      break;
  }
  if (request.method != "POST" || !read.wellFormed) {
    response.status = 400;
    response.reason = "Bad Request";
    return response;
  }
  // The request's tag is echoed, and the answer has type 1000 even for a type-10000 request.
  response.body = frameMarketPacket(read.tag, 1000, 0, encodeDispatchAnswerBody(answer));
  return response;
}

}  // namespace quillon::peers
