#pragma once

#include <functional>
#include <memory>

namespace QV::Util {

template <class T>
class QueuePool;

/// The one worker thread. A job touches no scene object; it hands its result to `MonoAsyncTask`.
class AsyncTask {
public:
    static AsyncTask& Instance();

    AsyncTask();
    ~AsyncTask();

    /// From any thread. False, and the job is dropped, while another one runs and after `Quit`. What a job throws is
    /// logged.
    bool RunAsync(std::function<void()> job);
    /// Ends the thread after the running job, and waits for that unless the job itself is the caller.
    void Quit();

private:
    struct Job;
    const std::unique_ptr<QueuePool<Job>> queue;
};

}  // namespace QV::Util
