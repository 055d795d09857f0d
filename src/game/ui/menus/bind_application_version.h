// BindApplicationVersion: a label that shows the game's version, "v" and the
// version string the build gave the application (v1.2.3), when it is enabled.
//
//   components:
//     Text: { style: { size: 24 } }
//     BindApplicationVersion: { _text: . }
#pragma once

#include <string>
#include <string_view>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/ui/graphics/text.h>

namespace game::ui {

class BindApplicationVersion final : public engine::Component {
public:
    static void Describe(engine::Schema<BindApplicationVersion>& schema) {
        schema.Field("_text", &BindApplicationVersion::_text).Required();
    }

    /// The label of a version: "v" and the version, without a space.
    static std::string VersionLabel(std::string_view version) { return "v" + std::string(version); }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Text> _text;
};

} // namespace game::ui
