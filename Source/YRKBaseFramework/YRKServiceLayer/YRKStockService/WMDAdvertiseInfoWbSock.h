#pragma once
// WMDAdvertiseInfoWbSock: turns one slot of an advertisement push (the WebSocket answer's slot:
// its code, version and content text) into the slot's advertisement item.
//
// The content is a JSON text in the layout of the slot configuration: a list whose first
// element holds "header" and "data". An empty list, or a first element without "data" entries,
// means the slot's advertisement was withdrawn: `adItem` becomes a withdrawn item for the slot.
// A content that is no list is an error ("WbSockParseDataError", 100, "数据类型错误"); a JSON
// syntax error is reported as the JSON reader's error. The caller decides what to do with it.

#include "ADDataItem2988.h"
#include "DLError.h"

#include "Foundation/Object.h"

#include <cstdint>
#include <memory>
#include <string>

namespace yrk {

class WMDAdvertiseInfoWbSock : public fnd::Object {
  FND_CLASS(WMDAdvertiseInfoWbSock)

 public:
  static constexpr char kErrorDomain[] = "WbSockParseDataError";
  static constexpr int64_t kErrorWrongType = 100;
  // The JSON reader's failures.
  static constexpr char kJsonErrorDomain[] = "NSCocoaErrorDomain";
  static constexpr int64_t kJsonErrorCode = 3840;

  WMDAdvertiseInfoWbSock();

  // `slot`, `version` and `dataStr` are the push slot's "Slot", "Version" and "DataStr". Sets
  // `*error` (when given) on a failure and leaves `adItem` as it was.
  void wbSockParseFromData(const std::string& slot, uint64_t version, const std::string& dataStr,
                           std::shared_ptr<DLError>* error);

  const std::shared_ptr<ADDataItem2988>& adItem() const { return adItem_; }
  void setAdItem(std::shared_ptr<ADDataItem2988> item) { adItem_ = std::move(item); }

 private:
  std::shared_ptr<ADDataItem2988> adItem_;
};

}  // namespace yrk
