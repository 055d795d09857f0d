// TextBox: the one confirmation box of a scene. It asks before anything that
// destroys a save: Show fills in its title and body, remembers what to do on
// confirmation and selects the confirm button; the confirm button calls
// InvokeConfirm, the cancel button Cancel. Either way the box goes back under
// the parent it had when it was made and hides. A box that is dismissed in any
// other way (hidden by its screen, say) forgets the stored action: only a
// confirmation runs it, and runs it once.
//
// The box made last is the Instance. It hides itself when it is made.
//
// clang-format off
//   components:
//     TextBox: { _title: Panel/Title, _body: Panel/Body, _confirm: Panel/Confirm }
//   children:
//     Panel:
//       children:
//         Confirm:
//           components:
//             Button: { onClick: [{ target: ., component: TextBox, operation: InvokeConfirm }] }
//         Cancel:
//           components:
//             Button: { onClick: [{ target: ., component: TextBox, operation: Cancel }] }
// clang-format on
#pragma once

#include <functional>

#include <engine/content/schema.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/text/localized_string.h>
#include <engine/ui/controls/button.h>
#include <engine/ui/graphics/text.h>

namespace game::ui {

class TextBox final : public engine::Component {
public:
    static void Describe(engine::Schema<TextBox>& schema);

    /// The box made last, or nullptr.
    static TextBox* Instance() noexcept { return s_instance.Get().TryGet(); }

    /// Asks: shows the texts, stores the action to run on confirmation (replacing an earlier
    /// one), moves the box under `parent` when one is given and selects the confirm button.
    void Show(const engine::LocalizedString& title, const engine::LocalizedString& body,
              std::function<void()> confirm, engine::Transform* parent = nullptr);
    /// The confirm button's action: runs the stored action, if any, then puts the box away.
    void InvokeConfirm();
    /// The cancel button's action: puts the box away without running the stored action.
    void Cancel();

    bool IsShown() const noexcept { return Object().ActiveSelf(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// Back under the parent the box had when it was made, and hidden.
    void PutAway();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _body;
    engine::Ref<engine::Button> _confirm;
    engine::Ref<engine::SceneObject> _defaultParent;
    bool _hadParent = false; ///< Made under a parent (which may be gone by now) or as a root.
    std::function<void()> _confirmCallback;

    inline static engine::Static<engine::Ref<TextBox>> s_instance;
};

} // namespace game::ui
