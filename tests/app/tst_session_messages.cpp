// The session's messages and which of them the window's strip shows.

#include "session_messages.h"

#include <QSignalSpy>
#include <QtTest>

// Plays sequences of messages into SessionMessages and checks its two sides. One is the current
// message with category, text and folder, which later messages replace or dismiss() clears; the
// other is the list model, which gains a row per message and keeps it. The first test covers the
// rules for the current message, the second the rows and roles.
class SessionMessagesTest : public QObject
{
    Q_OBJECT

private slots:
    void currentMessage_data();
    void currentMessage();
    void everyMessageIsKept();
};

void SessionMessagesTest::currentMessage_data()
{
    // Steps: "info:text", "warn:text", "error:text", "success:text" or "dismiss".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("category"); // of the current message, "" for none
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing yet") << QStringList{} << ""
                                 << "";
    QTest::newRow("the newest info") << QStringList{"info:a", "info:b"} << "info"
                                     << "b";
    QTest::newRow("a warning after info") << QStringList{"info:a", "warn:b"} << "warn"
                                          << "b";
    QTest::newRow("info after a warning") << QStringList{"warn:a", "info:b"} << "info"
                                          << "b";
    // An error gives way only to a later error, a success or dismiss(). Info and warnings simply
    // show the newest.
    QTest::newRow("an error stays over info and warnings") << QStringList{"error:broken", "info:a", "warn:b"} << "error"
                                                           << "broken";
    QTest::newRow("a later error replaces an earlier one") << QStringList{"error:a", "error:b"} << "error"
                                                           << "b";
    // A success is reported as "info", but unlike plain info it takes the place of an error.
    QTest::newRow("a success replaces an error") << QStringList{"error:a", "success:done"} << "info"
                                                 << "done";
    QTest::newRow("dismissed") << QStringList{"error:a", "dismiss"} << ""
                               << "";
    QTest::newRow("info after a dismissed error") << QStringList{"error:a", "dismiss", "info:b"} << "info"
                                                  << "b";
    // The markup of the log has to become a real line break in the text.
    QTest::newRow("line breaks of the log") << QStringList{"info:found<br/>/home/FaceRig"} << "info"
                                            << "found\n/home/FaceRig";
}

void SessionMessagesTest::currentMessage()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, category);
    QFETCH(QString, text);
    SessionMessages messages;
    for (const QString& step : steps) {
        const QString kind = step.section(':', 0, 0);
        // Takes everything behind the first colon, so a text may contain more of them: "info:a:b"
        // gives "a:b". For "dismiss" it is empty.
        const QString message = step.section(':', 1);
        if (kind == "dismiss")
            messages.dismiss();
        else if (kind == "success")
            messages.addSuccess(message);
        else
            messages.add(kind, message);
    }
    QCOMPARE(messages.hasCurrent(), !category.isEmpty());
    QCOMPARE(messages.currentCategory(), category);
    QCOMPARE(messages.currentText(), text);
}

void SessionMessagesTest::everyMessageIsKept()
{
    SessionMessages messages;
    // Set up before the first message; three signals for three messages also show that dismiss()
    // adds no row.
    QSignalSpy inserted(&messages, &QAbstractItemModel::rowsInserted);
    messages.add("error", "could not copy");
    messages.add("info", "next");
    messages.addSuccess("registered", "/export/avatar");
    messages.dismiss();

    QCOMPARE(messages.rowCount(), 3);
    QCOMPARE(inserted.count(), 3);
    // Finds the role number by its name, as a view would use it. An unknown name would give 0,
    // which is Qt::DisplayRole.
    const auto role = [&](int row, const char* name) {
        return messages.data(messages.index(row), messages.roleNames().key(name)).toString();
    };
    QCOMPARE(role(0, "category"), QString("error"));
    QCOMPARE(role(1, "text"), QString("next"));
    QCOMPARE(role(2, "folder"), QString("/export/avatar"));
    // Dismissing clears the current message and its folder, while the row above still has its own.
    QVERIFY(!messages.hasCurrent());
    QCOMPARE(messages.currentFolder(), QString());
}

QTEST_MAIN(SessionMessagesTest)
#include "tst_session_messages.moc"
