// Small described types that the content tests register and author.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <engine/content/content_registry.h>
#include <engine/content/instantiate.h>
#include <engine/content/schema.h>
#include <engine/content/wiring.h>
#include <engine/scene/component.h>
#include <engine/scene/data_asset.h>

namespace content_test {

using engine::Schema;

/// Callbacks in the order they ran: "torch.create", "torch.enable".
std::vector<std::string>& Journal();

enum class Flavour : std::uint8_t { Sweet, Sour, Bitter };

struct Range {
    float min = 0.f;
    float max = 1.f;
    static void Describe(Schema<Range>& schema) {
        schema.Field("min", &Range::min).Required();
        schema.Field("max", &Range::max);
    }
};

class Light final : public engine::Component {
public:
    static void Describe(Schema<Light>& schema) {
        schema.Field("color", &Light::color);
        schema.Field("radius", &Light::radius).AtLeast(0.f);
        schema.Operation("SetRadius", &Light::SetRadius);
    }
    void SetRadius(float value) { radius = value; }

    engine::Color color = engine::Color::White();
    float radius = 1.f;
};

class Torch final : public engine::Component {
public:
    static void Describe(Schema<Torch>& schema) {
        schema.Field("light", &Torch::light).Required();
        schema.Field("recoverTime", &Torch::recoverTime).AtLeast(0.f).FormerName("recovery");
        schema.Field("flavour", &Torch::flavour);
        schema.Field("holder", &Torch::holder);
        schema.Operation("Snuff", &Torch::Snuff);
    }
    void Snuff() { ++snuffed; }

    engine::Ref<Light> light;
    engine::Ref<engine::SceneObject> holder;
    float recoverTime = 1.5f;
    Flavour flavour = Flavour::Sweet;
    int snuffed = 0; // not described: clones start from zero
};

/// Notes its create and enable in the journal under its label.
class Recorder : public engine::Component {
public:
    static void Describe(Schema<Recorder>& schema) { schema.Field("label", &Recorder::label); }
    std::string label = "recorder";

protected:
    void OnCreate() override { Journal().push_back(label + ".create"); }
    void OnEnable() override { Journal().push_back(label + ".enable"); }
};

class EarlyRecorder final : public Recorder {
public:
    static constexpr int EXECUTION_ORDER = -100;
    static void Describe(Schema<EarlyRecorder>& schema) { schema.Field("label", &EarlyRecorder::label); }
};

class Counter final : public engine::Component {
public:
    static void Describe(Schema<Counter>& schema) {
        schema.Field("total", &Counter::total);
        schema.Operation("Add", &Counter::Add);
        schema.Operation("Fail", &Counter::Fail);
    }
    void Add(int amount) { total += amount; }
    void Fail() { throw std::runtime_error("the counter jammed"); }

    int total = 0;
};

class Button final : public engine::Component {
public:
    static void Describe(Schema<Button>& schema) { schema.Field("onClick", &Button::onClick); }
    void Click() const { onClick.Invoke(); }

    engine::Wiring onClick;
};

/// Makes a torch under itself when enabled: instantiation from inside a callback.
class Spawner final : public Recorder {
public:
    static void Describe(Schema<Spawner>& schema) {
        schema.Field("label", &Spawner::label);
        schema.Field("torch", &Spawner::torch);
    }
    engine::TemplateRef<Torch> torch;
    engine::Ref<Torch> spawned;

protected:
    void OnEnable() override;
};

/// One field of every kind, public so that tests can read them.
class Everything final : public engine::Component {
public:
    static void Describe(Schema<Everything>& schema);

    bool flag = false;
    std::int8_t small = -1;
    std::uint8_t byte = 7;
    std::int64_t big = 0;
    std::uint64_t count = 0;
    float speed = 1.5f;
    double precise = 0.25;
    std::string title = "none";
    Flavour flavour = Flavour::Sweet;
    engine::Vector2 v2{0.f};
    engine::Vector3 v3{0.f};
    engine::Vector4 v4{0.f};
    engine::Vector2Int i2{0};
    engine::Vector3Int i3{0};
    engine::Quaternion turn{1.f, 0.f, 0.f, 0.f};
    engine::Color tint = engine::Color::White();
    Range range;
    std::vector<float> weights;
    std::vector<Range> ranges;
    std::optional<int> limit = 3;
    std::vector<bool> switches;
};

class Recipe final : public engine::DataAsset {
public:
    static void Describe(Schema<Recipe>& schema) {
        schema.Field("title", &Recipe::title).Required();
        schema.Field("price", &Recipe::price);
        schema.Field("next", &Recipe::next);
        schema.Field("torch", &Recipe::torch);
        schema.Field("garnish", &Recipe::garnish);
        schema.Operation("Raise", &Recipe::Raise);
    }
    void Raise(std::uint64_t amount) { price += amount; }

    std::string title;
    std::uint64_t price = 1;
    engine::Ref<Recipe> next;
    engine::TemplateRef<Torch> torch;
    engine::Ref<engine::Template> garnish;
    std::string titleWhenEnabled;      ///< What `title` held when the world enabled the asset.
    bool nextFoundWhenEnabled = false; ///< The library found `next` by its name during the enable.
    bool nextEnabledFirst = false;     ///< `next` was enabled already when this one was.

protected:
    void OnEnable() override;
};

/// Registers every type above.
engine::ContentRegistry MakeRegistry();

/// A folder under tests/engine/content/fixtures, found from the test program's place.
std::filesystem::path Fixture(const char* name);

} // namespace content_test
