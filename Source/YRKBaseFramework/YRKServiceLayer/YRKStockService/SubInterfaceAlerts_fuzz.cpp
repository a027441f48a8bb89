// Fuzz target for the reply classes of the sub-interfaces 3000, 3001, 3003 and 3007. The first
// input byte picks the interface, the second one of its subtypes; the rest is the subtype's
// reply data, put behind a well-formed item header so that every input reaches a reply class.
// Besides memory safety it checks that the dispatch delivers the class named after interface
// and subtype, and that no list holds more entries than the data has bytes (a count beyond the
// data makes nothing up).

#include "MRDCommonInterface3000Subtype104.h"
#include "MRDCommonInterface3001Subtype302.h"
#include "MRDCommonInterface3001Subtype500.h"
#include "MRDCommonInterface3003Subtype101.h"
#include "MRDCommonSubInterfaceData.h"
#include "YRKAlertSubInterfaceClasses.h"
#include "YRKMarketDataSbuInterfaceBase.h"
#include "YRKMarketSubInterfaceDataParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

struct Interface {
  int64_t number;
  std::vector<int16_t> subtypes;
};

const std::vector<Interface>& interfaces() {
  static const std::vector<Interface> all = {
      {3000, {104, 106, 103}},
      {3001, {300, 301, 302, 303, 306, 307, 308, 309, 312, 313, 315, 316, 318, 500, 101, 517, 518, 519, 521}},
      {3003, {101, 102, 105, 106, 109, 110, 111}},
      {3007, {101, 161}},
  };
  return all;
}

template <class Reply, class Items>
void checkListBound(const fnd::Value& reply, size_t bytes, Items (Reply::*list)() const) {
  if (auto r = reply.objectAs<Reply>()) check(((*r).*list)().size() <= bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    yrk::registerAlertSubInterfaceClasses();
    return true;
  }();
  (void)registered;
  if (size < 2) return 0;
  const Interface& itf = interfaces()[data[0] % interfaces().size()];
  const int16_t subType = itf.subtypes[data[1] % itf.subtypes.size()];
  const fnd::Bytes fields(data + 2, data + size);
  const std::optional<int32_t> extend = itf.number == 3001 ? std::optional<int32_t>(static_cast<int32_t>(size)) : std::nullopt;
  const fnd::Bytes ret = yrk::YRKMarketDataSbuInterfaceBase::makeSubtypeItem(fields, subType, 0, extend);

  const fnd::Value reply = yrk::YRKMarketSubInterfaceDataParser::makeResponseDataSubInterParser(ret, itf.number);
  auto object = reply.objectAs<yrk::MRDCommonSubInterfaceData>();
  const bool hasClass = !(itf.number == 3000 && subType == 103);
  check(static_cast<bool>(object) == hasClass);
  if (object) {
    check(std::string(object->className()) ==
          "MRDCommonInterface" + std::to_string(itf.number) + "Subtype" + std::to_string(subType));
    check(object->subType() == subType);
  }

  const size_t bytes = fields.size();
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype302::recordItems);
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype303::recordItems);
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype307::recordItems);
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype312::recordItems);
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype518::listData);
  checkListBound(reply, bytes, &yrk::MRDCommonInterface3001Subtype521::listData);
  if (auto r = reply.objectAs<yrk::MRDCommonInterface3003Subtype110>())
    check(!r->stkCodesData() || r->stkCodesData()->size() <= bytes);
  if (auto r = reply.objectAs<yrk::MRDCommonInterface3003Subtype106>())
    check(!r->stkCodesData() || r->stkCodesData()->size() <= bytes);
  return 0;
}
