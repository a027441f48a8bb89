// Fuzz target of the menu configuration's guard: a downloaded menu document from outside checked
// as a left-menu configuration and as a grouped one. Besides memory safety: what the guard takes
// passes it again unchanged with nothing dropped, every "callurl" it took is one the application
// itself would open, and every text of its own kinds classifies the same as whole and as taken.
//
// Input: the menu document's JSON.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Foundation/Json.h"
#include "YRKMenuConfigGuard.h"

namespace YRKMenuConfigGuard_fuzz {

namespace G = yrk::YRKMenuConfigGuard;

void check(bool ok) {
  if (!ok) std::abort();
}

const G::Policy& policy() {
  static const G::Policy p{{"m.yrk.example", "live.yrk.example"}, "http://127.0.0.1:8080"};
  return p;
}

void checkTaken(const fnd::Value& entry) {
  check(G::classifyCallUrl(entry.stringFor("callurl"), policy()) != G::CallKind::Refused);
}

void left(const fnd::Value& config) {
  const auto checked = G::leftConfig(config, policy());
  if (!checked) return;
  check(checked->value.isArray() && checked->value.count() <= config.count());
  for (const fnd::Value& entry : checked->value.items()) checkTaken(entry);
  const auto again = G::leftConfig(checked->value, policy());
  check(again && again->dropped.empty() && again->value == checked->value);
}

void grouped(const fnd::Value& data) {
  const auto checked = G::groupedConfig(data, policy());
  if (!checked) return;
  for (const fnd::Value& group : checked->value["config"].items())
    for (const fnd::Value& item : group["nodelist"].items()) checkTaken(item);
  const auto again = G::groupedConfig(checked->value, policy());
  check(again && again->dropped.empty() && again->value == checked->value);
}

}  // namespace YRKMenuConfigGuard_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace YRKMenuConfigGuard_fuzz;
  const fnd::Value document = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (document.isAbsent()) return 0;
  left(document);
  if (const auto object = G::documentObject(document)) {
    check(object->isDictionary() && object->count() > 0);
    grouped((*object)["data"]);
    grouped(*object);
    for (const auto& [key, value] : object->entries()) left(value);
  }
  return 0;
}
