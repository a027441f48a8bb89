/*
 * Builds the filter's buttons from the full match list and turns their state into the accepted
 * values that narrow it. The constructor makes the sections first and then selects buttons through
 * setSelected, the one place that changes a button, its key's values and the result together.
 * control goes through it too, so the three stay in step. doFilterData starts from originDatas_
 * and not from the last result, so turning a button back on brings its matches back.
 */
#include "YRKLTSportsFilterModel.h"

#include <algorithm>
#include <cstdlib>

#include "Foundation/Text.h"

namespace yrk {

namespace YRKLTSportsFilterModel_detail {

// Game 122, for instance, has leagues but no handicaps, and 131 has neither and so gets no
// section.
bool offersHandicaps(int64_t g) { return g == 111 || g == 121 || g == 127; }
bool offersLeagues(int64_t g) { return (g >= 111 && g <= 115) || (g >= 121 && g <= 124) || g == 127 || g == 128; }

}  // namespace YRKLTSportsFilterModel_detail

namespace LTSF = YRKLTSportsFilterModel_detail;

YRKLTSportsFilterModel::YRKLTSportsFilterModel(int64_t gameTypeId, std::vector<YRKLTSportsListPtr> originDatas,
                                               const std::optional<Commands>& inForce)
    : originDatas_(std::move(originDatas)) {
  if (LTSF::offersHandicaps(gameTypeId)) {
    std::vector<int64_t> points;
    // Reads the member, since the parameter has been moved from.
    for (const auto& day : originDatas_)
      for (const auto& m : day->entities)
        if (std::find(points.begin(), points.end(), m->concedePoints) == points.end()) points.push_back(m->concedePoints);
    // 0 first, then ascending.
    std::sort(points.begin(), points.end(), [](int64_t a, int64_t b) { return std::pair(a != 0, a) < std::pair(b != 0, b); });
    Section s{kConcedeKey, "让球选择", {}};
    for (const int64_t p : points) s.buttons.push_back({fnd::Value(p), concedeName(p), false});
    if (!s.buttons.empty()) sections_.push_back(std::move(s));
  }
  if (LTSF::offersLeagues(gameTypeId)) {
    Section s{kEventsKey, "赛事选择", {}};
    for (const auto& day : originDatas_)
      for (const auto& m : day->entities)
        if (std::none_of(s.buttons.begin(), s.buttons.end(), [&](const Button& b) { return b.text == m->events; }))
          s.buttons.push_back({fnd::Value(m->events), m->events, false});
    if (!s.buttons.empty()) sections_.push_back(std::move(s));
  }
  for (size_t i = 0; i < sections_.size(); ++i)
    for (size_t j = 0; j < sections_[i].buttons.size(); ++j) {
      // With no selection in force all buttons start on; otherwise a button is on if its value is
      // listed under its section's key.
      bool on = !inForce;
      if (inForce) {
        const auto it = inForce->find(sections_[i].key);
        on = it != inForce->end() &&
             std::find(it->second.begin(), it->second.end(), sections_[i].buttons[j].value) != it->second.end();
      }
      if (on) setSelected(i, j, true);
    }
  // setSelected filters only when a button changes, so without this call the result would stay
  // empty when no button was turned on.
  doFilterData();
}

void YRKLTSportsFilterModel::setSelected(size_t section, size_t button, bool on) {
  if (section >= sections_.size() || button >= sections_[section].buttons.size()) return;
  Button& b = sections_[section].buttons[button];
  // Stops a repeated call from adding the value to the accepted list twice.
  if (b.selected == on) return;
  b.selected = on;
  auto& accepted = commands_[sections_[section].key];
  if (on) {
    accepted.push_back(b.value);
  } else {
    std::erase(accepted, b.value);
    // An empty list is avoided by the placeholder. It stays in the list when a value is added
    // later, which does no harm as no match carries it.
    if (accepted.empty()) accepted.push_back(fnd::Value(kNothing));
  }
  doFilterData();
}

void YRKLTSportsFilterModel::control(size_t section, Control what) {
  if (section >= sections_.size()) return;
  for (size_t j = 0; j < sections_[section].buttons.size(); ++j) {
    // Read before the change, because Invert needs the old state.
    const bool selected = sections_[section].buttons[j].selected;
    setSelected(section, j, what == Control::SelectAll ? true : what == Control::Clear ? false : !selected);
  }
}

void YRKLTSportsFilterModel::doFilterData() {
  filterData_ = YRKLTSportsMatchListModel::filterData(originDatas_, commands_);
}

size_t YRKLTSportsFilterModel::matchCount() const {
  size_t n = 0;
  for (const auto& day : filterData_) n += day->entities.size();
  return n;
}

std::string YRKLTSportsFilterModel::resultText() const {
  return fnd::format("共%d场", static_cast<int>(matchCount()));
}

std::optional<YRKLTSportsFilterModel::Confirmed> YRKLTSportsFilterModel::confirm() const {
  if (sections_.empty()) return std::nullopt;
  return Confirmed{filterData_, commands_};
}

// The sign tells which side gives goals and is dropped from the text: -2 gives "主让2球" and 2 gives
// "客让2球".
std::string YRKLTSportsFilterModel::concedeName(int64_t points) {
  if (points == 0) return "不让球";
  if (points < 0) return fnd::format("主让%d球", static_cast<int>(-points));
  return fnd::format("客让%d球", static_cast<int>(points));
}

// Integer division rounds up to whole lines: 4 buttons give (4 + 2) / 3 = 2 lines and 76 + 90 =
// 166.
double YRKLTSportsFilterModel::sectionHeight(size_t buttons) { return 76 + 45 * static_cast<double>((buttons + 2) / 3); }

}  // namespace yrk
