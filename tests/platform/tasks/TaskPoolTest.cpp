// The run's task pool: every task runs once, never before the tasks it waits for; a group
// on one thread runs in the order added; a task's failure and a failing idle call are
// reported only after every started task has ended.
#include "platform/tasks/TaskPool.h"

#include "ThreadRefusal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

using namespace rainmere::tasks;

namespace {

// A diamond per chain link: i waits for i-1 and i-2, so the order of ends is checked
// against every wait.
struct Recorded {
    std::mutex mutex;
    std::vector<std::size_t> ended;
    void End(std::size_t i)
    {
        std::lock_guard lock(mutex);
        ended.push_back(i);
    }
};

TEST(TaskPool, EveryTaskRunsOnceAfterTheTasksItWaitsFor)
{
    for (const unsigned threads : {1u, 4u, 9u}) {
        TaskPool pool(threads);
        ASSERT_EQ(pool.Size(), threads);
        for (int round = 0; round < 20; ++round) {
            Recorded r;
            TaskGroup group;
            constexpr std::size_t n = 40;
            for (std::size_t i = 0; i < n; ++i) {
                std::vector<std::size_t> after;
                if (i % 5 != 0 && i >= 1)
                    after.push_back(i - 1);
                if (i % 7 == 3 && i >= 2)
                    after.push_back(i - 2);
                group.Add([&r, i] { r.End(i); }, after);
            }
            group.Run(pool);
            ASSERT_EQ(r.ended.size(), n);
            std::vector<std::size_t> at(n);
            for (std::size_t k = 0; k < n; ++k)
                at[r.ended[k]] = k;
            for (std::size_t i = 0; i < n; ++i) {
                if (i % 5 != 0 && i >= 1) {
                    EXPECT_LT(at[i - 1], at[i]) << threads << " threads, task " << i;
                }
                if (i % 7 == 3 && i >= 2) {
                    EXPECT_LT(at[i - 2], at[i]) << threads << " threads, task " << i;
                }
            }
            if (threads == 1) {
                for (std::size_t k = 0; k < n; ++k) {
                    EXPECT_EQ(r.ended[k], k);
                }
            }
        }
    }
}

TEST(TaskPool, IndependentTasksRunAtOnceOnSeveralThreads)
{
    TaskPool pool(4);
    std::atomic<int> inside{0}, most{0};
    TaskGroup group;
    for (int i = 0; i < 4; ++i)
        group.Add([&] {
            const int now = ++inside;
            int seen = most.load();
            while (now > seen && !most.compare_exchange_weak(seen, now)) {
            }
            // Wait until all four are inside (or give up): only a pool that runs them
            // together gets there.
            for (int spin = 0; spin < 2000 && most.load() < 4; ++spin)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --inside;
        });
    group.Run(pool);
    EXPECT_EQ(most.load(), 4);
}

TEST(TaskPool, FailuresComeBackAfterEveryStartedTaskEnded)
{
    for (const unsigned threads : {1u, 3u}) {
        TaskPool pool(threads);
        std::atomic<int> ran{0};
        TaskGroup group;
        group.Add([&] { ++ran; });
        group.Add([&] {
            ++ran;
            throw std::runtime_error("second");
        });
        group.Add([&] {
            ++ran;
            throw std::runtime_error("third");
        });
        group.Add([&] { ++ran; }, {1});  // waits for the failed one, still runs
        try {
            group.Run(pool);
            ADD_FAILURE() << "no failure came back";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "second");  // the earliest task's
        }
        EXPECT_EQ(ran.load(), 4);
    }

    // An idle call that throws (a cancel) is rethrown once the tasks have ended.
    TaskPool pool(2);
    std::atomic<bool> released{false};
    std::atomic<int> ended{0};
    TaskGroup group;
    for (int i = 0; i < 2; ++i)
        group.Add([&] {
            while (!released.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ended;
        });
    struct Cancel {};
    EXPECT_THROW(group.Run(
                     pool,
                     [&] {
                         released = true;
                         throw Cancel{};
                     },
                     std::chrono::milliseconds(5)),
                 Cancel);
    EXPECT_EQ(ended.load(), 2);

    TaskGroup bad;
    bad.Add([] {});
    EXPECT_THROW(bad.Add([] {}, {1}), std::invalid_argument);
}

// After a cancel the waiting thread goes on calling idle (the windows stay painted) until the
// tasks have ended, and the first throw is the one that comes back.
TEST(TaskPool, IdleIsStillCalledAfterItThrewAndItsFirstThrowComesBack)
{
    TaskPool pool(2);
    std::atomic<int> idleCalls{0};
    TaskGroup group;
    group.Add([&] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (idleCalls.load() < 4 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    try {
        group.Run(
            pool, [&] { throw ++idleCalls; }, std::chrono::milliseconds(2));
        ADD_FAILURE() << "no throw";
    } catch (int first) {
        EXPECT_EQ(first, 1);
    }
    EXPECT_GE(idleCalls.load(), 4);
}

// A pool is made without threads; a group on a system that refuses them throws from Run with
// none of its tasks started and no thread left, and the next group, once threads come, runs.
TEST(TaskPool, ThreadsTheSystemRefusesMakeRunThrowAndTheNextRunTriesAgain)
{
    if (!rainmere::testing_tasks::ThreadRefusalAvailable)
        GTEST_SKIP() << "address-space limits break the sanitizers' shadow memory";
    EXPECT_TRUE(rainmere::testing_tasks::InChildRefusingThreads([] {
        TaskPool pool(64);
        std::atomic<int> ran{0};
        TaskGroup group;
        for (int i = 0; i < 8; ++i)
            group.Add([&] { ++ran; });
        bool refused = false;
        try {
            group.Run(pool);
        } catch (const std::system_error&) {
            refused = true;
        }
        if (!refused || ran.load() != 0)
            return false;
        rainmere::testing_tasks::LiftAddressSpaceLimit();
        TaskGroup again;
        for (int i = 0; i < 8; ++i)
            again.Add([&] { ++ran; });
        again.Run(pool);
        return ran.load() == 8;
    }));
}

TEST(TaskPool, ResizeKeepsThePoolUsable)
{
    TaskPool pool(2);
    pool.Resize(1);
    EXPECT_EQ(pool.Size(), 1u);
    pool.Resize(0);
    EXPECT_EQ(pool.Size(), TaskPool::MachineThreads());
    std::atomic<int> ran{0};
    TaskGroup group;
    for (int i = 0; i < 10; ++i)
        group.Add([&] { ++ran; });
    group.Run(pool);
    EXPECT_EQ(ran.load(), 10);
}

}  // namespace
