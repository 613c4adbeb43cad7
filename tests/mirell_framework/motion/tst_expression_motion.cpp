// Expressions: the three blends at a given weight, fades that hold until the
// queue fades the expression out, and reading (and refusing) expression files.

#include "framework_test_support.h"
#include "mirell_framework/motion/mirell_expression_json.h"
#include "mirell_framework/motion/mirell_motion_manager.h"
#include "mirell_framework/motion/mirell_motion_queue_entry.h"
#include "motion_test_model.h"

#include <gtest/gtest.h>

#include <vector>

using namespace MotionTest;

namespace {

// The parameters are the text of a JSON array. The default fade-in of 0 gives an expression its
// full weight from the first update, so a test need not wait out a fade.
std::string expressionFile(const std::string& parameters, const std::string& fades = R"("FadeInTime": 0)")
{
    return R"({"Type": "Expression", )" + fades + R"(, "Parameters": )" + parameters + "}";
}

} // namespace

TEST(ExpressionMotion, BlendsAtTheFadeWeight)
{
    struct Case
    {
        const char* name;
        const char* parameter;
        const char* record; // Value and Blend
        float start;
        float weight;
        float expected;
    };
    // Add gives 10 + 5 x 0.5 = 12.5, and Multiply gives 10 x (1 + (2 - 1) x 0.5) = 15. Overwrite
    // limits its value before blending: 30 becomes 20, and halfway from 10 to 20 is 15, where
    // blending first would give 20. ParamGone has no range to limit it, so 100 + 50 stays 150.
    const std::vector<Case> cases = {
        {"add", "ParamA", R"("Value": 5, "Blend": "Add")", 10, 0.5f, 12.5f},
        {"add without Blend", "ParamA", R"("Value": 5)", 10, 0.5f, 12.5f},
        {"add is limited to the range", "ParamB", R"("Value": 10, "Blend": "Add")", 15, 1, 20},
        {"multiply", "ParamA", R"("Value": 2, "Blend": "Multiply")", 10, 0.5f, 15},
        {"multiply at weight 0", "ParamA", R"("Value": 2, "Blend": "Multiply")", 10, 0, 10},
        {"overwrite is limited to the range", "ParamB", R"("Value": 30, "Blend": "Overwrite")", 0, 1, 20},
        {"overwrite blends the limited value", "ParamB", R"("Value": 30, "Blend": "Overwrite")", 10, 0.5f, 15},
        {"overwrite below the range", "ParamB", R"("Value": -50, "Blend": "Overwrite")", 0, 1, -30},
        {"a parameter the model lacks", "ParamGone", R"("Value": 50, "Blend": "Add")", 100, 1, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestModel model;
        ExpressionPtr expression =
            createExpression(expressionFile(std::string(R"([{"Id": ")") + c.parameter + R"(", )" + c.record + "}]"));
        ASSERT_TRUE(expression);
        model.set(c.parameter, c.start);
        // A copy of the moc's own three parameters, taken after the start value is set, to compare
        // with later.
        const std::vector<float> core(model->GetParameterValues(), model->GetParameterValues() + 3);
        expression->SetWeight(c.weight);
        // The entry is made by hand instead of by a manager, so one update at a chosen weight is
        // enough. Passing false leaves the expression to its ExpressionPtr.
        MirellMotionQueueEntry entry(expression.get(), false);
        expression->UpdateParameters(model.get(), &entry, 0.0f);
        EXPECT_EQ(entry.GetStateWeight(), c.weight);
        EXPECT_FLOAT_EQ(model.value(c.parameter), c.expected);
        // The moc has parameters 0 to 2, so an index from 3 up belongs to one that the model added
        // for an unknown id. Writing to it must not touch the real ones.
        if (model->GetParameterIndex(id(c.parameter)) >= 3) {
            EXPECT_EQ(std::vector<float>(model->GetParameterValues(), model->GetParameterValues() + 3), core);
        }
    }
}

TEST(ExpressionMotion, AppliesRecordsInFileOrder)
{
    TestModel model;
    // The two records for ParamA do not commute: multiplying first would give 1 x 3 + 4 = 7
    // instead of 15.
    ExpressionPtr expression = createExpression(expressionFile(
        R"([{"Id": "ParamA", "Value": 4, "Blend": "Add"}, {"Id": "ParamA", "Value": 3, "Blend": "Multiply"},
            {"Id": "ParamB", "Value": 7, "Blend": "Overwrite"}])"));
    ASSERT_TRUE(expression);
    model.set("ParamA", 1.0f);
    MirellMotionQueueEntry entry(expression.get(), false);
    expression->UpdateParameters(model.get(), &entry, 0.0f);
    EXPECT_FLOAT_EQ(model.value("ParamA"), 15.0f); // (1 + 4) x 3
    EXPECT_FLOAT_EQ(model.value("ParamB"), 7.0f);
}

// Without fade times an expression fades in over 1 s and then holds: it has no
// duration, so only a fade-out started by the next expression ends it.
TEST(ExpressionMotion, HoldsUntilTheNextExpressionFadesItOut)
{
    TestModel model;
    ExpressionPtr smile = createExpression(R"({"Parameters": [{"Id": "ParamA", "Value": 10}]})");
    ExpressionPtr instant = createExpression(expressionFile(R"([{"Id": "ParamB", "Value": 10}])"));
    ASSERT_TRUE(smile && instant);
    EXPECT_EQ(smile->GetFadeInTime(), 1.0f);
    EXPECT_EQ(smile->GetFadeOutTime(), 1.0f);
    EXPECT_EQ(smile->GetDuration(), -1.0f);
    EXPECT_EQ(smile->GetLoopDuration(), -1.0f);
    EXPECT_EQ(smile->GetFiredEvent(-100.0f, 100.0f).GetSize(), 0);

    // Declared after the expressions, so it is destroyed before them; it is started with false and
    // does not own them.
    MirellMotionManager expressions;
    const MirellMotionQueueEntryHandle smiling = expressions.StartMotion(smile.get(), false, 0.0f);
    struct Step
    {
        float dt;
        float weight;
    };
    // The times are steps, not moments: the clock reads 0, 0.5, 1 and then 101 s. The last step
    // shows that the weight stays at 1 long after the fade-in.
    for (const Step& step : {Step{0.0f, 0.0f}, Step{0.5f, 0.5f}, Step{0.5f, 1.0f}, Step{100.0f, 1.0f}}) {
        SCOPED_TRACE(expressions.GetUserTimeSeconds() + step.dt);
        // Add works on the current value, so each step has to start from 0. Without this the 5
        // left by the second step would make the third one 15 instead of 10.
        model.set("ParamA", 0.0f);
        expressions.UpdateMotion(model.get(), step.dt);
        EXPECT_NEAR(expressions.GetMotionQueueEntry(smiling)->GetStateWeight(), step.weight, 1e-6f);
        EXPECT_NEAR(model.value("ParamA"), 10.0f * step.weight, 1e-5f);
    }

    // Starting another expression begins the fade-out of the first, which takes its default 1 s.
    // After 0.5 s its weight is 0.5; after 0.75 s more the fade is over and the queue has dropped
    // the entry, so its handle finds null.
    const MirellMotionQueueEntryHandle next =
        expressions.StartMotion(instant.get(), false, expressions.GetUserTimeSeconds());
    expressions.UpdateMotion(model.get(), 0.5f);
    EXPECT_NEAR(expressions.GetMotionQueueEntry(smiling)->GetStateWeight(), 0.5f, 1e-6f);
    EXPECT_EQ(expressions.GetMotionQueueEntry(next)->GetStateWeight(), 1.0f); // FadeInTime 0: full at once
    EXPECT_EQ(model.value("ParamB"), 10.0f);
    expressions.UpdateMotion(model.get(), 0.75f);
    EXPECT_EQ(expressions.GetMotionQueueEntry(smiling), nullptr);
    // The second expression has no duration either and keeps the manager busy.
    EXPECT_FALSE(expressions.IsFinished());
}

TEST(ExpressionMotion, ReadsTheFileAndDropsUnusableRecords)
{
    FrameworkTest::clearLog();
    const std::string file = R"({"FadeInTime": 0.25, "FadeOutTime": 2, "Parameters": [
        {"Id": "ParamA", "Value": 1.5, "Blend": "Multiply"},
        {"Id": "ParamB", "Blend": "Overwrite"},
        {"Value": 3},
        "Loose",
        {"Id": "ParamA", "Value": "much"},
        {"Id": "ParamB", "Value": 2, "Blend": "Screen"}]})";
    MirellExpressionJson::Content content;
    ASSERT_TRUE(MirellExpressionJson::Read(file.data(), file.size(), content));
    EXPECT_EQ(FrameworkTest::warningCount(), 3); // the loose text, the text Value, the unknown Blend
    EXPECT_EQ(content.FadeInSeconds, 0.25f);
    EXPECT_EQ(content.FadeOutSeconds, 2.0f);
    struct Expected
    {
        const char* id;
        int blend;
        float value;
    };
    // Four of the six records remain. A missing Value reads as 0 and a missing Id as the empty id,
    // both without a warning. A Value of the wrong type drops its record, while an unknown Blend
    // only falls back to Add.
    const std::vector<Expected> expected = {
        {"ParamA", MirellExpressionMotion::ExpressionBlendType_Multiply, 1.5f},
        {"ParamB", MirellExpressionMotion::ExpressionBlendType_Overwrite, 0.0f},
        {"", MirellExpressionMotion::ExpressionBlendType_Add, 3.0f},
        {"ParamB", MirellExpressionMotion::ExpressionBlendType_Add, 2.0f},
    };
    // Must stop the test on a mismatch, because the loop indexes the list by the expected size.
    ASSERT_EQ(content.Parameters.GetSize(), int(expected.size()));
    for (int i = 0; i < int(expected.size()); ++i) {
        SCOPED_TRACE(i);
        // Compares handles, which relies on the id manager giving the same handle for the same
        // text, the empty one included.
        EXPECT_EQ(content.Parameters[i].ParameterId, id(expected[i].id));
        EXPECT_EQ(content.Parameters[i].BlendType, expected[i].blend);
        EXPECT_EQ(content.Parameters[i].Value, expected[i].value);
    }
}

TEST(ExpressionMotion, UnusableFadesGiveOneSecond)
{
    struct Case
    {
        const char* fades;
        float fadeIn;
        float fadeOut;
        int warnings;
    };
    // Zero is a valid fade and stays as it is. A negative number or a text is replaced by 1 s with
    // one warning for each, hence two in the last case.
    const std::vector<Case> cases = {
        {R"("FadeInTime": 0, "FadeOutTime": 0)", 0.0f, 0.0f, 0},
        {R"("FadeInTime": -1, "FadeOutTime": 0.5)", 1.0f, 0.5f, 1},
        {R"("FadeInTime": "slow", "FadeOutTime": -3)", 1.0f, 1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fades);
        FrameworkTest::clearLog();
        // An empty list of records, so that only the fades can cause warnings.
        ExpressionPtr expression = createExpression(expressionFile("[]", c.fades));
        ASSERT_TRUE(expression);
        EXPECT_EQ(expression->GetFadeInTime(), c.fadeIn);
        EXPECT_EQ(expression->GetFadeOutTime(), c.fadeOut);
        EXPECT_EQ(FrameworkTest::warningCount(), c.warnings);
    }
}

TEST(ExpressionMotion, RefusesFilesThatAreNotExpressionFiles)
{
    for (const std::string file : {"", "{\"FadeInTime\": ", "[]", "\"Smile\"", "{\"Parameters\": [\"\\u00e9\"]}"}) {
        SCOPED_TRACE(file);
        // Create returns null, so there is nothing for the test to delete; whatever was allocated
        // before the refusal must already be given back when the count is read again.
        const long before = FrameworkTest::liveAllocations();
        FrameworkTest::clearLog();
        EXPECT_EQ(MirellExpressionMotion::Create(file.data(), file.size()), nullptr);
        // Stops the test if nothing was logged, since back() needs at least one line.
        ASSERT_EQ(FrameworkTest::warningCount(), 1);
        EXPECT_NE(FrameworkTest::loggedLines().back().find("Failed to read the expression file"), std::string::npos);
        EXPECT_EQ(FrameworkTest::liveAllocations(), before);
    }

    // Parameters that are not a list: an expression without changes, reported.
    FrameworkTest::clearLog();
    // Unlike the files above, this one is still accepted: an object in place of the array costs
    // one warning and leaves no records.
    ExpressionPtr empty = createExpression(R"({"Parameters": {"Id": "ParamA"}})");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetParameters().GetSize(), 0);
    EXPECT_EQ(FrameworkTest::warningCount(), 1);
}
