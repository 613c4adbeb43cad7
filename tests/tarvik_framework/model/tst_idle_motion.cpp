// The idle motion choice, in a program of its own: the framework's random engine
// starts from its seed once per process.

#include "model_folder_fixture.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"

#include <gtest/gtest.h>

#include <random>

using namespace Pelora::Tarvik::Framework;

namespace {

struct ManualClock
{
    std::int64_t ticks = 1'000'000'000;
    FrameClock function()
    {
        return [this] { return ticks; };
    }
};

const Parameter& parameter(const Model& model, const std::string& id)
{
    for (const auto& view : model.parameters()) {
        if (view->id() == id)
            return *view;
    }
    throw std::runtime_error("no parameter " + id);
}

} // namespace

TEST(Model, IdleMotionsOnlyFromIdleGroupsInAFixedSequence)
{
    // The framework's random engine starts from its seed in every process.
    std::mt19937 engine(5489u);
    const double low = double(engine());
    const double high = double(engine());
    const int expected = int((low + high * 4294967296.0) / 18446744073709551616.0 * 3.0);

    ManualClock clock;
    Model model(std::make_shared<Loader>(TarvikTest::testModelSettings()), clock.function());
    model.update();
    for (int frame = 0; frame < 20; ++frame) { // the chosen idle motion fades in
        clock.ticks += 333'333;
        model.update();
    }
    // Each idle motion has a parameter only it moves.
    const char* signatures[] = {"ParamBreath", "ParamAngleY", "ParamCheek"};
    for (int i = 0; i < 3; ++i) {
        const Parameter& signature = parameter(model, signatures[i]);
        EXPECT_EQ(signature.value() != signature.defaultValue(), i == expected) << signatures[i];
    }
}
