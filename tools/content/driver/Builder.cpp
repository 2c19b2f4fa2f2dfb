#include "content/driver/Builder.h"

#include "content/SourceError.h"
#include "content/Text.h"
#include "content/driver/Digest.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

namespace sonarin::content {
namespace {

/// Takes each job on the next free core. The first error stops the rest, and is thrown.
void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& action)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        try {
            for (auto i = next++; i < jobs.size(); i = next++)
                action(*jobs[i]);
        } catch (...) {
            next = jobs.size();
            throw;
        }
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    for (auto& worker : workers)
        worker.get();
}

/// The digest of the code in `folders` and of that which all jobs share.
std::string digestOfCode(std::string_view code, const std::vector<Path>& folders)
{
    std::string lines;
    for (const auto line : tokens(code, "\n")) {
        const Path folder = Path(tokens(line).back()).parent_path();
        if (folder == "tools/content" || std::ranges::count(folders, folder) > 0)
            lines += line;
    }
    return digest(lines);
}

Path blamedFor(const Job& job)
{
    return job.inputs.empty() ? job.outputs.front() : job.inputs.front();
}

Path keptOutput(const Path& result, const Job& job, std::size_t index)
{
    return result / std::to_string(index) / job.outputs[index].filename();
}

/// A copy has the time of its original, so an output is known to be current without reading it.
void install(const Path& kept, const Path& output)
{
    const auto time = last_write_time(kept);
    if (std::error_code missing; last_write_time(output, missing) == time)
        return;
    create_directories(output.parent_path());
    copy_file(kept, output, std::filesystem::copy_options::overwrite_existing);
    last_write_time(output, time); // Last, so that a copy which is cut short is made again.
}

class Builder {
public:
    Builder(const Plan& plan, const Cache& cache, std::string_view code) : plan_(plan), cache_(cache)
    {
        for (const Job& job : plan.jobs) {
            if (!code_.contains(job.code))
                code_[job.code] = digestOfCode(code, job.code);
            for (const Path& output : job.outputs)
                if (!results_.try_emplace(output).second)
                    throw SourceError({blamedFor(job)}, fmt::format("{} has another source too", output.string()));
        }
    }

    int run()
    {
        removeStaleOutputs();
        std::vector<const Job*> first;
        std::vector<const Job*> second;
        for (const Job& job : plan_.jobs)
            (job.needs.empty() ? first : second).push_back(&job);
        for (const auto& wave : {first, second})
            inParallel(wave, [this](const Job& job) { blaming({blamedFor(job)}, [&] { update(job); }); });
        return jobsDone_;
    }

private:
    void removeStaleOutputs() const
    {
        for (const char* tree : {"assets", "server", "songs"}) {
            for (Path file : filesBelow(plan_.output, tree)) {
                if (results_.contains(file))
                    continue;
                // The folders that this leaves empty go too.
                for (std::error_code inUse; !file.empty() && remove(plan_.output / file, inUse);)
                    file = file.parent_path();
            }
        }
    }

    void update(const Job& job)
    {
        const std::string recipe = recipeOf(job);
        auto result = cache_.find(recipe, [this](const Path& file) { return digestOfSource(file); });
        if (!result)
            result = cache_.store(recipe, [&](const Path& folder) { return perform(job, folder); });
        for (std::size_t i = 0; i < job.outputs.size(); ++i) {
            install(keptOutput(*result, job, i), plan_.output / job.outputs[i]);
            results_.at(job.outputs[i]) = result->filename();
        }
    }

    std::string recipeOf(const Job& job) const
    {
        std::string text = code_.at(job.code) + job.parameters;
        for (const Path& output : job.outputs)
            text += "\noutput " + output.string();
        for (const Path& input : job.inputs)
            text += "\ninput " + input.string();
        for (const Path& needed : job.needs)
            text += fmt::format("\nneeds {} {}", needed.string(), results_.at(needed));
        return digest(text);
    }

    Cache::Reading perform(const Job& job, const Path& folder)
    {
        std::vector<Path> files;
        for (std::size_t i = 0; i < job.outputs.size(); ++i)
            create_directories(files.emplace_back(keptOutput(folder, job, i)).parent_path());

        Sources sources(plan_.root);
        for (const Path& input : job.inputs)
            sources.read(input);
        job.work(sources, files);
        for (const Path& file : files) // The file system's own clock is too coarse to tell results apart.
            last_write_time(file, std::filesystem::file_time_type::clock::now());
        ++jobsDone_;

        Cache::Reading reading;
        for (const auto& [file, bytes] : sources.filesRead())
            reading.emplace_back(file, digest(bytes));
        return reading;
    }

    std::string digestOfSource(const Path& file)
    {
        const std::scoped_lock lock(mutex_);
        const auto [entry, isNew] = digests_.try_emplace(file);
        if (isNew)
            if (const auto bytes = files::read(plan_.root / file))
                entry->second = digest(*bytes);
        return entry->second;
    }

    const Plan& plan_;
    const Cache& cache_;
    std::map<std::vector<Path>, std::string> code_; ///< The digest of each `Job::code`.
    std::map<Path, std::string> results_;           ///< The name in the cache of each output, set by its job alone.
    std::atomic<int> jobsDone_ = 0;
    std::mutex mutex_;
    std::map<Path, std::string> digests_; ///< Of the sources; empty for one that is gone.
};

} // namespace

int build(const Plan& plan, const Cache& cache, std::string_view code)
{
    return Builder(plan, cache, code).run();
}

} // namespace sonarin::content
