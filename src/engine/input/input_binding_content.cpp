// Reading a binding from content, with every mistake reported at its line.
#include <string>

#include <engine/content/field_kind_math.h>
#include <engine/input/input_binding.h>
#include <engine/input/input_system.h>
#include <engine/scene/world.h>

namespace engine::detail {
namespace {

std::optional<InputControl> ReadControl(const ContentNode& node, ReadContext& context) {
    const std::optional<std::string> text = ReadText(node, context);
    if (!text) return std::nullopt;
    std::optional<InputControl> control = InputControl::Parse(*text);
    // The error is reported here, and the empty result then tells the caller to drop the binding.
    if (!control)
        context.Error(node, "unknown control \"" + *text + "\" (write it as Keyboard/W, Gamepad/South...)");
    return control;
}

std::optional<DeadZone> ReadDeadZone(const ContentNode& node, ReadContext& context) {
    ReadContext::FieldScope scope(context, "deadZone", nullptr);
    const auto numbers = ReadNumbers<float>(node, context, 2, 2);
    if (!numbers) return std::nullopt;
    const DeadZone zone{(*numbers)[0], (*numbers)[1]};
    // Requiring min < max keeps the divisor in ApplyDeadZone above zero, so [0.5, 0.5] is refused.
    // The negated form refuses NaN as well.
    if (!(zone.min >= 0.f && zone.min < zone.max && zone.max <= 1.f)) {
        context.Error(node, "a dead zone is [min, max] with 0 <= min < max <= 1");
        return std::nullopt;
    }
    return zone;
}

// Looks the name up in the input system of the current world. Without a world or an input system
// every name is reported as unknown, so a composite kind must be registered before the content
// that uses it is read.
const InputComposite* ReadComposite(const ContentNode& node, ReadContext& context) {
    const std::optional<std::string> name = ReadText(node, context);
    if (!name) return nullptr;
    const World* world = World::TryCurrent();
    const InputSystem* input = world ? world->FindSystem<InputSystem>() : nullptr;
    const InputComposite* composite = input ? input->FindComposite(*name) : nullptr;
    if (!composite) context.Error(node, "unknown composite \"" + *name + "\"");
    return composite;
}

// Reads the map of parts into a list ordered like PartNames(), whatever order the content uses,
// because composites read their parts by index. The binding's own node comes in as at, which gives
// errors a place when the parts node is null.
std::optional<std::vector<InputControl>> ReadParts(const ContentNode& node, const ContentNode& at,
                                                   ReadContext& context, const InputComposite& composite) {
    ReadContext::FieldScope scope(context, "parts", nullptr);
    if (!node.IsMap()) {
        context.Error(node.IsNull() ? at : node,
                      "expected a map of the composite's parts, got " + node.Describe());
        return std::nullopt;
    }
    const std::span<const std::string_view> names = composite.PartNames();
    // One slot for each part name. For KeysToVector2, content that lists down before up still
    // fills slot 1 with down and slot 0 with up.
    std::vector<std::optional<InputControl>> found(names.size());
    bool ok = true;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        // The search ends at names.size() when no part has this name.
        std::size_t part = 0;
        while (part < names.size() && names[part] != node.keys[i])
            ++part;
        if (part == names.size()) {
            context.Error(node.keyLines[i], context.Field(),
                          "the composite has no part \"" + node.keys[i] + "\"");
            // The loop goes on after a mistake, so the remaining keys are checked in the same
            // pass.
            ok = false;
            continue;
        }
        found[part] = ReadControl(node.items[i], context);
        ok = ok && found[part].has_value();
    }
    // Leaving before the check for missing parts keeps a part with an unreadable control from
    // being reported as missing too.
    if (!ok) return std::nullopt;
    std::vector<InputControl> parts;
    for (std::size_t part = 0; part < names.size(); ++part) {
        if (!found[part]) {
            context.Error(node, "the part \"" + std::string(names[part]) + "\" is missing");
            return std::nullopt;
        }
        // Slot 0 passed the check above in the first round, so front() holds a control whenever
        // this comparison runs.
        if (found[part]->device != found.front()->device) {
            context.Error(node, "the parts of a composite come from one class of device");
            return std::nullopt;
        }
        parts.push_back(*found[part]);
    }
    return parts;
}

} // namespace

// Accepts a scalar as a plain control, or a map with either a control or a composite. In the map
// form, ok collects mistakes that need not stop the reading, so one pass can report several; the
// binding is returned only if there were none.
std::optional<InputBinding> ReadInputBinding(const ContentNode& node, ReadContext& context) {
    if (node.IsScalar()) {
        const std::optional<InputControl> control = ReadControl(node, context);
        if (!control) return std::nullopt;
        return InputBinding::Of(*control);
    }
    if (!node.IsMap()) {
        context.Error(node,
                      "expected a control or a map with a control or a composite, got " + node.Describe());
        return std::nullopt;
    }
    bool ok = true;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        const std::string& key = node.keys[i];
        if (key != "control" && key != "composite" && key != "parts" && key != "deadZone") {
            context.Error(node.keyLines[i], context.Field(), "unknown key \"" + key + "\" in a binding");
            ok = false;
        }
    }
    const ContentNode* controlNode = node.Find("control");
    const ContentNode* compositeNode = node.Find("composite");
    // The two sides are equal when both keys are present or both are absent, and either case is an
    // error.
    if ((controlNode != nullptr) == (compositeNode != nullptr)) {
        context.Error(node, "a binding has either a control or a composite");
        return std::nullopt;
    }
    InputBinding binding;
    if (const ContentNode* zone = node.Find("deadZone")) {
        binding.deadZone = ReadDeadZone(*zone, context);
        ok = ok && binding.deadZone.has_value();
    }
    if (controlNode) {
        if (node.Find("parts")) {
            context.Error(*node.Find("parts"), "only a composite has parts");
            ok = false;
        }
        const std::optional<InputControl> control = ReadControl(*controlNode, context);
        // The control is read even when ok is already false, so that its own mistake is reported
        // too.
        if (!control || !ok) return std::nullopt;
        binding.control = *control;
        return binding;
    }
    // A dead zone that failed to read leaves this empty, so it gets only the message from
    // ReadDeadZone.
    if (binding.deadZone) {
        context.Error(*node.Find("deadZone"), "a composite has no dead zone; its parts are buttons");
        ok = false;
    }
    const InputComposite* composite = ReadComposite(*compositeNode, context);
    // The part names come from the composite, so without one the parts cannot be checked.
    if (!composite) return std::nullopt;
    // Stands in for an absent parts key, so that ReadParts reports it like any other node that is
    // not a map.
    static const ContentNode NONE;
    const ContentNode* partsNode = node.Find("parts");
    auto parts = ReadParts(partsNode ? *partsNode : NONE, node, context, *composite);
    if (!parts || !ok) return std::nullopt;
    binding.composite = composite;
    // The first part also serves as the control, which gives the binding its device class. It is
    // copied before the list is moved away.
    binding.control = parts->front();
    binding.parts = std::move(*parts);
    return binding;
}

} // namespace engine::detail
