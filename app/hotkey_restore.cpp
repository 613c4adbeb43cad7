/*
 * Turns the lines of a model's cfg file into two lists of hotkeys, checked against the files and
 * parameters the model has now. restoreHotkeys sorts the lines by their prefix and hands the
 * arguments to a Restorer, which splits them into a quoted value and words, converts the words and
 * collects the result. A line that fails a check costs a warning and nothing else, so the
 * remaining lines are still read.
 */
#include "hotkey_restore.h"

#include "command_file.h"
#include "file_names.h"

#include <QFileInfo>

#include <cmath>

namespace Vantor {

namespace {

// What follows "<command> <model> " in a line of this model; a null string otherwise.
QString argumentsOf(const QString& line, const QString& command, const QString& modelName)
{
    // The closing space belongs to the prefix: with the model "cat", a line for "cat2" does not
    // match.
    const QString prefix = command + QLatin1Char(' ') + modelName + QLatin1Char(' ');
    // A line that ends right after the prefix gives an empty but not null string, so it is later
    // reported as malformed instead of being passed over.
    return line.startsWith(prefix) ? line.mid(prefix.size()) : QString();
}

// Arguments of the form "'<value>' word...": the non-empty quoted value and the
// words after it.
struct QuotedArguments
{
    QString value;
    QStringList words;
};

bool splitQuoted(const QString& arguments, QuotedArguments* result)
{
    const QString text = arguments.trimmed();
    // The search starts at 1 to pass the opening apostrophe. For "'idle' 2" it finds position 5,
    // so the value is the 4 characters "idle" and the words are just "2".
    const int close = text.indexOf(QLatin1Char('\''), 1);
    if (!text.startsWith(QLatin1Char('\'')) || close < 0)
        return false;
    result->value = text.mid(1, close - 1);
    result->words = text.mid(close + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !result->value.isEmpty();
}

bool readKey(const QString& word, int* key)
{
    bool ok = false;
    *key = word.toInt(&ok);
    // The range is left to the caller, which has a separate warning for a number that is no key.
    return ok;
}

bool readValue(const QString& word, float* value)
{
    bool ok = false;
    *value = word.toFloat(&ok);
    // toFloat accepts words such as "inf" and "nan", which are no usable parameter values.
    return ok && std::isfinite(*value);
}

// Position of the motion whose file has this base name, or -1.
int motionIndexOf(const QStringList& motionPaths, const QString& baseName)
{
    for (int i = 0; i < motionPaths.size(); ++i) {
        // baseName ends at the first dot, so "idle.motion3.json" is found as "idle". Of files
        // sharing a base name, the first in the list is taken.
        if (QFileInfo(motionPaths[i]).baseName() == baseName)
            return i;
    }
    return -1;
}

// Keeps references to the lists and the log function, so it must not outlive the arguments of
// restoreHotkeys.
class Restorer
{
public:
    Restorer(const QString& modelName, const QStringList& motionPaths, const QStringList& parameterIds,
             const LogFunction& log)
        : m_fileName(QStringLiteral("cc_") + modelName + QStringLiteral(".cfg"))
        , m_motionPaths(motionPaths)
        , m_parameterIds(parameterIds)
        , m_log(log)
    {
    }

    void motionLine(const QString& line, const QString& arguments)
    {
        QuotedArguments quoted;
        int key = 0;
        if (!splitQuoted(arguments, &quoted) || quoted.words.size() != 1 || !readKey(quoted.words[0], &key))
            return warnMalformed(line);
        // The printable form is for messages; the lookup below compares the value as it was read.
        const QString name = printableText(quoted.value);
        if (!isMotionKey(key))
            return warn(QStringLiteral("のモーション") + name + QStringLiteral("のキー番号") + quoted.words[0]
                        + QStringLiteral("が不正なため登録しません。"));
        const int index = motionIndexOf(m_motionPaths, quoted.value);
        if (index < 0)
            return warn(QStringLiteral("のモーション") + name + QStringLiteral("がモデルにないため")
                        + motionKeyName(key) + QStringLiteral("キーに登録しません。"));
        const QFileInfo file(m_motionPaths[index]);
        add(restored.motions, HotkeyMotion{file.absolutePath(), file.baseName(), index, key}, motionKeyName(key));
    }

    // The three words are off value, on value and key, in that order: "'ParamA' 0 1 5" switches
    // ParamA between 0 and 1 with Shift+Z.
    void toggleLine(const QString& line, const QString& arguments)
    {
        QuotedArguments quoted;
        float off = 0.0f;
        float on = 0.0f;
        int key = 0;
        if (!splitQuoted(arguments, &quoted) || quoted.words.size() != 3 || !readValue(quoted.words[0], &off)
            || !readValue(quoted.words[1], &on) || !readKey(quoted.words[2], &key))
            return warnMalformed(line);
        const QString id = printableText(quoted.value);
        if (!isToggleKey(key))
            return warn(QStringLiteral("のパラメータ") + id + QStringLiteral("のキー番号") + quoted.words[2]
                        + QStringLiteral("が不正なため登録しません。"));
        if (!m_parameterIds.contains(quoted.value))
            return warn(QStringLiteral("のパラメータ") + id + QStringLiteral("がモデルにないため") + toggleKeyName(key)
                        + QStringLiteral("キーに登録しません。"));
        add(restored.parameters, HotkeyParameter{quoted.value, off, on, key}, toggleKeyName(key));
    }

    RestoredHotkeys restored;

private:
    template <typename Record>
    void add(QList<Record>& records, const Record& record, const QString& keyName)
    {
        // Must be asked before assignKey, after which the key is always present. As rejected lines
        // never get here, a bad later line does not displace a good earlier one.
        if (lastIndexOfKey(records, record.key) >= 0)
            warn(QStringLiteral("に") + keyName + QStringLiteral("キーの行が複数あるため最後の行を使います。"));
        assignKey(records, record);
    }

    void warnMalformed(const QString& line)
    {
        warn(QStringLiteral("の行を読み取れないため登録しません: ") + printableText(line));
    }

    // The texts passed in begin with a Japanese particle that attaches to the file name put before
    // them.
    void warn(const QString& text) { m_log(QStringLiteral("warn"), m_fileName + text); }

    QString m_fileName;
    const QStringList& m_motionPaths;
    const QStringList& m_parameterIds;
    const LogFunction& m_log;
};

} // namespace

RestoredHotkeys restoreHotkeys(const QStringList& lines, const QString& modelName, const QStringList& motionPaths,
                               const QStringList& parameterIds, const LogFunction& log)
{
    Restorer restorer(modelName, motionPaths, parameterIds, log);
    for (const QString& line : lines) {
        const QString motionArguments = argumentsOf(line, actionCommand, modelName);
        const QString toggleArguments = argumentsOf(line, toggleCommand, modelName);
        if (!motionArguments.isNull())
            restorer.motionLine(line, motionArguments);
        else if (!toggleArguments.isNull())
            restorer.toggleLine(line, toggleArguments);
        else
            continue;
        // Reached for rejected lines too, since the line was still one of this model's.
        restorer.restored.fromFile = true;
    }
    return restorer.restored;
}

} // namespace Vantor
