#include "DLDataManagement+QVListType.h"

#include <map>

namespace yrk::DLDataManagement_QVListType {

namespace dl_data_management_qv_list_type {

// Kept beside the data manager (there is one for the whole run; tests may make their own).
std::map<const DLDataManagement*, int32_t>& types() {
  static std::map<const DLDataManagement*, int32_t> map;
  return map;
}

}  // namespace dl_data_management_qv_list_type

int32_t qvListType(const DLDataManagement& data) {
  auto& map = dl_data_management_qv_list_type::types();
  auto it = map.find(&data);
  return it == map.end() ? 0 : it->second;
}

void setQvListType(DLDataManagement& data, int32_t type) { dl_data_management_qv_list_type::types()[&data] = type; }

}  // namespace yrk::DLDataManagement_QVListType
