// Fuzz target of the offline book's own file reader (OfflineBookFile). The first input byte picks
// the file: even the accounts file, odd the manual book's; the rest is the file's text. Besides
// memory safety it checks that whatever the reader takes, a general property-list reader reads
// from the same text as the same records (the book reads a file the general way only when this
// reader refuses it), and that the records it gives are written in the property list's own layout
// and read back alike.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Foundation/PropertyList.h"
#include "OfflineBookFile.h"

namespace OfflineBookFile_fuzz {

namespace obf = yrk::OfflineBookFile;

void check(bool ok) {
  if (!ok) std::abort();
}

// A text field as the book's general reading takes it.
std::string textOf(const fnd::Value& d, const char* key) {
  const fnd::Value v = d[key];
  return v.isNil() ? std::string() : v.stringValue();
}

template <class Record, size_t N>
void sameTexts(const Record& r, const fnd::Value& d, const obf::TextKey<Record> (&keys)[N]) {
  for (const auto& t : keys) check(r.*t.field == textOf(d, t.key));
}

void sameDeal(const yrk::OfflineDataItemElementDeal& deal, const fnd::Value& d) {
  check(d.isDictionary());
  check(deal.businessFlag == d["businessFlag"].boolValue());
  sameTexts(deal, d, obf::kDealTexts);
}

void sameHolding(const yrk::OfflineDataItemElement& e, const fnd::Value& d) {
  check(d.isDictionary());
  sameTexts(e, d, obf::kHoldingTexts);
  const fnd::Value deals = d["dealListArray"];
  check(deals.count() == e.dealListArray.size());
  for (size_t i = 0; i < e.dealListArray.size(); ++i) sameDeal(*e.dealListArray[i], deals[i]);
}

void sameAccount(const yrk::OfflineDataItem& item, const fnd::Value& d, bool withNextShow) {
  check(d.isDictionary());
  sameTexts(item, d, obf::kAccountTexts);
  check(item.positionStatus == d["positionStatus"].intValue());
  check(item.showInMine == d["showInMine"].boolValue());
  check(item.calculatePofit == d["calculatePofit"].boolValue());
  if (withNextShow) check(item.neSetShowInMine == (d["neSetShowInMine"].intValue() != 0));
  const fnd::Value list = d["stocklist"];
  check(list.count() == item.listArray.size());
  for (size_t i = 0; i < item.listArray.size(); ++i) sameHolding(*item.listArray[i], list[i]);
}

fnd::Value general(std::string_view text) {
  return fnd::plist::read(fnd::Bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                     reinterpret_cast<const uint8_t*>(text.data()) + text.size()));
}

// A text this reader wrote is the general writer's text of the same values.
void generalLayout(const std::string& text) {
  const fnd::Bytes bytes(text.begin(), text.end());
  check(fnd::plist::write(fnd::plist::read(bytes), fnd::plist::Format::Xml) == bytes);
}

void accounts(std::string_view text) {
  const auto read = obf::readAccounts(text);
  if (!read) return;
  const fnd::Value file = general(text);
  check(file.isArray() && file.count() == read->size());
  for (size_t i = 0; i < read->size(); ++i) sameAccount(*(*read)[i], file[i], true);
  // What it read it writes (every text it takes a property list holds), and reads back alike.
  const auto written = obf::accountsText(*read);
  check(written.has_value());
  generalLayout(*written);
  const auto again = obf::readAccounts(*written);
  check(again.has_value() && obf::accountsText(*again) == written);
}

void manual(std::string_view text) {
  const auto read = obf::readManual(text);
  if (!read) return;
  const fnd::Value file = general(text);
  check(file.isDictionary());
  // An empty dictionary is no manual book.
  check((*read != nullptr) == (file.count() > 0));
  if (!*read) return;
  sameAccount(**read, file, false);
  const auto written = obf::manualText(**read);
  check(written.has_value());
  generalLayout(*written);
  const auto again = obf::readManual(*written);
  check(again.has_value() && *again && obf::manualText(**again) == written);
}

}  // namespace OfflineBookFile_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace OfflineBookFile_fuzz;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) accounts(text);
  else manual(text);
  return 0;
}
