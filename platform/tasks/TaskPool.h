#pragma once
// One pool of worker threads for a run and the groups of tasks it runs.
//
// A TaskGroup is a set of tasks with the tasks each must wait for (given by index, always of
// a task added before it, so that the graph has no cycle). Run starts every task whose waits
// are done on the pool and blocks the calling thread until all have ended; while it waits it
// calls the caller's `idle` about every `idlePeriod`, on the calling thread, so that the
// caller can show progress and ask for a cancel there. Workers own nothing of a window.
//
// The pool's size comes from the machine (one worker per hardware thread) unless a limit is
// set; with one worker every group runs on the calling thread in the order the tasks were
// added, so that a one-thread run is the plain serial run (and `idle` is not called). A task that throws stops nothing
// else: the exception is kept and Run rethrows the one of the earliest task that threw, after
// every task that had started has ended (the caller decides whether the rest is wasted). An
// idle that throws is still called until the tasks have ended; Run rethrows its first throw.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rainmere::tasks {

class TaskPool {
public:
    // workers: 0 takes the machine's hardware threads.
    explicit TaskPool(unsigned workers = 0);
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Threads the pool runs on (at least 1); changing it stops and restarts the workers and
    // must not be called while a group runs.
    unsigned Size() const { return size_; }
    void Resize(unsigned workers);

    // The machine's hardware threads (at least 1).
    static unsigned MachineThreads();

    // Queues a job for any worker (used by TaskGroup).
    void Post(std::function<void()> job);

    // The workers are started by the first job, not by the pool's making: a system that
    // refuses a thread makes this (and the group's Run) throw std::system_error, with no
    // thread left running, and the next job tries again.
    void Start();

private:
    void Stop();
    void WorkerLoop();

    unsigned size_ = 1;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::function<void()>> queue_;  // taken from the front
    std::size_t head_ = 0;
    bool stopping_ = false;
};

class TaskGroup {
public:
    using Task = std::function<void()>;

    // Adds a task that starts once the tasks `after` (indexes of tasks added earlier) have
    // ended; returns its index.
    std::size_t Add(Task task, std::vector<std::size_t> after = {});
    std::size_t Count() const { return tasks_.size(); }

    // Runs every task on the pool and returns when all have ended (see the file comment).
    // A task whose wait threw is still run: tasks check the caller's own cancel or failure
    // state themselves.
    void Run(TaskPool& pool, const std::function<void()>& idle = {},
             std::chrono::milliseconds idlePeriod = std::chrono::milliseconds(50));

private:
    struct Node {
        Task task;
        std::vector<std::size_t> next;  // tasks waiting on this one
        std::size_t waits = 0;
        std::exception_ptr error;
    };
    void Launch(TaskPool& pool, std::size_t index);
    void Finished(TaskPool& pool, std::size_t index);

    std::vector<Node> tasks_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::size_t remaining_ = 0;
};

}  // namespace rainmere::tasks
