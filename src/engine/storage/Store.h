#pragma once

#include <string>

/// Small values that outlive the process, kept as one flat JSON object. Every change is saved at once.
namespace sonarin::store {

/// A missing or corrupt file reads as empty. Until a file is open, values are kept in memory only.
void open(const std::string& file);

/// `fallback` is the answer when the key holds no value of this type.
bool getBool(const std::string& key, bool fallback = false);
int getInt(const std::string& key, int fallback = 0);

void setBool(const std::string& key, bool value);
void setInt(const std::string& key, int value);

} // namespace sonarin::store
