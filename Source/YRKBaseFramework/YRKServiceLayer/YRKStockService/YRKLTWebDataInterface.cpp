#include "YRKLTWebDataInterface.h"

namespace yrk {

std::string YRKLTWebDataInterface::makeRequestDataWithMarketInterface(std::string_view header, std::string_view data) {
  std::string text = "{\"header\":";
  text.append(header);
  text.append(",\"data\":");
  text.append(data);
  text.push_back('}');
  return text;
}

std::string YRKLTWebDataInterface::makeVirudRequestDataWithMarketInterface(const std::vector<std::string>& requests) {
  std::string text = "[";
  for (size_t i = 0; i < requests.size(); ++i) {
    if (i) text.push_back(',');
    text += requests[i];
  }
  text.push_back(']');
  return text;
}

}  // namespace yrk
