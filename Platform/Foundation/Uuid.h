#pragma once
// UUID strings as the platform writes them: 36 characters, upper-case hex in 8-4-4-4-12 groups
// ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F"), random (version 4).

#include <string>

namespace fnd {

std::string uuidString();

}  // namespace fnd
