#pragma once

// What the motion tests share: a small model written with the moc3 writer, motion
// and expression files made from a few lines of JSON, and owning pointers.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/model/mirell_moc.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/motion/mirell_expression_motion.h"
#include "mirell_framework/motion/mirell_motion.h"

#include <memory>
#include <string>

namespace MotionTest {

using namespace Pelora::Mirell::Framework;

// Parameters ParamA (-30 to 30, default 0), ParamB (-30 to 20, default 0),
// PartArm (0 to 1, default 1); parts PartArm and PartBody (opacity 1).
class TestModel
{
public:
    TestModel();
    ~TestModel();
    TestModel(const TestModel&) = delete;
    TestModel& operator=(const TestModel&) = delete;

    MirellModel& operator*() const { return *m_model; }
    MirellModel* operator->() const { return m_model; }
    MirellModel* get() const { return m_model; }

    float value(const char* parameterId) const;
    void set(const char* parameterId, float value);

private:
    MirellMoc* m_moc;
    MirellModel* m_model;
};

MirellIdHandle id(const char* text);

struct MotionDeleter
{
    void operator()(AMirellMotion* motion) const { AMirellMotion::Delete(motion); }
};
using MotionPtr = std::unique_ptr<MirellMotion, MotionDeleter>;
using ExpressionPtr = std::unique_ptr<MirellExpressionMotion, MotionDeleter>;

MotionPtr createMotion(const std::string& file);
ExpressionPtr createExpression(const std::string& file);

// A motion file with these Curves (JSON array text), Meta members and UserData.
std::string motionFile(const std::string& curves, const std::string& meta = R"("Duration": 2)",
                       const std::string& userData = "[]");

// One curve object; `extra` adds members such as fade times.
std::string curve(const char* target, const char* id, const std::string& segments, const std::string& extra = "");

} // namespace MotionTest
