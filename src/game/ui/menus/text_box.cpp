#include <utility>

#include <engine/ui/events/event_system.h>
#include <game/ui/menus/text_box.h>

namespace game::ui {

void TextBox::Describe(engine::Schema<TextBox>& schema) {
    schema.Field("_title", &TextBox::_title);
    schema.Field("_body", &TextBox::_body);
    schema.Field("_confirm", &TextBox::_confirm);
    schema.Operation("InvokeConfirm", &TextBox::InvokeConfirm);
    schema.Operation("Cancel", &TextBox::Cancel);
}

void TextBox::OnCreate() {
    _defaultParent = Object().Parent();
    _hadParent = Object().Parent() != nullptr;
    s_instance = engine::Ref<TextBox>(this);
    Object().SetActive(false);
}

void TextBox::OnDisable() {
    // Hidden without a confirmation: the question is over.
    _confirmCallback = nullptr;
}

void TextBox::Show(const engine::LocalizedString& title, const engine::LocalizedString& body,
                   std::function<void()> confirm, engine::Transform* parent) {
    if (engine::Text* text = _title.TryGet()) text->SetLocalized(title);
    if (engine::Text* text = _body.TryGet()) text->SetLocalized(body);
    if (parent) Object().SetParent(&parent->Object(), false);
    Object().SetActive(true);
    // Stored once shown: showing the box again must not forget the new question.
    _confirmCallback = std::move(confirm);
    if (engine::Button* button = _confirm.TryGet()) {
        if (engine::EventSystem* events = engine::EventSystem::Current())
            events->SetSelectedObject(&button->Object());
    }
}

void TextBox::InvokeConfirm() {
    // Taken first, so that a second press in the same frame runs nothing.
    std::function<void()> confirm = std::exchange(_confirmCallback, nullptr);
    if (confirm) confirm();
    PutAway();
}

void TextBox::Cancel() {
    _confirmCallback = nullptr;
    PutAway();
}

void TextBox::PutAway() {
    engine::SceneObject* parent = _defaultParent.TryGet();
    if (parent || !_hadParent) {
        if (Object().Parent() != parent) Object().SetParent(parent, false);
    }
    Object().SetActive(false);
}

} // namespace game::ui
