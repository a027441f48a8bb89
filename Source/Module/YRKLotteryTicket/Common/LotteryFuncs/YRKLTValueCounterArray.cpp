/*
 * Keeps distinct values with their counts in one vector, found by linear search, and maps game
 * type ids to display names and logo files. Adding, removing, setting and reading a count all
 * start with indexOfObject, so value equality alone decides which entry is meant. New entries go
 * to the end and erasing closes the gap, which leaves the others in their order. The two lookup
 * functions share no state with the array.
 */
#include "YRKLTValueCounterArray.h"

namespace yrk {

int64_t YRKLTValueCounterArray::indexOfObject(const fnd::Value& value) const {
  for (size_t i = 0; i < wrappers_.size(); ++i)
    if (wrappers_[i].isEqual(value)) return static_cast<int64_t>(i);
  return kNotFound;
}

void YRKLTValueCounterArray::addObject(const fnd::Value& value) {
  const int64_t i = indexOfObject(value);
  // A value whose count fell to 0 was erased, so adding it again puts it last: add a, b, remove a,
  // add a gives b, a.
  if (i == kNotFound)
    wrappers_.emplace_back(value);
  else
    wrappers_[static_cast<size_t>(i)].increase();
}

void YRKLTValueCounterArray::removeObject(const fnd::Value& value) {
  const int64_t i = indexOfObject(value);
  if (i == kNotFound) return;
  // decrease() lowers the count even when nothing is erased. No entry is stored with count 0, so
  // the unsigned count cannot wrap here.
  if (wrappers_[static_cast<size_t>(i)].decrease()) wrappers_.erase(wrappers_.begin() + i);
}

void YRKLTValueCounterArray::setObjectWithCounter(const fnd::Value& value, uint64_t count) {
  const int64_t i = indexOfObject(value);
  if (i == kNotFound) {
    if (count == 0) return;
    wrappers_.emplace_back(value);
    // A new wrapper starts at 1, so the asked count is written over it.
    wrappers_.back().setCounter(count);
    return;
  }
  if (count == 0)
    wrappers_.erase(wrappers_.begin() + i);
  else
    wrappers_[static_cast<size_t>(i)].setCounter(count);
}

uint64_t YRKLTValueCounterArray::counterOf(const fnd::Value& value) const {
  const int64_t i = indexOfObject(value);
  return i == kNotFound ? 0 : wrappers_[static_cast<size_t>(i)].counter();
}

void YRKLTValueCounterArray::enumerateObjectsUsingBlock(
    const std::function<void(const fnd::Value&, size_t, bool&)>& block) const {
  bool stop = false;
  // The block gets a reference into the vector, so it must not add to or remove from this array
  // while it uses the value.
  for (size_t i = 0; i < wrappers_.size() && !stop; ++i) block(wrappers_[i].value(), i, stop);
}

std::vector<fnd::Value> YRKLTValueCounterArray::values() const {
  std::vector<fnd::Value> out;
  for (const auto& w : wrappers_) out.push_back(w.value());
  return out;
}

std::string YRKLTLotteryInfoGetAndConvert::lotteryNameFromGameTypeId(int64_t id) {
  switch (id) {
    case 1: return "福彩3D";
    case 2: return "双色球";
    case 3: return "七乐彩";
    case 4: return "大乐透";
    case 5: return "排列三";
    case 6: return "排列五";
    case 7: return "七星彩";
    case 101: return "胜负彩";
    case 102: return "任选九";
    case 103: return "半全场";
    case 104: return "进球彩";
    case 110: case 111: case 112: case 113: case 114: case 115: return "北京单场";
    case 120: case 121: case 122: case 123: case 124: case 127: case 128: return "竞彩足球";
    case 125: return "世界杯冠军";
    case 130: case 131: case 132: case 133: case 134: case 135: return "竞彩篮球";
    case 204: return "11选5";
    case 205: return "快3";
    case 207: return "快乐扑克3";
    default: return "";
  }
}

// Fewer ids are known here than to the name lookup: 103, 104, 110, 120, 125, 130 and 207 have a
// name but no logo, so a caller has to expect a named game without a picture.
std::string YRKLTLotteryInfoGetAndConvert::lotteryLogoFileNameFromGameTypeId(int64_t id) {
  switch (id) {
    case 1: return "3DIcon.png";
    case 2: return "unionIcon.png";
    case 3: return "7LuckIcon.png";
    case 4: return "superIcon.png";
    case 5: return "rank3Icon.png";
    case 6: return "rank5Icon.png";
    case 7: return "7StarIcon.png";
    case 101: return "winOrLoseIcon.png";
    case 102: return "select9Icon.png";
    case 111: case 112: case 113: case 114: case 115: return "bJSingleIcon.png";
    case 121: case 122: case 123: case 124: case 127: case 128: return "footballIcon.png";
    case 131: case 132: case 133: case 134: case 135: return "basketballIcon.png";
    case 204: return "11Select5Icon.png";
    case 205: return "quick3Icon.png";
    default: return "";
  }
}

}  // namespace yrk
