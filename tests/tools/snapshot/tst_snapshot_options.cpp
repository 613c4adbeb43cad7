// The command line of vantor-snapshot: defaults, every option, and every way to get
// it wrong, each with a reason.

#include "snapshot_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Snapshot::parseOptions;

// Feeds short command lines to parseOptions and checks the fields of what comes back: options,
// problem, helpRequested and versionRequested. words turns each list into a QStringList that
// leaves out the program name, so an empty list stands for a call without arguments. Accepted
// lines are checked field by field. Two tables cover the rest: lines answered by help or version,
// and refused lines, where options must stay empty and problem must hold the reason.
QStringList words(const std::vector<const char*>& list)
{
    QStringList result;
    for (const char* word : list)
        result << QString::fromUtf8(word);
    return result;
}

TEST(SnapshotOptions, DefaultsNeedOnlyTheTwoFiles)
{
    const auto parsed = parseOptions(words({"cat.model3.json", "cat.png"}));
    // An assertion rather than an expectation, because the lines below dereference options and
    // must not run when it is empty. The problem text then shows why the line was refused.
    ASSERT_TRUE(parsed.options) << parsed.problem.toStdString();
    EXPECT_EQ(parsed.options->size, QSize(1280, 720));
    EXPECT_EQ(parsed.options->cameraX, 0.0f);
    EXPECT_EQ(parsed.options->cameraY, 0.0f);
    EXPECT_EQ(parsed.options->zoom, 2.0f);
    EXPECT_EQ(parsed.options->frames, 1);
    EXPECT_TRUE(parsed.options->parameters.isEmpty());
    EXPECT_EQ(parsed.options->model, QStringLiteral("cat.model3.json"));
    EXPECT_EQ(parsed.options->output, QStringLiteral("cat.png"));
}

TEST(SnapshotOptions, EveryOptionIsRead)
{
    // Options and file names are mixed on purpose: the model stands between two --param options
    // and the output comes last, so position among the options must not matter. The upper-case
    // ending of out.PNG has to pass the .png check too.
    const auto parsed =
        parseOptions(words({"--size", "640x480", "--camera", "0.5,-1.25,3", "--param", "ParamAngleX=30",
                            "a.model3.json", "--param", "ParamEyeLOpen=0", "--frames", "12", "out.PNG"}));
    ASSERT_TRUE(parsed.options) << parsed.problem.toStdString();
    const Snapshot::Options& options = *parsed.options;
    EXPECT_EQ(options.size, QSize(640, 480));
    // 0.5, -1.25 and 3 have exact binary forms, so the floats can be compared without a tolerance.
    // A value such as 0.1 would need more care here.
    EXPECT_EQ(options.cameraX, 0.5f);
    EXPECT_EQ(options.cameraY, -1.25f);
    EXPECT_EQ(options.zoom, 3.0f);
    // Guards the two index accesses below. Repeated --param options add up, in the order given,
    // instead of the last one replacing the first.
    ASSERT_EQ(options.parameters.size(), 2);
    EXPECT_EQ(options.parameters[0].id, QStringLiteral("ParamAngleX"));
    EXPECT_EQ(options.parameters[0].value, 30.0f);
    EXPECT_EQ(options.parameters[1].id, QStringLiteral("ParamEyeLOpen"));
    // A value of 0 must be kept as a request of its own and not be dropped as if nothing had been
    // asked.
    EXPECT_EQ(options.parameters[1].value, 0.0f);
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.model, QStringLiteral("a.model3.json"));
}

TEST(SnapshotOptions, EqualsFormReadsAsTheSpacedOne)
{
    const auto spaced = parseOptions(words({"--size", "640x480", "--camera", "0.5,-1.25,3", "--param", "ParamAngleX=30",
                                            "--frames", "12", "a.model3.json", "out.png"}));
    // The option name ends at the first equals sign. --param=ParamAngleX=30 therefore has the
    // value ParamAngleX=30, which splits again into the id ParamAngleX and the value 30.
    const auto joined = parseOptions(words({"--size=640x480", "--camera=0.5,-1.25,3", "--param=ParamAngleX=30",
                                            "--frames=12", "a.model3.json", "out.png"}));
    ASSERT_TRUE(spaced.options) << spaced.problem.toStdString();
    ASSERT_TRUE(joined.options) << joined.problem.toStdString();
    EXPECT_EQ(joined.options->size, spaced.options->size);
    EXPECT_EQ(joined.options->cameraX, spaced.options->cameraX);
    EXPECT_EQ(joined.options->cameraY, spaced.options->cameraY);
    EXPECT_EQ(joined.options->zoom, spaced.options->zoom);
    // Checked against literal values, not against the spaced result, so the id and value must be
    // right and not merely the same in both forms.
    ASSERT_EQ(joined.options->parameters.size(), 1);
    EXPECT_EQ(joined.options->parameters[0].id, QStringLiteral("ParamAngleX"));
    EXPECT_EQ(joined.options->parameters[0].value, 30.0f);
    EXPECT_EQ(joined.options->frames, spaced.options->frames);
}

TEST(SnapshotOptions, FileNamesAfterDoubleDashAreFiles)
{
    // Up to the double dash --frames is still read as an option. After it, names that start with
    // one or two dashes are files, and -out.png still meets the rule about the ending.
    const auto parsed = parseOptions(words({"--frames", "2", "--", "--odd.model3.json", "-out.png"}));
    ASSERT_TRUE(parsed.options) << parsed.problem.toStdString();
    EXPECT_EQ(parsed.options->model, QStringLiteral("--odd.model3.json"));
    EXPECT_EQ(parsed.options->output, QStringLiteral("-out.png"));
}

struct Question
{
    std::vector<const char*> arguments;
    // The test expects versionRequested to be the opposite of this, so a row can never ask for
    // both answers or for neither.
    bool help; // else the version
};

class SnapshotOptionsAnswer : public testing::TestWithParam<Question>
{
};

TEST_P(SnapshotOptionsAnswer, WithoutAnError)
{
    const auto parsed = parseOptions(words(GetParam().arguments));
    EXPECT_EQ(parsed.helpRequested, GetParam().help);
    EXPECT_EQ(parsed.versionRequested, !GetParam().help);
    // Holds even for the row that also names a model and a picture: a request for the version
    // leaves no options to run with.
    EXPECT_FALSE(parsed.options);
    EXPECT_TRUE(parsed.problem.isEmpty()) << parsed.problem.toStdString();
}

// The row with --size bad shows the order of precedence: help is answered although the size is
// wrong and both file names are missing, and no problem is reported.
INSTANTIATE_TEST_SUITE_P(Cases, SnapshotOptionsAnswer,
                         testing::Values(Question{{"--help"}, true}, Question{{"-h"}, true},
                                         Question{{"--size", "bad", "--help"}, true}, Question{{"--version"}, false},
                                         Question{{"-v"}, false},
                                         Question{{"a.model3.json", "b.png", "--version"}, false}));

TEST(SnapshotOptions, VersionIsTheBuildsOne)
{
    // The text carries its own line end. The program test expects the same string on standard
    // output, so a new version number has to be changed in both places.
    EXPECT_EQ(Snapshot::versionText(), QStringLiteral("vantor-snapshot 1.1.0\n"));
}

struct BadCommandLine
{
    std::vector<const char*> arguments;
    // Only a part of the expected message. The test looks for it anywhere in problem, so the words
    // around it may change freely.
    const char* reason;
};

class SnapshotOptionsRefuse : public testing::TestWithParam<BadCommandLine>
{
};

TEST_P(SnapshotOptionsRefuse, WithOneLineSayingWhy)
{
    const auto parsed = parseOptions(words(GetParam().arguments));
    EXPECT_FALSE(parsed.options);
    EXPECT_FALSE(parsed.helpRequested);
    EXPECT_FALSE(parsed.versionRequested);
    EXPECT_TRUE(parsed.problem.contains(QString::fromUtf8(GetParam().reason))) << parsed.problem.toStdString();
    // The message comes without a line end. The program test counts exactly one in standard error,
    // so a second line here would break that count.
    EXPECT_FALSE(parsed.problem.contains(QLatin1Char('\n')));
}

// The rows pair each option with its ways to fail. Sizes are refused below and above the range
// (0x480, 99999x480), and nan and inf are refused although they can be read as floats. A zoom of 0
// has its own reason, unlike a camera with too few numbers. In --param==3 the value is =3, which
// leaves the id empty. The last row has a valid size, so the file count alone must refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SnapshotOptionsRefuse,
    testing::Values(BadCommandLine{{}, "got 0 file names"}, BadCommandLine{{"a.model3.json"}, "got 1 file names"},
                    BadCommandLine{{"a.model3.json", "b.png", "c.png"}, "got 3 file names"},
                    BadCommandLine{{"a.model3.json", "b.jpg"}, "must end in .png"},
                    BadCommandLine{{"--size", "640", "a.model3.json", "b.png"}, "--size wants"},
                    BadCommandLine{{"--size", "0x480", "a.model3.json", "b.png"}, "--size wants"},
                    BadCommandLine{{"--size", "99999x480", "a.model3.json", "b.png"}, "--size wants"},
                    BadCommandLine{{"--camera", "1,2", "a.model3.json", "b.png"}, "--camera wants"},
                    BadCommandLine{{"--camera", "1,2,0", "a.model3.json", "b.png"}, "zoom above 0"},
                    BadCommandLine{{"--camera", "1,nan,2", "a.model3.json", "b.png"}, "--camera wants"},
                    BadCommandLine{{"--param", "ParamAngleX", "a.model3.json", "b.png"}, "--param wants"},
                    BadCommandLine{{"--param", "=3", "a.model3.json", "b.png"}, "--param wants"},
                    BadCommandLine{{"--param", "ParamAngleX=inf", "a.model3.json", "b.png"}, "--param wants"},
                    BadCommandLine{{"--frames", "0", "a.model3.json", "b.png"}, "--frames wants"},
                    BadCommandLine{{"--frames", "two", "a.model3.json", "b.png"}, "--frames wants"},
                    BadCommandLine{{"--frames"}, "Missing value after '--frames'"},
                    BadCommandLine{{"--colour", "red", "a.model3.json", "b.png"}, "unknown option --colour"},
                    BadCommandLine{{"-x", "a.model3.json", "b.png"}, "unknown option -x"},
                    BadCommandLine{{"--size=640", "a.model3.json", "b.png"}, "--size wants"},
                    BadCommandLine{{"--camera=1,2,0", "a.model3.json", "b.png"}, "zoom above 0"},
                    BadCommandLine{{"--param==3", "a.model3.json", "b.png"}, "--param wants"},
                    BadCommandLine{{"--frames=", "a.model3.json", "b.png"}, "--frames wants"},
                    BadCommandLine{{"--colour=red", "a.model3.json", "b.png"}, "unknown option --colour"},
                    BadCommandLine{{"--size=640x480", "a.model3.json"}, "got 1 file names"}));

} // namespace
