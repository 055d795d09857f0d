#include <fmt/format.h>

#include <tools/playtest/content_check.h>

namespace playtest {

void CheckContent(const SessionOptions& options, Report& report) {
    Session session(options);
    fmt::print("content: {} error(s) in the files\n", session.ContentErrorCount());
    // Building a scene resolves what only a live object can: its wiring and its references.
    for (int index = 0; index < session.SceneCount(); ++index) {
        session.LoadScene(index);
        session.Frame();
        fmt::print("scene {} ({}) built\n", index, session.SceneName(index));
    }
    report.frames = session.Frames();
    report.gameSeconds = session.GameSeconds();
    report.stateHash = session.StateHash();
}

} // namespace playtest
