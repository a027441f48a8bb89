#include "YRKLTDigitalTicketData.h"
#include "Foundation/Text.h"

#include <algorithm>
#include <mutex>
#include <random>
#include <sstream>

namespace yrk {

namespace YRKLTDigitalTicketData_detail {

std::mutex& randomLock() {
  static std::mutex lock;
  return lock;
}
std::function<uint32_t()>& randomSource() {
  static std::function<uint32_t()> source;
  return source;
}
uint32_t nextRandom() {
  std::lock_guard<std::mutex> hold(randomLock());
  if (randomSource()) return randomSource()();
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<uint32_t>(engine());
}

using fnd::text::split;

std::string withoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

std::vector<std::string> nonEmptyWords(const std::string& text) {
  std::vector<std::string> words;
  for (auto& w : split(text, " "))
    if (!w.empty()) words.push_back(w);
  return words;
}

std::string quoted(const std::string& a) { return "\\\"" + a + "\\\""; }

std::string joinNotes(const std::vector<std::string>& notes) {
  std::string out;
  for (size_t i = 0; i < notes.size(); ++i) {
    if (i) out += ",";
    out += quoted(notes[i]);
  }
  return out;
}

struct PlayRow {
  int buyType;
  const char* name;
  int lowNum, rowNum, missDataKey, curSelectIndex, functionCountIndex, gameType;
};

constexpr PlayRow kElevenSelectFive[] = {
    {4, "任选五", 5, 1, 5, 3, 4524, 69},   {5, "任选四", 4, 1, 5, 2, 4523, 68},
    {6, "任选三", 3, 1, 5, 1, 4522, 65},   {7, "前二直选", 1, 2, 1, 8, 4539, 63},
    {8, "前二组选", 2, 1, 2, 10, 4530, 64}, {9, "任选八", 8, 1, 5, 6, 4527, 72},
    {10, "任选六", 6, 1, 5, 4, 4525, 70},  {11, "任选七", 7, 1, 5, 5, 4526, 71},
    {12, "任选二", 2, 1, 5, 0, 4521, 62},  {13, "前一", 1, 1, 0, 7, 4528, 61},
    {14, "前三直选", 1, 3, 3, 9, 4531, 66}, {15, "前三组选", 3, 1, 4, 11, 4532, 67},
};
constexpr PlayRow kRankThree[] = {
    {1, "直选", 1, 3, 0, 0, 4519, 0},
    {2, "组选3", 2, 1, 1, 1, 4518, 0},
    {3, "组选6", 3, 1, 1, 2, 4519, 0},
};

template <size_t N>
const PlayRow* rowOf(const PlayRow (&table)[N], int buyType) {
  for (const auto& row : table)
    if (row.buyType == buyType) return &row;
  return nullptr;
}

void write(const PlayRow& row, YrkltDigitalBuyTypeData& data) {
  data.buyType = row.buyType;
  data.buyTypeStr = row.name;
  data.lowNum = row.lowNum;
  data.rowNum = row.rowNum;
  data.missDataKey = row.missDataKey;
  data.curSelectIndex = row.curSelectIndex;
  data.FunctionCountIndex = row.functionCountIndex;
}

// "每位至少选择%d个球" (a ball on every position) or "至少选择%d个球", filled with the play's minimum.
std::string hint(bool everyPosition, int lowNum) {
  return (everyPosition ? "每位至少选择" : "至少选择") + std::to_string(lowNum) + "个球";
}

// Rank five and seven star: play 1 is one row of `rows` digit positions.
void setPositional(int buyType, int rows, YrkltDigitalBuyTypeData& data) {
  if (buyType == 1) {
    data.lowNum = 1;
    data.rowNum = rows;
    data.buyTypeStr.clear();
    data.missDataKey = 0;
  }
  data.buyType = buyType;
  data.alterInfo = hint(true, data.lowNum);
}

}  // namespace YRKLTDigitalTicketData_detail

namespace DTD = YRKLTDigitalTicketData_detail;

bool YRKLTDigitalTicketsCellData::isSelected(int position) const {
  if (position < 0 || position >= 64) return false;
  return (static_cast<uint64_t>(selectFlag) >> position) & 1u;
}

void YRKLTDigitalTicketsCellData::coverSelectIndex(int position) {
  if (position < 0 || position >= 64) return;
  const bool was = isSelected(position);
  selectFlag = static_cast<int64_t>(static_cast<uint64_t>(selectFlag) ^ (uint64_t{1} << position));
  selectedNum += was ? -1 : 1;
}

void YRKLTDigitalTicketsCellData::setDataWith(const std::string& text) {
  if (text.empty()) return;
  for (const auto& piece : DTD::split(text, " ")) {
    if (piece.empty()) continue;
    const int bit = std::atoi(piece.c_str()) - startIndex;
    // A number outside the mask is dropped: it cannot be shown or sent.
    if (bit < 0 || bit >= 64) continue;
    selectFlag = static_cast<int64_t>(static_cast<uint64_t>(selectFlag) | (uint64_t{1} << bit));
    ++selectedNum;
  }
}

std::string YRKLTDigitalTicketsCellData::getSelectStr() const {
  if (selectedNum <= 0 || selectedAllNum <= 0) return "";
  std::string out;
  int written = 0;
  for (int i = 0; i < selectedAllNum && i < 64 && written < selectedNum; ++i) {
    if (!isSelected(i)) continue;
    if (written) out += ' ';
    const int number = startIndex + i;
    out += (i < 9 ? "0" : "") + std::to_string(number);
    ++written;
  }
  return out;
}

std::string YRKLTDigitalTicketsCellData::getVirudSelectStr() const {
  return YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(selectFlag, needZero, startIndex, selectedAllNum,
                                                             selectedNum, " ")
      .value_or("");
}

YrkltDigitalBuyTypeData YRKLTDigitalTicketConfig::getElevenSelectFiveConfigWith(int buyType) {
  YrkltDigitalBuyTypeData data;
  SetElevenSelectFiveConfigWith(buyType, data);
  return data;
}

void YRKLTDigitalTicketConfig::SetElevenSelectFiveConfigWith(int buyType, YrkltDigitalBuyTypeData& data) {
  if (const auto* row = DTD::rowOf(DTD::kElevenSelectFive, buyType)) DTD::write(*row, data);
  data.buyType = buyType;
  data.alterInfo = DTD::hint(buyType == 7 || buyType == 14, data.lowNum);
}

int YRKLTDigitalTicketConfig::getElevnSelectFiveIssueType(int buyType) {
  const auto* row = DTD::rowOf(DTD::kElevenSelectFive, buyType);
  return row ? row->gameType : 62;
}

YrkltDigitalBuyTypeData YRKLTDigitalTicketConfig::getRankThreeConfigWith(int buyType) {
  YrkltDigitalBuyTypeData data;
  SetRankThreeConfigWith(buyType, data);
  return data;
}

void YRKLTDigitalTicketConfig::SetRankThreeConfigWith(int buyType, YrkltDigitalBuyTypeData& data) {
  const auto* row = DTD::rowOf(DTD::kRankThree, buyType);
  data.buyType = buyType;
  if (!row) return;
  DTD::write(*row, data);
  data.alterInfo = DTD::hint(buyType == 1, data.lowNum);
}

YrkltDigitalBuyTypeData YRKLTDigitalTicketConfig::getRankFiveConfigWith(int buyType) {
  YrkltDigitalBuyTypeData data;
  SetRankFiveConfigWith(buyType, data);
  return data;
}

void YRKLTDigitalTicketConfig::SetRankFiveConfigWith(int buyType, YrkltDigitalBuyTypeData& data) {
  DTD::setPositional(buyType, 5, data);
}

YrkltDigitalBuyTypeData YRKLTDigitalTicketConfig::getSevenStarConfigWith(int buyType) {
  YrkltDigitalBuyTypeData data;
  SetSevenStarConfigWith(buyType, data);
  return data;
}

void YRKLTDigitalTicketConfig::SetSevenStarConfigWith(int buyType, YrkltDigitalBuyTypeData& data) {
  DTD::setPositional(buyType, 7, data);
}

int YRKLTDigitalTicketConfig::getCellRowNum(int gameId) {
  if (gameId == 2 || gameId == 3 || gameId == 4) return 34;
  if (gameId == 204) return 11;
  return 10;
}

std::optional<std::string> YRKLTDigitalTicketConfig::getIssueStrWith(int gameId, int selector) {
  switch (gameId) {
    case 1:
    case 5:
      return "{\\\"__type\\\":\\\"%@\\\",\\\"IsZhiXuan\\\":%@,\\\"Ge\\\":\\\"%@\\\",\\\"Shi\\\":\\\"%@\\\",\\\"Bai\\\":\\\"%@\\\","
             "\\\"SelectCount\\\":%d,\\\"Num\\\": [%@],\\\"IsFastFilter\\\":%@,\\\"FilterCount\\\":%d}";
    case 2:
      if (selector == 0) return "{\\\"__type\\\": \\\"%@\\\",\\\"Num\\\":[%@],\\\"IsSingle\\\":%@}";
      if (selector == 1) return "{\\\"__type\\\": \\\"%@\\\",\\\"Red\\\":[%@],\\\"Blue\\\":[%@],\\\"IsSingle\\\":%@}";
      if (selector == 2)
        return "{\\\"__type\\\": \\\"%@\\\",\\\"Red\\\":[],\\\"Blue\\\":[%@],\\\"Dan\\\":[%@],\\\"Tuo\\\":[%@],"
               "\\\"IsSingle\\\":%@}";
      return std::nullopt;
    case 3:
      if (selector == 2) return "{\\\"__type\\\":\\\"%@\\\",\\\"Dan\\\":[%@],\\\"Tuo\\\":[%@],\\\"IsSingle\\\":%@}";
      return "{\\\"__type\\\": \\\"%@\\\",\\\"Nums\\\":[%@],\\\"IsSingle\\\":%@}";
    case 4:
      if (selector == 0) return "{\\\"__type\\\": \\\"%@\\\",\\\"Nums\\\":[%@],\\\"IsSingle\\\":%@,\\\"IsAdd\\\":%@}";
      if (selector == 1)
        return "{\\\"BackAreaNum\\\":[%@],\\\"PropAreaNum\\\":[%@],\\\"IsAdd\\\":%@,\\\"__type\\\": \\\"%@\\\","
               "\\\"IsSingle\\\":%@}";
      if (selector == 2)
        return "{\\\"__type\\\": \\\"%@\\\",\\\"PropAreaDan\\\":[%@],\\\"PropAreaTuo\\\":[%@],\\\"BackAreaDan\\\":[%@],"
               "\\\"BackAreaTuo\\\":[%@],\\\"IsSingle\\\":%@,\\\"IsAdd\\\":%@}";
      return std::nullopt;
    case 6:
      if (selector == 1) return "{\\\"__type\\\": \\\"%@\\\",\\\"IsSingle\\\":%@,\\\"Nums\\\":[%@]}";
      return "{\\\"__type\\\":\\\"%@\\\",\\\"IsSingle\\\":%@,\\\"WanNums\\\":\\\"%@\\\",\\\"QianNums\\\":\\\"%@\\\","
             "\\\"BaiNums\\\":\\\"%@\\\",\\\"ShiNums\\\":\\\"%@\\\",\\\"GeNums\\\":\\\"%@\\\"}";
    case 7:
      if (selector == 1) return "{\\\"__type\\\": \\\"%@\\\",\\\"IsSingle\\\":%@,\\\"Nums\\\":[%@]}";
      return "{\\\"__type\\\": \\\"%@\\\",\\\"IsSingle\\\":%@,\\\"FirstNums\\\":\\\"%@\\\",\\\"SecondNums\\\":\\\"%@\\\","
             "\\\"ThirdNums\\\":\\\"%@\\\",\\\"FourthNums\\\":\\\"%@\\\",\\\"FifthNums\\\":\\\"%@\\\",\\\"SixthNums\\\":\\\"%@\\\","
             "\\\"SeventhNums\\\":\\\"%@\\\"}";
    case 204: {
      const std::string head = "{\\\"__type\\\": \\\"%@\\\",\\\"IsSingle\\\":%@,\\\"SscGameType\\\":%d,\\\"BetCount\\\":%d,";
      if (selector == 1) return head + "\\\"Nums\\\":[%@]}";
      if (selector == -1) return head + "\\\"WanNums\\\":\\\"%@\\\"}";
      if (selector == -2) return head + "\\\"WanNums\\\":\\\"%@\\\",\\\"QianNums\\\":\\\"%@\\\"}";
      return head + "\\\"WanNums\\\":\\\"%@\\\",\\\"QianNums\\\":\\\"%@\\\",\\\"BaiNums\\\":\\\"%@\\\"}";
    }
    case 207:
      return "{'__type':'%@','Nums':'%@', 'SscGameType':%d,'SelfMultiple':%d,'BetCount':%d}";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> YRKLTDigitalTicketConfig::getIssueSelectStrWithFlag(int64_t flag, bool needZero, int start,
                                                                                int allCount, int selectCount,
                                                                                const std::string& sep) {
  if (allCount > 64) return std::nullopt;
  if (selectCount < 1 || allCount < 1) return std::string();
  std::string out;
  int written = 0;
  for (int j = 0; j < allCount && written < selectCount; ++j) {
    if (!((static_cast<uint64_t>(flag) >> j) & 1u)) continue;
    if (written) out += sep;
    const int number = start + j;
    out += (needZero && number <= 9 ? "0" : "") + std::to_string(number);
    ++written;
  }
  return out;
}

std::vector<int> YRKLTDigitalTicketConfig::drawDistinct(int count, int allCount) {
  std::vector<int> table(static_cast<size_t>(std::max(allCount, 0)));
  for (int i = 0; i < allCount; ++i) table[static_cast<size_t>(i)] = i;
  std::vector<int> picks;
  int remaining = allCount;
  for (int k = 0; k < count && remaining > 0; ++k) {
    const int at = static_cast<int>(DTD::nextRandom() % static_cast<uint32_t>(remaining));
    picks.push_back(table[static_cast<size_t>(at)]);
    std::swap(table[static_cast<size_t>(at)], table[static_cast<size_t>(remaining - 1)]);
    --remaining;
  }
  return picks;
}

std::string YRKLTDigitalTicketConfig::getRandomCommonStr(int count, int allCount, const std::string& sep, bool repeat) {
  if (allCount < 1) return "";
  if (repeat) {
    std::string out;
    for (int k = 0; k < count; ++k) {
      if (k) out += sep;
      out += std::to_string(DTD::nextRandom() % static_cast<uint32_t>(allCount));
    }
    return out;
  }
  int64_t flag = 0;
  for (int v : drawDistinct(count, std::min(allCount, 64))) flag |= int64_t{1} << v;
  return getIssueSelectStrWithFlag(flag, false, 0, std::min(allCount, 64), count, sep).value_or("");
}

std::string YRKLTDigitalTicketConfig::getRandomDoubleColorCellStr(int count, int allCount, const std::string& sep,
                                                                  bool isSequence) {
  const auto picks = drawDistinct(count, std::min(allCount, 64));
  if (isSequence) {
    int64_t flag = 0;
    for (int v : picks) flag |= int64_t{1} << v;
    return getIssueSelectStrWithFlag(flag, true, 1, std::min(allCount, 64), count, sep).value_or("");
  }
  std::string out;
  for (size_t k = 0; k < picks.size(); ++k) {
    if (k) out += sep;
    out += (picks[k] + 1 <= 9 ? "0" : "") + std::to_string(picks[k] + 1);
  }
  return out;
}

YRKLTDigitalCellPtr YRKLTDigitalTicketConfig::getRandomCommonFlag(int count, int allCount) {
  auto cell = std::make_shared<YRKLTDigitalTicketsCellData>();
  cell->selectedAllNum = allCount;
  cell->startIndex = 0;
  for (int v : drawDistinct(count, std::min(allCount, 64))) cell->coverSelectIndex(v);
  return cell;
}

std::string YRKLTDigitalTicketConfig::getRankThreeDirIssueSendNumStr(const std::string& line) {
  const auto parts = DTD::split(line, " | ");
  if (parts.size() != 3) return "";
  const std::string h = DTD::withoutBlanks(parts[0]), t = DTD::withoutBlanks(parts[1]), u = DTD::withoutBlanks(parts[2]);
  std::vector<std::string> notes;
  for (char a : h)
    for (char b : t)
      for (char c : u) notes.push_back(std::string{a, b, c});
  return DTD::joinNotes(notes);
}

std::string YRKLTDigitalTicketConfig::getRankThreeVirudThreeIssueSendNumStr(const std::string& line) {
  const auto n = DTD::nonEmptyWords(line);
  if (n.size() < 2) return "";
  std::vector<std::string> notes;
  for (size_t i = 0; i < n.size(); ++i)
    for (size_t j = i + 1; j < n.size(); ++j) {
      notes.push_back(n[i] + n[i] + n[j]);
      notes.push_back(n[i] + n[j] + n[j]);
    }
  return DTD::joinNotes(notes);
}

std::string YRKLTDigitalTicketConfig::getRankThreeIssueSendNumStr(const std::string& line) {
  const auto n = DTD::nonEmptyWords(line);
  if (n.size() < 3) return "";
  std::vector<std::string> notes;
  for (size_t i = 0; i < n.size(); ++i)
    for (size_t j = i + 1; j < n.size(); ++j)
      for (size_t k = j + 1; k < n.size(); ++k) notes.push_back(n[i] + n[j] + n[k]);
  return DTD::joinNotes(notes);
}

void YRKLTDigitalTicketConfig::setRandomSource(std::function<uint32_t()> source) {
  std::lock_guard<std::mutex> hold(DTD::randomLock());
  DTD::randomSource() = std::move(source);
}

}  // namespace yrk
