/*
 * Tells the current UiSystem, if there is one, when a mask is created or destroyed.
 */
#include <engine/ui/rect_mask.h>
#include <engine/ui/ui_system.h>

namespace engine {

void RectMask::OnCreate() {
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->AddMask(*this);
}

void RectMask::OnDestroy() {
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->RemoveMask(*this);
}

} // namespace engine
