#include "platform/storage/DiskWriter.h"

#include <algorithm>
#include <utility>

#include "platform/storage/Files.h"
#include "platform/storage/RecordCipher.h"

namespace platform {

DiskWriter::DiskWriter() : _thread([this] { Run(); }) {}

DiskWriter::~DiskWriter() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void DiskWriter::Put(std::string key, std::string path, uint64_t version, std::string content,
                     std::optional<std::string> password) {
    {
        const std::lock_guard lock(_mutex);
        const auto waiting = std::ranges::find(_queue, key, &Job::key);
        if (waiting != _queue.end()) {
            waiting->version = version;
            waiting->content = std::move(content);
            waiting->password = std::move(password);
        } else {
            _queue.push_back({std::move(key), std::move(path), version, std::move(content), std::move(password)});
        }
    }
    _changed.notify_all();
}

std::vector<DiskWriter::Outcome> DiskWriter::TakeOutcomes() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, {});
}

void DiskWriter::Flush() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
}

void DiskWriter::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        if (_queue.empty()) return;  // stopping, with nothing left to write

        const Job job = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        lock.unlock();
        Outcome outcome = Write(job);
        lock.lock();
        _outcomes.push_back(std::move(outcome));
        _writing = false;
        _changed.notify_all();
    }
}

DiskWriter::Outcome DiskWriter::Write(const Job& job) {
    try {
        WriteFileAtomically(job.path, job.password ? EncodeRecord(job.content, *job.password) : job.content);
        return {job.key, job.version, 0, {}};
    } catch (const WriteError& error) {
        return {job.key, job.version, error.code, error.what()};
    }
}

}  // namespace platform
