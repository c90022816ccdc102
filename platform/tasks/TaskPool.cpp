#include "platform/tasks/TaskPool.h"

#include <algorithm>
#include <stdexcept>

namespace rainmere::tasks {

TaskPool::TaskPool(unsigned workers)
{
    size_ = workers == 0 ? MachineThreads() : workers;
}

TaskPool::~TaskPool()
{
    Stop();
}

unsigned TaskPool::MachineThreads()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

void TaskPool::Resize(unsigned workers)
{
    const unsigned size = workers == 0 ? MachineThreads() : workers;
    if (size == size_)
        return;
    Stop();
    size_ = size;
}

void TaskPool::Start()
{
    // The calling thread is a worker of its own groups only when the pool has one thread;
    // otherwise it waits and shows progress, so all `size_` threads compute.
    std::unique_lock lock(mutex_);
    if (size_ <= 1 || !threads_.empty())
        return;
    stopping_ = false;
    try {
        threads_.reserve(size_);
        for (unsigned i = 0; i < size_; ++i)
            threads_.emplace_back([this] { WorkerLoop(); });
    } catch (...) {
        // All or none: the threads made end again, and the next group tries anew.
        stopping_ = true;
        lock.unlock();
        ready_.notify_all();
        for (std::thread& t : threads_)
            t.join();
        lock.lock();
        threads_.clear();
        stopping_ = false;
        throw;
    }
}

void TaskPool::Stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : threads_)
        t.join();
    threads_.clear();
    queue_.clear();
    head_ = 0;
}

void TaskPool::Post(std::function<void()> job)
{
    if (size_ <= 1) {
        job();
        return;
    }
    Start();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    ready_.notify_one();
}

void TaskPool::WorkerLoop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || head_ < queue_.size(); });
            if (head_ >= queue_.size())
                return;  // stopping with nothing left
            job = std::move(queue_[head_]);
            ++head_;
            if (head_ == queue_.size()) {
                queue_.clear();
                head_ = 0;
            }
        }
        job();
    }
}

std::size_t TaskGroup::Add(Task task, std::vector<std::size_t> after)
{
    const std::size_t index = tasks_.size();
    for (const std::size_t a : after)
        if (a >= index)
            throw std::invalid_argument("A task can only wait for a task added before it.");
    tasks_.push_back(Node{std::move(task), {}, 0, nullptr});
    std::sort(after.begin(), after.end());
    after.erase(std::unique(after.begin(), after.end()), after.end());
    for (const std::size_t a : after)
        tasks_[a].next.push_back(index);
    tasks_[index].waits = after.size();
    return index;
}

void TaskGroup::Launch(TaskPool& pool, std::size_t index)
{
    pool.Post([this, &pool, index] {
        try {
            tasks_[index].task();
        } catch (...) {
            tasks_[index].error = std::current_exception();
        }
        Finished(pool, index);
    });
}

void TaskGroup::Finished(TaskPool& pool, std::size_t index)
{
    std::vector<std::size_t> start;
    {
        std::lock_guard lock(mutex_);
        for (const std::size_t n : tasks_[index].next)
            if (--tasks_[n].waits == 0)
                start.push_back(n);
        if (--remaining_ == 0) {
            // The last count and its signal go together under the lock: Run may see the
            // count at 0 on its own and return as soon as the lock is free, and the group
            // may be gone then, so nothing of it is touched after the unlock.
            done_.notify_all();
            return;
        }
    }
    // Not the last: the group lives on at least until the tasks started here have ended.
    for (const std::size_t n : start)
        Launch(pool, n);
}

void TaskGroup::Run(TaskPool& pool, const std::function<void()>& idle, std::chrono::milliseconds idlePeriod)
{
    if (tasks_.empty())
        return;
    if (pool.Size() <= 1) {
        // In the order added, which respects every wait; nobody waits, so no idle calls.
        for (Node& node : tasks_) {
            try {
                node.task();
            } catch (...) {
                node.error = std::current_exception();
            }
        }
    } else {
        // Before any task is queued: a pool whose threads the system refuses throws here.
        pool.Start();
        std::vector<std::size_t> roots;
        {
            std::lock_guard lock(mutex_);
            remaining_ = tasks_.size();
            for (std::size_t i = 0; i < tasks_.size(); ++i)
                if (tasks_[i].waits == 0)
                    roots.push_back(i);
        }
        for (const std::size_t i : roots)
            Launch(pool, i);
        std::exception_ptr idleError;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                if (done_.wait_for(lock, idlePeriod, [this] { return remaining_ == 0; }))
                    break;
            }
            if (idle) {
                // The caller's idle may throw (a cancel); the tasks are still waited for,
                // since they use the caller's state, and idle is still called, so that the
                // windows stay painted until they have ended. The first throw is kept.
                try {
                    idle();
                } catch (...) {
                    if (!idleError)
                        idleError = std::current_exception();
                }
            }
        }
        if (idleError)
            std::rethrow_exception(idleError);
    }
    for (Node& node : tasks_)
        if (node.error)
            std::rethrow_exception(node.error);
}

}  // namespace rainmere::tasks
