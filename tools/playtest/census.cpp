/*
 * Fills a Census from several independent sources: the kernel for resident memory, the allocator
 * for heap bytes, engine registries for live counts, and a recursive walk of the active scene,
 * which adds into the one Census passed down by reference. PLAYTEST_ASAN picks both the heap
 * counter and the answer of ResidentSetCounts, so the two agree about the build. A failed read of
 * resident memory yields 0, not an error.
 */
#include <cstdint>
#include <fstream>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <engine/audio/audio_system.h>
#include <engine/core/engine_object.h>
#include <engine/scene/scene.h>
#include <engine/scene/scene_object.h>
#include <engine/scene/world.h>
#include <engine/tasks/frame_pool.h>
#include <engine/tween/tween_runner.h>
#include <engine/ui/controls/selectable.h>
#include <tools/playtest/census.h>
#include <tools/playtest/session.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in its own nested condition because a preprocessor without __has_feature
// could not parse the call, even behind a defined() check.
#define PLAYTEST_ASAN 1
#endif
#endif
#ifdef PLAYTEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace playtest {

namespace {

std::uint64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // statm counts pages, not bytes: 1000 resident pages of 4096 bytes give 4,096,000.
    return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::uint64_t HeapBytes() {
#ifdef PLAYTEST_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    // Blocks that malloc maps directly are absent from uordblks, so hblkhd is added or large
    // allocations would go uncounted.
    return info.uordblks + info.hblkhd;
#endif
}

void CountObjects(const engine::SceneObject& object, bool active, Census& census) {
    // The parent's state comes down as the argument, so an object switched on under an inactive
    // parent still counts as inactive.
    active = active && object.ActiveSelf();
    ++census.sceneObjects;
    census.components += object.ComponentCount();
    if (active) {
        ++census.activeObjects;
        census.activeComponents += object.ComponentCount();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CountObjects(object.Child(i), active, census);
}

} // namespace

std::string Census::Json() const {
    // Doubled braces print as single ones; the arguments fill the placeholders by position, so
    // their order must follow the keys.
    return fmt::format(R"({{"resident_bytes":{},"heap_bytes":{},"engine_objects":{},"scene_objects":{},)"
                       R"("components":{},"active_objects":{},"active_components":{},"coroutines":{},)"
                       R"("tweens":{},"sounds":{},"selectables":{}}})",
                       residentBytes, heapBytes, engineObjects, sceneObjects, components, activeObjects,
                       activeComponents, coroutines, tweens, sounds, selectables);
}

std::uint64_t PeakResidentBytes() noexcept {
    struct rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0 || usage.ru_maxrss < 0) return 0;
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024; // kilobytes on Linux
}

bool ResidentSetCounts() noexcept {
#ifdef PLAYTEST_ASAN
    return false;
#else
    return true;
#endif
}

Census TakeCensus(const Session& /*session*/) {
    Census census;
    census.residentBytes = ResidentBytes();
    census.heapBytes = HeapBytes();
    census.engineObjects = engine::ObjectRegistry::LiveCount();
    engine::Scene& scene = engine::World::Current().Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        CountObjects(scene.Root(i), true, census);
    census.coroutines = engine::detail::FramePool::LiveCount();
    // Without a current runner the count keeps its initial 0.
    if (const engine::TweenRunner* tweens = engine::TweenRunner::TryCurrent())
        census.tweens = tweens->ActiveCount();
    if (engine::AudioSystem* audio = engine::AudioSystem::TryCurrent())
        census.sounds = static_cast<std::uint64_t>(audio->PlayingOneShots());
    census.selectables = engine::Selectable::AllSelectables().size();
    return census;
}

} // namespace playtest
