// Waiting for an asynchronous engine operation (a scene load).
#pragma once

#include <memory>

#include <engine/scene/scene.h>
#include <engine/tasks/resume_point.h>
#include <engine/tasks/task.h>

namespace foundation {

/// Completes once the operation is done or its progress has reached `threshold`, testing
/// at once and then at `point` of each later frame. A load held back until its activation
/// is allowed stops at 0.9, so a threshold of 0.9 ends the wait once it has loaded. A token
/// that is cancelled ends the wait as cancelled at its next frame; an absent operation fails
/// with ArgumentNullError.
engine::Task<> WaitForProgress(std::shared_ptr<engine::AsyncOperation> operation, float threshold,
                               engine::ResumePoint point = engine::ResumePoint::Update,
                               engine::CancellationToken token = {});

} // namespace foundation
