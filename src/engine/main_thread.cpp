/*
 * Collects posted work under a lock and runs it in posting order on whichever thread calls Drain.
 */
#include "platform/main_thread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace aisle {
namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> running;
    // The thread that first drains is the main thread.
    std::thread::id mainThread = std::this_thread::get_id();
};
Queue& Q() {
    static Queue q;
    return q;
}
} // namespace

void MainThread::Post(std::function<void()> work) {
    Queue& q = Q();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(work));
}

void MainThread::Drain() {
    Queue& q = Q();
    {
        // The lock covers just the swap, so work may itself call Post without deadlock; what it
        // adds lands in pending and waits for the next Drain.
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        q.running.swap(q.pending);
    }
    for (auto& work : q.running)
        work();
    q.running.clear();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == Q().mainThread;
}

} // namespace aisle
