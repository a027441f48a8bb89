/*
 * Keeps two settings as decimal texts inside one dictionary of the standard user defaults. Both
 * setters share a helper that copies the stored dictionary, replaces one entry and stores the
 * whole copy again. Both readers end in the same parsing step, and nothing is cached between
 * calls, so a change is seen by the next read.
 */
#include "HKTradeSettings.h"

#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/Value.h"

namespace yrk {

namespace hk_trade_settings {

fnd::Value stored() { return fnd::UserDefaults::standard().objectForKey(HKTradeSettings::kDefaultsKey); }

void write(const char* key, int64_t value) {
  fnd::Value copy = fnd::Value::dictionary();
  // Starting from the old entries is what keeps the other setting: storing a dictionary with just
  // the changed key would drop it.
  if (const fnd::Value old = stored(); old.isDictionary()) copy.addEntries(old);
  copy.set(key, std::to_string(value));
  auto& defaults = fnd::UserDefaults::standard();
  defaults.setObject(copy, HKTradeSettings::kDefaultsKey);
  defaults.synchronize();
}

}  // namespace hk_trade_settings

namespace hts = hk_trade_settings;

HKTradeSettings::Values HKTradeSettings::read() {
  Values values;
  const fnd::Value dict = hts::stored();
  if (!dict.isDictionary()) return values;
  values.riseAndFallColorStyle = fnd::text::longLongValue(dict[kStyleKey].stringValue());
  values.whetherOrderConfirmation = fnd::text::boolValue(dict[kConfirmationKey].stringValue());
  return values;
}

HKTradeSettings::Values HKTradeSettings::readWritingDefaults() {
  if (!hts::stored().isDictionary()) {
    auto& defaults = fnd::UserDefaults::standard();
    defaults.setObject(fnd::Value::dictionary({{kStyleKey, "0"}, {kConfirmationKey, "1"}}), kDefaultsKey);
    defaults.synchronize();
  }
  return read();
}

void HKTradeSettings::writeStyle(int64_t style) { hts::write(kStyleKey, style); }

void HKTradeSettings::writeConfirmation(bool on) { hts::write(kConfirmationKey, on ? 1 : 0); }

}  // namespace yrk
