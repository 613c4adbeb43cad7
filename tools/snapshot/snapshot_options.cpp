/*
 * Turns the command line into an Options value or a one-line problem. parseOptions lets
 * QCommandLineParser split the arguments, answers help and version first, then reports unknown
 * options and parser errors, and only then reads the values through small helpers that return
 * nothing for bad text. The first failure ends the work, so a problem never comes with options.
 * OptionSet holds the definitions that parsing and the help text share, which keeps the two in
 * step.
 */
#include "snapshot_options.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <cmath>

namespace Snapshot {
namespace {

// Large enough for any thumbnail or icon, small enough for a software renderer.
constexpr int maximumSide = 8192;
constexpr int maximumFrames = 100000;

// Spaces around the number are allowed. toFloat also accepts texts such as "inf" and "nan", so the
// result is tested for finiteness as well.
std::optional<float> finiteNumber(const QString& text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QSize> sizeFrom(const QString& text)
{
    // Five digits at most keep toInt far from overflow. 99999x1 still matches here and is turned
    // down by the range check below, as is 0x5.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > maximumSide || size.height() > maximumSide)
        return std::nullopt;
    return size;
}

// Writes to options only after all three numbers have passed, so a refused text leaves it as it
// was. split keeps empty parts: "1,,2" gives three, and the empty one fails as a number.
bool readCamera(const QString& text, Options& options)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    const auto x = finiteNumber(parts[0]);
    const auto y = finiteNumber(parts[1]);
    const auto zoom = finiteNumber(parts[2]);
    if (!x || !y || !zoom || *zoom <= 0)
        return false;
    options.cameraX = *x;
    options.cameraY = *y;
    options.zoom = *zoom;
    return true;
}

std::optional<ParameterOverride> parameterFrom(const QString& text)
{
    // The first = divides the text. No = gives -1 and an empty id gives 0, both refused; "A=B=1"
    // fails because "B=1" is not a number.
    const int equals = text.indexOf(QLatin1Char('='));
    if (equals <= 0)
        return std::nullopt;
    const auto value = finiteNumber(text.mid(equals + 1));
    if (!value)
        return std::nullopt;
    return ParameterOverride{text.left(equals), *value};
}

ParsedOptions failure(const QString& problem)
{
    ParsedOptions parsed;
    parsed.problem = problem;
    return parsed;
}

// The options, added to a parser on construction.
struct OptionSet
{
    explicit OptionSet(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(
            QStringLiteral("Renders the model as the program shows it and writes the picture."));
        // Members are initialised before the constructor body runs, so the options declared below
        // already exist here.
        parser.addOptions({help, version, size, camera, parameter, frames});
        parser.addPositionalArgument(QStringLiteral("MODEL.model3.json"), QStringLiteral("the model to picture"));
        parser.addPositionalArgument(QStringLiteral("OUT.png"), QStringLiteral("the picture to write"));
    }

    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version.")};
    const QCommandLineOption size{QStringLiteral("size"), QStringLiteral("Picture size (default 1280x720)."),
                                  QStringLiteral("WxH")};
    const QCommandLineOption camera{QStringLiteral("camera"),
                                    QStringLiteral("Position and zoom as the details page gives them (default 0,0,2)."),
                                    QStringLiteral("X,Y,ZOOM")};
    const QCommandLineOption parameter{QStringLiteral("param"),
                                       QStringLiteral("Holds a parameter at a value; may be repeated."),
                                       QStringLiteral("ID=VALUE")};
    const QCommandLineOption frames{QStringLiteral("frames"),
                                    QStringLiteral("Frames to run before the picture is taken (default 1)."),
                                    QStringLiteral("N")};
};

// The parser reports names without their dashes, so they are put back by length: "x" becomes -x
// and "sizes" becomes --sizes.
QString optionAsTyped(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

ParsedOptions parseOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const OptionSet known(parser);
    // parse skips the first entry as the program name, which the caller has left out. Unlike
    // process, it returns on an error instead of ending the program.
    const bool understood = parser.parse(QStringList{QStringLiteral("vantor-snapshot")} + arguments);
    // Help and version come before the error checks, so --help is answered even beside a misspelt
    // option or without file names.
    if (parser.isSet(known.help)) {
        ParsedOptions parsed;
        parsed.helpRequested = true;
        return parsed;
    }
    if (parser.isSet(known.version)) {
        ParsedOptions parsed;
        parsed.versionRequested = true;
        return parsed;
    }
    // parse fails for unknown options too; testing them first gives this wording, and errorText is
    // left for the rest, such as a missing value.
    if (!parser.unknownOptionNames().isEmpty())
        return failure(QStringLiteral("unknown option %1").arg(optionAsTyped(parser.unknownOptionNames().first())));
    if (!understood)
        return failure(parser.errorText());

    Options options;
    if (parser.isSet(known.size)) {
        // When an option is repeated, value returns the last one given.
        const QString value = parser.value(known.size);
        const auto size = sizeFrom(value);
        if (!size)
            return failure(
                QStringLiteral("--size wants WIDTHxHEIGHT from 1x1 to %1x%1, not \"%2\"").arg(maximumSide).arg(value));
        options.size = *size;
    }
    if (parser.isSet(known.camera) && !readCamera(parser.value(known.camera), options))
        return failure(
            QStringLiteral("--camera wants X,Y,ZOOM with a zoom above 0, not \"%1\"").arg(parser.value(known.camera)));
    // Kept in the order typed, repeated ids included.
    for (const QString& value : parser.values(known.parameter)) {
        const auto parameter = parameterFrom(value);
        if (!parameter)
            return failure(QStringLiteral("--param wants ID=VALUE, not \"%1\"").arg(value));
        options.parameters.append(*parameter);
    }
    if (parser.isSet(known.frames)) {
        const QString value = parser.value(known.frames);
        bool ok = false;
        options.frames = value.toInt(&ok);
        if (!ok || options.frames < 1 || options.frames > maximumFrames)
            return failure(
                QStringLiteral("--frames wants a whole number from 1 to %1, not \"%2\"").arg(maximumFrames).arg(value));
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() != 2)
        return failure(QStringLiteral("expected MODEL.model3.json and OUT.png, got %1 file names").arg(files.size()));
    options.model = files[0];
    options.output = files[1];
    if (!options.output.endsWith(QLatin1String(".png"), ::Qt::CaseInsensitive))
        return failure(
            QStringLiteral("the picture is written as PNG: its name must end in .png, not \"%1\"").arg(options.output));
    ParsedOptions parsed;
    parsed.options = options;
    return parsed;
}

QString helpText()
{
    // Nothing is parsed: the text comes from the definitions alone.
    QCommandLineParser parser;
    const OptionSet known(parser);
    return parser.helpText();
}

QString versionText()
{
    // VANTOR_VERSION is the project's version, defined once in the build.
    return QStringLiteral("vantor-snapshot " VANTOR_VERSION "\n");
}

} // namespace Snapshot
