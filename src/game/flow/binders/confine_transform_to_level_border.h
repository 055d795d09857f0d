// ConfineTransformToLevelBorder: keeps one component's object inside the room's
// border while it is enabled, by registering it with the border's confiner.
#pragma once

#include <engine/scene/component.h>
#include <foundation/components/component_ref.h>

namespace game::flow {

class ConfineTransformToLevelBorder final : public engine::Component {
public:
    static void Describe(engine::Schema<ConfineTransformToLevelBorder>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    foundation::ComponentRef _identifier;
};

} // namespace game::flow
