#include "DLTradeFields.h"

#include <algorithm>

#include "Foundation/NumberText.h"
#include "Foundation/Text.h"
#include "Foundation/ValueInternal.h"

namespace yrk {

DLTradeFields::DLTradeFields(const fnd::Bytes& body, bool gb18030, size_t most) {
  const std::string_view raw = fnd::text::bytesView(body);
  std::string_view text;
  if (gb18030) {
    auto decoded = fnd::text::gb18030ToUtf8(raw);
    if (!decoded) return;
    decoded_ = std::move(*decoded);
    text = decoded_;
  } else {
    if (!fnd::text::isValidUtf8(raw)) return;
    text = raw;
  }
  fields_ = DLTradeFieldReading::split(text, most, &unsplit_);
}

namespace DLTradeFieldReading {

std::vector<std::string_view> split(std::string_view text, size_t most, std::string_view* unsplit) {
  std::vector<std::string_view> fields;
  if (unsplit) *unsplit = {};
  if (most == 0) {
    if (unsplit) *unsplit = text;
    return fields;
  }
  if (most == 1) {
    const size_t end = text.find('\x01');
    if (unsplit && end != std::string_view::npos) *unsplit = text.substr(end + 1);
    return {text.substr(0, end)};
  }
  // Fields are short (a tag, "=", a few characters): a byte loop beats a search call per field.
  fields.reserve(std::min(most, text.size() / 8 + 1));
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* start = begin;
  for (const char* p = begin; p != end; ++p) {
    if (*p != '\x01') continue;
    fields.emplace_back(start, size_t(p - start));
    start = p + 1;
    if (fields.size() + 1 == most) break;
  }
  if (fields.size() + 1 == most && start != end) {
    // The last field wanted: up to the next separator, or the rest.
    const std::string_view rest(start, size_t(end - start));
    const size_t close = rest.find('\x01');
    fields.push_back(rest.substr(0, close));
    if (unsplit && close != std::string_view::npos) *unsplit = rest.substr(close + 1);
  } else {
    fields.emplace_back(start, size_t(end - start));
  }
  return fields;
}

int32_t requestType(std::span<const std::string_view> fields, size_t& consumed) {
  consumed = 0;
  if (fields.size() < 2 || fields[0] != "8=YRK1.0") return 0;
  consumed = 2;
  const std::string_view second = fields[1];
  const size_t eq = second.find('=');
  if (eq == std::string_view::npos || second.find('=', eq + 1) != std::string_view::npos) return 0;
  return fnd::text::intValue(second.substr(eq + 1));
}

std::optional<size_t> findByKey(std::string_view tag, std::span<const std::string_view> fields) {
  if (tag.empty()) return std::nullopt;
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i].starts_with(tag)) return i;
  return std::nullopt;
}

std::optional<std::string> valueOf(std::string_view field) {
  const size_t eq = field.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return std::string(field.substr(eq + 1));
}

namespace dl_trade_fields_detail {

// The list reading over fields handed out one by one: `next(field, eq)` gives the next field
// and where its first "=" stands (npos: none), and answers false when there is none.
// `expectedRecords()`, asked when the first record ends, guesses how many the list holds (room
// is made for them at once). Answers the fields read.
template <class Next, class Expected>
size_t readRecords(Next&& next, Expected&& expectedRecords, fnd::Value& result, int32_t* total) {
  fnd::Value current;  // no record yet
  size_t lastRecordSize = 0;
  int64_t records = 0;
  bool listEnd = false;
  // Every record repeats the same tags, mostly in the same order: each tag text is read once
  // (its number, its key and the key's hash, shared by all the records), the tag after the last
  // one found is tried first. Up to a few dozen tags; one beyond them is read for its field alone.
  struct Tag {
    std::string_view text;
    int32_t number;
    fnd::Value key;
    size_t hash;
  };
  constexpr size_t kSharedTags = 48;
  std::vector<Tag> tags;
  tags.reserve(kSharedTags);
  size_t guess = 0;
  const auto tagOf = [&](std::string_view text) -> const Tag* {
    if (guess < tags.size() && tags[guess].text == text) return &tags[guess++];
    for (size_t i = 0; i < tags.size(); ++i)
      if (tags[i].text == text) {
        guess = i + 1;
        return &tags[i];
      }
    if (tags.size() == kSharedTags) return nullptr;
    tags.push_back({text, fnd::text::intValue(text), fnd::Value(text), fnd::ValueInternal::textKeyHash(text)});
    guess = tags.size();
    return &tags.back();
  };
  // The values of a long list: thousands of short texts.
  fnd::ValueInternal::TextArena values;
  size_t walked = 0;
  std::string_view text;
  size_t eq = std::string_view::npos;
  while (!listEnd && next(text, eq)) {
    ++walked;
    if (eq == std::string_view::npos) continue;
    const std::string_view tagText = text.substr(0, eq);
    const std::string_view value = text.substr(eq + 1);
    const Tag* tag = tagOf(tagText);
    switch (tag ? tag->number : fnd::text::intValue(tagText)) {
      case 1289:
        if (total) *total = fnd::text::intValue(value);
        break;
      case 21000:
        break;
      case 21001:
        listEnd = true;
        break;
      case 21002:
        current = fnd::Value::dictionary();
        // Records of one list have the same fields: room for as many as the last one had.
        fnd::ValueInternal::reserve(current, lastRecordSize);
        break;
      case 21003:
        if (current) {
          if (records == 0) fnd::ValueInternal::reserve(result, expectedRecords());
          result.append(current);
          lastRecordSize = current.count();
          ++records;
        }
        break;
      default:
        if (!current) break;
        if (tag)
          fnd::ValueInternal::setTextKey(current, tag->key, tag->hash, values.text(value));
        else
          current.set(fnd::Value(tagText), values.text(value));
        break;
    }
  }
  if (total && *total == 0) *total = static_cast<int32_t>(records);
  return walked;
}

}  // namespace dl_trade_fields_detail

fnd::Value listRecords(std::span<const std::string_view> fields, int32_t* total, size_t& walked) {
  fnd::Value result = fnd::Value::array();
  size_t at = 0;
  walked = dl_trade_fields_detail::readRecords(
      [&](std::string_view& field, size_t& eq) {
        if (at == fields.size()) return false;
        field = fields[at++];
        eq = field.find('=');
        return true;
      },
      [] { return size_t(1); }, result, total);
  return result;
}

fnd::Value listRecordsInText(std::string_view text, int32_t* total) {
  fnd::Value result = fnd::Value::array();
  const char* p = text.data();
  const char* const end = p + text.size();
  bool last = false;  // the piece after the final 0x01 (empty or not) is a field too
  dl_trade_fields_detail::readRecords(
      [&](std::string_view& field, size_t& eq) {
        if (last) return false;
        // Fields are short (a tag, "=", a few characters): one byte loop finds the "=" and the
        // field's end, cheaper than a search call for each.
        const char* q = p;
        while (q != end && *q != '=' && *q != '\x01') ++q;
        eq = q != end && *q == '=' ? size_t(q - p) : std::string_view::npos;
        while (q != end && *q != '\x01') ++q;
        field = std::string_view(p, size_t(q - p));
        if (q == end)
          last = true;
        else
          p = q + 1;
        return true;
      },
      // The first record's length (with the head of the list) over the text's: the records of
      // a list are much alike.
      [&] { return std::min<size_t>(text.size() / std::max<size_t>(size_t(p - text.data()), 1) + 1, 1 << 16); },
      result, total);
  return result;
}

}  // namespace DLTradeFieldReading
}  // namespace yrk
