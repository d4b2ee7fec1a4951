#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values that outlast the process: one JSON object in a file, replaced atomically by the end of a frame that
/// changed it. A getter gives its fallback for a missing key and for a value of another kind. Main thread only.
namespace Vantel::StoredSettings {

bool Has(std::string_view key);
/// In the order in which they were first set.
std::vector<std::string> Keys();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void Delete(std::string_view key);
void DeleteAll();

/// Writes now rather than at the end of the frame.
void Save();

} // namespace Vantel::StoredSettings
