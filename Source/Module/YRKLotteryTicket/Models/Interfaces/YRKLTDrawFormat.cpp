/*
 * Turns game numbers and raw draw texts into display strings, request dictionaries and detail
 * grids, keeping no state between calls. A draw text first gets its blanks, after each character
 * or in place of commas depending on the game, and is then split at the first bar, so that front
 * lengths are byte counts in the finished text. A detail grid takes its size and labels from the
 * game and row alone; values are added only when a detail of the matching type is passed in.
 */
#include "YRKLTDrawFormat.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "YRKLTAnnouncementEntities.h"

namespace yrk {

namespace YRKLTDrawFormat_detail {

// Works on bytes, which keeps UTF-8 text whole as long as `from` is ASCII: no byte of a multi-byte
// character equals an ASCII one.
std::string replaceAll(std::string_view text, char from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == from)
      out += to;
    else
      out += c;
  }
  return out;
}

std::string count(uint64_t n) { return std::to_string(n); }

}  // namespace YRKLTDrawFormat_detail

namespace DF = YRKLTDrawFormat_detail;

int YRKLTDrawFormat::serviceOf(int64_t game) {
  switch (game) {
    case 1: case 5: case 6: case 7: return 204;
    case 2: case 3: case 4: return 205;
    case 204: case 205: case 207: return 206;
    default: return 0;
  }
}

std::string YRKLTDrawFormat::spaced(std::string_view text) {
  // Characters, not bytes: a stray multi-byte character stays whole.
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t n = 1;
    // Without the unsigned cast, bytes from 0x80 up could be negative where char is signed, and
    // the comparisons below would miss them.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    // Text that ends inside a character gives a shorter last piece, and i stops exactly at the
    // end.
    n = std::min(n, text.size() - i);
    out.append(text.substr(i, n));
    out += ' ';
    i += n;
  }
  return out;
}

std::string YRKLTDrawFormat::commasToBlanks(std::string_view text) { return DF::replaceAll(text, ',', " "); }

YRKLTColouredDraw YRKLTDrawFormat::historyResult(int64_t game, std::string_view draw) {
  // The bar is spaced like a digit: "123|456" becomes "1 2 3 | 4 5 6 ", so the front is the 6
  // bytes before it.
  const std::string spacedText = isDigitGame(game) ? spaced(draw) : commasToBlanks(draw);
  const size_t bar = spacedText.find('|');
  std::string front, back;
  if (bar == std::string::npos) {
    front = spacedText;
    back = " ";
  } else {
    front = spacedText.substr(0, bar);
    back = DF::replaceAll(std::string_view(spacedText).substr(bar), '|', " ");  // the bar itself becomes the gap
  }
  // The caption joins the back part and so is not counted in the front length. Both branches above
  // leave at least one blank, so a 3D draw without a test number still shows the caption.
  if (game == 1 && !back.empty()) back = "试机号:" + back;
  return {front + back, front.size()};
}

YRKLTDrawFormat::ResultLine YRKLTDrawFormat::resultLine(int64_t game, std::string_view draw) {
  ResultLine out;
  std::string shown;
  if (game == 1) {
    const size_t bar = draw.find('|');
    // Without a bar, substr up to npos takes the whole draw. The test number is cut from the raw
    // text and stays unspaced.
    shown = spaced(draw.substr(0, bar));
    if (bar != std::string_view::npos) out.tryNumber = std::string(draw.substr(bar + 1));
  } else if (game == 2 || game == 3 || game == 4 || game == 204) {
    shown = commasToBlanks(draw);
  } else {
    shown = spaced(draw);
  }
  const size_t bar = shown.find('|');
  out.line.text = DF::replaceAll(shown, '|', "  ");
  // Replacing bars changes nothing before the first one, so its position in `shown` also holds in
  // the final text: 17 for "01 02 03 04 05 06|07".
  out.line.frontLength = bar == std::string::npos ? out.line.text.size() : bar;
  if (game == 205) {
    const int sum = quick3Sum(draw);
    out.quick3Sum = "和值:" + std::to_string(sum);
    out.quick3Pattern = quick3Pattern(sum);
  }
  return out;
}

std::string YRKLTDrawFormat::historyDate(std::string_view drawTime) {
  const std::string_view date = drawTime.substr(0, drawTime.find(' '));
  // Without a blank the whole text counts as the date. The size check keeps substr(5) in range;
  // exactly 5 characters give an empty text.
  return date.size() > 4 ? std::string(date.substr(5)) : std::string();
}

int YRKLTDrawFormat::timelineNodeKind(size_t row, size_t count) {
  // Tested before the last row, so a single draw gets the first node.
  if (row == 0) return 0;
  if (row + 1 == count || row == 99) return 2;
  return 1;
}

int YRKLTDrawFormat::quick3Sum(std::string_view digits) {
  int sum = 0;
  for (char c : digits)
    if (c >= '0' && c <= '9') sum += c - '0';
  return sum;
}

// Quick3 sums run from 3 to 18: 3 to 10 are small, 11 to 18 big.
std::string YRKLTDrawFormat::quick3Pattern(int sum) {
  return std::string(sum < 11 ? "小" : "大") + " " + (sum % 2 != 0 ? "单" : "双");
}

fnd::Value YRKLTDrawFormat::historyRequestHeader(int service, const std::string& clientVersion) {
  return fnd::Value::dictionary({{"service", std::to_string(service)},
                                 {"client", "54"},
                                 {"clientVersion", clientVersion},
                                 {"apiVersion", "1.0"}});
}

fnd::Value YRKLTDrawFormat::historyRequestData(int64_t game) {
  // The type is the game's thousands plus 118, so game 3 sends 3118. It goes as a number, the page
  // fields as texts.
  return fnd::Value::dictionary({{"type", game * 1000 + 118}, {"pageNumber", "1"}, {"pageSize", "100"}});
}

fnd::Value YRKLTDrawFormat::detailRequestHeader(int64_t game, const std::string& channel,
                                                const std::string& clientVersion) {
  // Games 204, 205 and 207 have a service but no detail request, so the range is checked here
  // rather than by serviceOf.
  if (game < 1 || game > 7) return fnd::Value();
  return fnd::Value::dictionary({{"service", std::to_string(serviceOf(game))},
                                 {"channelNum", channel},
                                 {"client", "54"},
                                 {"clientVersion", clientVersion},
                                 {"apiVersion", "1.0"}});
}

fnd::Value YRKLTDrawFormat::detailRequestData(int64_t game, const std::string& issueId) {
  if (game < 1 || game > 7) return fnd::Value();
  return fnd::Value::dictionary({{"type", game * 1000 + 119}, {"GameId", issueId}});
}

std::string YRKLTDrawFormat::money(double value) {
  // NaN and infinities show as zero, because llround has no defined result for them.
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;
  // Rounding to whole cents before splitting lets a carry reach the whole part: 1.999 becomes 200
  // cents and prints 2.00.
  const unsigned long long cents = static_cast<unsigned long long>(std::llround(std::fabs(value) * 100.0L));
  const unsigned long long whole = cents / 100;
  const unsigned frac = static_cast<unsigned>(cents % 100);
  std::string digits = std::to_string(whole);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: in "2500" that is
    // before index 1, with 3 left. The i > 0 test stops "999" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  char tail[8];
  std::snprintf(tail, sizeof tail, ".%02u", frac);
  return (negative ? "-" : "") + grouped + tail;
}

YRKLTDrawFormat::Grid YRKLTDrawFormat::detailGrid(int64_t game, int row, const YRKLTAnnouncementBaseInfo* detail) {
  Grid g;
  if (game < 1 || game > 7 || (row != 1 && row != 2)) return g;
  const bool withPool = game == 2 || game == 3 || game == 4 || game == 7;
  if (row == 1) {
    g.columns = withPool ? 2 : 1;
    g.lines = 2;
    g.labels.push_back("本期销量");
    if (withPool) g.labels.push_back("奖池奖金(元)");
  } else {
    g.columns = 3;
    // The three column captions take the first three labels; the prize names follow from index 3.
    g.labels = {"奖项", "中奖注数", "每注金额(元)"};
    switch (game) {
      case 1: g.labels.insert(g.labels.end(), {"直选3", "组选3", "组选6"}); break;
      case 5: g.labels.insert(g.labels.end(), {"直选", "组选3", "组选6"}); break;
      case 6: g.labels.push_back("一等奖"); break;
      case 4: {
        static const char* kTiers[] = {"一", "二", "三", "四", "五", "六", "七"};
        for (const char* t : kTiers) {
          g.labels.push_back(std::string(t) + "等奖,基本");
          g.labels.push_back(std::string(t) + "等奖,追加");
        }
        g.labels.push_back("八等奖");
        break;
      }
      default: {
        static const char* kTiers[] = {"一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖"};
        for (int i = 0; i < (game == 3 ? 7 : 6); ++i) g.labels.push_back(kTiers[i]);
      }
    }
    // With 3 captions and n prizes, the labels less 2 give n + 1 lines: one caption line and one
    // for each prize. Game 4 has 15 prizes, so 16 lines.
    g.lines = static_cast<int>(g.labels.size()) - 2;
  }
  if (!detail) return g;
  // Adds one prize's two cells, count then amount, in the order of the second and third captions.
  // Prizes must be added in label order, as nothing else ties a value to its name.
  auto pair = [&g](uint64_t n, uint64_t amount) {
    g.values.push_back(DF::count(n));
    g.values.push_back(money(static_cast<double>(amount)));
  };
  if (game == 1 || game == 5) {
    const auto* d = dynamic_cast<const YRKLTP3AnnouncementDetail*>(detail);
    // A detail of another type keeps its labels but gets no values; the other branches do the
    // same.
    if (!d) return g;
    if (row == 1) {
      g.values.push_back(d->globalAmount);
    } else {
      pair(d->zhiXuan, d->zhiXuanAmt);
      pair(d->zuSan, d->zuSanAmt);
      pair(d->zuLiu, d->zuLiuAmt);
    }
  } else if (game == 6) {
    const auto* d = dynamic_cast<const YRKLTP5AnnouncementDetail*>(detail);
    if (!d) return g;
    if (row == 1)
      g.values.push_back(d->globalAmount);
    else
      pair(d->winCount, d->winAmt);
  } else {
    const auto* d = dynamic_cast<const YRKLTSSQiuAnnouncementDetail*>(detail);
    if (!d) return g;
    if (row == 1) {
      g.values.push_back(d->globalAmount);
      // The pool arrives as text; strtod gives 0 for text that is no number, which shows as 0.00.
      g.values.push_back(money(std::strtod(d->globalSurplus.c_str(), nullptr)));
    } else if (game == 4) {
      const auto* dlt = dynamic_cast<const YRKLTDLTAnnouncementDetail*>(detail);
      if (!dlt) return g;
      for (int i = 1; i <= 7; ++i) {
        // Basic before additional, matching the label pairs built above. The tier arrays are read
        // from index 1.
        pair(dlt->winCount[i], dlt->winAmt[i]);
        pair(dlt->winAddCount[i], dlt->winAmtAdd[i]);
      }
      pair(dlt->winCount8, dlt->winAmt8);
    } else {
      for (int i = 1; i <= (game == 3 ? 7 : 6); ++i) pair(d->winCount[i], d->winAmt[i]);
    }
  }
  return g;
}

}  // namespace yrk
