// What the task tests share: a journal, guards that write into it when a frame
// unwinds, and a component whose member coroutines the tests start.
#pragma once

#include <string>
#include <vector>

#include <support/world_fixture.h>

#include <engine/scene/component.h>
#include <engine/tasks/task.h>
#include <engine/tasks/waits.h>

namespace task_tests {

using Journal = std::vector<std::string>;

/// Notes its text when destroyed: shows that (and when) a frame's locals were unwound.
class OnExit {
public:
    OnExit(Journal& journal, std::string text)
        : _journal(journal)
        , _text(std::move(text)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { _journal.push_back(_text); }

private:
    Journal& _journal;
    std::string _text;
};

/// A component for member coroutines.
class Worker : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label = "worker";

    void Note(const std::string& text) { journal->push_back(text); }

    /// Notes "<label> exits" when destroyed, reading the component then: unwinding
    /// happens while it is still readable (the sanitizers would see otherwise).
    class Exit {
    public:
        explicit Exit(Worker& worker)
            : _worker(worker) {}
        Exit(const Exit&) = delete;
        Exit& operator=(const Exit&) = delete;
        ~Exit() { _worker.Note(_worker.label + " exits"); }

    private:
        Worker& _worker;
    };

    /// Notes "<label> waits", waits a frame `count` times, then notes "<label> done".
    engine::Task<> WaitFrames(int count, engine::CancellationToken token = {}) {
        Exit exit(*this);
        Note(label + " waits");
        for (int i = 0; i < count; ++i)
            co_await engine::NextFrame(token);
        Note(label + " done");
    }
};

class TaskTest : public testing_support::WorldTest {
public:
    template <class W = Worker>
    W& AddWorker(const char* label, engine::SceneObject* parent = nullptr) {
        W& worker = Object(label, parent).AddComponent<W>();
        worker.journal = &journal;
        worker.label = label;
        return worker;
    }

protected:
    Journal journal;
};

} // namespace task_tests
