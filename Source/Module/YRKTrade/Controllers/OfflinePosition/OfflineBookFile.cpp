#include "OfflineBookFile.h"

#include <cstdint>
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

class Writer {
 public:
  std::string out;
  bool ok = true;

  void indent(int depth) { out.append(static_cast<size_t>(depth), '\t'); }
  void key(int depth, const char* k) { indent(depth), out += "<key>", out += k, out += "</key>\n"; }
  void text(int depth, const char* k, const std::string& s) {
    key(depth, k);
    indent(depth), out += "<string>";
    escaped(s);
    out += "</string>\n";
  }
  void flag(int depth, const char* k, bool b) { key(depth, k), indent(depth), out += b ? "<true/>\n" : "<false/>\n"; }
  void integer(int depth, const char* k, int64_t n) {
    key(depth, k), indent(depth), out += "<integer>", out += std::to_string(n), out += "</integer>\n";
  }

  void deal(int depth, const OfflineDataItemElementDeal& d) {
    indent(depth), out += "<dict>\n";
    flag(depth + 1, "businessFlag", d.businessFlag);
    for (const auto& t : kDealTexts) text(depth + 1, t.key, d.*t.field);
    indent(depth), out += "</dict>\n";
  }
  void holding(int depth, const OfflineDataItemElement& e) {
    indent(depth), out += "<dict>\n";
    for (const auto& t : kHoldingTexts) text(depth + 1, t.key, e.*t.field);
    key(depth + 1, "dealListArray");
    list(depth + 1, e.dealListArray, [&](const auto& d) { deal(depth + 2, d); });
    indent(depth), out += "</dict>\n";
  }
  void account(int depth, const OfflineDataItem& item, bool withNextShow) {
    indent(depth), out += "<dict>\n";
    for (const auto& t : kAccountTexts) text(depth + 1, t.key, item.*t.field);
    integer(depth + 1, "positionStatus", item.positionStatus);
    flag(depth + 1, "showInMine", item.showInMine);
    flag(depth + 1, "calculatePofit", item.calculatePofit);
    if (withNextShow) flag(depth + 1, "neSetShowInMine", item.neSetShowInMine);
    key(depth + 1, "stocklist");
    list(depth + 1, item.listArray, [&](const auto& e) { holding(depth + 2, e); });
    indent(depth), out += "</dict>\n";
  }
  template <class Item, class Each>
  void list(int depth, const std::vector<std::shared_ptr<Item>>& items, Each each) {
    bool any = false;
    for (const auto& i : items) any = any || i;
    if (!any) return indent(depth), void(out += "<array/>\n");
    indent(depth), out += "<array>\n";
    for (const auto& i : items)
      if (i) each(*i);
    indent(depth), out += "</array>\n";
  }

 private:
  void escaped(const std::string& s) {
    if (!fnd::plist::xml::canHold(s)) ok = false;
    fnd::plist::xml::appendEscaped(out, s);
  }
};

// ---- reading ----

class Reader {
 public:
  explicit Reader(std::string_view s) : s_(s) {}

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

  bool emptyDict() {
    space();
    return take("<dict/>");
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
    return entries([&](std::string_view k) {
      for (const auto& t : kAccountTexts)
        if (k == t.key) return text(item.*t.field);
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
  size_t at_ = 0;

  void space() {
    while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n')) ++at_;
  }
  bool take(std::string_view token) {
    if (s_.substr(at_, token.size()) != token) return false;
    at_ += token.size();
    return true;
  }
  bool skipPast(std::string_view token) {
    const size_t end = s_.find(token, at_);
    if (end == std::string_view::npos) return false;
    at_ = end + token.size();
    return true;
  }
  // The text up to `close`, with the five named entities read; false on anything else.
  bool content(std::string_view close, std::string& out) {
    const size_t end = s_.find('<', at_);
    if (end == std::string_view::npos || s_.substr(end, close.size()) != close) return false;
    std::optional<std::string> plain = fnd::plist::xml::plainText(s_.substr(at_, end - at_));
    if (!plain) return false;
    out = std::move(*plain);
    at_ = end + close.size();
    return true;
  }
  bool text(std::string& out) {
    space();
    if (take("<string/>")) return out.clear(), true;
    return take("<string>") && content("</string>", out);
  }
  bool flag(bool& out) {
    space();
    if (take("<true/>")) return out = true, true;
    if (take("<false/>")) return out = false, true;
    return false;
  }
  bool integer(int64_t& out) {
    space();
    if (!take("<integer>")) return false;
    const size_t end = s_.find('<', at_);
    if (end == std::string_view::npos || s_.substr(end, 10) != "</integer>") return false;
    const std::optional<int64_t> n = fnd::plist::xml::plainInteger(s_.substr(at_, end - at_));
    if (!n) return false;
    out = *n;
    at_ = end + 10;
    return true;
  }
  // The entries of a dictionary whose "<dict>" was taken, each value read by `value(key)`.
  template <class Value>
  bool entries(Value value) {
    std::string k;
    for (;;) {
      space();
      if (take("</dict>")) return true;
      if (!take("<key>") || !content("</key>", k) || !value(std::string_view(k))) return false;
    }
  }
  bool holding(OfflineDataItemElement& e) {
    return entries([&](std::string_view k) {
      for (const auto& t : kHoldingTexts)
        if (k == t.key) return text(e.*t.field);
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
    return entries([&](std::string_view k) {
      for (const auto& t : kDealTexts)
        if (k == t.key) return text(d.*t.field);
      if (k == "businessFlag") return flag(d.businessFlag);
      return false;
    });
  }
};

}  // namespace offline_book_file

namespace obf = offline_book_file;

std::optional<std::string> accountsText(const std::vector<OfflineItemPtr>& accounts) {
  obf::Writer w;
  w.out.reserve(1024 + accounts.size() * 2048);
  w.out += obf::kHeader;
  w.list(0, accounts, [&](const OfflineDataItem& item) { w.account(1, item, true); });
  w.out += obf::kFooter;
  if (!w.ok) return std::nullopt;
  return std::move(w.out);
}

std::optional<std::string> manualText(const OfflineDataItem& manual) {
  obf::Writer w;
  w.out += obf::kHeader;
  w.account(0, manual, false);
  w.out += obf::kFooter;
  if (!w.ok) return std::nullopt;
  return std::move(w.out);
}

std::optional<std::vector<OfflineItemPtr>> readAccounts(std::string_view text) {
  obf::Reader r(text);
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
  obf::Reader r(text);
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
