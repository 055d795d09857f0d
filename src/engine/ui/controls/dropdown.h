// Dropdown: a control that shows the chosen one of its options and, when
// clicked or submitted, opens a list of all of them to choose from.
//
// The list is made from `template`, an inactive object under the dropdown
// that holds a Toggle (the item; its `itemText` shows an option). Opening
// clones the template, makes one item per option (the chosen one on and
// selected) and puts the list at the top of the root canvas, over a blocker
// that covers the screen: a press outside the list closes it, as does cancel
// or choosing an item. Clones need the dropdown's types registered with the
// content library (engine::RegisterEngineTypes).
//
// SetValue notifies (OnValueChanged, then the `onValueChanged` wiring) only
// when the value changes; SetValueWithoutNotify never does.
#pragma once

#include <string>
#include <vector>

#include <engine/content/wiring.h>
#include <engine/core/event.h>
#include <engine/ui/controls/selectable.h>
#include <engine/ui/graphics/text.h>

namespace engine {

class Dropdown final : public Selectable,
                       public IPointerClickHandler,
                       public ISubmitHandler,
                       public ICancelHandler {
public:
    static void Describe(Schema<Dropdown>& schema);

    std::int32_t Value() const noexcept { return _value; }
    void SetValue(std::int32_t value) { Set(value, true); }
    void SetValueWithoutNotify(std::int32_t value) { Set(value, false); }

    const std::vector<std::string>& Options() const noexcept { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    /// Removes every option; the value becomes 0 without a notice.
    void ClearOptions();
    /// Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void SetTemplate(RectTransform* list) { _template = list; }
    void SetCaptionText(Text* text) { _captionText = text; }
    void SetItemText(Text* text) { _itemText = text; }

    void Show();
    void Hide();
    bool IsExpanded() const { return _list.IsAlive(); }
    /// The open list's root, or nullptr.
    SceneObject* List() const { return _list.TryGet(); }

    /// Raised with the new value on every change.
    Event<std::int32_t> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    void OnCancel(BaseEventData& data) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Set(std::int32_t value, bool notify);
    void Choose(std::int32_t index, bool on);

    std::vector<std::string> _options;
    std::int32_t _value = 0;
    Ref<RectTransform> _template;
    Ref<Text> _captionText;
    Ref<Text> _itemText;
    Wiring _onValueChanged;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

} // namespace engine
