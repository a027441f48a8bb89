// libFuzzer target: push answers are hostile text from the network. Every answer class must take
// whatever JSON the text parses to without crashing, and keep its invariants: a payload read
// either yields a value or sets an error message, and the advertisement answer's highest slot
// version is the highest of its slots.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Foundation/Json.h"
#include "YRKWebSocketResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace yrk;
  fnd::Value v = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (v.isAbsent()) return 0;

  YRKWebSocketResponse base(v);
  (void)base.ws_qid();
  (void)base.ws_counter();
  for (const char* key : {kWSPayloadAdvert, kWSPayloadMsg, kWSPayloadUserNews, kWSPayloadTipList}) {
    YRKWebSocketResponse probe(v);
    fnd::Value payload = probe.ws_RespDataForKey(key);
    if (payload.isAbsent() && probe.errorMsg().empty() && !probe.ws_data().isString()) std::abort();
  }

  YRKWSAdResponse ad(v);
  uint64_t highest = 0;
  for (const auto& slot : ad.SlotItems()) {
    if (!slot) std::abort();
    if (slot->Version() > highest) highest = slot->Version();
  }
  if (highest != ad.maxSlotVer()) std::abort();

  YRKWSGBResponse gb(v);
  YRKWSRpCommonResp common(v);
  if (common.data_ary() && (!common.data_ary().isArray() || common.data_ary().count() == 0)) std::abort();
  if (common.header_dic() && (!common.header_dic().isDictionary() || common.header_dic().count() == 0)) std::abort();
  YRKWSRpCircleResp circle(v);
  YRKWSNewsResponse news(v);
  YRKWSHomeHotResp hot(v);
  for (const auto& owner : hot.ownerlist()) {
    if (!owner || owner->ownerPeriod() == 0) std::abort();
  }
  if (hot.ws_RespDataForKey(kWSPayloadTipList).isDictionary() && hot.interval() == 0) std::abort();
  return 0;
}
