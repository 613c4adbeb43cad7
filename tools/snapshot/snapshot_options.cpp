/*
 * Turns the command line into either filled options or one line that says what is wrong.
 * parseOptions walks the arguments once and hands each value to a small reader, which answers with
 * nothing (or false) when the text does not fit; the first problem ends the walk. File names may
 * stand before, between or after the options, and they are counted only when the walk is done.
 */
#include "snapshot_options.h"

#include <QRegularExpression>

#include <cmath>

namespace Snapshot {
namespace {

// Large enough for any thumbnail or icon, small enough for a software renderer.
constexpr int maximumSide = 8192;
// Also keeps the wait in snapshot.cpp inside an int: (100000 + 1) * 32 * 4 + 10000 is 12810128 ms.
constexpr int maximumFrames = 100000;

std::optional<float> finiteNumber(const QString& text)
{
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    // toFloat accepts "nan" and "inf", so being a number is not enough.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<QSize> sizeFrom(const QString& text)
{
    // At most five digits, so toInt cannot overflow; "99999x1" matches here and is turned down by
    // the range check below.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > maximumSide || size.height() > maximumSide)
        return std::nullopt;
    return size;
}

bool readCamera(const QString& text, Options& options)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    const auto x = finiteNumber(parts[0]);
    const auto y = finiteNumber(parts[1]);
    const auto zoom = finiteNumber(parts[2]);
    // Nothing is stored until all three numbers are good, so a bad text leaves the options as they
    // were.
    if (!x || !y || !zoom || *zoom <= 0)
        return false;
    options.cameraX = *x;
    options.cameraY = *y;
    options.zoom = *zoom;
    return true;
}

std::optional<ParameterOverride> parameterFrom(const QString& text)
{
    const int equals = text.indexOf(QLatin1Char('='));
    // Covers both a missing '=' (-1) and an empty id (0). The split is at the first '=', so
    // "A=1=2" leaves "1=2", which is no number.
    if (equals <= 0)
        return std::nullopt;
    const auto value = finiteNumber(text.mid(equals + 1));
    if (!value)
        return std::nullopt;
    return ParameterOverride{text.left(equals), *value};
}

// Leaves `options` empty, which is how the caller tells a wrong command line from a good one.
ParsedOptions failure(const QString& problem)
{
    ParsedOptions parsed;
    parsed.problem = problem;
    return parsed;
}

} // namespace

const char usage[] = "usage: vantor-snapshot [--size WxH] [--camera X,Y,ZOOM] [--param ID=VALUE]... [--frames N] "
                     "MODEL.model3.json OUT.png";

ParsedOptions parseOptions(const QStringList& arguments)
{
    Options options;
    QStringList files;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Help counts only where an option may stand: in "--size --help" the word is taken as the
        // size and refused.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            ParsedOptions parsed;
            parsed.helpRequested = true;
            return parsed;
        }
        // One dash does not make an option, so "-x.png" is taken as a file name.
        if (!argument.startsWith(QLatin1String("--"))) {
            files << argument;
            continue;
        }
        if (i + 1 >= arguments.size())
            return failure(QStringLiteral("%1 needs a value").arg(argument));
        // Taken whatever it looks like, which lets a camera value begin with a minus sign, as in
        // "-1,0,2".
        const QString& value = arguments[++i];
        if (argument == QLatin1String("--size")) {
            const auto size = sizeFrom(value);
            if (!size)
                return failure(QStringLiteral("--size wants WIDTHxHEIGHT from 1x1 to %1x%1, not \"%2\"")
                                   .arg(maximumSide)
                                   .arg(value));
            options.size = *size;
        } else if (argument == QLatin1String("--camera")) {
            if (!readCamera(value, options))
                return failure(QStringLiteral("--camera wants X,Y,ZOOM with a zoom above 0, not \"%1\"").arg(value));
        } else if (argument == QLatin1String("--param")) {
            const auto parameter = parameterFrom(value);
            if (!parameter)
                return failure(QStringLiteral("--param wants ID=VALUE, not \"%1\"").arg(value));
            // Repeated parameters pile up in the order given, even for the same id; for the other
            // options the last value wins.
            options.parameters.append(*parameter);
        } else if (argument == QLatin1String("--frames")) {
            bool ok = false;
            options.frames = value.toInt(&ok);
            if (!ok || options.frames < 1 || options.frames > maximumFrames)
                return failure(QStringLiteral("--frames wants a whole number from 1 to %1, not \"%2\"")
                                   .arg(maximumFrames)
                                   .arg(value));
        } else {
            return failure(QStringLiteral("unknown option %1").arg(argument));
        }
    }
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

} // namespace Snapshot
