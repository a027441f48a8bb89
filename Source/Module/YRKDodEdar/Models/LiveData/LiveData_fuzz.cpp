// Fuzz target of the live product's data as the web data server sends it. The first input byte
// picks the decoder, the rest is its input:
//   0  the live configuration document (YRKTovraDataSource, read as the shipped default copy),
//   1  a room list page (YRKHpLiveList and its paging, YRKDodEdarList, YRKHpLiveRoomMap with a
//      policy that fetches nothing),
//   2  an address through YRKLiveFetch::prepare,
//   3  the gift catalogue (YRKGiftModelCache::initWithJsonDic and its archive).
// Besides memory safety it checks the contracts the pages rely on: segments are objects and never
// the red-envelope entry, a chain of pages stays within kMaxRooms, a grouped list holds only its
// rooms, a prepared address is http(s) on a live host with the token only over https and never in
// the address, and the catalogue keeps one gift per object entry through its archive.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "Foundation/KeyedArchiver.h"
#include "Foundation/Url.h"
#include "YRKDodEdarGiftsManager.h"
#include "YRKHpLiveList.h"
#include "YRKLiveFetch.h"
#include "YRKTovraDataSource.h"

namespace LiveData_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr char kToken[] = "fuzz-secret-token";

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Refuses every address: nothing is ever fetched.
yrk::YRKLiveFetch::Policy refusing() {
  yrk::YRKLiveFetch::Policy p;
  return p;
}

yrk::YRKLiveFetch::Policy livePolicy() {
  yrk::YRKLiveFetch::Policy p;
  p.liveServer = "http://127.0.0.1:18633";
  p.hosts = {"live.yrk.example"};
  p.tokenHosts = {"live.yrk.example"};
  p.token = [] { return std::optional<std::string>(kToken); };
  return p;
}

// A folder of this process's own, removed at exit (kept alive past every static destructor).
const std::string& folder() {
  static const std::string* path = [] {
    const char* tmp = std::getenv("TMPDIR");
    auto* made = new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/livedata-fuzz-XXXXXX");
    check(::mkdtemp(made->data()) != nullptr);
    return made;
  }();
  static const bool cleanup = [] {
    std::atexit([] {
      std::remove((*path + "/default.json").c_str());
      ::rmdir(path->c_str());
    });
    return true;
  }();
  (void)cleanup;
  return *path;
}

void configuration(const uint8_t* data, size_t size) {
  const std::string path = folder() + "/default.json";
  FILE* f = std::fopen(path.c_str(), "wb");
  check(f != nullptr);
  check(std::fwrite(data, 1, size, f) == size);
  std::fclose(f);
  yrk::YRKTovraDataSource::Options options;
  options.policy = refusing();
  options.archivePath = folder() + "/no-archive";
  options.defaultCopyPath = path;
  auto source = yrk::YRKTovraDataSource::create(options);
  check(source->segAry().isArray());
  for (const fnd::Value& segment : source->segAry().items()) {
    check(segment.isDictionary());
    check(segment["type"].intValue() != yrk::YRKTovraDataSource::kRedPacketType);
  }
  const fnd::Value& red = source->redPacketCfg();
  check(red.isAbsent() || (red.isDictionary() && red["type"].intValue() == yrk::YRKTovraDataSource::kRedPacketType));
  (void)source->headerDic();
  (void)source->headerVer();
  check(source->config().isAbsent() || source->config().isDictionary());
}

void roomLists(const fnd::Value& page) {
  auto list = std::make_shared<yrk::YRKHpLiveList>(page, "/self");
  check(list->roomList().isAbsent() || list->roomCount() > 0);
  (void)list->hasMoreLive();
  (void)list->errorMsg();
  // A long chain of this page after itself stays bounded.
  auto chain = list;
  for (int i = 0; i < 3; ++i) chain = chain->followedBy(page);
  check(chain->roomCount() <= yrk::YRKHpLiveList::kMaxRooms);
  check(chain->roomCount() == std::min<size_t>(4 * list->roomCount(), yrk::YRKHpLiveList::kMaxRooms));
  check(chain->pageCount() == 4);

  yrk::YRKDodEdarList grouped(page);
  size_t inGroups = 0;
  for (const auto& [type, rooms] : grouped.roomMap()) inGroups += rooms.count();
  check(inGroups <= grouped.roomList().count());
  check(grouped.roomTypes().size() == grouped.roomMap().size());
  for (const std::string& type : grouped.roomTypes()) check(!grouped.subRoomWithType(type).isAbsent());

  yrk::YRKHpLiveRoomMap map(page, refusing());
  check(map.roomTypes().size() <= yrk::YRKHpLiveRoomMap::kMaxCategories);
  for (const std::string& type : map.roomTypes()) {
    auto sub = map.subLiveForType(type);
    check(sub && sub->roomCount() == 0);
  }
}

void address(const std::string& url) {
  const auto prepared = yrk::YRKLiveFetch::prepare(url, livePolicy());
  if (!prepared) return;
  // What is sent reads back as an http(s) address on a live host, without user or password.
  const auto sent = fnd::Url::parse(prepared->url);
  check(sent && sent->host() && !sent->user() && !sent->password());
  const std::string scheme = lower(sent->scheme()), host = lower(*sent->host());
  check(host == "live.yrk.example" || host == "127.0.0.1");
  check(scheme == "http" || scheme == "https");
  const bool https = scheme == "https" && host == "live.yrk.example";
  if (prepared->token) {
    check(https);
    check(*prepared->token == kToken);
  }
  if (url.find(kToken) == std::string::npos) check(prepared->url.find(kToken) == std::string::npos);
  const auto query = prepared->url.find('?');
  if (query != std::string::npos) {
    const std::string q = prepared->url.substr(query + 1);
    check(q.rfind("YRKSPECIAL=", 0) != 0 && q.find("&YRKSPECIAL=") == std::string::npos);
  }
}

void catalogue(const fnd::Value& file) {
  size_t prefetched = 0;
  bool prefetchedEmpty = false;
  auto cache = yrk::YRKGiftModelCache::initWithJsonDic(file, [&](const std::vector<std::string>& pictures) {
    prefetched += pictures.size();
    for (const auto& p : pictures) prefetchedEmpty = prefetchedEmpty || p.empty();
  });
  check(!prefetchedEmpty);
  check(prefetched <= 2 * cache->gifts().size());
  size_t objects = 0;
  for (const fnd::Value& entry : file["data"].items()) objects += entry.isDictionary() ? 1 : 0;
  check(cache->gifts().size() == (file["data"].isArray() ? objects : 0));

  static fnd::ClassRegistry* registry = [] {
    auto* r = new fnd::ClassRegistry;
    yrk::YRKDodEdarGiftsManager::registerClasses(*r);
    return r;
  }();
  std::string error;
  const fnd::Bytes archive = fnd::archivedData(*cache, &error);
  check(!archive.empty());
  auto back = std::dynamic_pointer_cast<yrk::YRKGiftModelCache>(fnd::unarchiveObject(archive, &error, *registry));
  check(back != nullptr);
  check(back->version() == cache->version());
  check(back->gifts().size() == cache->gifts().size());
  for (size_t i = 0; i < back->gifts().size(); ++i) {
    const auto& a = *cache->gifts()[i];
    const auto& b = *back->gifts()[i];
    check(a.giftId() == b.giftId() && a.price() == b.price() && a.allowHit() == b.allowHit() &&
          a.giftImgUrl() == b.giftImgUrl() && a.giftName() == b.giftName());
  }
}

}  // namespace LiveData_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace LiveData_fuzz;
  static const bool quiet = [] {
    yrk::CMLogSetLevel(yrk::CMLogLevelOff);
    return true;
  }();
  (void)quiet;
  if (size == 0) return 0;
  const uint8_t* rest = data + 1;
  const size_t restSize = size - 1;
  const std::string_view text(reinterpret_cast<const char*>(rest), restSize);
  switch (data[0] % 4) {
    case 0: configuration(rest, restSize); break;
    case 1: roomLists(fnd::json::parse(text)); break;
    case 2: address(std::string(text)); break;
    case 3: catalogue(fnd::json::parse(text)); break;
  }
  return 0;
}
