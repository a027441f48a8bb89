#pragma once
// The fields of a trade answer body ("tag=value" texts, each closed by 0x01) as views into its
// text, and the readings of DLCommonFunc's trade-answer helpers over such views.
//
// DLCommonFunc's helpers take the fields as an array of string values and consume what they
// read; a reply class that keeps only a few values (a list of a thousand records keeps their
// values, never the field texts) splits the body once into views here and builds values only
// for what it keeps. Both forms read alike: the value helpers run these readings.

#include <cstdint>
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class DLTradeFields {
 public:
  // The body's fields, decoded from GB18030 when `gb18030`, else read as UTF-8; no fields when
  // the bytes are no valid text. A valid body has at least one field (an empty body: one empty
  // field), as the split of the text at each 0x01 gives. With `most`, only the first `most`
  // fields are split off (the head of a long body; the rest is left unread).
  DLTradeFields(const fnd::Bytes& body, bool gb18030, size_t most = SIZE_MAX);
  // The views point into the body or into the decoded text kept here.
  DLTradeFields(const DLTradeFields&) = delete;
  DLTradeFields& operator=(const DLTradeFields&) = delete;

  std::span<const std::string_view> all() const { return fields_; }
  // The fields after the consumed front (see consume).
  std::span<const std::string_view> rest() const { return std::span(fields_).subspan(first_); }
  void consume(size_t n) { first_ = std::min(fields_.size(), first_ + n); }
  // With `most`: the text after the fields split off, past their closing 0x01 (empty when the
  // body held no more), for a reader that walks the rest itself.
  std::string_view unsplit() const { return unsplit_; }

 private:
  std::string decoded_;
  std::vector<std::string_view> fields_;
  std::string_view unsplit_;
  size_t first_ = 0;
};

namespace DLTradeFieldReading {

// Splits a text at each 0x01 (the last piece included, empty or not): its first `most` pieces;
// `unsplit` (may be null) receives the text after the last piece's 0x01 when pieces were left.
std::vector<std::string_view> split(std::string_view text, size_t most = SIZE_MAX, std::string_view* unsplit = nullptr);
// The answer's request type (the number after the second field's one "=") when the first field
// is exactly "8=YRK1.0" and a second follows: both are then read (`consumed` 2). Otherwise 0 and
// nothing read.
int32_t requestType(std::span<const std::string_view> fields, size_t& consumed);
// Where the first field that begins with `tag` stands; none when nothing matches or the tag is
// empty.
std::optional<size_t> findByKey(std::string_view tag, std::span<const std::string_view> fields);
// The text after the first "=" of that field; none when it has no "=".
std::optional<std::string> valueOf(std::string_view field);
// The records of the list at the front (21000 ... 21001) as an array of dictionaries; `walked`
// receives the fields read, up to and including the list end; `total` (may be null) the count
// announced by tag 1289, or the number of records when none was announced.
fnd::Value listRecords(std::span<const std::string_view> fields, int32_t* total, size_t& walked);
// The same records read straight from the fields of a text (each closed by 0x01, as
// split() would cut them), without cutting them first: a list of a thousand records.
fnd::Value listRecordsInText(std::string_view text, int32_t* total);

}  // namespace DLTradeFieldReading
}  // namespace yrk
