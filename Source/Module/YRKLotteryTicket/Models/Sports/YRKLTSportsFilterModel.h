#pragma once
// The match filter's state apart from its page: one button per handicap and per league found in
// the full match list, the selection they make, and the matches that pass it.
//
// Sections: handicaps ("concedePoints", numbers) for games 111, 121 and 127, sorted 0 first, then
// ascending ("不让球", "主让%d球" for the home side giving goals, "客让%d球"); leagues ("events",
// texts) for games 111-115, 121-124, 127, 128, in the order first met. A section without values
// is not built.
// Selection: a key's list of accepted values follows its buttons; a list that loses its last
// value holds "_NAN_", which no match carries. A key no button ever touched is absent and does
// not restrict. Opening on a list never filtered selects every button; otherwise the buttons of
// the values in force. The result is always the full list filtered anew ("共%d场").
// Confirming with no section built hands nothing back, so the list page keeps its list as it
// was (an empty selection would filter every match away). Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "YRKLTSportsMatchListModel.h"

namespace yrk {

class YRKLTSportsFilterModel {
 public:
  using Commands = YRKLTSportsMatchListModel::Commands;
  static constexpr const char* kConcedeKey = "concedePoints";
  static constexpr const char* kEventsKey = "events";
  static constexpr const char* kNothing = "_NAN_";

  struct Button {
    fnd::Value value;
    std::string text;
    bool selected = false;
  };
  struct Section {
    std::string key, title;
    std::vector<Button> buttons;
  };
  enum class Control { SelectAll, Invert, Clear };  // "全 选", "反 选", "全 清"

  YRKLTSportsFilterModel(int64_t gameTypeId, std::vector<YRKLTSportsListPtr> originDatas,
                         const std::optional<Commands>& inForce);

  const std::vector<Section>& sections() const { return sections_; }
  const Commands& commands() const { return commands_; }
  const std::vector<YRKLTSportsListPtr>& filterData() const { return filterData_; }
  size_t matchCount() const;
  std::string resultText() const;

  void setSelected(size_t section, size_t button, bool on);
  void tap(size_t section, size_t button) { setSelected(section, button, !sections_[section].buttons[button].selected); }
  void control(size_t section, Control what);

  struct Confirmed {
    std::vector<YRKLTSportsListPtr> currentDatas;
    Commands commands;
  };
  // What the list page takes on "确定"; none when no section was built.
  std::optional<Confirmed> confirm() const;

  static std::string concedeName(int64_t points);
  // 76 + 45 a started line of three buttons.
  static double sectionHeight(size_t buttons);

 private:
  void doFilterData();

  std::vector<YRKLTSportsListPtr> originDatas_, filterData_;
  std::vector<Section> sections_;
  Commands commands_;
};

}  // namespace yrk
