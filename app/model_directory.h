#pragma once

#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>

class QFileInfo;

// The opened model: its folder, its name and the motion and expression files its
// settings file lists; copies the model folder into an export folder.
class ModelDirectory : public QObject
{
    Q_OBJECT

public:
    explicit ModelDirectory(QObject* parent = nullptr);

    Q_INVOKABLE QString modelPath();
    Q_INVOKABLE QString modelName();
    Q_INVOKABLE QString lastPath();
    Q_INVOKABLE bool setModel(QString path);
    Q_INVOKABLE void setMotion(QString path);
    Q_INVOKABLE void clearMotion();
    Q_INVOKABLE void setExpression(QString path);
    Q_INVOKABLE void clearExpression();
    Q_INVOKABLE void saveDir(QString toDirPath);
    Q_INVOKABLE bool isExistFile(QString filePath);

signals:
    void printLog(QString category, QString text);

private:
    bool shouldCopyEntry(const QString& name, bool isFolder) const;
    void copyEntry(const QString& source, const QString& destination, bool isFolder);
    void copyListedFile(const QString& relativePath, const QString& target);
    void copyFile(const QString& source, const QString& destination);
    bool isCopyable(const QFileInfo& entry);
    bool makeFolder(const QString& path);
    void reportError(const QString& text, const QString& path);
    void reportWarning(const QString& text, const QString& path);

    QSettings m_settings;
    QString m_modelFolder;
    QString m_modelName;
    QStringList m_motionFiles;
    QStringList m_expressionFiles;
    QSet<QString> m_skippedEntries; // links and special files reported by the running copy
    bool m_copyFailed = false;      // the running copy reported an error
};
