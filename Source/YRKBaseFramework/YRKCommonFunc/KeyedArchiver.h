#pragma once
// KeyedArchiver: saving an object with keyed archiving (fnd::KeyedArchiver) as a file named by a
// key, in the default archive folder Documents/KeyedArchiver or in a given folder, and reading
// it back. Objects are archived when their class adopts fnd::Coding; unarchiving re-creates
// them through the class registry, so their classes must be registered.
//
// Stateless; callable from any thread. Failures answer false, 0 or null and never throw; a save
// replaces its file atomically.

#include <cstdint>
#include <optional>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"

namespace yrk::KeyedArchiver {

// Documents/KeyedArchiver.
std::string defaultArchiveDirectory();

// Archives `object` to defaultArchiveDirectory() + "/" + key.
bool archiverObjectWithKey(const fnd::Object& object, const std::string& key);
// False when the object does not adopt fnd::Coding (nothing is written) or the archive cannot be
// written; else creates the folder (with parents) when missing and writes the archive
// atomically to folder + "/" + key.
bool archiverObjectWithKeyDirectory(const fnd::Object& object, const std::string& key, const std::string& directory);

// The object archived under `key` in the default folder; null when there is none.
fnd::ObjectPtr unarchiverObjectWithKey(const std::string& key,
                                       const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
// Null unless `directory` is a folder; else the object read from folder + "/" + key (null when
// there is no readable archive).
fnd::ObjectPtr unarchiverObjectWithKeyDirectory(const std::string& key, const std::string& directory,
                                                const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

// In the default folder: removes the key's file (true on success); true when there is none.
bool removeArchiverFileWithKey(const std::string& key);
// Size in bytes of the key's file in the default folder; 0 when there is none.
uint64_t fileSizeOfArchiverFileWithKey(const std::string& key);
// Creation and modification dates (seconds since 1970) and the owner's account name of the
// key's file in the default folder; empty when there is none.
std::optional<double> fileCreationDateOfArchiverFileWithKey(const std::string& key);
std::optional<double> fileModificationDateOfArchiverFileWithKey(const std::string& key);
std::optional<std::string> fileOwnerOfArchiverFileWithKey(const std::string& key);

}  // namespace yrk::KeyedArchiver
