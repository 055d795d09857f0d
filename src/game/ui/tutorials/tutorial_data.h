// TutorialData: one lesson, as authored: the sentence that explains it and the
// window template that shows it. The asset's name is the lesson's key in the
// save's list of seen tutorials, so a renamed asset shows again.
//
//   # data/tutorials/pot.yaml
//   type: TutorialData
//   fields: { _description: Tutorials/Pot, _window: ui/tutorial_window }
#pragma once

#include <engine/content/template.h>
#include <engine/scene/data_asset.h>
#include <engine/text/localized_string.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::ui {

class TutorialWindow;

class TutorialData final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<TutorialData>& schema);

    const engine::LocalizedString& Description() const noexcept { return _description; }
    /// The template of the window that shows it; unset in a broken asset.
    const engine::TemplateRef<TutorialWindow>& Window() const noexcept { return _window; }

private:
    engine::LocalizedString _description;
    engine::TemplateRef<TutorialWindow> _window;
};

} // namespace game::ui
