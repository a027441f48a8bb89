#pragma once
// The list type the affiliated broker's query pages set on the central data manager before they
// show a list, read by the deal list's header and rows (WTDealCellView.h): 3 today's orders, 4
// historical orders, 5 today's deals, 6 historical deals (dates shown instead of times). 0 until
// a page sets it. Read too by the order list's header and rows (WTEntrustCellView.h). Main thread.

#include <cstdint>

namespace yrk {

class DLDataManagement;

namespace DLDataManagement_QVListType {

int32_t qvListType(const DLDataManagement& data);
void setQvListType(DLDataManagement& data, int32_t type);

}  // namespace DLDataManagement_QVListType

}  // namespace yrk
