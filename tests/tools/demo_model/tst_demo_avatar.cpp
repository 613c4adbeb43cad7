// The demo avatar as the model framework loads and plays it: what it promises a user
// who opens it.

#include "tarvik/model/display_info.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/setting/settings_record.h"

#include <mirell_core/mirell_core.h>

#include <gtest/gtest.h>

#include <QImageReader>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace Pelora::Tarvik::Framework;
namespace Core = Pelora::Mirell::Core;

namespace {

const std::filesystem::path settingsFile = std::filesystem::path(VANTOR_DEMO_MODEL_DIR) / "vantorchan.model3.json";

constexpr double frameSeconds = 1.0 / 30.0;

// The demo loaded with a clock that the test moves by hand.
class Demo
{
public:
    Demo() { m_model.update(); } // the first update only starts the clock

    Model& model() { return m_model; }

    void playFrame()
    {
        // The clock counts 10,000,000 ticks a second, so a frame adds 333,333 after truncation. It
        // has to move before the update, which otherwise would see no time pass.
        m_ticks += std::int64_t(frameSeconds * 1e7);
        m_model.update();
    }

    // Plays frame by frame and calls `watch` after each, so a test sees the values on the way and
    // not just the last ones.
    template <typename Watch>
    void play(double seconds, Watch watch)
    {
        // Rounded because the division can land just below a whole number, and truncation would
        // then lose a frame: 4 seconds are 120 frames.
        for (int frame = 0; frame < int(std::lround(seconds / frameSeconds)); ++frame) {
            playFrame();
            watch();
        }
    }

    Parameter& parameter(const std::string& id) const { return find(m_model.parameters(), id); }
    Part& part(const std::string& id) const { return find(m_model.parts(), id); }
    Drawable& drawable(const std::string& id) const { return find(m_model.drawables(), id); }

    // A motion's group is looked up in the settings record, where entryIndex gives the motion's
    // place. The result keeps the order of the model's own list.
    std::vector<std::shared_ptr<Motion>> motionsOf(const std::string& group) const
    {
        std::vector<std::shared_ptr<Motion>> found;
        for (const std::shared_ptr<Motion>& motion : m_model.motions()) {
            if (m_model.setting()->motions[std::size_t(motion->entryIndex())].group == group)
                found.push_back(motion);
        }
        return found;
    }

private:
    template <typename View>
    static View& find(const std::vector<std::shared_ptr<View>>& views, const std::string& id)
    {
        for (const std::shared_ptr<View>& view : views) {
            if (view->id() == id)
                return *view;
        }
        // An unknown id ends the test with that id in the message, so callers get a reference and
        // need no null check.
        throw std::runtime_error("the demo has no " + id);
    }

    // Declared before the model, since members are built in this order and the model's clock reads
    // it. The clock holds `this`, so a Demo has to stay where it was built.
    std::int64_t m_ticks = 1'000'000'000;
    Model m_model{std::make_shared<Loader>(settingsFile), [this] { return m_ticks; }};
};

// The lowest and highest value something takes.
struct Range
{
    // Starts inverted so that the first value added sets both ends. The high end needs lowest(),
    // as min() is the smallest positive float and would hide negative values.
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();

    void add(float value)
    {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    float span() const { return high - low; }
};

// Every vertex coordinate and drawable opacity, in one list.
std::vector<float> drawnState(const Model& model)
{
    // Each drawable adds its opacity and then x and y per vertex, so one with 4 vertices gives 9
    // numbers. The order is fixed, so two lists from the same model can be compared index by
    // index.
    std::vector<float> state;
    for (const std::shared_ptr<Drawable>& drawable : model.drawables()) {
        state.push_back(drawable->opacity());
        for (int vertex = 0; vertex < drawable->vertexCount(); ++vertex) {
            state.push_back(drawable->vertexPositions()[vertex].X);
            state.push_back(drawable->vertexPositions()[vertex].Y);
        }
    }
    return state;
}

TEST(DemoAvatar, HoldsEveryKindOfDrawableAndFileItPromises)
{
    Demo demo;
    const Model& model = demo.model();
    EXPECT_TRUE(model.hasPhysics());
    EXPECT_TRUE(model.hasPose());
    EXPECT_EQ(model.expressions().size(), 2u);
    EXPECT_GE(demo.motionsOf("Idle").size(), 2u);
    EXPECT_GE(model.drawables().size(), 20u);
    EXPECT_LE(model.drawables().size(), 60u);

    for (const std::filesystem::path& texture : model.texturePaths()) {
        // The reader gets the size without decoding the whole image where the format allows it,
        // and returns an invalid size for a file it cannot read.
        const QSize size = QImageReader(QString::fromStdString(texture.string())).size();
        EXPECT_TRUE(size.isValid() && size.width() <= 1024 && size.height() <= 1024) << texture;
    }

    int masked = 0;
    int invertedMasked = 0;
    int additive = 0;
    int multiplied = 0;
    const int drawables = int(model.drawables().size());
    for (const std::shared_ptr<Drawable>& drawable : model.drawables()) {
        const unsigned flags = drawable->constantFlags();
        // The conditional picks one of the two counters itself, so a masked drawable is counted
        // once, as inverted or as normal.
        if (drawable->maskCount() > 0)
            ++((flags & Core::mrlFlagInvertedMask) ? invertedMasked : masked);
        additive += (flags & Core::mrlFlagBlendAdd) != 0;
        // Both blend bits are looked at, and only multiply may be set: a drawable that also has
        // the additive bit counts as additive alone.
        multiplied += (flags & (Core::mrlFlagBlendAdd | Core::mrlFlagBlendMultiply)) == Core::mrlFlagBlendMultiply;
        for (int mask = 0; mask < drawable->maskCount(); ++mask) {
            // Masks are indices into the list of drawables, so each has to lie inside it, and a
            // drawable must not mask itself.
            const int index = drawable->masks()[mask];
            EXPECT_TRUE(index >= 0 && index < drawables && index != drawable->index()) << drawable->id();
        }
    }
    EXPECT_GE(masked, 1);
    EXPECT_GE(invertedMasked, 1);
    EXPECT_GE(additive, 1);
    EXPECT_GE(multiplied, 1);

    // ASSERT, because the loops below dereference the pointer.
    ASSERT_NE(model.displayInfo(), nullptr);
    for (const std::shared_ptr<Parameter>& parameter : model.parameters())
        EXPECT_TRUE(model.displayInfo()->parameterName(parameter->id())) << parameter->id();
    for (const std::shared_ptr<Part>& part : model.parts())
        EXPECT_TRUE(model.displayInfo()->partName(part->id())) << part->id();
}

// The renderer's camera shows y from -1 to 1 and x from -1.78 to 1.78.
TEST(DemoAvatar, BustFitsTheDefaultViewEvenWhileWaving)
{
    Demo demo;
    Range x;
    Range y;
    // Widens the same two ranges on every call, so after playing they cover all frames. Drawables
    // that are not visible are skipped: their vertices may lie anywhere without being seen.
    const auto measure = [&] {
        for (const std::shared_ptr<Drawable>& drawable : demo.model().drawables()) {
            if (!(drawable->dynamicFlags() & Core::mrlFlagVisible))
                continue;
            for (int vertex = 0; vertex < drawable->vertexCount(); ++vertex) {
                x.add(drawable->vertexPositions()[vertex].X);
                y.add(drawable->vertexPositions()[vertex].Y);
            }
        }
    };
    // The model at rest is measured alone first: it has to be centred to within 0.1 and fill more
    // than 1.5 of the view's height of 2.
    measure();
    EXPECT_NEAR((x.low + x.high) / 2, 0, 0.1);
    EXPECT_NEAR((y.low + y.high) / 2, 0, 0.1);
    EXPECT_GT(y.span(), 1.5f);

    demo.model().setEventEnabled(false);
    demo.motionsOf("TapBody").at(0)->start();
    demo.play(4, measure);
    // The bounds lie a little inside the view's 1.78 and 1, which leaves a margin at the edges.
    EXPECT_GT(x.low, -1.7f);
    EXPECT_LT(x.high, 1.7f);
    EXPECT_GT(y.low, -0.95f);
    EXPECT_LT(y.high, 0.95f);
}

// Whichever idle motion the model picks, the character blinks, talks and moves its
// head.
TEST(DemoAvatar, EveryIdleMotionBlinksTalksAndSwaysTheHead)
{
    // A Demo made only to count the motions. Each motion then plays in a fresh one, so nothing
    // carries over from the motion before.
    const std::size_t idleMotions = Demo().motionsOf("Idle").size();
    for (std::size_t i = 0; i < idleMotions; ++i) {
        Demo demo;
        demo.model().setEventEnabled(false);
        demo.motionsOf("Idle")[i]->start();
        Range leftEye, rightEye, mouth, headTurn;
        demo.play(6, [&] {
            leftEye.add(demo.parameter("ParamEyeLOpen").value());
            rightEye.add(demo.parameter("ParamEyeROpen").value());
            mouth.add(demo.parameter("ParamMouthOpenY").value());
            headTurn.add(demo.parameter("ParamAngleX").value());
        });
        // A blink needs both ends: the left eye has to close below 0.2 and also open above 0.95,
        // so an eye that stays half shut fails.
        EXPECT_LT(leftEye.low, 0.2f) << "idle motion " << i;
        EXPECT_LT(rightEye.low, 0.2f) << "idle motion " << i;
        EXPECT_GT(leftEye.high, 0.95f) << "idle motion " << i;
        EXPECT_GT(mouth.high, 0.2f) << "idle motion " << i;
        EXPECT_GT(headTurn.span(), 5.0f) << "idle motion " << i;
    }
}

TEST(DemoAvatar, HeadTurnSwingsEveryHairStrand)
{
    Demo demo;
    demo.model().setEventEnabled(false);
    // The head turn is held at its maximum from the first frame on. The test sets no hair
    // parameter, so whatever span a strand shows is the model's own reaction to the turn.
    Parameter& headTurn = demo.parameter("ParamAngleX");
    headTurn.overrideEnabled = true;
    headTurn.overrideValue = headTurn.maximum();
    const char* strands[] = {"ParamHairFront", "ParamHairSide", "ParamHairBack", "ParamHairAhoge"};
    std::vector<Range> swings(std::size(strands));
    demo.play(2, [&] {
        for (std::size_t i = 0; i < std::size(strands); ++i)
            swings[i].add(demo.parameter(strands[i]).value());
    });
    for (std::size_t i = 0; i < std::size(strands); ++i)
        EXPECT_GT(swings[i].span(), 0.1f) << strands[i];
}

// The wave switches the hanging right arm for the raised one and back; the pose lets
// one of them show at a time, cross-fading briefly.
TEST(DemoAvatar, PoseShowsOneRightArmAtATime)
{
    Demo demo;
    demo.model().setEventEnabled(false);
    demo.playFrame();
    const Part& hanging = demo.part("PartArmRDown");
    const Part& waving = demo.part("PartArmRWave");
    EXPECT_EQ(hanging.opacity(), 1.0f);
    EXPECT_EQ(waving.opacity(), 0.0f);

    demo.motionsOf("TapBody").at(0)->start();
    // ASSERT leaves only the lambda, so the frames after a failure still play. The bound of 0.5
    // means that while the arms cross-fade, one of them is always at least half visible.
    demo.play(1, [&] { ASSERT_GE(std::max(hanging.opacity(), waving.opacity()), 0.5f); });
    // One second is enough for the fade to finish, so the opacities are exactly 0 and 1 again.
    EXPECT_EQ(hanging.opacity(), 0.0f);
    EXPECT_EQ(waving.opacity(), 1.0f);
    // The arm's meshes belong to its part.
    EXPECT_EQ(demo.drawable("ArtMeshArmRDown").opacity(), 0.0f);
    EXPECT_EQ(demo.drawable("ArtMeshArmRUpper").opacity(), 1.0f);
    EXPECT_EQ(demo.drawable("ArtMeshArmRForearm").opacity(), 1.0f);

    // Four seconds after the start in all; by then the wave is over and the hanging arm is back at
    // full opacity.
    demo.play(3, [&] { ASSERT_GE(std::max(hanging.opacity(), waving.opacity()), 0.5f); });
    EXPECT_EQ(hanging.opacity(), 1.0f);
    EXPECT_EQ(waving.opacity(), 0.0f);
}

// A parameter that moves nothing would be a control without effect. The pose's
// switches act through the pose, not on the drawing, and are left out.
TEST(DemoAvatar, EveryParameterMovesTheDrawing)
{
    Demo demo;
    Core::mrlModel* core = demo.model().coreModel();
    // A parameter that shares its id with a part is one of the pose's switches; this set is how
    // the loop below recognises them.
    std::set<std::string> partIds;
    for (const std::shared_ptr<Part>& part : demo.model().parts())
        partIds.insert(part->id());
    const std::vector<float> atDefaults = drawnState(demo.model());

    for (const std::shared_ptr<Parameter>& parameter : demo.model().parameters()) {
        if (partIds.count(parameter->id()))
            continue;
        // Goes to the end farther from the default, where the change should show most. With a
        // range of 0 to 1 and a default of 1 the maximum would change nothing, so 0 is taken; a
        // tie also takes the minimum.
        const float farthest =
            parameter->maximum() - parameter->defaultValue() > parameter->defaultValue() - parameter->minimum()
                ? parameter->maximum()
                : parameter->minimum();
        parameter->setValue(farthest);
        // Updates the core directly and not through the model's update, so no time passes and the
        // parameter just set is the one thing that differs.
        Core::mrlUpdateModel(core);
        const std::vector<float> moved = drawnState(demo.model());
        float largestChange = 0;
        for (std::size_t i = 0; i < moved.size(); ++i)
            largestChange = std::max(largestChange, std::abs(moved[i] - atDefaults[i]));
        EXPECT_GT(largestChange, 0.002f) << parameter->id();
        // Back to the default and recomputed before the next round, or this parameter's change
        // would be counted for the next one too.
        parameter->setValue(parameter->defaultValue());
        Core::mrlUpdateModel(core);
    }
}

} // namespace
