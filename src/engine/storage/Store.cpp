#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <filesystem>
#include <map>
#include <utility>
#include <variant>

namespace sonarin::store {
namespace {

using Value = std::variant<bool, int>;

std::string path;
std::map<std::string, Value> values;
bool changed = false; ///< Since the file was last written.

template <typename T>
T get(const std::string& key, T fallback)
{
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void set(const std::string& key, Value value)
{
    const auto [entry, added] = values.try_emplace(key, value);
    if (!added && entry->second == value)
        return;
    entry->second = value;
    changed = true;
}

} // namespace

void open(const std::string& file)
{
    save();
    std::error_code error;
    path = std::filesystem::absolute(file, error);
    values.clear();
    const Json stored = Json::parse(files::read(path).value_or("")).value_or(Json());
    for (const auto& [key, value] : stored.members()) {
        if (const auto flag = value.asBool())
            values[key] = *flag;
        else if (const auto number = value.asInt())
            values[key] = *number;
    }
}

bool getBool(const std::string& key, bool fallback)
{
    return get(key, fallback);
}

int getInt(const std::string& key, int fallback)
{
    return get(key, fallback);
}

void setBool(const std::string& key, bool value)
{
    set(key, value);
}

void setInt(const std::string& key, int value)
{
    set(key, value);
}

void save()
{
    if (!std::exchange(changed, false) || path.empty())
        return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* flag = std::get_if<bool>(&value))
            writer.Bool(*flag);
        else
            writer.Int(std::get<int>(value));
    }
    writer.EndObject();
    if (!files::write(path, {text.GetString(), text.GetSize()}))
        log::error("Cannot write {}", path);
}

} // namespace sonarin::store
