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

    /// False, and the job is dropped, while another one runs and after `Quit`. What a job throws is logged.
    bool RunAsync(std::function<void()> job);
    /// Waits for the running job and ends the thread. Not from a job.
    void Quit();

private:
    struct Job;
    std::unique_ptr<QueuePool<Job>> queue;
};

}  // namespace QV::Util
