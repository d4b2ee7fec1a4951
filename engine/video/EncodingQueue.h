#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

#include "engine/runtime/Files.h"
#include "engine/video/VideoCodec.h"

namespace Vantel {

/// Feeds a `VideoWriter` off the main thread, in order. A worker runs only while there is work, so that a host which
/// waits for the workers never waits for a whole recording. The writer fills a temporary file, which takes the file's
/// name once it is complete: until then a kill leaves nothing under that name.
class EncodingQueue : public std::enable_shared_from_this<EncodingQueue> {
public:
    using Job = std::function<void(VideoWriter&)>;

    EncodingQueue(VideoCodec* codec, std::filesystem::path file, const VideoFormat& format);

    /// After a failure, jobs are dropped.
    void Add(Job job);
    std::size_t Backlog() const;

    /// Completes the file, or deletes it after a failure, and then calls back on the main thread: with its path, or
    /// with nothing and the reason.
    void Finish(std::function<void(const std::string& path, const std::string& failure)> onFinished);

private:
    void Push(std::function<void()> work);
    void Drain();

    // Only the draining worker touches these.
    VideoCodec* _codec;
    std::filesystem::path _file;
    std::optional<Files::PartialFile> _partial;
    VideoFormat _format;
    std::unique_ptr<VideoWriter> _writer;
    std::string _failure;

    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _work;
    bool _draining = false;
};

} // namespace Vantel
