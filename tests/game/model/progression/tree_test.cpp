/*
 * Checks a tree stored as a flat array, in which each node holds its parent's index and an index
 * without a node behind it makes a root. A handle is a tree and an index, and building one checks
 * nothing: reading through a handle outside the array gives nothing, while editing through it
 * throws. Inserting and removing nodes shifts indexes, so the stored links have to be renumbered
 * with them. Tests on small trees build them with Add and compare the links listed by Parents; the
 * last two load skill trees from fixture folders and check the reported errors.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <support/fixtures.h>
#include <support/log_capture.h>
#include <support/world_fixture.h>

#include <engine/content/content_library.h>
#include <game/model/model_types.h>
#include <game/model/progression/skill.h>
#include <game/model/progression/tree_extensions.h>

namespace {

using game::model::NodeHandle;
using game::model::Tree;
namespace TreeExtensions = game::model::TreeExtensions;

class NumberTree final : public Tree<int> {};
using Node = NodeHandle<int>;

class TreeTest : public testing_support::WorldTest {
protected:
    // The name shows up in the text of a handle, such as SkillTree:1.
    TreeTest() { tree.SetName("SkillTree"); }

    /// Loads a fixture folder of model content; its errors are expected, so none is left logged.
    engine::ContentLibrary& LoadFixture(const char* folder, engine::ContentErrors& errors) {
        testing_support::LogCapture log;
        engine::ContentRegistry registry;
        game::model::RegisterModelTypes(registry);
        // The registry is moved into the library, so the types must be registered before this.
        engine::ContentLibrary& library = engine::ContentLibrary::Install(world, std::move(registry));
        errors = library.Load(
            testing_support::SourceFolder(std::string("tests/game/model/progression/fixtures/") + folder));
        log.Clear();
        return library;
    }

    /// Appends a node of this value under the parent index.
    void Add(int value, std::int32_t parent) { Tree<int>::Add(Node(&tree, parent), value); }

    // Lists the stored links rather than asking for Parent(), so a link past the end shows its
    // number instead of reading as no parent.
    std::vector<std::int32_t> Parents() const {
        std::vector<std::int32_t> parents;
        for (const Node node : tree)
            parents.push_back(node.Internal()->parentIndex);
        return parents;
    }
    template <class Range>
    static std::vector<std::int32_t> Indexes(const Range& range) {
        std::vector<std::int32_t> indexes;
        for (const Node node : range)
            indexes.push_back(node.index);
        return indexes;
    }

    NumberTree& tree = world.AddDataAsset<NumberTree>();
};

TEST_F(TreeTest, AnEmptyTreeHasNoValidHandle) {
    EXPECT_EQ(tree.Count(), 0);
    // Indexing past the end gives the invalid handle and does not throw.
    EXPECT_EQ(tree[0], Node::Invalid());
    EXPECT_EQ(tree.begin(), tree.end());
    EXPECT_FALSE(TreeExtensions::Root(tree));
    EXPECT_EQ(TreeExtensions::Root(tree), Node());
}

TEST_F(TreeTest, HandlesOutsideTheArrayReadAsNothing) {
    Add(10, -1);
    Add(11, 7); // a stored parent beyond the end reads as a root
    // With two nodes, -1 and 2 are the nearest indexes outside on either side.
    for (const std::int32_t index : {-1, 2}) {
        const Node outside(&tree, index);
        EXPECT_FALSE(outside);
        EXPECT_EQ(outside.Value(), nullptr);
        EXPECT_EQ(outside.Parent(), Node::Invalid());
        EXPECT_EQ(outside.ToString(), "Invalid NodeHandle.");
    }
    EXPECT_FALSE(tree[1].Parent());
    EXPECT_EQ(Indexes(TreeExtensions::Ancestors(tree[1])), std::vector<std::int32_t>{});
    EXPECT_EQ(*tree[1].Value(), 11);
    EXPECT_EQ(tree[1].ToString(), "SkillTree:1");
    // Handles are values: two built apart for the same node must hash alike.
    EXPECT_EQ(tree[1].Hash(), Node(&tree, 1).Hash());
}

TEST_F(TreeTest, DepthsAncestorsAndChildrenFollowTheParentLinks) {
    Add(0, 2);  // 0: child of 2, which comes after it
    Add(1, -1); // 1: a second root
    Add(2, -1); // 2: root
    Add(3, 0);  // 3: grandchild of 2
    Add(4, 2);  // 4: child of 2
    // Nodes 1 and 2 are both roots; the first in array order is the one returned.
    EXPECT_EQ(TreeExtensions::Root(tree), tree[1]);
    EXPECT_EQ(TreeExtensions::GetDepth(tree[2]), 0);
    EXPECT_EQ(TreeExtensions::GetDepth(tree[0]), 1);
    EXPECT_EQ(TreeExtensions::GetDepth(tree[3]), 2);
    EXPECT_EQ(TreeExtensions::GetDepth(Node::Invalid()), 0);
    // The sign tells which is deeper: depth 0 against 1 gives -1, 2 against 1 gives 1, and equal
    // depths give 0.
    EXPECT_EQ(TreeExtensions::CompareDepth(tree[2], tree[0]), -1);
    EXPECT_EQ(TreeExtensions::CompareDepth(tree[3], tree[0]), 1);
    EXPECT_EQ(TreeExtensions::CompareDepth(tree[0], tree[4]), 0);
    // Ancestors come nearest first, here parent 0 and then its parent 2, while children come in
    // array order.
    EXPECT_EQ(Indexes(TreeExtensions::Ancestors(tree[3])), (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(Indexes(TreeExtensions::Children(tree[2])), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(Indexes(TreeExtensions::Children(tree[1])), std::vector<std::int32_t>{});

    // An authored cycle ends the walks instead of hanging them.
    tree[2].SetParent(tree[3]);
    // The links now run 2 to 3 to 0 and back to 2. No real path is longer than the number of
    // nodes, so the walks stop after 5 steps.
    EXPECT_EQ(TreeExtensions::GetDepth(tree[3]), tree.Count());
    EXPECT_EQ(Indexes(TreeExtensions::Ancestors(tree[0])).size(), 5u);
}

TEST_F(TreeTest, InsertingAndRemovingMoveTheParentLinksAlong) {
    Add(0, -1);
    Add(1, 0);
    // Two blank records go in at the front, so old nodes 0 and 1 become 2 and 3, and the link to 0
    // becomes 2.
    tree.Insert(0, 2);
    // Node 1 became node 3 under node 2; the blank records' parent 0 moved to 2 as well.
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{2, 2, -1, 2}));
    EXPECT_EQ(*tree[3].Value(), 1);

    tree.Clear();
    for (const std::int32_t parent : {-1, 0, 1, 1, 3, 0}) // 0 <- 1 <- {2, 3 <- 4}, 0 <- 5
        Add(parent + 10, parent);
    // Nodes 2 to 5 become 1 to 4. Old nodes 2 and 3 lose their parent, old node 4 pointed to 3 and
    // now stores 2, and old node 5 keeps its 0.
    tree.Remove(1, 1);
    // Children of the removed node become roots; links past it move down; links before it stay.
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, -1, -1, 2, 0}));
    tree.Remove(3, 2); // a range that reaches the end
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, -1, -1}));
}

TEST_F(TreeTest, BadEditsRaiseBeforeAnythingChanges) {
    Add(0, -1);
    Add(1, 0);
    // The tree has two nodes: index 3 lies past the end, and removing 2 from index 1 would need a
    // third node.
    EXPECT_THROW(tree.Insert(3, 1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(tree.Insert(0, -1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(tree.Remove(1, 2), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(tree.Remove(-1, 1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(Tree<int>::Add(Node(), 5), engine::ArgumentError);
    // The optional lets the test destroy the tree while a handle to it remains. Adding through
    // that handle must report that there is no tree, not touch the dead object.
    std::optional<NumberTree> gone(std::in_place);
    const Node intoGone(&*gone, -1);
    gone.reset();
    try {
        Tree<int>::Add(intoGone, 5);
        // Reached only when nothing was thrown. The try block is used instead of EXPECT_THROW so
        // that the message can be compared too.
        ADD_FAILURE();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "No tree. (Parameter 'parent')");
    }
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, 0}));

    NumberTree& other = world.AddDataAsset<NumberTree>();
    TreeExtensions::Add(other, 7);
    TreeExtensions::Add(other, 8);
    try {
        // The index is compared before the tree, so index 1 of another tree is reported as the
        // node's own. With index 0 below, the check for a different tree gets its turn.
        tree[1].SetParent(Node(&other, 1)); // its own index, though of another tree
        ADD_FAILURE();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Node cannot be parent of self. (Parameter 'value')");
    }
    try {
        tree[1].SetParent(Node(&other, 0));
        ADD_FAILURE();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Cannot set parent from a different tree. (Parameter 'value')");
    }
    EXPECT_THROW(Node(&tree, 5).SetParent(tree[0]), engine::IndexOutOfRangeError);
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, 0}));

    tree[0].SetParent(Node(&tree, -7)); // any negative index is no parent
    TreeExtensions::SetOrphan(tree[1]);
    // The -7 is stored as -1, so there is one form for no parent.
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, -1}));
}

// No node can have an index above MAX_INDEX: such a parent is refused, and a
// link past the end is never moved beyond it (which would overflow).
TEST_F(TreeTest, ParentIndexesStayWithinWhatANodeCanHave) {
    constexpr std::int32_t MAX_INDEX = Tree<int>::MAX_INDEX;
    Add(0, -1);
    Add(1, MAX_INDEX); // past the end: a root until such a node exists
    Add(2, -5);        // any negative index is no parent
    // MAX_INDEX itself was accepted just above; one more is refused both when adding a node and
    // when setting a parent.
    EXPECT_THROW(Add(3, MAX_INDEX + 1), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(tree[0].SetParent(Node(&tree, MAX_INDEX + 1)), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{-1, MAX_INDEX, -1}));

    tree.Insert(0, 2);
    // Moving node 1's link up by 2 would pass MAX_INDEX, so it becomes -1. The node reads as a
    // root before and after.
    EXPECT_EQ(Parents(), (std::vector<std::int32_t>{2, 2, -1, -1, -1}));
    // The tree now has 5 nodes, so adding MAX_COUNT - 4 would make one more than MAX_COUNT.
    EXPECT_THROW(tree.Insert(0, Tree<int>::MAX_COUNT - 4), engine::ArgumentOutOfRangeError);
}

TEST_F(TreeTest, AuthoredParentIndexesThatNoNodeCanHaveAreContentErrors) {
    engine::ContentErrors errors;
    engine::ContentLibrary& library = LoadFixture("broken", errors);
    // Both bad links are reported in one load: the first error does not stop the reading.
    ASSERT_EQ(errors.Count(), 2u) << errors.Text();
    EXPECT_NE(
        errors.Text().find("skills.yaml:6: SkillTree.nodes[2].parentIndex: expected at most 2147483646"),
        std::string::npos)
        << errors.Text();
    EXPECT_NE(errors.Text().find("skills.yaml:7: SkillTree.nodes[3].parentIndex: expected at least -1"),
              std::string::npos);

    const game::model::SkillTree& skills = *library.FindAsset<game::model::SkillTree>("skills");
    ASSERT_EQ(skills.Count(), 4);
    // Node 1 holds the largest index allowed, which is kept although the tree has only four nodes.
    EXPECT_EQ(skills[1].Internal()->parentIndex, Tree<int>::MAX_INDEX);
    EXPECT_EQ(skills[2].Internal()->parentIndex, -1) << "what is wrong keeps its default";
}

TEST_F(TreeTest, ASkillOfMoreLevelsThanASaveCountsIsAContentError) {
    engine::ContentErrors errors;
    engine::ContentLibrary& library = LoadFixture("levels", errors);
    // Entry 255 counts from 0 and is thus the 256th level, one more than the byte that holds a
    // level can count.
    ASSERT_EQ(errors.Count(), 1u) << errors.Text();
    EXPECT_NE(errors.Text().find("skills.yaml:7: SkillTree.nodes[1].value.costPerLevel[255]: a skill has at "
                                 "most 255 levels, not 256"),
              std::string::npos)
        << errors.Text();

    const game::model::SkillTree& skills = *library.FindAsset<game::model::SkillTree>("skills");
    ASSERT_EQ(skills.Count(), 2);
    // Exactly 255 levels are accepted. A list that is too long is dropped whole, not cut to 255.
    EXPECT_EQ(skills[0].Value()->Levels(), 255);
    EXPECT_EQ(skills[1].Value()->Levels(), 0) << "what is wrong keeps its default";
}

} // namespace
