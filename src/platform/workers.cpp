#include "platform/workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace workers {

namespace {

/// More helpers than this gain nothing on the jobs that the engine has, and take cores from the driver.
constexpr int most_helpers = 7;

/// The cores that this process may run on, which may be fewer than the machine has.
int usable_cores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

class Pool {
public:
    Pool() {
        const int helpers = std::clamp(usable_cores() - 1, 0, most_helpers);
        for (int i = 0; i < helpers; ++i) threads_.emplace_back([this] { serve(); });
    }

    ~Pool() {
        {
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    void run(int count, const std::function<void(int)>& job) {
        if (threads_.empty()) {
            for (int i = 0; i < count; ++i) job(i);
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            job_ = &job;
            count_ = count;
            next_.store(0);
            open_ = true;
            ++round_;
        }
        wake_.notify_all();
        work();
        // A helper that has not woken by now finds the round closed: on a busy machine waiting for it to wake
        // would cost more than the jobs. Those that joined may still be running one.
        std::unique_lock lock(mutex_);
        open_ = false;
        done_.wait(lock, [this] { return busy_ == 0; });
        job_ = nullptr;
    }

private:
    void work() {
        for (int i; (i = next_.fetch_add(1)) < count_;) (*job_)(i);
    }

    void serve() {
        unsigned seen = 0;
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return closing_ || round_ != seen; });
            if (closing_) return;
            seen = round_;
            if (!open_) continue;
            ++busy_;
            lock.unlock();
            work();
            lock.lock();
            if (--busy_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};
    int busy_ = 0;  ///< helpers that joined this round and have not finished
    bool open_ = false;
    unsigned round_ = 0;
    bool closing_ = false;
};

}  // namespace

void for_each_index(int count, const std::function<void(int)>& job) {
    // The threads start only once there is work to share, so that a program that never shares any has none.
    if (count < 2) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    static Pool pool;
    pool.run(count, job);
}

}  // namespace workers
