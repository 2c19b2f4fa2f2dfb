#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace sonarin::store {
namespace {

using Value = std::variant<bool, int>;

std::string path;
std::map<std::string, Value> values;
bool changed = false; ///< Since the values were last handed to the writer.

/// Writes on a thread of its own, started by the first write and kept for the process's life, so that no frame waits
/// for the disk. While that thread cannot be started, each write is done at once on the caller's thread.
class Writer {
public:
    /// The latest text of a file replaces one that is still waiting.
    void write(const std::string& file, std::string text)
    {
        {
            const std::lock_guard lock(mutex_);
            const auto waiting = std::ranges::find(waiting_, file, &Text::file);
            if (waiting != waiting_.end())
                waiting->text = std::move(text);
            else
                waiting_.push_back({file, std::move(text)});
        }
        if (started()) {
            wake_.notify_one();
            return;
        }
        std::unique_lock lock(mutex_);
        while (!waiting_.empty())
            writeNext(lock);
    }

    void flush()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    }

private:
    struct Text {
        std::string file;
        std::string text;
    };

    /// Starts the thread unless it runs.
    bool started()
    {
        if (thread_.joinable())
            return true;
        try {
            thread_ = std::jthread([this](const std::stop_token& stopping) { writeAll(stopping); });
            return true;
        } catch (const std::system_error& error) {
            if (!std::exchange(failing_, true))
                log::error("Cannot start the store's writer, so the store is written at once: {}", error.what());
            return false;
        }
    }

    /// Until it is stopped with nothing left to write.
    void writeAll(const std::stop_token& stopping)
    {
        std::unique_lock lock(mutex_);
        while (wake_.wait(lock, stopping, [this] { return !waiting_.empty(); }))
            writeNext(lock);
    }

    void writeNext(std::unique_lock<std::mutex>& lock)
    {
        const Text next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        writing_ = true;
        lock.unlock();
        writeFile(next.file, next.text);
        lock.lock();
        writing_ = false;
        if (waiting_.empty())
            idle_.notify_all();
    }

    static void writeFile(const std::string& file, std::string_view text)
    {
        AtomicFile written(file);
        if (!written.write(text) || written.commit() == files::Placed::no)
            log::error("Cannot write {}: {}", file, written.fault());
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    std::vector<Text> waiting_; ///< Guarded by `mutex_`, as is `writing_`.
    bool writing_ = false;
    bool failing_ = false; ///< So that a failure to start is logged once; touched by the main thread only.
    std::jthread thread_;  ///< Last, so that it ends before the rest goes; touched by the main thread only.
};

Writer& writer()
{
    static Writer instance;
    return instance;
}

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
    flush();
    std::error_code error;
    const std::string opened = std::filesystem::absolute(file, error);
    values.clear();
    const std::optional<std::string> text = files::read(opened);
    const int reason = errno;
    // One failed read must not cost every value: the next start that can read the file finds them all.
    if (!text && std::filesystem::symlink_status(opened, error).type() != std::filesystem::file_type::not_found) {
        path.clear();
        log::error("{} is there but cannot be read ({}), so it is kept as it is, and what changes in this run is not "
                   "saved",
                   opened, std::strerror(reason));
        return;
    }
    path = opened;
    const Json stored = Json::parse(text.value_or("")).value_or(Json());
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
    rapidjson::PrettyWriter json(text);
    json.StartObject();
    for (const auto& [key, value] : values) {
        json.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* flag = std::get_if<bool>(&value))
            json.Bool(*flag);
        else
            json.Int(std::get<int>(value));
    }
    json.EndObject();
    writer().write(path, {text.GetString(), text.GetSize()});
}

void flush()
{
    writer().flush();
}

} // namespace sonarin::store
