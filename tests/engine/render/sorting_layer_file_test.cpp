/*
 * Checks that a file of sorting layers gives the layers in its own order, that a missing file is
 * no error, and that a wrong one gives a single error. Each text is written to a temporary folder
 * and loaded into the layers that SortingLayers shares.
 */
#include <gtest/gtest.h>
#include <support/data_folder.h>
#include <support/world_fixture.h>

#include <engine/render/sorting_layer.h>

namespace {

class SortingLayerFileTest : public testing_support::WorldTest {
protected:
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path file = folder.Path() / "sorting_layers.yaml";
        testing_support::WriteText(file, text);
        return file;
    }

    testing_support::TemporaryDataFolder folder;
};

TEST_F(SortingLayerFileTest, Layers_AreReadBackToFrontFromTheirFile) {
    engine::ContentErrors errors;
    engine::SortingLayers::Load(Write("- Floor\n- Default\n- Front\n"), errors);
    EXPECT_TRUE(errors.IsEmpty()) << errors.Text();
    ASSERT_EQ(engine::SortingLayers::Names().size(), 3u);
    EXPECT_LT(engine::SortingLayer("Floor").Index(), engine::SortingLayer("Front").Index());
}

TEST_F(SortingLayerFileTest, Layers_AMissingFileKeepsDefaultAndAWrongOneSaysWhy) {
    engine::ContentErrors quiet;
    engine::SortingLayers::Load(folder.Path() / "none.yaml", quiet);
    EXPECT_TRUE(quiet.IsEmpty());

    // In turn: a map where a list belongs, a name given twice, an empty list, and a list in place
    // of a name.
    const char* wrong[] = {"floor: 1\n", "- Floor\n- Floor\n", "[]\n", "- [a, b]\n"};
    for (const char* text : wrong) {
        engine::ContentErrors errors;
        engine::SortingLayers::Load(Write(text), errors);
        EXPECT_EQ(errors.Count(), 1u) << text;
        // Floor from the second text must not stay behind; Default alone is left.
        ASSERT_EQ(engine::SortingLayers::Names().size(), 1u) << text;
        EXPECT_EQ(engine::SortingLayers::Names()[0], "Default");
    }
}

} // namespace
