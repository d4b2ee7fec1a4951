/*
 * Runs queued closures one after another on a worker, which `Push` starts if none is draining. The
 * first job opens the writer, and the first failure stays in `_failure` and turns later jobs into
 * no-ops. `Finish` queues its steps behind all earlier jobs.
 */
#include "engine/video/EncodingQueue.h"

#include <utility>

#include "engine/runtime/Workers.h"

namespace Vantel {

EncodingQueue::EncodingQueue(VideoCodec* codec, std::filesystem::path file, const VideoFormat& format)
    : _codec(codec),
      _file(std::move(file)),
      _format(format),
      _failure(codec ? "" : "This device cannot record video") {}

void EncodingQueue::Add(Job job) {
    Push([this, job = std::move(job)] {
        if (!_failure.empty()) return;
        try {
            if (!_writer) _writer = _codec->Create(_partial.emplace(_file).Path(), _format);
            job(*_writer);
        } catch (const std::runtime_error& error) {
            _failure = error.what();
        }
    });
}

std::size_t EncodingQueue::Backlog() const {
    const std::scoped_lock lock{_mutex};
    return _work.size();
}

void EncodingQueue::Finish(std::function<void(const std::string&, const std::string&)> onFinished) {
    Add(&VideoWriter::Finish);
    Push([this, onFinished = std::move(onFinished)]() mutable {
        _writer.reset();
        try {
            // Without a failure the job queued by `Finish` has run, and it creates `_partial` even
            // when no other job came before.
            if (_failure.empty()) _partial->Commit();
        } catch (const std::system_error& error) {
            _failure = error.what();
        }
        _partial.reset();
        Workers::PostToMainThread(
            std::bind_front(std::move(onFinished), _failure.empty() ? _file.string() : "", _failure));
    });
}

void EncodingQueue::Push(std::function<void()> work) {
    const std::scoped_lock lock{_mutex};
    _work.push_back(std::move(work));
    // The worker holds a shared pointer, so the queue outlives its owner until the work is done.
    if (!std::exchange(_draining, true)) Workers::Start([self = shared_from_this()] { self->Drain(); });
}

void EncodingQueue::Drain() {
    std::unique_lock lock{_mutex};
    while (!_work.empty()) {
        const std::function<void()> work = std::move(_work.front());
        _work.pop_front();
        // Unlocked during the work, so that `Push` and `Backlog` need not wait for the encoding.
        lock.unlock();
        work();
        lock.lock();
    }
    _draining = false;
}

} // namespace Vantel
