#include "OfflineBookFile.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "Foundation/PropertyListText.h"

namespace yrk::OfflineBookFile {

namespace offline_book_file {

constexpr std::string_view kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kFooter = "</plist>\n";

// ---- writing ----

std::string tabs(int depth) { return std::string(static_cast<size_t>(depth), '\t'); }

// A key's line and the indentation of its value's line, written as one piece.
std::string keyed(int depth, std::string_view k) {
  return tabs(depth) + "<key>" + std::string(k) + "</key>\n" + tabs(depth);
}

template <class Record, size_t N>
std::array<std::string, N> textLines(int depth, const TextKey<Record> (&keys)[N]) {
  std::array<std::string, N> lines;
  for (size_t i = 0; i < N; ++i) lines[i] = keyed(depth, keys[i].key) + "<string>";
  return lines;
}

template <size_t N>
size_t sizeOf(const std::array<std::string, N>& lines) {
  size_t n = 0;
  for (const auto& l : lines) n += l.size();
  return n;
}

template <size_t N>
std::array<std::string, N> linesAfter(const std::array<std::string, N>& lines) {
  std::array<std::string, N> out;
  for (size_t i = 0; i < N; ++i) out[i] = "\n" + lines[i];
  return out;
}

constexpr std::string_view kTextEnd = "</string>\n";
constexpr std::string_view kEmptyArray = "<array/>\n";

// Every piece of text the writer puts around the records' values, for an account dictionary at
// `depth` (1 in the accounts file, 0 in the manual book's), made once.
struct Layout {
  explicit Layout(int depth)
      : accountOpen(tabs(depth) + "<dict>\n"),
        accountClose(tabs(depth) + "</dict>\n"),
        accountTexts(textLines(depth + 1, kAccountTexts)),
        positionStatus(keyed(depth + 1, "positionStatus") + "<integer>"),
        showInMine(keyed(depth + 1, "showInMine")),
        calculatePofit(keyed(depth + 1, "calculatePofit")),
        neSetShowInMine(keyed(depth + 1, "neSetShowInMine")),
        stocklist(keyed(depth + 1, "stocklist")),
        stocklistEnd(tabs(depth + 1) + "</array>\n"),
        holdingOpen(tabs(depth + 2) + "<dict>\n"),
        holdingClose(tabs(depth + 2) + "</dict>\n"),
        holdingTexts(textLines(depth + 3, kHoldingTexts)),
        deals(keyed(depth + 3, "dealListArray")),
        dealsEnd(tabs(depth + 3) + "</array>\n"),
        dealOpen(tabs(depth + 4) + "<dict>\n"),
        dealClose(tabs(depth + 4) + "</dict>\n"),
        businessFlag(keyed(depth + 5, "businessFlag")),
        dealTexts(textLines(depth + 5, kDealTexts)),
        accountLines(linesAfter(accountTexts)),
        holdingLines(linesAfter(holdingTexts)) {
    // The bytes of each record but its values (an upper bound: lists and flags at their longest).
    accountBytes = accountOpen.size() + accountClose.size() + sizeOf(accountTexts) +
                   std::size(kAccountTexts) * kTextEnd.size() + positionStatus.size() + 32 + showInMine.size() +
                   calculatePofit.size() + neSetShowInMine.size() + 3 * 9 + stocklist.size() + stocklistEnd.size() + 8;
    holdingBytes = holdingOpen.size() + holdingClose.size() + sizeOf(holdingTexts) +
                   std::size(kHoldingTexts) * kTextEnd.size() + deals.size() + dealsEnd.size() + 8;
    dealBytes = dealOpen.size() + dealClose.size() + businessFlag.size() + 9 + sizeOf(dealTexts) +
                std::size(kDealTexts) * kTextEnd.size();
    // For the writer, each text's piece starts with the end of the text before it.
    joinAfterFirst(accountTexts), joinAfterFirst(holdingTexts), joinAfterFirst(dealTexts);
  }

  template <size_t N>
  static void joinAfterFirst(std::array<std::string, N>& lines) {
    for (size_t i = 1; i < N; ++i) lines[i] = std::string(kTextEnd) + lines[i];
  }

  static const Layout& at(int depth) {
    static const Layout manual(0), accounts(1);
    return depth == 0 ? manual : accounts;
  }

  std::string accountOpen, accountClose;
  // The writer's pieces before each text: its key, and from the second on the end of the one
  // before (a dictionary's texts follow one another).
  std::array<std::string, std::size(kAccountTexts)> accountTexts;
  std::string positionStatus, showInMine, calculatePofit, neSetShowInMine, stocklist, stocklistEnd;
  std::string holdingOpen, holdingClose;
  std::array<std::string, std::size(kHoldingTexts)> holdingTexts;
  std::string deals, dealsEnd, dealOpen, dealClose, businessFlag;
  std::array<std::string, std::size(kDealTexts)> dealTexts;
  // Each text's key piece with the line end before it: what a reader meets after a dictionary's
  // "<dict>" or a value's "</string>" (a deal starts with its flag, and is read entry by entry).
  std::array<std::string, std::size(kAccountTexts)> accountLines;
  std::array<std::string, std::size(kHoldingTexts)> holdingLines;
  size_t accountBytes = 0, holdingBytes = 0, dealBytes = 0;
};

template <class Item>
bool anyOf(const std::vector<std::shared_ptr<Item>>& items) {
  for (const auto& i : items)
    if (i) return true;
  return false;
}

class Writer {
 public:
  explicit Writer(int depth) : l_(Layout::at(depth)) {}

  std::string out;
  bool ok = true;

  // About the bytes `account` adds (the values' escapes aside), to reserve once.
  size_t sizeOf(const OfflineDataItem& item) const {
    size_t n = l_.accountBytes;
    for (const auto& t : kAccountTexts) n += (item.*t.field).size();
    for (const auto& e : item.listArray) {
      if (!e) continue;
      n += l_.holdingBytes;
      for (const auto& t : kHoldingTexts) n += ((*e).*t.field).size();
      for (const auto& d : e->dealListArray) {
        if (!d) continue;
        n += l_.dealBytes;
        for (const auto& t : kDealTexts) n += ((*d).*t.field).size();
      }
    }
    return n;
  }

  void account(const OfflineDataItem& item, bool withNextShow) {
    out += l_.accountOpen;
    texts(l_.accountTexts, item, kAccountTexts);
    out += l_.positionStatus;
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, item.positionStatus);
    out.append(digits, r.ptr);
    out += "</integer>\n";
    flag(l_.showInMine, item.showInMine);
    flag(l_.calculatePofit, item.calculatePofit);
    if (withNextShow) flag(l_.neSetShowInMine, item.neSetShowInMine);
    out += l_.stocklist;
    if (!anyOf(item.listArray)) {
      out += kEmptyArray;
    } else {
      out += "<array>\n";
      for (const auto& e : item.listArray)
        if (e) holding(*e);
      out += l_.stocklistEnd;
    }
    out += l_.accountClose;
  }

 private:
  const Layout& l_;

  template <class Record, size_t N>
  void texts(const std::array<std::string, N>& lines, const Record& r, const TextKey<Record> (&keys)[N]) {
    for (size_t i = 0; i < N; ++i) {
      out += lines[i];
      if (!fnd::plist::xml::appendHeld(out, r.*keys[i].field)) ok = false;
    }
    out += kTextEnd;
  }
  void flag(const std::string& line, bool b) { out += line, out += b ? "<true/>\n" : "<false/>\n"; }

  void holding(const OfflineDataItemElement& e) {
    out += l_.holdingOpen;
    texts(l_.holdingTexts, e, kHoldingTexts);
    out += l_.deals;
    if (!anyOf(e.dealListArray)) {
      out += kEmptyArray;
    } else {
      out += "<array>\n";
      for (const auto& d : e.dealListArray)
        if (d) deal(*d);
      out += l_.dealsEnd;
    }
    out += l_.holdingClose;
  }
  void deal(const OfflineDataItemElementDeal& d) {
    out += l_.dealOpen;
    flag(l_.businessFlag, d.businessFlag);
    texts(l_.dealTexts, d, kDealTexts);
    out += l_.dealClose;
  }
};

// ---- reading ----

template <class Record, size_t N>
constexpr std::array<std::string_view, N> keysOf(const TextKey<Record> (&keys)[N]) {
  std::array<std::string_view, N> out{};
  for (size_t i = 0; i < N; ++i) out[i] = keys[i].key;
  return out;
}

constexpr auto kAccountKeys = keysOf(kAccountTexts);
constexpr auto kHoldingKeys = keysOf(kHoldingTexts);
constexpr auto kDealKeys = keysOf(kDealTexts);

// The text key `k` names, or -1. A file keeps the keys in the table's order, so the key after the
// last one found is tried first.
template <size_t N>
int textKey(const std::array<std::string_view, N>& keys, std::string_view k, size_t& next) {
  for (size_t n = 0, i = next; n < N; ++n, i = i + 1 == N ? 0 : i + 1)
    if (keys[i] == k) {
      next = i + 1 == N ? 0 : i + 1;
      return static_cast<int>(i);
    }
  return -1;
}

class Reader {
 public:
  // `depth`: of the account dictionaries (1 in the accounts file, 0 in the manual book's).
  Reader(std::string_view s, int depth) : s_(s), l_(Layout::at(depth)) {}

  bool begin() {
    if (!take("<?xml")) return false;
    if (!skipPast("?>")) return false;
    space();
    if (take("<!DOCTYPE")) {
      const size_t end = s_.find('>', at_);
      if (end == std::string_view::npos || s_.substr(at_, end - at_).find_first_of("[<") != std::string_view::npos)
        return false;
      at_ = end + 1;
      space();
    }
    if (!take("<plist version=\"1.0\">")) return false;
    space();
    return true;
  }
  bool end() {
    space();
    if (!take("</plist>")) return false;
    space();
    return at_ == s_.size();
  }

  // An empty dictionary, written either way a general reader takes as one.
  bool emptyDict() {
    space();
    if (take("<dict/>")) return true;
    const size_t from = at_;
    if (take("<dict>")) {
      space();
      if (take("</dict>")) return true;
    }
    at_ = from;
    return false;
  }
  bool dict() { return take("<dict>"); }

  // An array of dictionaries, each read by `each` once its "<dict>" is taken.
  template <class Each>
  bool dicts(Each each) {
    space();
    if (take("<array/>")) return true;
    if (!take("<array>")) return false;
    for (;;) {
      space();
      if (take("</array>")) return true;
      if (!take("<dict>") || !each()) return false;
    }
  }

  bool account(OfflineDataItem& item, bool withNextShow) {
    size_t next = 0;
    return leadingTexts(l_.accountLines, item, kAccountTexts) && entries([&](std::string_view k) {
      const int t = textKey(kAccountKeys, k, next);
      if (t >= 0) return text(item.*kAccountTexts[t].field);
      if (k == "positionStatus") return integer(item.positionStatus);
      if (k == "showInMine") return flag(item.showInMine);
      if (k == "calculatePofit") return flag(item.calculatePofit);
      if (k == "neSetShowInMine") {
        bool b = false;
        if (!flag(b)) return false;
        if (withNextShow) item.neSetShowInMine = b;
        return true;
      }
      if (k == "stocklist") {
        item.listArray.clear();
        return dicts([&] {
          auto e = std::make_shared<OfflineDataItemElement>();
          item.listArray.push_back(e);
          return holding(*e);
        });
      }
      return false;
    });
  }

 private:
  std::string_view s_;
  const Layout& l_;
  size_t at_ = 0;

  // The texts a dictionary starts with, read as long as they stand as this layout writes them
  // (each key in its order, on its line); the rest of the dictionary is read entry by entry.
  template <class Record, size_t N>
  bool leadingTexts(const std::array<std::string, N>& lines, Record& r, const TextKey<Record> (&keys)[N]) {
    for (size_t i = 0; i < N; ++i) {
      const std::string& line = lines[i];
      if (s_.size() - at_ < line.size() || std::memcmp(s_.data() + at_, line.data(), line.size()) != 0) return true;
      at_ += line.size();
      std::string_view content;
      if (!raw("</string>", content) || !fnd::plist::xml::readPlainText(content, r.*keys[i].field)) return false;
    }
    return true;
  }

  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n')) ++at_;
  }
  // Whether the text at `from` starts with the literal `token`.
  template <size_t N>
  bool at(size_t from, const char (&token)[N]) const {
    return s_.size() - from >= N - 1 && std::memcmp(s_.data() + from, token, N - 1) == 0;
  }
  template <size_t N>
  bool take(const char (&token)[N]) {
    if (!at(at_, token)) return false;
    at_ += N - 1;
    return true;
  }
  bool skipPast(std::string_view token) {
    const size_t end = s_.find(token, at_);
    if (end == std::string_view::npos) return false;
    at_ = end + token.size();
    return true;
  }
  // The raw text up to `close`, which must be the next markup. Values are short: a plain loop
  // finds their end sooner than a library search.
  template <size_t N>
  bool raw(const char (&close)[N], std::string_view& out) {
    size_t end = at_;
    while (end < s_.size() && s_[end] != '<') ++end;
    if (end == s_.size() || !at(end, close)) return false;
    out = s_.substr(at_, end - at_);
    at_ = end + N - 1;
    return true;
  }
  bool text(std::string& out) {
    space();
    if (take("<string/>")) return out.clear(), true;
    std::string_view content;
    return take("<string>") && raw("</string>", content) && fnd::plist::xml::readPlainText(content, out);
  }
  bool flag(bool& out) {
    space();
    if (take("<true/>")) return out = true, true;
    if (take("<false/>")) return out = false, true;
    return false;
  }
  bool integer(int64_t& out) {
    space();
    std::string_view digits;
    if (!take("<integer>") || !raw("</integer>", digits)) return false;
    const std::optional<int64_t> n = fnd::plist::xml::plainInteger(digits);
    if (!n) return false;
    out = *n;
    return true;
  }
  // The entries of a dictionary whose "<dict>" was taken, each value read by `value(key)`. A key
  // is matched as it stands: every key this layout knows is plain letters, so one with an entity
  // or anything else in it is none of them.
  template <class Value>
  bool entries(Value value) {
    std::string_view k;
    for (;;) {
      space();
      if (take("</dict>")) return true;
      if (!take("<key>") || !raw("</key>", k) || !value(k)) return false;
    }
  }
  bool holding(OfflineDataItemElement& e) {
    size_t next = 0;
    return leadingTexts(l_.holdingLines, e, kHoldingTexts) && entries([&](std::string_view k) {
      const int t = textKey(kHoldingKeys, k, next);
      if (t >= 0) return text(e.*kHoldingTexts[t].field);
      if (k == "dealListArray") {
        e.dealListArray.clear();
        return dicts([&] {
          auto d = std::make_shared<OfflineDataItemElementDeal>();
          e.dealListArray.push_back(d);
          return deal(*d);
        });
      }
      return false;
    });
  }
  bool deal(OfflineDataItemElementDeal& d) {
    size_t next = 0;
    return entries([&](std::string_view k) {
      const int t = textKey(kDealKeys, k, next);
      if (t >= 0) return text(d.*kDealTexts[t].field);
      if (k == "businessFlag") return flag(d.businessFlag);
      return false;
    });
  }
};

}  // namespace offline_book_file

namespace obf = offline_book_file;

std::optional<std::string> accountsText(const std::vector<OfflineItemPtr>& accounts) {
  obf::Writer w(1);
  size_t bytes = obf::kHeader.size() + obf::kFooter.size() + 16;
  for (const auto& item : accounts)
    if (item) bytes += w.sizeOf(*item);
  w.out.reserve(bytes + bytes / 64);
  w.out += obf::kHeader;
  if (!obf::anyOf(accounts)) {
    w.out += obf::kEmptyArray;
  } else {
    w.out += "<array>\n";
    for (const auto& item : accounts)
      if (item) w.account(*item, true);
    w.out += "</array>\n";
  }
  w.out += obf::kFooter;
  if (!w.ok) return std::nullopt;
  return std::move(w.out);
}

std::optional<std::string> manualText(const OfflineDataItem& manual) {
  obf::Writer w(0);
  const size_t bytes = obf::kHeader.size() + obf::kFooter.size() + w.sizeOf(manual);
  w.out.reserve(bytes + bytes / 64);
  w.out += obf::kHeader;
  w.account(manual, false);
  w.out += obf::kFooter;
  if (!w.ok) return std::nullopt;
  return std::move(w.out);
}

std::optional<std::vector<OfflineItemPtr>> readAccounts(std::string_view text) {
  obf::Reader r(text, 1);
  std::vector<OfflineItemPtr> accounts;
  if (!r.begin() || !r.dicts([&] {
        auto item = std::make_shared<OfflineDataItem>();
        accounts.push_back(item);
        return r.account(*item, true);
      }) ||
      !r.end())
    return std::nullopt;
  return accounts;
}

std::optional<OfflineItemPtr> readManual(std::string_view text) {
  obf::Reader r(text, 0);
  if (!r.begin()) return std::nullopt;
  OfflineItemPtr item;
  if (!r.emptyDict()) {
    item = std::make_shared<OfflineDataItem>();
    if (!r.dict() || !r.account(*item, false)) return std::nullopt;
  }
  if (!r.end()) return std::nullopt;
  return item;
}

}  // namespace yrk::OfflineBookFile
