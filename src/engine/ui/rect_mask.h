// RectMask: clips everything drawn under its object to its rectangle (and to
// the rectangles of the masks above it). Graphics wholly outside are culled
// (Graphic::Cull); points outside it hit nothing below it. Drawing clips to
// the screen rectangle that the mask covers, so a turned mask clips to its
// bounding box.
#pragma once

#include <engine/content/schema.h>
#include <engine/scene/component.h>

namespace engine {

class RectMask final : public Component {
public:
    static void Describe(Schema<RectMask>&) {}

private:
    // The interface walks every canvas that holds a mask, enabled or not, each frame (ui_system.h).
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace engine
