#pragma once
// Files and folders. Every write replaces its file atomically: the bytes go to a temporary file
// beside the target, are flushed, and the temporary file is renamed over the target, so a crash
// never leaves a half-written file.

#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace fnd::fs {

bool writeAtomically(const std::string& path, const Bytes& data);
bool writeAtomically(const std::string& path, std::string_view text);
std::optional<Bytes> readFile(const std::string& path);

}  // namespace fnd::fs
