#include "KeptRecords.h"

#include "HttpServer.h"

namespace quillon::peers {

namespace KeptRecords_detail {

// A shared text, data or container: the block that holds it beside its control block.
constexpr size_t kSharedBlock = 48;
// A dictionary's index beside its entries.
constexpr size_t kIndexEntry = 32;
// Deeper than any JSON the peers parse; a value that holds itself stops here.
constexpr int kDeepest = 512;

size_t valueBytes(const fnd::Value& value, int depth) {
  size_t n = sizeof(fnd::Value);
  if (depth >= kDeepest) return n;
  switch (value.kind()) {
    case fnd::Value::Kind::String: return n + kSharedBlock + value.str().capacity();
    case fnd::Value::Kind::Data: return n + kSharedBlock + value.bytes().capacity();
    case fnd::Value::Kind::Array: {
      n += kSharedBlock;
      for (const fnd::Value& item : value.items()) n += valueBytes(item, depth + 1);
      return n;
    }
    case fnd::Value::Kind::Dictionary: {
      n += kSharedBlock;
      for (const auto& [key, item] : value.entries())
        n += kIndexEntry + valueBytes(key, depth + 1) + valueBytes(item, depth + 1);
      return n;
    }
    case fnd::Value::Kind::Object:
    case fnd::Value::Kind::Callback: return n + kSharedBlock;
    default: return n;
  }
}

}  // namespace KeptRecords_detail

size_t keptBytes(const fnd::Value& value) { return KeptRecords_detail::valueBytes(value, 0); }

size_t keptBytes(const HttpRequest& request) {
  size_t n = sizeof request + request.method.capacity() + request.target.capacity() + request.version.capacity() +
             request.body.capacity();
  for (const auto& [name, value] : request.headers) n += sizeof name + name.capacity() + sizeof value + value.capacity();
  return n;
}

}  // namespace quillon::peers
